// The closing full stop of shown error messages.
#include "ShownMessage.h"

QString ShownMessage(const QString &message)
{
    if (message.isEmpty() || message.back() <= u'.')
        return message;
    return message + u'.';
}
