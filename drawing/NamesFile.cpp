// The names file read with the system's own calls, so that every failure keeps its exact cause.
#include "NamesFile.h"

#include "InOutError.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor on every way out.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd) : FFd(fd) {}
    ~TFileDescriptor() { ::close(FFd); }
    TFileDescriptor(const TFileDescriptor &) = delete;
    TFileDescriptor &operator=(const TFileDescriptor &) = delete;
    int get() const { return FFd; }

private:
    int FFd;
};

} // namespace

QByteArray ReadNamesFile(const QString &fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    int fd;
    do
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throw EInOutError::fromErrno(errno);
    const TFileDescriptor file(fd);

    QByteArray bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        bytes.reserve(qsizetype(info.st_size) + 1);

    // A regular file fits the room reserved above, with one byte left to see its end; anything
    // else grows as it is read.
    constexpr qsizetype Chunk = 64 * 1024;
    for (;;) {
        if (bytes.capacity() == bytes.size())
            bytes.reserve(qMax(bytes.capacity() * 2, bytes.size() + Chunk));
        const qsizetype had = bytes.size();
        const qsizetype room = bytes.capacity() - had;
        bytes.resize(bytes.capacity());
        const ssize_t got = ::read(file.get(), bytes.data() + had, size_t(room));
        bytes.resize(had + qMax<qsizetype>(got, 0));
        if (got == 0)
            break;
        if (got < 0 && errno != EINTR)
            throw EInOutError::fromErrno(errno);
    }
    return bytes;
}
