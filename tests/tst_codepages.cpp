// Names files in the legacy code page of each Windows locale: which code page a locale means,
// and the names of files saved in it.
#include "CodePageText.h"
#include "LegacyCodePage.h"
#include "NamesText.h"

#include <QTest>

#include <unicode/ucnv.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using TConverter = std::unique_ptr<UConverter, decltype(&ucnv_close)>;

// The code pages that the table of CodePageOfLocale names, each once, in ascending order.
QList<int> codePagesOfLocales()
{
    QList<int> codePages;
    for (const TLocaleCodePage &entry : LocaleCodePageTable())
        codePages.append(entry.CodePage);
    std::sort(codePages.begin(), codePages.end());
    codePages.erase(std::unique(codePages.begin(), codePages.end()), codePages.end());
    return codePages;
}

// ICU's converter of the Windows table of `codePage`, which stops at the first character that
// it cannot convert either way; none where ICU has no such table.
TConverter strictConverter(int codePage)
{
    const QByteArray name =
        codePage == ChineseCodePage ? "GB18030"_ba : "windows-"_ba + QByteArray::number(codePage);
    UErrorCode status = U_ZERO_ERROR;
    TConverter converter(ucnv_open(name.constData(), &status), &ucnv_close);
    if (U_FAILURE(status))
        return TConverter(nullptr, &ucnv_close);
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                          &status);
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                        &status);
    return converter;
}

// `text` in `codePage`, made by ICU's encoder; empty where a character has no code there, or
// ICU has no table of the code page.
QByteArray encoded(const QString &text, int codePage)
{
    const TConverter converter = strictConverter(codePage);
    if (!converter)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    QByteArray bytes(text.size() * 4, Qt::Uninitialized);
    const int32_t length = ucnv_fromUChars(converter.get(), bytes.data(), int32_t(bytes.size()),
                                           reinterpret_cast<const UChar *>(text.utf16()),
                                           int32_t(text.size()), &status);
    if (U_FAILURE(status))
        return {};
    bytes.truncate(length);
    return bytes;
}

// A names file of `names` in `codePage`, lines ended as Windows ends them.
QByteArray namesFile(const QStringList &names, int codePage)
{
    return encoded(names.join(u"\r\n"_s) + u"\r\n"_s, codePage);
}

QStringList read(const QByteArray &file, int codePage)
{
    return NamesFromBytes(file, codePage).toStringList();
}

// Whether ICU's own table of `codePage` decodes every byte of `bytes`.
bool decodesWhole(const QByteArray &bytes, int codePage)
{
    const TConverter converter = strictConverter(codePage);
    if (!converter)
        return false;
    UErrorCode status = U_ZERO_ERROR;
    QList<UChar> text(bytes.size() + 1);
    ucnv_toUChars(converter.get(), text.data(), int32_t(text.size()), bytes.constData(),
                  int32_t(bytes.size()), &status);
    return U_SUCCESS(status);
}

const QList<int> CodePages{874,  932,  936,  949,  950,  1250, 1251,
                           1252, 1253, 1254, 1255, 1256, 1257, 1258};

} // namespace

class TestCodePages : public QObject {
    Q_OBJECT

private slots:
    void everyCodePageHasATableAndALocale();
    void codePageOfLocale_data();
    void codePageOfLocale();
    void namesOfEachCodePage_data();
    void namesOfEachCodePage();
    void chineseFileOnADoubleByteSystem_data();
    void chineseFileOnADoubleByteSystem();
    void lineEndsAreBytesOfTheirOwn_data();
    void lineEndsAreBytesOfTheirOwn();
    void gb18030OfEveryIcu_data();
    void gb18030OfEveryIcu();
};

// The code's list of code pages is this test's: a code page added to the converters needs a
// locale that uses it and rows of its own here, and the other way round.
void TestCodePages::everyCodePageHasATableAndALocale()
{
    QCOMPARE(LegacyCodePages(), CodePages);
    QCOMPARE(codePagesOfLocales(), CodePages);
    for (const int codePage : CodePages)
        QVERIFY2(CodePageConverter(codePage), qPrintable(QString::number(codePage)));
    QVERIFY(!CodePageConverter(65001));
}

void TestCodePages::codePageOfLocale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<int>("codePage");

    QTest::newRow("C") << "C"_ba << 936;
    QTest::newRow("POSIX") << "POSIX"_ba << 936;
    QTest::newRow("C.UTF-8") << "C.UTF-8"_ba << 936;
    QTest::newRow("unset") << QByteArray() << 936;
    QTest::newRow("unknown language") << "xx_YY.UTF-8"_ba << 936;
    QTest::newRow("zh_CN") << "zh_CN.UTF-8"_ba << 936;
    QTest::newRow("zh_SG") << "zh_SG.GBK"_ba << 936;
    QTest::newRow("zh_TW") << "zh_TW.UTF-8"_ba << 950;
    QTest::newRow("zh_HK") << "zh_HK.UTF-8"_ba << 950;
    QTest::newRow("zh_MO") << "zh_MO"_ba << 950;
    QTest::newRow("ja_JP, any codeset") << "ja_JP.eucJP"_ba << 932;
    QTest::newRow("ko_KR") << "ko_KR.UTF-8"_ba << 949;
    QTest::newRow("de_DE@euro") << "de_DE@euro"_ba << 1252;
    QTest::newRow("en_US") << "en_US.UTF-8"_ba << 1252;
    QTest::newRow("language alone") << "fr"_ba << 1252;
    QTest::newRow("pl_PL") << "pl_PL.UTF-8"_ba << 1250;
    QTest::newRow("sr_RS, Cyrillic") << "sr_RS.UTF-8"_ba << 1251;
    QTest::newRow("sr_RS@latin") << "sr_RS.UTF-8@latin"_ba << 1250;
    QTest::newRow("sr@latin") << "sr@latin"_ba << 1250;
    QTest::newRow("uz_UZ, Latin") << "uz_UZ.UTF-8"_ba << 1254;
    QTest::newRow("uz_UZ@cyrillic") << "uz_UZ.UTF-8@cyrillic"_ba << 1251;
    QTest::newRow("ru_RU") << "ru_RU.KOI8-R"_ba << 1251;
    QTest::newRow("el_GR") << "el_GR.UTF-8"_ba << 1253;
    QTest::newRow("tr_TR") << "tr_TR.UTF-8"_ba << 1254;
    QTest::newRow("he_IL") << "he_IL.UTF-8"_ba << 1255;
    QTest::newRow("fa_IR") << "fa_IR"_ba << 1256;
    QTest::newRow("lv_LV") << "lv_LV.UTF-8"_ba << 1257;
    QTest::newRow("vi_VN") << "vi_VN"_ba << 1258;
    QTest::newRow("th_TH") << "th_TH.UTF-8"_ba << 874;
}

void TestCodePages::codePageOfLocale()
{
    QFETCH(QByteArray, locale);
    QFETCH(int, codePage);
    QCOMPARE(CodePageOfLocale(locale), codePage);
}

void TestCodePages::namesOfEachCodePage_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("codePage");
    // The locale of the names' language, and another of the same code page.
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QByteArray>("sameCodePage");
    // A locale whose code page gives other names for the same bytes.
    QTest::addColumn<QByteArray>("otherCodePage");

    QTest::newRow("1252 German") << QStringList{u"Müller"_s, u"Jürgen Groß"_s, u"Ångström"_s,
                                                u"Núñez"_s, u"€ 5"_s}
                                 << 1252 << "de_DE.UTF-8"_ba
                                 << "fr_FR@euro"_ba
                                 << "pl_PL"_ba;
    QTest::newRow("1250 Polish") << QStringList{u"Łukasz"_s, u"Żaneta Wójcik"_s, u"Ődön Kovács"_s,
                                                u"Šťastný"_s}
                                 << 1250 << "pl_PL.UTF-8"_ba
                                 << "cs_CZ"_ba
                                 << "de_DE"_ba;
    QTest::newRow("1251 Russian") << QStringList{u"Иванов"_s, u"Ёлкина"_s, u"Ґанна Їжак"_s} << 1251
                                  << "ru_RU.UTF-8"_ba
                                  << "uk_UA.UTF-8"_ba
                                  << "el_GR"_ba;
    QTest::newRow("1253 Greek") << QStringList{u"Παπαδόπουλος"_s, u"Ζωή"_s} << 1253
                                << "el_GR.UTF-8"_ba
                                << "el_CY"_ba
                                << "ru_RU"_ba;
    QTest::newRow("1254 Turkish") << QStringList{u"Şükrü Yılmaz"_s, u"Ğülşen"_s} << 1254
                                  << "tr_TR.UTF-8"_ba
                                  << "az_AZ"_ba
                                  << "de_DE"_ba;
    QTest::newRow("1255 Hebrew") << QStringList{u"כהן"_s, u"לוי"_s} << 1255 << "he_IL.UTF-8"_ba
                                 << "he"_ba
                                 << "ar_EG"_ba;
    QTest::newRow("1256 Arabic and Persian")
        << QStringList{u"محمد"_s, u"فاطمة"_s, u"پژمان"_s} << 1256 << "ar_EG.UTF-8"_ba
        << "fa_IR"_ba
        << "he_IL"_ba;
    QTest::newRow("1257 Lithuanian and Latvian")
        << QStringList{u"Žilvinas Šimkus"_s, u"Ąžuolas"_s, u"Jānis Bērziņš"_s} << 1257
        << "lt_LT.UTF-8"_ba
        << "lv_LV"_ba
        << "pl_PL"_ba;
    // Vietnamese in this code page writes most tones as combining marks.
    QTest::newRow("1258 Vietnamese")
        << QStringList{u"Tr\u00E2\u0300n"_s, u"Nguy\u00EA\u0303n"_s, u"Đ\u0103\u0323ng"_s} << 1258
        << "vi_VN"_ba
        << "vi"_ba
        << "fr_FR"_ba;
    QTest::newRow("874 Thai") << QStringList{u"สมชาย"_s, u"สมหญิง"_s} << 874 << "th_TH.UTF-8"_ba
                              << "th"_ba
                              << "vi_VN"_ba;
    QTest::newRow("932 Japanese") << QStringList{u"佐藤"_s, u"鈴木 一郎"_s, u"ﾔﾏﾀﾞ"_s, u"①"_s}
                                  << 932 << "ja_JP.UTF-8"_ba
                                  << "ja_JP.eucJP"_ba
                                  << "ko_KR"_ba;
    // 똠 is one of the Korean syllables only Microsoft's table has.
    QTest::newRow("949 Korean") << QStringList{u"김민준"_s, u"이서연"_s, u"똠방각하"_s} << 949
                                << "ko_KR.UTF-8"_ba
                                << "ko_KR.EUC-KR"_ba
                                << "ja_JP"_ba;
    QTest::newRow("950 Traditional Chinese")
        << QStringList{u"陳建宏"_s, u"林怡君"_s, u"繁體中文"_s} << 950 << "zh_TW.UTF-8"_ba
        << "zh_HK.UTF-8"_ba
        << "zh_CN"_ba;
    QTest::newRow("936 Simplified Chinese")
        << QStringList{u"张三"_s, u"李四"_s, u"𠀀"_s} << 936 << "zh_CN.UTF-8"_ba
        << "C"_ba
        << "de_DE"_ba;
}

void TestCodePages::namesOfEachCodePage()
{
    QFETCH(QStringList, names);
    QFETCH(int, codePage);
    QFETCH(QByteArray, locale);
    QFETCH(QByteArray, sameCodePage);
    QFETCH(QByteArray, otherCodePage);

    const QByteArray file = namesFile(names, codePage);
    QVERIFY2(!file.isEmpty(), "a name has no code in this code page");
    QVERIFY(!QByteArrayView(file).isValidUtf8());

    QCOMPARE(CodePageOfLocale(locale), codePage);
    QCOMPARE(CodePageOfLocale(sameCodePage), codePage);
    QCOMPARE(read(file, CodePageOfLocale(locale)), names);
    QVERIFY(read(file, CodePageOfLocale(otherCodePage)) != names);
}

void TestCodePages::chineseFileOnADoubleByteSystem_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QStringList>("names");

    // 张 does not decode in 932, 镕 not in 949, 垚 not in 950: a GB18030 file is read as such.
    const QStringList chinese{u"张垚"_s, u"朱镕基"_s, u"李四"_s};
    const QByteArray chineseFile = namesFile(chinese, ChineseCodePage);
    for (const int codePage : {932, 949, 950})
        QTest::addRow("GB18030 file, %d", codePage) << chineseFile << codePage << chinese;
    // A byte that decodes in neither is replaced in its own line.
    const QString r(QChar::ReplacementCharacter);
    QTest::newRow("932 file with a bad byte")
        << namesFile({u"佐藤"_s}, 932) + "\xFF\r\n" + namesFile({u"鈴木"_s}, 932) << 932
        << QStringList{u"佐藤"_s, r, u"鈴木"_s};
    QTest::newRow("950 file with a lead byte before a line end")
        << namesFile({u"陳"_s}, 950) + "\xA4\r\n" + namesFile({u"林"_s}, 950) << 950
        << QStringList{u"陳"_s, r, u"林"_s};
}

void TestCodePages::chineseFileOnADoubleByteSystem()
{
    QFETCH(QByteArray, file);
    QFETCH(int, codePage);
    QFETCH(QStringList, names);
    QVERIFY(!decodesWhole(file, codePage));
    QCOMPARE(read(file, codePage), names);
}

void TestCodePages::lineEndsAreBytesOfTheirOwn_data()
{
    QTest::addColumn<int>("codePage");
    for (const int codePage : CodePages)
        QTest::addRow("%d", codePage) << codePage;
}

void TestCodePages::lineEndsAreBytesOfTheirOwn()
{
    // Whatever byte stands before a line feed, carriage return or control-Z, that one decodes as
    // itself: no sequence of any code page takes it in.
    QFETCH(int, codePage);
    for (int byte = 0; byte < 256; ++byte) {
        for (const char16_t end : {u'\n', u'\r', u'\x1A'}) {
            const QByteArray bytes = QByteArray(1, char(byte)) + char(end) + 'A';
            const QString text = DecodeCodePage(bytes, codePage);
            QVERIFY2(text.endsWith(QString(QChar(end)) + u'A'),
                     qPrintable(u"%1 before %2"_s.arg(byte, 2, 16).arg(int(end))));
        }
    }
}

void TestCodePages::gb18030OfEveryIcu_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    // What ICU 73 and later read, by the 2022 edition: ICU 72 read the first two as nothing and
    // as the Private Use character U+E5E5, the two-byte codes after them as U+E78D, U+E796 and
    // U+E81E; the four-byte codes of those characters read the same with every ICU.
    QTest::newRow("0x80, the euro sign of Windows") << "A\x80"_ba << u"A\u20AC"_s;
    QTest::newRow("A3A0, the ideographic space") << "\xA3\xA0"_ba << u"\u3000"_s;
    QTest::newRow("A6D9, a vertical comma") << "\xA6\xD9"_ba << u"\uFE10"_s;
    QTest::newRow("A6F3, a vertical ellipsis") << "\xA6\xF3"_ba << u"\uFE19"_s;
    QTest::newRow("FE59, a CJK component") << "\xFE\x59"_ba << u"\u9FB4"_s;
    QTest::newRow("FEA0, a CJK component") << "\xFE\xA0"_ba << u"\u9FBB"_s;
    QTest::newRow("four bytes of U+FE10") << "\x84\x31\x82\x36"_ba << u"\uFE10"_s;
    QTest::newRow("four bytes of U+9FB4") << "\x82\x35\x90\x37"_ba << u"\u9FB4"_s;
    QTest::newRow("0xFF, still nothing") << "\xFF"_ba << u"\uFFFD"_s;
}

void TestCodePages::gb18030OfEveryIcu()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(Gb18030Text(bytes), text);
    QCOMPARE(DecodeCodePage(bytes, ChineseCodePage), text);
}

QTEST_GUILESS_MAIN(TestCodePages)
#include "tst_codepages.moc"
