// The multi-line text box as the drawing code sees it: lines to count, read, append and clear.
#pragma once

#include "StringList.h"

#include <QString>
#include <QStringView>
#include <QUtf8StringView>

// Where the drawing writes the names it reveals: lines appended at the end, and clearing. The
// drawing never reads them back.
class TLineOutput {
public:
    virtual ~TLineOutput() = default;

    // Adds `line` as the new last line.
    virtual void append(QUtf8StringView line) = 0;
    // The same for a line in UTF-16.
    void appendText(QStringView line) { append(QUtf8StringView(line.toUtf8())); }
    virtual void clear() = 0;

protected:
    TLineOutput() = default;
    TLineOutput(const TLineOutput &) = default;
    TLineOutput &operator=(const TLineOutput &) = default;
};

// A box of text whose lines are the text's own lines, separated by line breaks only; how wide
// the box is never changes what a line is. The last line is not counted when it is empty, so an
// empty box has no lines and the break that ends the last appended line adds none.
//
// An append follows the text's end: if the text is empty or ends in a line break, the line and a
// break after it are added; if it ends in a non-empty unfinished line (typed text), a break and
// then the line are added.
class TLineBox : public TLineOutput {
public:
    virtual qsizetype count() const = 0;
    virtual QString line(qsizetype index) const = 0;

    // All counted lines at once, and several appends at once. The defaults go line by line;
    // a box that can do better in one pass overrides them.
    virtual TStringList lines() const;
    virtual void appendLines(TStringList lines);
};
