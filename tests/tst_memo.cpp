// The text box (TMemo) as the window holds it, on the offscreen platform: its lines as a line box,
// what appends add, a loaded list's lines and where it opens, the wrapping of long words, and the
// zoom by keys, Ctrl+wheel and two fingers, and one finger that scrolls.
#include "Sorted.h"
#include "TouchScreen.h"
#include "WindowFixture.h"

#include <QClipboard>
#include <QScrollBar>
#include <QScroller>
#include <QTextBlock>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

class TestMemo : public QObject, private TWindowTests {
    Q_OBJECT

private slots:
    void cleanup() { closeWindow(); }

    void boxLinesAreTextLines_data();
    void boxLinesAreTextLines();
    void loadedLinesAreTheDocumentsLines_data();
    void loadedLinesAreTheDocumentsLines();
    void loadedListOpensAtItsStart();
    void boxAppendFollowsTheTextEnd_data();
    void boxAppendFollowsTheTextEnd();
    void zoomChangesOnlyTheTextSize_data();
    void zoomChangesOnlyTheTextSize();
    void zoomKeepsTheNewestNameInView();
    void oneFingerScrollsAndSelectsNothing_data();
    void oneFingerScrollsAndSelectsNothing();
    void longWordsWrapAnywhere_data();
    void longWordsWrapAnywhere();
};

void TestMemo::boxLinesAreTextLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty") << QString() << QStringList{};
    QTest::newRow("last break adds no line") << u"A\nB\n"_s << QStringList{u"A"_s, u"B"_s};
    QTest::newRow("empty lines inside") << u"A\n\nB"_s << QStringList{u"A"_s, QString(), u"B"_s};
    QTest::newRow("Shift+Enter breaks a line") << u"A\u2028B\n"_s << QStringList{u"A"_s, u"B"_s};
    QTest::newRow("no-break space kept") << u"A\u00A0B"_s << QStringList{u"A\u00A0B"_s};
    // Far wider than the box: word wrap folds it on screen, but it stays one line.
    QTest::newRow("wrapped line") << QString(400, u'W') + u"\nB"_s
                                  << QStringList{QString(400, u'W'), u"B"_s};
    QTest::newRow("wrapped words")
        << u"Zhang San Li Si Wang Wu Zhao Liu Qian Qi Sun Ba"_s
        << QStringList{u"Zhang San Li Si Wang Wu Zhao Liu Qian Qi Sun Ba"_s};
}

void TestMemo::boxLinesAreTextLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);

    QVERIFY(start(""));
    TForm1 &w = *FWindow;
    w.MNames->setPlainText(text);
    QCOMPARE(lineList(*w.MNames), lines);
    QCOMPARE(w.MNames->count(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        QCOMPARE(w.MNames->line(i), lines.at(i));
}

namespace {

// The lines of a document as its blocks hold them, a line separator inside a block ending a line.
QStringList documentLines(const QTextDocument &document)
{
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines += block.text().split(QChar::LineSeparator);
    if (lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

void TestMemo::loadedLinesAreTheDocumentsLines_data()
{
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("plain") << "Ann\r\nBo\r\n\r\nCy"_ba;
    QTest::newRow("NUL, tab and no-break space") << "A\0B\r\n\tC\xC2\xA0"
                                                    "D\r\n"_ba;
    QTest::newRow("signature character on a later line") << "A\n\xEF\xBB\xBF"
                                                            "B\n"_ba;
    QTest::newRow("line and paragraph separators in a name") << "A\xE2\x80\xA8"
                                                                "B\n\xE2\x80\xA9\n"_ba;
    QTest::newRow("frame marks in a name") << "A\xEF\xB7\x90"
                                              "B\xEF\xB7\x91\n"_ba;
}

// Loading fills the names box in one go and hands its lines to the first draw without reading
// them back: they must be the lines the box really shows.
void TestMemo::loadedLinesAreTheDocumentsLines()
{
    QFETCH(QByteArray, file);

    QVERIFY(start(file));
    TForm1 &w = *FWindow;
    QCOMPARE(lineList(*w.MNames), documentLines(*w.MNames->document()));
    QCOMPARE(sorted(w.drawing().Order()), sorted(documentLines(*w.MNames->document())));
}

// A list longer than the box opens at its start, caret and view alike.
void TestMemo::loadedListOpensAtItsStart()
{
    QByteArray file;
    for (int i = 0; i < 100; ++i)
        file += "Name " + QByteArray::number(i) + "\r\n";
    QVERIFY(start(file));
    const TMemo &names = *FWindow->MNames;
    QCOMPARE(names.textCursor().position(), 0);
    QCOMPARE(names.verticalScrollBar()->value(), 0);
    QCOMPARE(names.cursorForPosition(QPoint(1, 1)).block().text(), u"Name 0"_s);
}

void TestMemo::boxAppendFollowsTheTextEnd_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QString>("after");

    QTest::newRow("empty box") << QString() << QStringList{u"A"_s} << u"A\n"_s;
    QTest::newRow("after a break") << u"A\n"_s << QStringList{u"B"_s} << u"A\nB\n"_s;
    QTest::newRow("after typed text")
        << u"note"_s << QStringList{u"B"_s, u"C"_s} << u"note\nB\nC"_s;
    QTest::newRow("empty name after typed text")
        << u"note"_s << QStringList{QString(), u"C"_s} << u"note\nC\n"_s;
    QTest::newRow("after Shift+Enter") << u"A\u2028"_s << QStringList{u"B"_s} << u"A\nB\n"_s;
    QTest::newRow("carriage return never splits")
        << QString() << QStringList{u"A\rB"_s} << u"AB\n"_s;
    QTest::newRow("separators stay inside the name")
        << QString() << QStringList{u"A\u2028B"_s, u"C\u2029D"_s, u"E\uFDD0F"_s}
        << u"A\uFFFDB\nC\uFFFDD\nE\uFFFDF\n"_s;
    QTest::newRow("many into an empty box")
        << QString() << QStringList{u"A"_s, QString(), u"C"_s} << u"A\n\nC\n"_s;
}

void TestMemo::boxAppendFollowsTheTextEnd()
{
    QFETCH(QString, before);
    QFETCH(QStringList, added);
    QFETCH(QString, after);

    QVERIFY(start(""));
    TForm1 &w = *FWindow;
    // One by one and all at once give the same text.
    w.MResult->setPlainText(before);
    for (const QString &line : added)
        w.MResult->appendText(line);
    QCOMPARE(w.MResult->toPlainText(), after);
    w.MResult->setPlainText(before);
    w.MResult->appendLines(TStringList(added));
    QCOMPARE(w.MResult->toPlainText(), after);
}

namespace {

// A turn of the wheel by `notches` (up is positive) over a box, with Ctrl held.
void controlWheel(TMemo *memo, int notches)
{
    const QPointF at(memo->viewport()->rect().center());
    QWheelEvent wheel(at, memo->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(memo->viewport(), &wheel);
}

// Two fingers on a box, side by side about its centre, moved in small steps from `from` pixels
// apart to `to`, then lifted.
void twoFingers(TMemo *memo, int from, int to)
{
    QWidget *viewport = memo->viewport();
    const QPoint centre = viewport->rect().center();
    const auto apart = [centre](int distance, int finger) {
        return centre + QPoint(finger == 0 ? -distance / 2 : distance / 2, 0);
    };
    QTest::touchEvent(viewport, touchScreen()).press(0, apart(from, 0)).press(1, apart(from, 1));
    constexpr int Steps = 10;
    for (int i = 0; i <= Steps; ++i) {
        const int distance = from + (to - from) * i / Steps;
        QTest::touchEvent(viewport, touchScreen())
            .move(0, apart(distance, 0))
            .move(1, apart(distance, 1));
    }
    QTest::touchEvent(viewport, touchScreen()).release(0, apart(to, 0)).release(1, apart(to, 1));
}

} // namespace

void TestMemo::zoomChangesOnlyTheTextSize_data()
{
    QTest::addColumn<bool>("resultBox");
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<int>("notches");
    // Two fingers on the box, each pinch from x pixels apart to y (tests below).
    QTest::addColumn<QList<QPoint>>("pinches");
    QTest::addColumn<double>("zoom");

    const QKeyCombination plus = Qt::CTRL | Qt::Key_Plus, equal = Qt::CTRL | Qt::Key_Equal,
                          minus = Qt::CTRL | Qt::Key_Minus, zero = Qt::CTRL | Qt::Key_0;
    for (const bool resultBox : {false, true}) {
        const char *box = resultBox ? "result box" : "names box";
        const auto row = [box](const char *what) -> QTestData & {
            return QTest::addRow("%s, %s", box, what);
        };
        const QList<QKeyCombination> noKeys;
        const QList<QPoint> noPinch;
        row("Ctrl+plus") << resultBox << QList{plus} << 0 << noPinch << 1.1;
        row("Ctrl+= (plus without Shift)") << resultBox << QList{equal} << 0 << noPinch << 1.1;
        row("Ctrl+minus") << resultBox << QList{minus} << 0 << noPinch << 0.9;
        row("Ctrl+0 back to the design")
            << resultBox << QList{plus, plus, zero} << 0 << noPinch << 1.0;
        row("Ctrl+wheel up") << resultBox << noKeys << 1 << noPinch << 1.1;
        row("Ctrl+wheel down twice") << resultBox << noKeys << -2 << noPinch << 0.8;
        row("Ctrl+wheel far down stops") << resultBox << noKeys << -30 << noPinch << 0.5;
        row("Ctrl+wheel far up stops") << resultBox << noKeys << 30 << noPinch << 10.0;
        row("fingers spread to twice as far apart")
            << resultBox << noKeys << 0 << QList{QPoint(60, 120)} << 2.0;
        row("fingers spread a little")
            << resultBox << noKeys << 0 << QList{QPoint(100, 112)} << 1.1;
        row("fingers pinched to half") << resultBox << noKeys << 0 << QList{QPoint(120, 60)} << 0.5;
        row("fingers moved but not closer")
            << resultBox << noKeys << 0 << QList{QPoint(80, 80)} << 1.0;
        // A second pinch starts from the zoom the first one left.
        row("fingers spread, then pinched back")
            << resultBox << noKeys << 0 << QList{QPoint(60, 120), QPoint(120, 60)} << 1.0;
    }
}

void TestMemo::zoomChangesOnlyTheTextSize()
{
    QFETCH(bool, resultBox);
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(int, notches);
    QFETCH(QList<QPoint>, pinches);
    QFETCH(double, zoom);

    QVERIFY(start("Abelard\nBrunhild\nCyprian\n"));
    TForm1 &w = *FWindow;
    w.Button1->click();
    TMemo *zoomed = resultBox ? w.MResult : w.MNames;
    TMemo *other = resultBox ? w.MNames : w.MResult;
    const QString text = zoomed->toPlainText();
    const QList<QRect> geometry{w.MNames->geometry(), w.Button1->geometry(), w.MResult->geometry(),
                                w.Button2->geometry()};
    const bool undoable = zoomed->document()->isUndoAvailable();
    const int revision = zoomed->document()->revision();

    zoomed->setFocus();
    for (const QKeyCombination key : keys)
        QTest::keyClick(zoomed, key.key(), key.keyboardModifiers());
    if (notches != 0)
        controlWheel(zoomed, notches);
    for (const QPoint pinch : pinches)
        twoFingers(zoomed, pinch.x(), pinch.y());

    QCOMPARE(zoomed->zoom(), zoom);
    QCOMPARE(zoomed->font().pixelSize(), qRound(13 * zoom));
    QCOMPARE(other->zoom(), 1.0);
    QCOMPARE(other->font().pixelSize(), 13);
    // Not an edit: the text, its undo history and every control's place stay as they were.
    QCOMPARE(zoomed->toPlainText(), text);
    QCOMPARE(zoomed->document()->isUndoAvailable(), undoable);
    QCOMPARE(zoomed->document()->revision(), revision);
    QVERIFY(!zoomed->textCursor().hasSelection());
    QCOMPARE((QList<QRect>{w.MNames->geometry(), w.Button1->geometry(), w.MResult->geometry(),
                           w.Button2->geometry()}),
             geometry);
    QCOMPARE(zoomed->accessibleName(), resultBox ? u"Drawn names"_s : u"Names"_s);
}

void TestMemo::zoomKeepsTheNewestNameInView()
{
    QByteArray names;
    for (int i = 1; i <= 40; ++i)
        names += "Name " + QByteArray::number(i) + "\n";
    QVERIFY(start(names));
    TForm1 &w = *FWindow;
    for (int i = 0; i < 40; ++i)
        w.Button1->click();
    // The newest name is the last line; the line break after it leaves an empty block.
    const QTextBlock newest = w.MResult->document()->lastBlock().previous();
    QCOMPARE(newest.text(), lineList(*w.MResult).back());
    w.MResult->setFocus();
    // Up to the largest zoom, where the name and the empty line after it no longer fit together.
    while (w.MResult->zoom() < 10) {
        QTest::keyClick(w.MResult, Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY2(w.MResult->viewport()->rect().contains(w.MResult->cursorRect(QTextCursor(newest))),
                 qPrintable(
                     u"at zoom %1, %2 is out of view"_s.arg(w.MResult->zoom()).arg(newest.text())));
    }
}

void TestMemo::oneFingerScrollsAndSelectsNothing_data()
{
    QTest::addColumn<bool>("finger");
    QTest::addColumn<int>("upBy");
    QTest::addColumn<bool>("scrolls");
    QTest::addColumn<bool>("selects");

    QTest::newRow("a finger dragged up") << true << 150 << true << false;
    QTest::newRow("a mouse dragged up") << false << 150 << false << true;
    QTest::newRow("a finger's tap") << true << 0 << false << false;
    QTest::newRow("a mouse's click") << false << 0 << false << false;
}

void TestMemo::oneFingerScrollsAndSelectsNothing()
{
    QFETCH(bool, finger);
    QFETCH(int, upBy);
    QFETCH(bool, scrolls);
    QFETCH(bool, selects);

    QByteArray names;
    for (int i = 1; i <= 120; ++i)
        names += "学生" + QByteArray::number(i) + "\n";
    QVERIFY(start(names));
    TForm1 &w = *FWindow;
    QWidget *viewport = w.MNames->viewport();
    QScrollBar *bar = w.MNames->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    const int revision = w.MNames->document()->revision();
    // From the fifth line down, where the press lands on a name.
    const QPoint start(
        30,
        w.MNames->cursorRect(QTextCursor(w.MNames->document()->findBlockByNumber(4))).center().y());
    const QPoint end = start - QPoint(0, upBy);

    constexpr int Steps = 15;
    if (finger) {
        QTest::touchEvent(viewport, touchScreen()).press(0, start);
        for (int i = 1; i <= Steps; ++i)
            QTest::touchEvent(viewport, touchScreen()).move(0, start - QPoint(0, upBy * i / Steps));
        QTest::touchEvent(viewport, touchScreen()).release(0, end);
    } else {
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        for (int i = 1; i <= Steps; ++i)
            QTest::mouseMove(viewport, start - QPoint(0, upBy * i / Steps));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
    }
    // A flick may go on a moment after the finger lifts, as on a phone: how far, the speed of
    // the last moves decides, which is the machine's time between the events, so only that the
    // list scrolled is checked, once it has come to rest.
    QTRY_COMPARE(QScroller::scroller(viewport)->state(), QScroller::Inactive);

    QCOMPARE(bar->value() > 0, scrolls);
    QCOMPARE(w.MNames->textCursor().hasSelection(), selects);
    QCOMPARE(w.MNames->document()->revision(), revision);
    // A tap or a click puts the caret where it landed, on the fifth name.
    if (upBy == 0) {
        QCOMPARE(w.MNames->textCursor().blockNumber(), 4);
        QVERIFY(w.MNames->hasFocus());
    }
}

void TestMemo::longWordsWrapAnywhere_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("anywhere");

    // Up to 4,096 characters without a space still wrap at word boundaries.
    const QByteArray longest(4096, 'x');
    QTest::newRow("names") << "Anna Li\nBo\n"_ba << QString() << false;
    QTest::newRow("a word of 4,096") << longest + "\nBo\n" << QString() << false;
    QTest::newRow("a word of 4,097") << longest + "x\nBo\n" << QString() << true;
    QTest::newRow("long, with spaces")
        << QByteArray(9000, ' ').replace(0, 4000, longest.left(4000)) + "\n"
        << QString() << false;
    QTest::newRow("pasted") << "Bo\n"_ba << QString(5000, u'y') << true;
}

void TestMemo::longWordsWrapAnywhere()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, pasted);
    QFETCH(bool, anywhere);

    QVERIFY(start(file));
    TForm1 &w = *FWindow;
    if (!pasted.isEmpty()) {
        QApplication::clipboard()->setText(pasted);
        w.MNames->moveCursor(QTextCursor::End);
        w.MNames->paste();
        QVERIFY(w.MNames->toPlainText().endsWith(pasted));
    }
    QCOMPARE(w.MNames->wordWrapMode(),
             anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    QCOMPARE(w.MResult->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The lines are the text's own either way.
    QCOMPARE(lineList(*w.MNames).join(u'\n') + (pasted.isEmpty() ? u"\n"_s : QString()),
             QString::fromLatin1(file) + pasted);
}

QTEST_MAIN(TestMemo)
#include "tst_memo.moc"
