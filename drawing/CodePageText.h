// Text in a legacy code page, decoded with ICU's converters.
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

// `bytes` as text of the Windows code page `codePage`. 936, and any code page without a converter
// here, is read as GB18030, by its 2022 edition with any ICU (Gb18030Text). A sequence that does
// not decode becomes one U+FFFD and never takes in a line feed, carriage return or 0x1A after it:
// in every one of these code pages those are characters of one byte, never part of a longer
// sequence.
//
// Text in the double-byte code pages of Japanese, Korean and Traditional Chinese (932, 949, 950)
// that does not decode there, but is all valid GB18030, is read as GB18030: it is a names file of
// simplified Chinese users, opened on another system.
QString DecodeCodePage(QByteArrayView bytes, int codePage);

// `bytes` as GB18030, the same with every ICU: as ICU 73 and later read it, by the standard's 2022
// edition (18 codes of vertical forms and CJK components moved from the Private Use Area to their
// own characters, A3A0 as the ideographic space), and with the single byte 0x80 as the euro sign,
// which Windows' code page 936 writes there. A sequence that does not decode becomes U+FFFD.
QString Gb18030Text(QByteArrayView bytes);

// The code pages read with a table of their own, in ascending order: 936 (as GB18030) and each
// of DecodeCodePage's converters. The one list of code pages that everything else takes.
QList<int> LegacyCodePages();

// ICU's name of the converter that reads `codePage` ("GB18030" for 936), or nullptr for a code
// page that is not among LegacyCodePages().
const char *CodePageConverter(int codePage);

// The version of the ICU whose converters decode, as it reports itself ("72.1").
QString IcuVersion();
