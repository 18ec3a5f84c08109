// Line-by-line defaults of the bulk line box operations.
#include "LineBox.h"

#include <utility>

TStringList TLineBox::lines() const
{
    const qsizetype n = count();
    TStringList result;
    for (qsizetype i = 0; i < n; ++i)
        result.push_back(line(i));
    return result;
}

void TLineBox::appendLines(TStringList lines)
{
    for (QString &l : lines)
        append(std::move(l));
}
