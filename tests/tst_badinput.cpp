// Bad names files through the real window: each gives its names exactly, or the error of its
// cause, and the window stays usable either way.
#include "Bytes.h"
#include "ExpectedFailures.h"
#include "Sorted.h"
#include "WindowFixture.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

// The window works: a reveal shows the next drawn name, and a new draw takes every line of the
// names box.
void checkUsable(TForm1 &w)
{
    const qsizetype names = w.MNames->count();
    w.Button2->click();
    QCOMPARE(w.drawing().Remaining(), names);
    QCOMPARE(w.MResult->toPlainText(), QString());
    if (names == 0) {
        w.Button1->click();
        QCOMPARE(w.MResult->toPlainText(), QString());
        return;
    }
    const QString next = w.drawing().Order().constFirst();
    w.Button1->click();
    QCOMPARE(w.MResult->count(), 1);
    QCOMPARE(w.MResult->line(0), next);
    QCOMPARE(w.drawing().Remaining(), names - 1);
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
    QTest::newRow("NUL bytes inside names")
        << bytes("A\0B\r\n\0\r\nC\0") << QStringList{u"A\0B"_s, u"\0"_s, u"C\0"_s};
    QTest::newRow("control characters") << bytes("\x01\x07"
                                                 "Bell\r\n\t\x0B\x0C\r\n\x1B[31mred\r\n")
                                        << QStringList{u"\x01\x07"
                                                       "Bell"_s,
                                                       u"\t\x0B\x0C"_s, u"\x1B[31mred"_s};
    QTest::newRow("right-to-left and other marks")
        << bytes("\xE2\x80\xAEtxt.exe\r\n\xE2\x80\x8F\xE2\x80\x8E\r\n\xEF\xBF\xBC\r\n")
        << QStringList{u"\u202Etxt.exe"_s, u"\u200F\u200E"_s, u"\uFFFC"_s};
    QTest::newRow("invalid UTF-8 with its signature")
        << bytes("\xEF\xBB\xBFLi\xC0\r\n\xE5\xBC\r\nWu\xF4\x90\x80\x80\r\n")
        << QStringList{u"Li"_s + r, r + r, u"Wu"_s + r + r + r + r};
    QTest::newRow("truncated GB18030")
        << bytes("\xD5\r\n\x95\x32\r\nok") << QStringList{r, r + u"2"_s, u"ok"_s};
    QTest::newRow("UTF-16 of odd length") << bytes("\xFF\xFE"
                                                   "A\0\n\0\x4E")
                                          << QStringList{u"A"_s, r};
    QTest::newRow("UTF-16 lone surrogates")
        << bytes("\xFE\xFF\xDC\x00\0\n\xD8\x00") << QStringList{r, r};
}

void TestBadInput::namesExactly()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);

    TWindowFolder folder;
    folder.writeNames(file);
    const auto w = folder.start();
    QCOMPARE(lineList(*w->MNames), names);
    // Every one of them is drawn and revealed as it is.
    while (w->drawing().Remaining() > 0)
        w->Button1->click();
    QCOMPARE(sorted(lineList(*w->MResult)), sorted(names));
    checkUsable(*w);
}

void TestBadInput::binaryFile()
{
    QByteArray file(64 * 1024, Qt::Uninitialized);
    QRandomGenerator random(20261215);
    random.fillRange(reinterpret_cast<quint32 *>(file.data()), file.size() / 4);
    file[0] = 'x'; // not a signature
    // Cut at the first end-of-text byte, the file has this many lines.
    const QByteArray text = file.left(file.indexOf('\x1A'));
    const qsizetype lines = text.count('\n') + (text.endsWith('\n') ? 0 : 1);

    TWindowFolder folder;
    folder.writeNames(file);
    const auto w = folder.start();
    QVERIFY(lines > 1);
    QCOMPARE(w->MNames->count(), lines);
    checkUsable(*w);
}

void TestBadInput::hundredMegabyteLine()
{
    constexpr qsizetype Length = 100 * 1000 * 1000;
    QByteArray file(Length, 'x');
    file.append("\r\nend\r\n");

    TWindowFolder folder;
    folder.writeNames(file);
    file = QByteArray();
    const auto w = folder.start();
    const QStringList names = lineList(*w->MNames);
    QCOMPARE(names.size(), 2);
    QCOMPARE(names.at(0).size(), Length);
    QVERIFY(names.at(0).count(u'x') == Length);
    QCOMPARE(names.at(1), u"end"_s);
    checkUsable(*w);
}

void TestBadInput::millionEmptyLines()
{
    TWindowFolder folder;
    folder.writeNames(QByteArray(1000000, '\n'));
    const auto w = folder.start();
    QCOMPARE(w->MNames->count(), 1000000);
    QCOMPARE(w->drawing().Remaining(), 1000000);
    w->Button1->click();
    w->Button1->click();
    QCOMPARE(w->MResult->toPlainText(), u"\n\n"_s);
    checkUsable(*w);
}

void TestBadInput::folderInPlaceOfTheFile()
{
    TWindowFolder folder;
    QVERIFY(QDir(folder.path()).mkdir(TDrawing::NamesFileName));
    TShownBox seen;
    answerNextBox(seen);
    const auto w = folder.start();
    QVERIFY(seen.shown);
    const QList<TExpectedFailure> failures = expectedFailures();
    const auto expected =
        std::find_if(failures.cbegin(), failures.cend(), [](const TExpectedFailure &failure) {
            return failure.Cause == TCause::FolderInItsPlace;
        });
    QVERIFY(expected != failures.cend());
    QCOMPARE(seen.text, expected->Message + u"."_s);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(w->MNames->count(), 0);
    checkUsable(*w);
    w->MNames->setPlainText(u"Zhou\nWu\n"_s);
    checkUsable(*w);
}

QTEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
