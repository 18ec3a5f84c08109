// Reading the names file from disk: its names, and each failure with its number and message.
#include "Drawing.h"
#include "InOutError.h"
#include "MemoryLineBox.h"
#include "ShownMessage.h"
#include "WorkingFolder.h"
#include "WriteFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Runs TDrawing over two in-memory line boxes and real files in a temporary folder, and checks the
// full stop that ShownMessage() adds. LoadNames() only appends a file's names to the names box,
// while FormCreate() loads and then draws, so the order is empty after the first and filled after
// the second. When loading fails, FormCreate() throws before any draw, and a later Shuffle() still
// works from what the names box holds.
class TestNamesFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void loadAppendsEveryName();
    void loadAfterTypedText();
    void formCreateReadsTheWorkingFolder();
    void formCreateFailureDrawsNothing();
    void folderWithAChineseName_data();
    void folderWithAChineseName();
    void shownMessageEndsInAFullStop_data();
    void shownMessageEndsInAFullStop();

private:
    // Replaced in init() before each test function and data row, so a file written by one is not
    // there for the next; the old folder is deleted from disk along with its owner.
    std::unique_ptr<QTemporaryDir> FDir;
};

void TestNamesFile::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
}

void TestNamesFile::loadAppendsEveryName()
{
    const QString path = FDir->filePath(TDrawing::NamesFileName);
    // The three leading bytes are the UTF-8 signature and must not reach the first name; 0x1A ends
    // the text, so "Zhao" is the last name and " junk" is dropped.
    QVERIFY(writeFile(path, "\xEF\xBB\xBF\xE5\xBC\xA0\xE4\xB8\x89\r\nLi Na\r\n\r\nZhao\x1A junk"));
    TMemoryLineBox names;
    TMemoryLineBox result;
    TDrawing drawing(names, result);
    drawing.LoadNames(path);
    QCOMPARE(names.lineList(), (QStringList{u"张三"_s, u"Li Na"_s, QString(), u"Zhao"_s}));
    QCOMPARE(result.text(), QString());
    QVERIFY(drawing.Order().isEmpty());
}

void TestNamesFile::loadAfterTypedText()
{
    const QString path = FDir->filePath(u"list.txt"_s);
    QVERIFY(writeFile(path, "B\nC\n"));
    TMemoryLineBox names(u"A"_s);
    TMemoryLineBox result;
    TDrawing(names, result).LoadNames(path);
    // The typed "A" is unfinished, so the file's lines join it with breaks in front and the text
    // ends without one, although the file itself ends in a line end.
    QCOMPARE(names.text(), u"A\nB\nC"_s);
}

void TestNamesFile::formCreateReadsTheWorkingFolder()
{
    QVERIFY(writeFile(FDir->filePath(TDrawing::NamesFileName), "A\nB\nC\n"));
    // The drawing below is given no path, so FormCreate() depends on the working folder; this
    // object has to be made before that call and outlive it.
    const TWorkingFolder working(FDir->path());
    QVERIFY(working.entered());
    TMemoryLineBox names;
    TMemoryLineBox result;
    TDrawing drawing(names, result);
    drawing.FormCreate();

    QCOMPARE(names.lineList(), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    QStringList order = drawing.Order();
    // The order is random, so only its content can be checked; the names were written in sorted
    // order and can be compared as they stand.
    order.sort();
    QCOMPARE(order, names.lineList());
}

void TestNamesFile::formCreateFailureDrawsNothing()
{
    TMemoryLineBox names;
    TMemoryLineBox result(u"kept"_s);
    // The path leads into this test's new folder, where no names file has been written, so opening
    // it fails.
    TDrawing drawing(names, result, FDir->filePath(TDrawing::NamesFileName));
    QVERIFY_THROWS_EXCEPTION(EInOutError, drawing.FormCreate());

    QCOMPARE(names.count(), 0);
    QVERIFY(drawing.Order().isEmpty());
    QCOMPARE(result.text(), u"kept"_s); // no draw ran, so nothing was cleared
    drawing.Reveal();
    QCOMPARE(result.text(), u"kept"_s);

    names.setText(u"typed\n"_s);
    drawing.Shuffle();
    // One name has a single possible order, so no sorting is needed here.
    QCOMPARE(drawing.Order(), QStringList{u"typed"_s});
    QCOMPARE(result.text(), QString());
}

void TestNamesFile::folderWithAChineseName_data()
{
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("GB18030") << "\xD5\xC5\xC8\xFD\r\n\xC0\xEE\xCB\xC4\r\n"_ba;
    QTest::newRow("UTF-8") << "\xE5\xBC\xA0\xE4\xB8\x89\n\xE6\x9D\x8E\xE5\x9B\x9B\n"_ba;
}

void TestNamesFile::folderWithAChineseName()
{
    // A class's folder, named in Chinese: the path reaches the system whole (on Windows through
    // the wide-character calls).
    QFETCH(QByteArray, file);
    const QString folder = FDir->filePath(u"三年级二班"_s);
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(writeFile(folder + u'/' + TDrawing::NamesFileName, file));

    TMemoryLineBox names;
    TMemoryLineBox result;
    // The code page is passed in, so the GB18030 row does not depend on the one set on the machine
    // that runs the test.
    TDrawing drawing(names, result, folder + u'/' + TDrawing::NamesFileName, ChineseCodePage);
    drawing.FormCreate();
    QCOMPARE(names.lineList(), (QStringList{u"张三"_s, u"李四"_s}));
    QCOMPARE(drawing.Remaining(), 2);
}

void TestNamesFile::shownMessageEndsInAFullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    QTest::newRow("word") << u"File not found"_s << u"File not found."_s;
    QTest::newRow("number") << u"I/O error 21"_s << u"I/O error 21."_s;
    QTest::newRow("full stop") << u"Done."_s << u"Done."_s;
    // A full stop is added only after a character above it in code order: space (0x20) and hyphen
    // (0x2D) lie below 0x2E and get none, while the slash (0x2F) just above it does.
    QTest::newRow("space") << u"Done "_s << u"Done "_s;
    QTest::newRow("hyphen") << u"Done-"_s << u"Done-"_s;
    QTest::newRow("slash is above") << u"a/"_s << u"a/."_s;
    QTest::newRow("Chinese") << u"失败"_s << u"失败."_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestNamesFile::shownMessageEndsInAFullStop()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ShownMessage(message), shown);
}

QTEST_GUILESS_MAIN(TestNamesFile)
#include "tst_namesfile.moc"
