// In-memory line box: the text kept as its list of lines.
#include "MemoryLineBox.h"

#include <utility>

QString TMemoryLineBox::text() const
{
    QByteArray text = FLines.joined();
    if (FUnfinished)
        text.chop(1);
    return Utf8Text(text);
}

void TMemoryLineBox::setText(const QString &text)
{
    FLines = TStringList::fromLines(text.toUtf8());
    FUnfinished = !text.isEmpty() && text.back() != u'\n';
}

void TMemoryLineBox::append(QUtf8StringView line)
{
    // After typed text, the break that ends it is added first; an empty line after it adds
    // nothing more, and the text ends finished.
    if (FUnfinished && line.isEmpty()) {
        FUnfinished = false;
        return;
    }
    FLines.append(line);
}

void TMemoryLineBox::clear()
{
    FLines.clear();
    FUnfinished = false;
}

void TMemoryLineBox::appendLines(TStringList lines)
{
    // An empty box takes the list as it is.
    if (FLines.empty()) {
        FLines = std::move(lines);
        return;
    }
    TLineBox::appendLines(std::move(lines));
}
