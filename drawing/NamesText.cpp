// Encoding detection, decoding and the line rules of names files.
#include "NamesText.h"

#include "CodePageText.h"

#include <QString>
#include <QStringDecoder>

#include <utility>

namespace {

constexpr auto DecodeFlags =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

// The names of UTF-8 text that ends before any 0x1A, split by the line rules. The text becomes
// the list's own, with its carriage returns taken out where it lies.
TStringList textNames(QByteArray text)
{
    // The last line is closed before carriage returns go: one that holds nothing else is still a
    // line, an empty name.
    if (!text.isEmpty() && text.back() != '\n')
        text.append('\n');
    text.removeIf([](char c) { return c == '\r'; });
    return TStringList::fromLines(std::move(text));
}

bool startsWith(QByteArrayView bytes, QByteArrayView prefix)
{
    return bytes.size() >= prefix.size() && bytes.first(prefix.size()) == prefix;
}

// The UTF-16 decoder passes unpaired surrogates through; they are not text, so they become
// U+FFFD like any other code that does not decode.
void replaceLoneSurrogates(QString &text)
{
    QChar *const chars = text.data();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (chars[i].isHighSurrogate() && i + 1 < n && chars[i + 1].isLowSurrogate())
            ++i;
        else if (chars[i].isSurrogate())
            chars[i] = QChar::ReplacementCharacter;
    }
}

} // namespace

TStringList NamesFromBytes(QByteArray bytes, int codePage)
{
    if (startsWith(bytes, "\xFF\xFE") || startsWith(bytes, "\xFE\xFF")) {
        QStringDecoder utf16(bytes.front() == '\xFF' ? QStringConverter::Utf16LE
                                                     : QStringConverter::Utf16BE,
                             DecodeFlags);
        QString text = utf16.decode(QByteArrayView(bytes).sliced(2));
        bytes = QByteArray();
        replaceLoneSurrogates(text);
        if (const qsizetype end = text.indexOf(u'\x1A'); end >= 0)
            text.truncate(end);
        return textNames(text.toUtf8());
    }

    // Nothing after a 0x1A byte is text, so it has no say in the encoding either. In UTF-8 and
    // every legacy code page that byte is always the character U+001A, never part of another.
    const bool signedUtf8 = startsWith(bytes, "\xEF\xBB\xBF");
    if (signedUtf8)
        bytes.remove(0, 3);
    if (const qsizetype end = bytes.indexOf('\x1A'); end >= 0)
        bytes.truncate(end);

    // Valid UTF-8 is what the names are kept in: the bytes are the names' text as they stand.
    // Otherwise a file marked as UTF-8 is decoded as UTF-8, whose decoder replaces a bad sequence
    // without taking in the line end after it, and an unmarked one is in the legacy code page.
    if (QByteArrayView(bytes).isValidUtf8())
        return textNames(std::move(bytes));
    const QString text = signedUtf8 ? Utf8Text(bytes) : DecodeCodePage(bytes, codePage);
    bytes = QByteArray();
    return textNames(text.toUtf8());
}
