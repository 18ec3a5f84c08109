// What the window tells a screen reader and shows no one: each name drawn, and each new draw.
#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

// The notices of the draws, spoken as notices of their own, whichever control has the focus. How
// a notice reaches the screen reader is the platform's: a notification object of its own on Linux
// (AT-SPI), a UI Automation notification on Windows.
class TSpokenNotices {
    Q_DECLARE_TR_FUNCTIONS(TSpokenNotices)

public:
    explicit TSpokenNotices(QWidget *window) : FWindow(window) {}

    // A press of "-->" revealed `name`; `last` when no name is left after it.
    void nameRevealed(const QString &name, bool last);
    // A new draw of `count` names.
    void newDraw(qsizetype count);

    // The words of each notice, in the language of the translations installed.
    static QString revealedText(const QString &name, bool last);
    static QString newDrawText(qsizetype count);

private:
    // Hands `text` to the screen reader, in the platform's way.
    void say(const QString &text);

    QWidget *FWindow;
    // The notice said last, where each notice is a widget of its own.
    QPointer<QWidget> FShown;
};
