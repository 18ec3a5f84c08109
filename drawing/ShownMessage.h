// How an error's message is shown to the user.
#pragma once

#include <QString>

// The message with a full stop added, unless it is empty or already ends in a character no
// higher than '.' (a full stop, a comma, a space, ...).
QString ShownMessage(const QString &message);
