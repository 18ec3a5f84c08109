// Turning the bytes of a names file into names: the encoding, then the line rules.
#pragma once

#include "StringList.h"

#include <QByteArray>

// The names in the bytes of a names file, one a line.
//
// Encoding: a UTF-8 signature (EF BB BF) means UTF-8, FF FE or FE FF mean UTF-16 in that byte
// order, and the signature is not part of the first name; without one, bytes that are valid UTF-8
// are UTF-8 and anything else is text of the Windows code page `codePage` (DecodeCodePage). Bytes
// that do not decode become U+FFFD in their own line: they never swallow a line end.
//
// Line rules, on the decoded characters: a line ends at a line feed; every carriage
// return is dropped (the one before a line feed belongs to the line end, any other is ignored);
// 0x1A ends the text; the last line needs no line end and a line end at the very end adds no
// name; an empty line is an empty name.
TStringList NamesFromBytes(QByteArray bytes, int codePage);
