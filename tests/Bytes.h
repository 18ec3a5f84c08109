// Byte fixtures written as string literals.
#pragma once

#include <QByteArray>

// The bytes of a literal, NUL bytes included, without its terminator. A literal is split where a
// hexadecimal escape would run into the next character: "\xBF" "A".
template <qsizetype N> QByteArray bytes(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}
