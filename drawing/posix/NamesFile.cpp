// The names file read with the POSIX calls, so that every failure keeps its exact cause.
#include "NamesFile.h"

#include "InOutError.h"
#include "ReadToEnd.h"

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

// The error of a failed call: the errno values of the causes that have a message of their own are
// mapped onto their numbers; any other keeps its own value.
[[noreturn]] void throwErrno(int error)
{
    switch (error) {
    case ENOENT:
        throw EInOutError::ofCode(EInOutError::FileNotFound);
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        throw EInOutError::ofCode(EInOutError::InvalidFilename);
    case EMFILE:
    case ENFILE:
        throw EInOutError::ofCode(EInOutError::TooManyOpenFiles);
    case EACCES:
    case EPERM:
        throw EInOutError::ofCode(EInOutError::AccessDenied);
    default:
        throw EInOutError::otherError(error);
    }
}

} // namespace

QByteArray ReadNamesFile(const QString &fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    int fd;
    do
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throwErrno(errno);
    const TFileDescriptor file(fd);

    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    return ReadToEnd(regular ? qsizetype(info.st_size) : 0, [&file](char *buffer, qsizetype room) {
        for (;;) {
            const ssize_t got = ::read(file.get(), buffer, size_t(room));
            if (got >= 0)
                return qsizetype(got);
            if (errno != EINTR)
                throwErrno(errno);
        }
    });
}
