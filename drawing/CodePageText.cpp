// Legacy code pages through ICU's converters, alike on every platform whatever Qt was built with.
#include "CodePageText.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

struct TCodePageConverter {
    int CodePage;
    // ICU's name of Microsoft's table: "cp949" and "cp950" would open IBM's, which differ.
    const char *Name;
    bool DoubleByte;
    // ICU's table follows IBM's layout of three control codes (below).
    bool IbmControls;
};

constexpr std::array Converters{
    TCodePageConverter{932, "windows-932", true, true},
    TCodePageConverter{949, "windows-949", true, false},
    TCodePageConverter{950, "windows-950", true, false},
    TCodePageConverter{874, "windows-874", false, false},
    TCodePageConverter{1250, "windows-1250", false, false},
    TCodePageConverter{1251, "windows-1251", false, false},
    TCodePageConverter{1252, "windows-1252", false, false},
    TCodePageConverter{1253, "windows-1253", false, false},
    TCodePageConverter{1254, "windows-1254", false, false},
    TCodePageConverter{1255, "windows-1255", false, false},
    TCodePageConverter{1256, "windows-1256", false, false},
    TCodePageConverter{1257, "windows-1257", false, false},
    TCodePageConverter{1258, "windows-1258", false, false},
};
constexpr const char *Gb18030 = "GB18030";

// Writes one U+FFFD for a sequence that does not decode, and counts it in the int64 that the
// context points to. ICU's own substitute for a single bad byte is U+001A in some converters
// (windows-932 among them), which the line rules would take for the end of the text.
void replaceBadSequence(const void *context, UConverterToUnicodeArgs *args, const char *, int32_t,
                        UConverterCallbackReason reason, UErrorCode *status)
{
    if (reason != UCNV_UNASSIGNED && reason != UCNV_ILLEGAL && reason != UCNV_IRREGULAR)
        return;
    ++*static_cast<qint64 *>(const_cast<void *>(context));
    *status = U_ZERO_ERROR;
    const UChar replacement = 0xFFFD;
    ucnv_cbToUWriteUChars(args, &replacement, 1, 0, status);
}

// `bytes` decoded by ICU's converter `name`; `bad` counts the sequences that did not decode.
QString decode(QByteArrayView bytes, const char *name, qint64 &bad)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UConverter, decltype(&ucnv_close)> converter(ucnv_open(name, &status),
                                                                       &ucnv_close);
    // Names that stand for more than one table open with a warning, which is no failure.
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("This program cannot decode ") + name + " text");
    ucnv_setToUCallBack(converter.get(), replaceBadSequence, &bad, nullptr, nullptr, &status);

    // Mostly one UTF-16 unit a byte or fewer; the room grows where a table gives more.
    QString text(bytes.size() + 16, Qt::Uninitialized);
    const char *source = bytes.data();
    qsizetype used = 0;
    for (;;) {
        auto *const begin = reinterpret_cast<UChar *>(text.data());
        UChar *target = begin + used;
        status = U_ZERO_ERROR;
        ucnv_toUnicode(converter.get(), &target, begin + text.size(), &source,
                       bytes.data() + bytes.size(), nullptr, true, &status);
        used = target - begin;
        if (status != U_BUFFER_OVERFLOW_ERROR)
            break;
        text.resize(text.size() * 2);
    }
    if (U_FAILURE(status))
        throw std::runtime_error(u_errorName(status));
    text.truncate(used);
    return text;
}

// IBM's tables map the bytes 0x1A, 0x1C and 0x7F to U+001C, U+007F and U+001A; Windows maps each
// to the code of the same value, and so does this. None of the three bytes is ever part of a
// longer sequence, and nothing else decodes to these codes.
void restoreControls(QString &text)
{
    for (QChar &c : text) {
        switch (c.unicode()) {
        case 0x1C:
            c = QChar(0x1A);
            break;
        case 0x7F:
            c = QChar(0x1C);
            break;
        case 0x1A:
            c = QChar(0x7F);
            break;
        default:
            break;
        }
    }
}

} // namespace

QString DecodeCodePage(QByteArrayView bytes, int codePage)
{
    const auto converter =
        std::find_if(Converters.begin(), Converters.end(),
                     [codePage](const TCodePageConverter &c) { return c.CodePage == codePage; });
    qint64 bad = 0;
    if (converter == Converters.end())
        return decode(bytes, Gb18030, bad);
    QString text = decode(bytes, converter->Name, bad);
    if (bad > 0 && converter->DoubleByte) {
        qint64 badInGb18030 = 0;
        QString chinese = decode(bytes, Gb18030, badInGb18030);
        if (badInGb18030 == 0)
            return chinese;
    }
    if (converter->IbmControls)
        restoreControls(text);
    return text;
}
