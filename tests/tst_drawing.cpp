// Drawing an order from the names box and revealing it into the result box.
#include "Drawing.h"
#include "MemoryLineBox.h"
#include "Sorted.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A names box and a result box with a drawing on them.
struct TBoxes {
    explicit TBoxes(const QString &names) : Names(names) {}
    TMemoryLineBox Names;
    TMemoryLineBox Result;
    // Declared after both boxes, since members are built in this order and the drawing works on
    // them. It reads the names box again at each Shuffle.
    TDrawing Drawing{Names, Result};
};

} // namespace

class TestDrawing : public QObject {
    Q_OBJECT

private slots:
    void drawIsAPermutationOfTheNamesBox_data();
    void drawIsAPermutationOfTheNamesBox();
    void revealsInDrawnOrderThenStops();
    void typedResultTextIsKept();
    void editsJoinAtTheNextDraw();
    void newDrawMidwayStartsOver();
    void destroyLetsGoOfTheLists();
};

void TestDrawing::drawIsAPermutationOfTheNamesBox_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty box") << QString() << QStringList{};
    QTest::newRow("one name") << u"A\n"_s << QStringList{u"A"_s};
    // Lines are drawn, not distinct names: both A's and both empty lines count, six in all.
    QTest::newRow("duplicates and empty names")
        << u"A\nB\n\nA\n\nC"_s << QStringList{u"A"_s, u"B"_s, QString(), u"A"_s, QString(), u"C"_s};
    // The final line feed ends B and does not begin a third, empty name.
    QTest::newRow("empty last line not drawn") << u"A\nB\n"_s << QStringList{u"A"_s, u"B"_s};
    QTest::newRow("long line is one name")
        << QString(3000, u'x') << QStringList{QString(3000, u'x')};
}

void TestDrawing::drawIsAPermutationOfTheNamesBox()
{
    QFETCH(QString, names);
    QFETCH(QStringList, lines);

    TBoxes boxes(names);
    // Leftover text, to show that a draw clears the result box.
    boxes.Result.setText(u"old\n"_s);
    boxes.Drawing.Shuffle();
    QCOMPARE(boxes.Result.text(), QString());
    // The order is random, so both sides are sorted. This still catches a lost, added or doubled
    // name, as duplicates have to match in number.
    QCOMPARE(sorted(boxes.Drawing.Order()), sorted(lines));
    QCOMPARE(boxes.Names.text(), names);
}

void TestDrawing::revealsInDrawnOrderThenStops()
{
    TBoxes boxes(u"A\nB\n\nC\nA\n"_s);
    boxes.Drawing.Shuffle();
    const QStringList drawn = boxes.Drawing.Order();
    // The empty line and the second A are names of their own, hence five.
    QCOMPARE(drawn.size(), 5);

    for (qsizetype k = 1; k <= drawn.size(); ++k) {
        boxes.Drawing.Reveal();
        // What is revealed, followed by what is left, is the drawn order.
        QCOMPARE(boxes.Result.lineList() + boxes.Drawing.Order(), drawn);
        // After k reveals 5 - k names are left, so one click takes exactly one name.
        QCOMPARE(boxes.Drawing.Order().size(), drawn.size() - k);
    }
    const QString all = boxes.Result.text();
    QCOMPARE(all, drawn.join(u'\n') + u'\n');
    // The order is used up by now, so further reveals must write nothing, not even an empty line.
    boxes.Drawing.Reveal();
    boxes.Drawing.Reveal();
    QCOMPARE(boxes.Result.text(), all);
}

void TestDrawing::typedResultTextIsKept()
{
    TBoxes boxes(u"A\n"_s);
    boxes.Drawing.Shuffle();
    // The typed line has no line feed of its own, so the reveal has to start a new line first. The
    // text then ends in "A" without a line feed, unlike a box that nobody typed in.
    boxes.Result.type(u"Round 1:"_s);
    boxes.Drawing.Reveal();
    QCOMPARE(boxes.Result.text(), u"Round 1:\nA"_s);
    boxes.Drawing.Shuffle();
    QCOMPARE(boxes.Result.text(), QString());
}

void TestDrawing::editsJoinAtTheNextDraw()
{
    TBoxes boxes(u"A\nB\n"_s);
    boxes.Drawing.Shuffle();
    boxes.Names.setText(u"A\nC\nD\n"_s);
    // The edited box does not reach the order already drawn: B is still in it, and C and D are
    // not.
    QCOMPARE(sorted(boxes.Drawing.Order()), (QStringList{u"A"_s, u"B"_s}));
    while (!boxes.Drawing.Order().isEmpty())
        boxes.Drawing.Reveal();
    QCOMPARE(sorted(boxes.Result.lineList()), (QStringList{u"A"_s, u"B"_s}));

    boxes.Drawing.Shuffle();
    // The new draw reads the box afresh, so B is gone and C and D have joined.
    QCOMPARE(sorted(boxes.Drawing.Order()), (QStringList{u"A"_s, u"C"_s, u"D"_s}));
}

void TestDrawing::newDrawMidwayStartsOver()
{
    TBoxes boxes(u"A\nB\nC\nD\n"_s);
    boxes.Drawing.Shuffle();
    boxes.Drawing.Reveal();
    boxes.Drawing.Reveal();
    boxes.Drawing.Shuffle();
    QCOMPARE(boxes.Result.count(), 0);
    // All four names are back, including the two already revealed. The names box lists them in
    // sorted order, so one side needs no sorting.
    QCOMPARE(sorted(boxes.Drawing.Order()), boxes.Names.lineList());
}

void TestDrawing::destroyLetsGoOfTheLists()
{
    TBoxes boxes(u"A\nB\n"_s);
    boxes.Drawing.Shuffle();
    boxes.Drawing.Reveal();
    // One of the two names is still unrevealed here, so the zero below comes from this call and
    // not from a used-up order.
    boxes.Drawing.FormDestroy();
    QCOMPARE(boxes.Drawing.Remaining(), 0);
    boxes.Drawing.Reveal();
    // The count is still 1: the late reveal added nothing, and the name shown earlier was not
    // cleared.
    QCOMPARE(boxes.Result.count(), 1);
}

// The boxes live in memory, so the test runs without a GUI application or a display.
QTEST_GUILESS_MAIN(TestDrawing)
#include "tst_drawing.moc"
