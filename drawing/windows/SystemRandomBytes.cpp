// The system's cryptographic random bytes on Windows: BCryptGenRandom, from the system's
// preferred generator.
#include "SystemRandom.h"

#include <windows.h>

#include <bcrypt.h>

#include <algorithm>
#include <system_error>

void SystemRandomBytes(void *buffer, std::size_t size)
{
    auto *bytes = static_cast<PUCHAR>(buffer);
    while (size > 0) {
        const ULONG chunk = ULONG(std::min<std::size_t>(size, 1u << 30));
        const NTSTATUS status =
            BCryptGenRandom(nullptr, bytes, chunk, BCRYPT_USE_SYSTEM_PREFERRED_RNG);
        if (!BCRYPT_SUCCESS(status))
            throw std::system_error(int(status), std::system_category(), "BCryptGenRandom");
        bytes += chunk;
        size -= chunk;
    }
}
