// What the window tells a screen reader and shows no one: each name drawn, and each new draw.
#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

// An empty widget whose accessible role is a notification, named with its text. Screen readers
// speak a notification as soon as it appears, wherever the focus is.
class TSpokenNotice final : public QWidget {
    Q_OBJECT

public:
    TSpokenNotice(QWidget *parent, const QString &text);
};

// The notices of the draws. Each is a notification of its own: a screen reader takes a second
// appearance of the same object for the first one again and says nothing.
class TSpokenNotices {
    Q_DECLARE_TR_FUNCTIONS(TSpokenNotices)

public:
    explicit TSpokenNotices(QWidget *window) : FWindow(window) {}

    // A press of "-->" revealed `name`; `last` when no name is left after it.
    void nameRevealed(const QString &name, bool last);
    // A new draw of `count` names.
    void newDraw(qsizetype count);

private:
    void say(const QString &text);

    QWidget *FWindow;
    QPointer<TSpokenNotice> FShown;
};
