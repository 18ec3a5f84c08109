// The error raised when the names file cannot be read: a number and a message naming the cause.
#pragma once

#include <QString>
#include <stdexcept>

class EInOutError : public std::runtime_error {
public:
    // Numbers of the causes that have a message of their own.
    enum : int {
        FileNotFound = 2,
        InvalidFilename = 3,
        TooManyOpenFiles = 4,
        AccessDenied = 5,
    };
    // The causes above, each of which has a message of its own.
    static constexpr int OwnMessages[] = {FileNotFound, InvalidFilename, TooManyOpenFiles,
                                          AccessDenied};

    EInOutError(int errorCode, const QString &message);

    // The message that names the cause.
    QString Message() const { return QString::fromUtf8(what()); }

    // The error of a number: the causes above with their own messages, any other number as
    // "I/O error N".
    static EInOutError ofCode(int errorCode);
    // "I/O error N", for a number that stands for none of the causes above.
    static EInOutError otherError(int errorCode);
    // The message of otherError, with `number` for N.
    static QString otherMessage(const QString &number);

    int ErrorCode;
};
