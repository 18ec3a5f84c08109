// The in-memory line box: counting, reading and appending by the line box rules.
#include "MemoryLineBox.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks TMemoryLineBox against tables of texts and their expected lines; QTest runs a slot once
// for each row that its `_data` twin adds. The rule behind the tables is that a break ends a line,
// so what follows the last break counts as a line only when it is not empty. Counting and reading
// are checked first, then appending one line, then appending several at once against doing it
// singly, and last clearing.
class TestLineBox : public QObject {
    Q_OBJECT

private slots:
    void countsTextLines_data();
    void countsTextLines();
    void appendFollowsTheTextEnd_data();
    void appendFollowsTheTextEnd();
    void bulkAppendEqualsSingleAppends_data();
    void bulkAppendEqualsSingleAppends();
    void clearEmptiesTheBox();
};

void TestLineBox::countsTextLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty") << QString() << QStringList{};
    QTest::newRow("one unfinished") << u"A"_s << QStringList{u"A"_s};
    QTest::newRow("one finished") << u"A\n"_s << QStringList{u"A"_s};
    QTest::newRow("only a break") << u"\n"_s << QStringList{QString()};
    QTest::newRow("empty last line not counted") << u"A\nB\n"_s << QStringList{u"A"_s, u"B"_s};
    QTest::newRow("empty lines inside count")
        << u"A\n\nB"_s << QStringList{u"A"_s, QString(), u"B"_s};
    QTest::newRow("two breaks at the end") << u"A\n\n"_s << QStringList{u"A"_s, QString()};
    // Width plays no part: a line is as long as its text.
    QTest::newRow("long line is one line")
        << QString(5000, u'x') << QStringList{QString(5000, u'x')};
}

void TestLineBox::countsTextLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);

    const TMemoryLineBox box(text);
    QCOMPARE(box.count(), lines.size());
    QCOMPARE(box.lineList(), lines);
    // The size check above leaves the slot when it fails, so this loop never asks either side for
    // a line it lacks.
    for (qsizetype i = 0; i < lines.size(); ++i)
        QCOMPARE(box.line(i), lines.at(i));
}

void TestLineBox::appendFollowsTheTextEnd_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("after");

    QTest::newRow("empty box") << QString() << u"A"_s << u"A\n"_s;
    QTest::newRow("after a break") << u"A\n"_s << u"B"_s << u"A\nB\n"_s;
    // Unfinished text gets the break before the new line and none after it, giving "note\nB";
    // empty or finished text gets it after the line, as in the rows above.
    QTest::newRow("after typed text") << u"note"_s << u"B"_s << u"note\nB"_s;
    // The lone break is what makes an empty line count: the text goes from no lines to one.
    QTest::newRow("empty line to empty box") << QString() << QString() << u"\n"_s;
    QTest::newRow("empty line after a break") << u"A\n"_s << QString() << u"A\n\n"_s;
}

void TestLineBox::appendFollowsTheTextEnd()
{
    QFETCH(QString, before);
    QFETCH(QString, line);
    QFETCH(QString, after);

    TMemoryLineBox box(before);
    const qsizetype counted = box.count();
    box.appendText(line);
    QCOMPARE(box.text(), after);
    QCOMPARE(box.count(), counted + 1);
    QCOMPARE(box.line(box.count() - 1), line);
}

void TestLineBox::bulkAppendEqualsSingleAppends_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty box") << QString() << QStringList{u"A"_s, QString(), u"B"_s};
    QTest::newRow("finished text") << u"x\n"_s << QStringList{u"A"_s, u"B"_s};
    // The two forms of append meet here: the empty line leaves "x\n", so "A" now follows a break
    // and takes one after itself. A bulk append that chose its form once for the whole list would
    // differ.
    QTest::newRow("typed text, empty line first") << u"x"_s << QStringList{QString(), u"A"_s};
    QTest::newRow("nothing to add") << u"x"_s << QStringList{};
}

void TestLineBox::bulkAppendEqualsSingleAppends()
{
    QFETCH(QString, before);
    QFETCH(QStringList, lines);

    TMemoryLineBox bulk(before);
    TMemoryLineBox single(before);
    bulk.appendLines(TStringList(lines));
    for (const QString &l : lines)
        single.appendText(l);
    QCOMPARE(bulk.text(), single.text());
}

void TestLineBox::clearEmptiesTheBox()
{
    TMemoryLineBox box(u"A\nB"_s);
    box.clear();
    QCOMPARE(box.count(), 0);
    QCOMPARE(box.text(), QString());
    // The text before clear() ended in an unfinished "B". Getting "C\n" and not "\nC" shows that
    // nothing of that state is left.
    box.appendText(u"C"_s);
    QCOMPARE(box.text(), u"C\n"_s);
}

QTEST_GUILESS_MAIN(TestLineBox)
#include "tst_linebox.moc"
