// How an error's message is shown to the user.
#pragma once

#include <QString>

#include <exception>

// The message with a full stop added, unless it is empty or already ends in a character no
// higher than '.' (a full stop, a comma, a space, ...).
QString ShownMessage(const QString &message);

// The shown message of an error that leaves a handler: its own message, or for a failure to get
// memory "Out of memory", as the system words it, with the closing full stop.
QString ShownMessage(const std::exception &error);
