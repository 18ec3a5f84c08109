// Mapping of system errors onto the names file's error numbers and messages.
#include "InOutError.h"

#include <cerrno>

EInOutError::EInOutError(int errorCode, const QString &message)
    : std::runtime_error(message.toStdString()), ErrorCode(errorCode), Message(message)
{
}

EInOutError EInOutError::fromErrno(int error)
{
    switch (error) {
    case ENOENT:
        return {FileNotFound, QStringLiteral("File not found")};
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return {InvalidFilename, QStringLiteral("Invalid filename")};
    case EMFILE:
    case ENFILE:
        return {TooManyOpenFiles, QStringLiteral("Too many open files")};
    case EACCES:
    case EPERM:
        return {AccessDenied, QStringLiteral("File access denied")};
    default:
        return {error, QStringLiteral("I/O error %1").arg(error)};
    }
}
