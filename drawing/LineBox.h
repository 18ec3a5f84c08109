// The multi-line text box as the drawing code sees it: lines to count, read, append and clear.
#pragma once

#include "StringList.h"

#include <QString>

// A box of text whose lines are the text's own lines, separated by line breaks only; how wide
// the box is never changes what a line is. The last line is not counted when it is empty, so an
// empty box has no lines and the break that ends the last appended line adds none.
class TLineBox {
public:
    virtual ~TLineBox() = default;

    virtual qsizetype count() const = 0;
    virtual QString line(qsizetype index) const = 0;
    // Adds entry `index` of `names` as the new last line. If the text is empty or ends in a line
    // break, the line and a break after it are added; if it ends in a non-empty unfinished line
    // (typed text), a break and then the line are added. A box that keeps its lines as a list may
    // share the text of `names` rather than copy the line.
    virtual void append(const TStringList &names, qsizetype index) = 0;
    void append(QStringView line) { append(TStringList{line}, 0); }
    virtual void clear() = 0;

    // All counted lines at once, and several appends at once. The defaults go line by line;
    // a box that can do better in one pass overrides them.
    virtual TStringList lines() const;
    virtual void appendLines(TStringList lines);

protected:
    TLineBox() = default;
    TLineBox(const TLineBox &) = default;
    TLineBox &operator=(const TLineBox &) = default;
};
