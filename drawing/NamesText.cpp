// Encoding detection, decoding and the line rules of names files.
#include "NamesText.h"

#include <QString>
#include <QStringDecoder>
#include <QStringView>

#include <unicode/ucnv.h>

#include <memory>
#include <stdexcept>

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

// GB18030 through ICU's own converter rather than QStringDecoder, so that it decodes alike on
// every platform, Qt built with ICU or not. A byte that does not decode becomes U+FFFD and never
// takes in a line feed, carriage return or 0x1A after it: those are single bytes that no GB18030
// sequence contains, so the line rules apply to the decoded text as they would to the bytes.
QString decodeGb18030(QByteArrayView bytes)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UConverter, decltype(&ucnv_close)> converter(
        ucnv_open("GB18030", &status), &ucnv_close);
    if (U_FAILURE(status))
        throw std::runtime_error("This program cannot decode GB18030 text");

    // Every sequence of one to four bytes gives at most one UTF-16 unit per byte.
    QString text(bytes.size(), Qt::Uninitialized);
    const char *source = bytes.data();
    auto *target = reinterpret_cast<UChar *>(text.data());
    ucnv_toUnicode(converter.get(), &target, target + text.size(), &source, source + bytes.size(),
                   nullptr, true, &status);
    if (U_FAILURE(status))
        throw std::runtime_error(u_errorName(status));
    text.truncate(target - reinterpret_cast<UChar *>(text.data()));
    return text;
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
        text = decodeGb18030(body);
    bytes = QByteArray();
    return textNames(text);
}
