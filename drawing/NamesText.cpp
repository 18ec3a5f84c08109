// Encoding detection, decoding and the line rules of names files.
#include "NamesText.h"

#include <QStringDecoder>

namespace {

constexpr auto DecodeFlags = QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

bool startsWith(QByteArrayView bytes, QByteArrayView prefix)
{
    return bytes.size() >= prefix.size() && bytes.first(prefix.size()) == prefix;
}

// The UTF-16 decoder passes unpaired surrogates through; they are not text, so they become
// U+FFFD like any other code that does not decode.
void replaceLoneSurrogates(QString &text)
{
    QChar *const begin = text.data();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = begin[i];
        if (c.isHighSurrogate() && i + 1 < n && begin[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            begin[i] = QChar::ReplacementCharacter;
    }
}

QString decodeUtf16(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QString text = QStringDecoder(encoding, DecodeFlags).decode(bytes);
    replaceLoneSurrogates(text);
    return text;
}

QString withoutCarriageReturns(QStringView line)
{
    QString result;
    result.reserve(line.size());
    for (const QChar c : line)
        if (c != u'\r')
            result.append(c);
    return result;
}

} // namespace

QString DecodeNamesText(QByteArrayView bytes)
{
    if (startsWith(bytes, "\xEF\xBB\xBF"))
        return QStringDecoder(QStringConverter::Utf8, DecodeFlags).decode(bytes.sliced(3));
    if (startsWith(bytes, "\xFF\xFE"))
        return decodeUtf16(QStringConverter::Utf16LE, bytes.sliced(2));
    if (startsWith(bytes, "\xFE\xFF"))
        return decodeUtf16(QStringConverter::Utf16BE, bytes.sliced(2));

    QStringDecoder utf8(QStringConverter::Utf8, DecodeFlags);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return QStringDecoder("GB18030", DecodeFlags).decode(bytes);
}

QStringList SplitNames(QStringView text)
{
    const qsizetype end = text.indexOf(QChar(0x1A));
    if (end >= 0)
        text = text.first(end);

    QStringList names;
    names.reserve(text.count(u'\n') + 1);
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype stop = text.indexOf(u'\n', pos);
        if (stop < 0)
            stop = text.size();
        const QStringView line = text.sliced(pos, stop - pos);
        names.append(line.contains(u'\r') ? withoutCarriageReturns(line) : line.toString());
        pos = stop + 1;
    }
    return names;
}
