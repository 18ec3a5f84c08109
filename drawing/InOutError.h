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

    EInOutError(int errorCode, const QString &message);

    // The error for a failed system call, from its errno value: the causes above map onto their
    // numbers, anything else keeps the system's own number as "I/O error N".
    static EInOutError fromErrno(int error);

    int ErrorCode;
    QString Message;
};
