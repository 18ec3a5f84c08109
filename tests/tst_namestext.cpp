// Names from the bytes of a names file: line rules and encodings, byte for byte.
#include "LegacyCodePage.h"
#include "NamesText.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Feeds byte strings to NamesFromBytes() through names(), which fixes the legacy code page, and
// compares the resulting lists. The rows fall into three tables: where lines end and what is
// dropped, how the encoding is chosen, and what becomes of bytes that cannot be decoded. The
// expected choice is a signature first, then UTF-8 if the bytes are valid, then the legacy code
// page. Undecodable bytes become this replacement character, and must not swallow the line end
// after them.
const QString Replacement(QChar::ReplacementCharacter);

// The names of a file on a system whose legacy code page is 936, as the tool's first users'.
QStringList names(const QByteArray &file)
{
    return NamesFromBytes(file, ChineseCodePage).toStringList();
}

} // namespace

class TestNamesText : public QObject {
    Q_OBJECT

private slots:
    void lineRules_data();
    void lineRules();
    void encodings_data();
    void encodings();
    void undecodableBytesStayInTheirLine_data();
    void undecodableBytesStayInTheirLine();
};

void TestNamesText::lineRules_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");

    const QStringList abc{u"A"_s, u"B"_s, u"C"_s};
    QTest::newRow("CRLF") << "A\r\nB\r\nC\r\n"_ba << abc;
    QTest::newRow("no end after the last line") << "A\r\nB\r\nC"_ba << abc;
    QTest::newRow("LF alone") << "A\nB\nC\n"_ba << abc;
    QTest::newRow("empty line is a name")
        << "A\r\n\r\nB"_ba << QStringList{u"A"_s, QString(), u"B"_s};
    // A carriage return is neither a line end nor kept as text: "A\rB" becomes the one name "AB".
    QTest::newRow("lone CR dropped") << "A\rB\r\n"_ba << QStringList{u"AB"_s};
    QTest::newRow("CR before CRLF dropped") << "A\r\r\nB"_ba << QStringList{u"A"_s, u"B"_s};
    // The carriage return stands after the last line end, so it starts a second line before being
    // dropped and leaves an empty name; "A\n" alone would give one name.
    QTest::newRow("lone CR after the last end") << "A\n\r"_ba << QStringList{u"A"_s, QString()};
    QTest::newRow("0x1A ends the text") << "A\r\nB\x1A\r\nC\r\n"_ba << QStringList{u"A"_s, u"B"_s};
    // The literal is split because a hex escape takes in every hex digit that follows, so "\x1AA"
    // would be read as one escape. The same split is used further down wherever such a digit comes
    // next.
    QTest::newRow("0x1A first") << "\x1A"
                                   "A\n"_ba
                                << QStringList{};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("only a line end") << "\r\n"_ba << QStringList{QString()};
    QTest::newRow("two empty lines") << "\n\n"_ba << QStringList{QString(), QString()};
    QTest::newRow("spaces and tabs kept") << " A\t \nB "_ba << QStringList{u" A\t "_s, u"B "_s};
    // The `_ba` and `_s` literals carry their length, so the zero character stays inside the value
    // and does not end it.
    QTest::newRow("NUL inside a name") << "A\0B\nC"_ba << QStringList{QString(u"A\0B"_s), u"C"_s};
    QTest::newRow("control characters kept") << "\x01\x7F\n"_ba << QStringList{u"\x01\x7F"_s};
}

void TestNamesText::lineRules()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    // The fetched variable `names` hides the function of that name, hence the `::`.
    QCOMPARE(::names(file), names);
}

void TestNamesText::encodings_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");

    const QStringList zhangLi{u"张三"_s, u"李四"_s};
    QTest::newRow("UTF-8") << "\xE5\xBC\xA0\xE4\xB8\x89\r\n\xE6\x9D\x8E\xE5\x9B\x9B\r\n"_ba
                           << zhangLi;
    QTest::newRow("UTF-8 signature dropped")
        << "\xEF\xBB\xBF\xE5\xBC\xA0\xE4\xB8\x89\r\n\xE6\x9D\x8E\xE5\x9B\x9B"_ba << zhangLi;
    // Only one signature is taken off; the second is decoded as the character U+FEFF and stays at
    // the front of the name.
    QTest::newRow("second UTF-8 signature is text") << "\xEF\xBB\xBF\xEF\xBB\xBF"
                                                       "A\n"_ba
                                                    << QStringList{u"\uFEFFA"_s};
    // FF FE is not valid UTF-8. If the text were not cut at 0x1A before the encoding is chosen,
    // these two bytes would send the whole file to the legacy code page.
    QTest::newRow("bytes after 0x1A do not change the encoding")
        << "\xE5\xBC\xA0\r\n\x1A\xFF\xFE"_ba << QStringList{u"张"_s};
    QTest::newRow("GB18030") << "\xD5\xC5\xC8\xFD\r\n\xC0\xEE\xCB\xC4\r\n"_ba << zhangLi;
    QTest::newRow("GB18030 four-byte and Latin")
        << "\x95\x32\x82\x36\r\nLi Na\r\n\xA8\xA6"_ba << QStringList{u"𠀀"_s, u"Li Na"_s, u"é"_s};
    // Here the low byte comes first, so 20 5F is U+5F20, and the last name has no line end. The
    // next row holds the same names with the high byte first and a final line end, and both give
    // two names.
    QTest::newRow("UTF-16LE") << "\xFF\xFE\x20\x5F\x09\x4E\r\0\n\0\x4E\x67\xDB\x56"_ba << zhangLi;
    QTest::newRow("UTF-16BE") << "\xFE\xFF\x5F\x20\x4E\x09\0\n\x67\x4E\x56\xDB\0\n"_ba << zhangLi;
    // 业 is 1A 4E and ਊ is 0A 0A in UTF-16LE: the line rules read characters, not bytes.
    QTest::newRow("UTF-16 bytes that look like line ends")
        << "\xFF\xFE\x1A\x4E\x0A\x0A\n\0B\0"_ba << QStringList{u"业ਊ"_s, u"B"_s};
    // As a UTF-16 unit, control-Z is 1A 00; the "B" after it is not read.
    QTest::newRow("UTF-16 control-Z ends the text") << "\xFF\xFE"
                                                       "A\0\n\0\x1A\0B\0"_ba
                                                    << QStringList{u"A"_s};
    // The units are D840 and DC00, which together make U+20000: one character, though two QChars
    // in the name.
    QTest::newRow("UTF-16 surrogate pair") << "\xFF\xFE\x40\xD8\x00\xDC"_ba << QStringList{u"𠀀"_s};
}

void TestNamesText::encodings()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    QCOMPARE(::names(file), names);
}

void TestNamesText::undecodableBytesStayInTheirLine_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");

    const QString r = Replacement;
    // E9 opens a longer UTF-8 sequence that the line end breaks off, so the file is not UTF-8 and
    // is read as GB18030. There E9 is a lead byte without its second half: it is replaced alone,
    // and the LF still ends the line.
    QTest::newRow("invalid UTF-8 read as GB18030: lead byte before LF")
        << "caf\xE9\nB"_ba << QStringList{u"caf"_s + r, u"B"_s};
    QTest::newRow("GB18030 lead byte before CRLF") << "\x81\r\nB"_ba << QStringList{r, u"B"_s};
    // The text stops at 0x1A, which leaves the lead byte alone at the end; neither 0x1A nor "C"
    // may be taken as its second half.
    QTest::newRow("GB18030 lead byte before 0x1A") << "A\n\x81\x1A"
                                                      "C"_ba
                                                   << QStringList{u"A"_s, r};
    // The decoder tries "\x95\x32" as a sequence, gives it up and reads the '2' again.
    QTest::newRow("GB18030 truncated four-byte sequence")
        << "\x95\x32\x82\nB"_ba << QStringList{r + u"2"_s + r, u"B"_s};
    QTest::newRow("signed UTF-8 with an invalid byte") << "\xEF\xBB\xBF"
                                                          "A\xFF\nB"_ba
                                                       << QStringList{u"A"_s + r, u"B"_s};
    // The signature has settled the encoding, so the broken sequence does not turn the file into
    // GB18030; each of its two bytes gives one replacement character.
    QTest::newRow("signed UTF-8 truncated at the end") << "\xEF\xBB\xBF"
                                                          "A\n\xE5\xBC"_ba
                                                       << QStringList{u"A"_s, r + r};
    // "A" takes two bytes and the single byte left over cannot form a unit, so it is replaced.
    QTest::newRow("UTF-16 odd length") << "\xFF\xFE"
                                          "A\0B"_ba
                                       << QStringList{u"A"_s + r};
    // D800 needs a low surrogate after it. "A" is none, so only the surrogate is replaced and "A"
    // is kept.
    QTest::newRow("UTF-16 lone high surrogate") << "\xFF\xFE\x00\xD8"
                                                   "A\0\n\0B\0"_ba
                                                << QStringList{r + u"A"_s, u"B"_s};
    QTest::newRow("UTF-16 lone low surrogate at the end") << "\xFF\xFE"
                                                             "A\0\x00\xDC"_ba
                                                          << QStringList{u"A"_s + r};
}

void TestNamesText::undecodableBytesStayInTheirLine()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    QCOMPARE(::names(file), names);
}

QTEST_GUILESS_MAIN(TestNamesText)
#include "tst_namestext.moc"
