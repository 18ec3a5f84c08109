// In-memory line box: the text kept as its parts between line breaks.
#include "MemoryLineBox.h"

void TMemoryLineBox::setText(const QString &text)
{
    FParts = text.split(u'\n');
}

qsizetype TMemoryLineBox::count() const
{
    return FParts.size() - (FParts.constLast().isEmpty() ? 1 : 0);
}

void TMemoryLineBox::append(const QString &line)
{
    if (FParts.constLast().isEmpty()) {
        FParts.last() = line;
        FParts.append(QString());
    } else {
        FParts.append(line);
    }
}

QStringList TMemoryLineBox::lines() const
{
    return FParts.mid(0, count());
}

void TMemoryLineBox::appendLines(const QStringList &lines)
{
    FParts.reserve(FParts.size() + lines.size() + 1);
    for (const QString &l : lines)
        append(l);
}
