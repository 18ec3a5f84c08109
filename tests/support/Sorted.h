// Sorting a copy of a list, to compare lists whose order is drawn.
#pragma once

#include <QStringList>

#include <algorithm>

inline QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}
