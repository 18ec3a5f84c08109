// What the window tells a screen reader and shows no one: each name drawn, and each new draw.
#pragma once

#include <QWidget>

// An empty, invisible widget whose accessible role is a notification. Screen readers speak a
// notification as soon as it appears, wherever the focus is, so each notice shows it anew with
// the notice as its accessible name.
class TSpokenNotice final : public QWidget {
    Q_OBJECT

public:
    explicit TSpokenNotice(QWidget *parent);

    // A press of "-->" revealed `name`; `last` when no name is left after it.
    void nameRevealed(const QString &name, bool last);
    // A new draw of `count` names.
    void newDraw(qsizetype count);

private:
    void say(const QString &text);
};
