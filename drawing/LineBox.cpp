// Line-by-line defaults of the bulk line box operations.
#include "LineBox.h"

TStringList TLineBox::lines() const
{
    const qsizetype n = count();
    TStringList result;
    for (qsizetype i = 0; i < n; ++i)
        result.append(line(i));
    return result;
}

void TLineBox::appendLines(TStringList lines)
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        append(lines.utf8(i));
}
