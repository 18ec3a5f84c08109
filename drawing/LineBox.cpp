// Line-by-line defaults of the bulk line box operations.
#include "LineBox.h"

QStringList TLineBox::lines() const
{
    const qsizetype n = count();
    QStringList result;
    result.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        result.append(line(i));
    return result;
}

void TLineBox::appendLines(const QStringList &lines)
{
    for (const QString &l : lines)
        append(l);
}
