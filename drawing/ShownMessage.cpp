// The closing full stop of shown error messages.
#include "ShownMessage.h"

#include <new>

QString ShownMessage(const QString &message)
{
    // Compares character codes: "I/O error 5" gains a full stop because '5' (0x35) lies above '.'
    // (0x2E).
    if (message.isEmpty() || message.back() <= u'.')
        return message;
    return message + u'.';
}

QString ShownMessage(const std::exception &error)
{
    // The what() text of bad_alloc varies by library.
    if (dynamic_cast<const std::bad_alloc *>(&error))
        return ShownMessage(QStringLiteral("Out of memory"));
    return ShownMessage(QString::fromUtf8(error.what()));
}
