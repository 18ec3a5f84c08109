// In-memory line box: the text kept as its parts between line breaks.
#include "MemoryLineBox.h"

#include <utility>

QString TMemoryLineBox::text() const
{
    return QStringList(FParts.cbegin(), FParts.cend()).join(u'\n');
}

void TMemoryLineBox::setText(const QString &text)
{
    const QStringList parts = text.split(u'\n');
    FParts.assign(parts.cbegin(), parts.cend());
}

QStringList TMemoryLineBox::lineList() const
{
    return QStringList(FParts.cbegin(), FParts.cbegin() + count());
}

qsizetype TMemoryLineBox::count() const
{
    return qsizetype(FParts.size()) - (FParts.back().isEmpty() ? 1 : 0);
}

void TMemoryLineBox::append(QString &&line)
{
    if (FParts.back().isEmpty()) {
        // The closing empty part is added first: once it is there, nothing can fail.
        FParts.emplace_back();
        FParts[FParts.size() - 2] = std::move(line);
    } else {
        FParts.push_back(std::move(line));
    }
}

TStringList TMemoryLineBox::lines() const
{
    return TStringList(FParts.cbegin(), FParts.cbegin() + count());
}

void TMemoryLineBox::appendLines(TStringList lines)
{
    // An empty box takes the list as it is.
    if (FParts.size() == 1 && FParts.front().isEmpty() && !lines.empty()) {
        FParts = std::move(lines);
        FParts.emplace_back();
        return;
    }
    for (QString &l : lines)
        append(std::move(l));
}
