// Encoding detection, decoding and the line rules of names files.
#include "NamesText.h"

#include <QString>
#include <QStringDecoder>
#include <QStringView>

#include <algorithm>

namespace {

constexpr auto DecodeFlags =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

// The characters of the line rules and a buffer for a line, in bytes or in UTF-16.
template <typename View> struct TLineChars;
template <> struct TLineChars<QByteArrayView> {
    static constexpr char LineFeed = '\n';
    static constexpr char CarriageReturn = '\r';
    static constexpr char EndOfText = '\x1A';
    using Buffer = QByteArray;
};
template <> struct TLineChars<QStringView> {
    static constexpr char16_t LineFeed = u'\n';
    static constexpr char16_t CarriageReturn = u'\r';
    static constexpr char16_t EndOfText = u'\x1A';
    using Buffer = QString;
};

// Splits `text` by the line rules and makes a name of each line with `decode`.
template <typename View, typename Decode> TStringList splitNames(View text, Decode decode)
{
    using C = TLineChars<View>;
    const qsizetype end = text.indexOf(C::EndOfText);
    if (end >= 0)
        text = text.first(end);

    TStringList names;
    typename C::Buffer withoutReturns;
    for (qsizetype pos = 0; pos < text.size();) {
        qsizetype stop = text.indexOf(C::LineFeed, pos);
        if (stop < 0)
            stop = text.size();
        View line = text.sliced(pos, stop - pos);
        pos = stop + 1;
        if (!line.isEmpty() && line.back() == C::CarriageReturn)
            line = line.chopped(1);
        if (line.contains(C::CarriageReturn)) {
            withoutReturns = typename C::Buffer(line.data(), line.size());
            withoutReturns.removeIf([](auto c) { return c == C::CarriageReturn; });
            line = View(withoutReturns);
        }
        names.push_back(decode(line));
    }
    return names;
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

TStringList textNames(QStringView text)
{
    return splitNames(text, [](QStringView line) { return line.toString(); });
}

TStringList gb18030Names(QByteArrayView bytes)
{
    // The GB18030 decoder drops a sequence cut short by the end of its input instead of
    // replacing it, so each line is decoded with its line feed, which is then taken off again.
    QStringDecoder gb18030("GB18030", DecodeFlags);
    QByteArray withEnd;
    return splitNames(bytes, [&](QByteArrayView line) -> QString {
        withEnd.resize(line.size() + 1);
        std::copy(line.begin(), line.end(), withEnd.begin());
        withEnd.back() = '\n';
        QString name = gb18030.decode(withEnd);
        name.chop(1);
        return name;
    });
}

} // namespace

TStringList NamesFromBytes(QByteArray bytes)
{
    if (startsWith(bytes, "\xFF\xFE") || startsWith(bytes, "\xFE\xFF")) {
        QStringDecoder utf16(bytes.front() == '\xFF' ? QStringConverter::Utf16LE
                                                     : QStringConverter::Utf16BE,
                             DecodeFlags);
        QString text = utf16.decode(QByteArrayView(bytes).sliced(2));
        bytes = QByteArray();
        replaceLoneSurrogates(text);
        return textNames(text);
    }

    // Nothing after a 0x1A byte is text, so it has no say in the encoding either. In UTF-8 and
    // GB18030 that byte is always the character U+001A, never part of another.
    const bool signedUtf8 = startsWith(bytes, "\xEF\xBB\xBF");
    QByteArrayView body = QByteArrayView(bytes).sliced(signedUtf8 ? 3 : 0);
    if (const qsizetype end = body.indexOf('\x1A'); end >= 0)
        body.truncate(end);

    // UTF-8 is decoded as a whole, which is fast: its decoder replaces a bad sequence without
    // taking in the line end after it. A file that is not valid UTF-8 and not marked as UTF-8
    // is GB18030.
    QStringDecoder utf8(QStringConverter::Utf8, DecodeFlags);
    QString text = utf8.decode(body);
    if (!signedUtf8 && utf8.hasError())
        return gb18030Names(body);
    bytes = QByteArray();
    return textNames(text);
}
