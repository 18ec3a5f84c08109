// The system's cryptographic random bytes on Linux: getrandom(2), from the kernel's generator.
#include "SystemRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <system_error>

void SystemRandomBytes(void *buffer, std::size_t size)
{
    auto *bytes = static_cast<char *>(buffer);
    // Large requests may come back short, and a signal may interrupt one: ask again for the rest.
    while (size > 0) {
        const ssize_t got = getrandom(bytes, size, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
        bytes += got;
        size -= std::size_t(got);
    }
}
