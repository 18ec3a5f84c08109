// Bad names files through the real window: each gives its names exactly, or the error of its
// cause, and the window stays usable either way.
#include "ExpectedFailures.h"
#include "Sorted.h"
#include "WindowFixture.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

// Where the window does not work: a new draw must take every line of the names box and empty
// the result box, and a reveal show the next drawn name. Empty where it works.
[[nodiscard]] QString unusable(TForm1 &w)
{
    // Counted before the click, so the draw is held against what the names box held when the
    // button was pressed.
    const qsizetype names = w.MNames->count();
    w.Button2->click();
    if (w.drawing().Remaining() != names)
        return u"a new draw took %1 of %2 names"_s.arg(w.drawing().Remaining()).arg(names);
    if (!w.MResult->toPlainText().isEmpty())
        return u"a new draw left the result box filled"_s;
    // With no names, constFirst() below would have no element to take, so the empty case ends
    // here. A reveal must then leave the result box empty.
    if (names == 0) {
        w.Button1->click();
        return w.MResult->toPlainText().isEmpty() ? QString()
                                                  : u"a reveal of no name wrote to the box"_s;
    }
    // Copied before the click, because a reveal takes the name out of the order.
    const QString next = w.drawing().Order().constFirst();
    w.Button1->click();
    // An empty name passes too: its reveal writes a lone line feed, which counts as one empty
    // line.
    if (w.MResult->count() != 1 || w.MResult->line(0) != next)
        return u"a reveal showed %1 lines, not the next name"_s.arg(w.MResult->count());
    if (w.drawing().Remaining() != names - 1)
        return u"a reveal left %1 of %2 names"_s.arg(w.drawing().Remaining()).arg(names);
    return {};
}

} // namespace

class TestBadInput : public QObject {
    Q_OBJECT

private slots:
    void namesExactly_data();
    void namesExactly();
    void binaryFile();
    void hundredMegabyteLine();
    void millionEmptyLines();
    void folderInPlaceOfTheFile();
};

void TestBadInput::namesExactly_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");

    const QString r(QChar::ReplacementCharacter);
    // The _ba suffix keeps the literal's length, so the text goes on past a NUL. The last name has
    // no line end and still counts.
    QTest::newRow("NUL bytes inside names")
        << "A\0B\r\n\0\r\nC\0"_ba << QStringList{u"A\0B"_s, u"\0"_s, u"C\0"_s};
    // The literals are split after \x07 because a hex escape takes in all hex digits that follow
    // it, and the B and e of Bell are such digits.
    QTest::newRow("control characters") << "\x01\x07"
                                           "Bell\r\n\t\x0B\x0C\r\n\x1B[31mred\r\n"_ba
                                        << QStringList{u"\x01\x07"
                                                       "Bell"_s,
                                                       u"\t\x0B\x0C"_s, u"\x1B[31mred"_s};
    QTest::newRow("right-to-left and other marks")
        << "\xE2\x80\xAEtxt.exe\r\n\xE2\x80\x8F\xE2\x80\x8E\r\n\xEF\xBF\xBC\r\n"_ba
        << QStringList{u"\u202Etxt.exe"_s, u"\u200F\u200E"_s, u"\uFFFC"_s};
    // One replacement character is expected for each bad byte: C0 gives one, the cut sequence E5
    // BC two, and F4 90 80 80, which lies beyond U+10FFFF, four.
    QTest::newRow("invalid UTF-8 with its signature")
        << "\xEF\xBB\xBFLi\xC0\r\n\xE5\xBC\r\nWu\xF4\x90\x80\x80\r\n"_ba
        << QStringList{u"Li"_s + r, r + r, u"Wu"_s + r + r + r + r};
    // A lead byte cut off by a line end must not swallow it. D5 gives one replacement; 95 32
    // starts a four-byte code, so 95 is replaced and 32 stays as the digit 2.
    QTest::newRow("truncated GB18030")
        << "\xD5\r\n\x95\x32\r\nok"_ba << QStringList{r, r + u"2"_s, u"ok"_s};
    // Little-endian: A, a line feed, then a single byte 4E with no partner, which becomes one
    // replacement character.
    QTest::newRow("UTF-16 of odd length") << "\xFF\xFE"
                                             "A\0\n\0\x4E"_ba
                                          << QStringList{u"A"_s, r};
    // Big-endian: the low surrogate DC00, a line feed, then the high surrogate D800 at the end.
    // Neither has its other half, so each line is one replacement.
    QTest::newRow("UTF-16 lone surrogates")
        << "\xFE\xFF\xDC\x00\0\n\xD8\x00"_ba << QStringList{r, r};
}

void TestBadInput::namesExactly()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);

    TWindowFolder folder;
    QVERIFY(folder.writeNames(file));
    const auto w = folder.start();
    // Compared in file order here, since the check after the reveals sorts both sides and would
    // miss swapped lines.
    QCOMPARE(lineList(*w->MNames), names);
    // Every one of them is drawn and revealed as it is.
    while (w->drawing().Remaining() > 0)
        w->Button1->click();
    QCOMPARE(sorted(lineList(*w->MResult)), sorted(names));
    // Comes last because its new draw empties the result box that was just compared.
    QCOMPARE(unusable(*w), QString());
}

void TestBadInput::binaryFile()
{
    QByteArray file(64 * 1024, Qt::Uninitialized);
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator random(20261215);
    // fillRange counts 32-bit words, not bytes: 65536 / 4 = 16384 of them.
    random.fillRange(reinterpret_cast<quint32 *>(file.data()), file.size() / 4);
    file[0] = 'x'; // not a signature
    // Cut at the first end-of-text byte, the file has this many lines.
    const QByteArray text = file.left(file.indexOf('\x1A'));
    // A last line without a line feed counts as well: "a\nb" and "a\nb\n" both give 2.
    const qsizetype lines = text.count('\n') + (text.endsWith('\n') ? 0 : 1);

    TWindowFolder folder;
    QVERIFY(folder.writeNames(file));
    const auto w = folder.start();
    // An end-of-text byte before the first line feed would leave a single line and test almost
    // nothing, so that fails here.
    QVERIFY(lines > 1);
    QCOMPARE(w->MNames->count(), lines);
    QCOMPARE(unusable(*w), QString());
}

void TestBadInput::hundredMegabyteLine()
{
    constexpr qsizetype Length = 100 * 1000 * 1000;
    QByteArray file(Length, 'x');
    file.append("\r\nend\r\n");

    TWindowFolder folder;
    QVERIFY(folder.writeNames(file));
    // Frees the test's own hundred megabytes before the window reads the file back.
    file = QByteArray();
    const auto w = folder.start();
    const QStringList names = lineList(*w->MNames);
    QCOMPARE(names.size(), 2);
    QCOMPARE(names.at(0).size(), Length);
    // With the size already checked, this count proves that no character was changed.
    QVERIFY(names.at(0).count(u'x') == Length);
    QCOMPARE(names.at(1), u"end"_s);
    QCOMPARE(unusable(*w), QString());
}

void TestBadInput::millionEmptyLines()
{
    TWindowFolder folder;
    // Every line feed ends an empty line, so the file holds a million empty names.
    QVERIFY(folder.writeNames(QByteArray(1000000, '\n')));
    const auto w = folder.start();
    QCOMPARE(w->MNames->count(), 1000000);
    QCOMPARE(w->drawing().Remaining(), 1000000);
    w->Button1->click();
    w->Button1->click();
    QCOMPARE(w->MResult->toPlainText(), u"\n\n"_s);
    QCOMPARE(unusable(*w), QString());
}

void TestBadInput::folderInPlaceOfTheFile()
{
    TWindowFolder folder;
    // A folder under the names file's name makes opening it as a file fail.
    QVERIFY(QDir(folder.path()).mkdir(TDrawing::NamesFileName));
    TShownBox seen;
    // Must be set up before start(): the timer looks for the box while it is open and presses OK,
    // giving up after about five seconds. It writes to `seen` by reference, so `seen` has to
    // outlive it.
    answerNextBox(seen);
    const auto w = folder.start();
    QVERIFY(seen.shown);
    const QList<TExpectedFailure> failures = expectedFailures();
    const auto expected =
        std::find_if(failures.cbegin(), failures.cend(), [](const TExpectedFailure &failure) {
            return failure.Cause == TCause::FolderInItsPlace;
        });
    // Guards the dereference of `expected` in the next check.
    QVERIFY(expected != failures.cend());
    QCOMPARE(seen.text, expected->Message + u"."_s);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(w->MNames->count(), 0);
    QCOMPARE(unusable(*w), QString());
    // The failed start left no names, so the check above took the empty path; two typed names now
    // take it through a full draw and reveal.
    w->MNames->setPlainText(u"Zhou\nWu\n"_s);
    QCOMPARE(unusable(*w), QString());
}

QTEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
