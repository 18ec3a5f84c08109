// The program's default error handler: an error that leaves a handler is shown, and the program
// goes on.
#pragma once

#include <QString>

#include <exception>

class QWidget;

// The program file's name without its folder and without the first full stop and what follows,
// every letter after the first in lower case: "namedraw" for /usr/bin/namedraw.
QString ApplicationTitle(const QString &programPath);

// A modal error box: the message with its closing full stop, captioned with the application
// title, the critical icon and one OK button.
void ShowException(QWidget *parent, const std::exception &error);

// Runs `handler`; an exception that leaves it is shown by ShowException and goes no further.
template <typename Handler> void Guarded(QWidget *parent, Handler handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        ShowException(parent, error);
    }
}
