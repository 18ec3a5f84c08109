// Legacy code pages through ICU's converters, alike on every platform whatever Qt was built with.
#include "CodePageText.h"

#include "LegacyCodePage.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/uvernum.h>
#include <unicode/uversion.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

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

const TCodePageConverter *converterOf(int codePage)
{
    const auto converter =
        std::find_if(Converters.begin(), Converters.end(),
                     [codePage](const TCodePageConverter &c) { return c.CodePage == codePage; });
    return converter == Converters.end() ? nullptr : &*converter;
}

// ICU before 73 reads GB18030 by its 2005 edition: these codes, each the only one that decodes to
// its Private Use character there, decode to the character after it in the 2022 edition, as in
// ICU 73 and later; and it takes the byte 0x80 for no character. Sorted by the first, which runs
// from U+E5E5 to U+E864. (Found by decoding every code of one and two bytes, and a sample of
// those of four, with ICU 72 and ICU 76, and comparing.)
constexpr bool Gb18030Of2005 = U_ICU_VERSION_MAJOR_NUM < 73;
constexpr std::array<std::pair<char16_t, char16_t>, 19> Gb18030Edition2022{{
    // A3A0
    {0xE5E5, 0x3000},
    // A6D9 to A6DF, A6EC, A6ED, A6F3: vertical forms
    {0xE78D, 0xFE10},
    {0xE78E, 0xFE12},
    {0xE78F, 0xFE11},
    {0xE790, 0xFE13},
    {0xE791, 0xFE14},
    {0xE792, 0xFE15},
    {0xE793, 0xFE16},
    {0xE794, 0xFE17},
    {0xE795, 0xFE18},
    {0xE796, 0xFE19},
    // FE59, FE61, FE66, FE67, FE6D, FE7E, FE90, FEA0: CJK components
    {0xE81E, 0x9FB4},
    {0xE826, 0x9FB5},
    {0xE82B, 0x9FB6},
    {0xE82C, 0x9FB7},
    {0xE832, 0x9FB8},
    {0xE843, 0x9FB9},
    {0xE854, 0x9FBA},
    {0xE864, 0x9FBB},
}};
constexpr char16_t EuroSign = 0x20AC;

struct TBadSequences {
    // How many sequences did not decode.
    qint64 Count = 0;
    // The byte 0x80 alone is the euro sign (GB18030 by ICU before 73).
    bool EuroAt80 = false;
};

// Writes one U+FFFD for a sequence that does not decode, and counts it in the TBadSequences that
// the context points to. ICU's own substitute for a single bad byte is U+001A in some converters
// (windows-932 among them), which the line rules would take for the end of the text.
void replaceBadSequence(const void *context, UConverterToUnicodeArgs *args, const char *codeUnits,
                        int32_t length, UConverterCallbackReason reason, UErrorCode *status)
{
    if (reason != UCNV_UNASSIGNED && reason != UCNV_ILLEGAL && reason != UCNV_IRREGULAR)
        return;
    auto *bad = static_cast<TBadSequences *>(const_cast<void *>(context));
    *status = U_ZERO_ERROR;
    if (bad->EuroAt80 && length == 1 && static_cast<unsigned char>(codeUnits[0]) == 0x80) {
        ucnv_cbToUWriteUChars(args, &EuroSign, 1, 0, status);
        return;
    }
    ++bad->Count;
    const UChar replacement = 0xFFFD;
    ucnv_cbToUWriteUChars(args, &replacement, 1, 0, status);
}

// `bytes` decoded by ICU's converter `name`; `bad` counts the sequences that did not decode.
QString decode(QByteArrayView bytes, const char *name, TBadSequences &bad)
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

// `bytes` as GB18030 of the 2022 edition, whatever ICU's own is.
QString gb18030(QByteArrayView bytes, TBadSequences &bad)
{
    bad.EuroAt80 = Gb18030Of2005;
    QString text = decode(bytes, Gb18030, bad);
    if constexpr (Gb18030Of2005) {
        const char16_t first = Gb18030Edition2022.front().first;
        const char16_t last = Gb18030Edition2022.back().first;
        for (QChar &c : text) {
            if (c.unicode() < first || c.unicode() > last)
                continue;
            const auto moved = std::find_if(
                Gb18030Edition2022.begin(), Gb18030Edition2022.end(),
                [&c](const std::pair<char16_t, char16_t> &m) { return m.first == c.unicode(); });
            if (moved != Gb18030Edition2022.end())
                c = QChar(moved->second);
        }
    }
    return text;
}

} // namespace

QString Gb18030Text(QByteArrayView bytes)
{
    TBadSequences bad;
    return gb18030(bytes, bad);
}

QString DecodeCodePage(QByteArrayView bytes, int codePage)
{
    const TCodePageConverter *converter = converterOf(codePage);
    if (!converter)
        return Gb18030Text(bytes);
    TBadSequences bad;
    QString text = decode(bytes, converter->Name, bad);
    if (bad.Count > 0 && converter->DoubleByte) {
        TBadSequences badInGb18030;
        QString chinese = gb18030(bytes, badInGb18030);
        if (badInGb18030.Count == 0)
            return chinese;
    }
    if (converter->IbmControls)
        restoreControls(text);
    return text;
}

QList<int> LegacyCodePages()
{
    QList<int> codePages{ChineseCodePage};
    for (const TCodePageConverter &converter : Converters)
        codePages.append(converter.CodePage);
    std::sort(codePages.begin(), codePages.end());
    return codePages;
}

const char *CodePageConverter(int codePage)
{
    if (codePage == ChineseCodePage)
        return Gb18030;
    const TCodePageConverter *converter = converterOf(codePage);
    return converter ? converter->Name : nullptr;
}

QString IcuVersion()
{
    UVersionInfo version;
    u_getVersion(version);
    char text[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(version, text);
    return QString::fromLatin1(text);
}
