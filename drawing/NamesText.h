// Turning the bytes of a names file into names: the encoding, then the line rules.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

// The file's text. A UTF-8 signature (EF BB BF) means UTF-8, FF FE or FE FF mean UTF-16 in that
// byte order, and the signature is not part of the text; without one, bytes that are valid UTF-8
// are UTF-8 and anything else is GB18030. Bytes that do not decode become U+FFFD, each where it
// stood, so they never swallow a line end.
QString DecodeNamesText(QByteArrayView bytes);

// The names of a text, one a line: a line ends at '\n'; every '\r' is dropped (the one before
// '\n' belongs to the line end, any other is ignored); U+001A ends the text; the last line needs
// no line end and a line end at the very end adds no name; an empty line is an empty name.
QStringList SplitNames(QStringView text);

inline QStringList NamesFromBytes(QByteArrayView bytes)
{
    return SplitNames(DecodeNamesText(bytes));
}
