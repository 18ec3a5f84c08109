// The names file's error numbers and their messages.
#include "InOutError.h"

// The message is stored in the base class as UTF-8, the form Message() decodes it from, and the
// number is kept beside it unchanged.
EInOutError::EInOutError(int errorCode, const QString &message)
    : std::runtime_error(message.toStdString()), ErrorCode(errorCode)
{
}

EInOutError EInOutError::ofCode(int errorCode)
{
    switch (errorCode) {
    case FileNotFound:
        return {errorCode, QStringLiteral("File not found")};
    case InvalidFilename:
        return {errorCode, QStringLiteral("Invalid filename")};
    case TooManyOpenFiles:
        return {errorCode, QStringLiteral("Too many open files")};
    case AccessDenied:
        return {errorCode, QStringLiteral("File access denied")};
    default:
        // A number with no message of its own keeps its value: 13 gives ErrorCode 13 and "I/O
        // error 13".
        return otherError(errorCode);
    }
}

EInOutError EInOutError::otherError(int errorCode)
{
    return {errorCode, otherMessage(QString::number(errorCode))};
}

QString EInOutError::otherMessage(const QString &number)
{
    return QStringLiteral("I/O error %1").arg(number);
}
