// The main window on the offscreen platform: its design and anchoring, draws through its buttons
// (clicked, tapped, and pressed by a presenter's keys), the error box of a missing names file, and
// its font, which draws Chinese and Latin lines of one height.
#include "HeardNotices.h"
#include "ShowException.h"
#include "Sorted.h"
#include "TouchScreen.h"
#include "Translations.h"
#include "WindowFixture.h"

#include "MAINICON.xpm"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextBlock>

using namespace Qt::StringLiterals;

// Apart from applicationTitle(), which only compares strings, each test starts a window over names
// given as the bytes of a file, works it as a user would, and reads back its boxes and what is
// left of the draw. The order of a draw is not known beforehand, so a test either copies
// drawing().Order() before the first press or compares the names sorted. cleanup() closes the
// window after each test and each data row, so no draw carries over to the next.
class TestWindow : public QObject, private TWindowTests {
    Q_OBJECT

private slots:
    void cleanup() { closeWindow(); }

    void designAsDrawn();
    void tabOrderFollowsTheDesign();
    void anchoring_data();
    void anchoring();
    void wholeDrawThroughTheButtons();
    void redrawTakesTheEditedNames();
    void typedResultTextIsKept();
    void missingNamesFileIsShownThenTheWindowWorks();
    void applicationTitle_data();
    void applicationTitle();
    void chineseAndLatinLinesOfOneHeight();
    void tapOnTheButtonReveals();
    void presenterKeys_data();
    void presenterKeys();
};

void TestWindow::designAsDrawn()
{
    QVERIFY(start("A\r\nB\r\n"));
    TForm1 &w = *FWindow;
    QCOMPARE(w.windowTitle(), u"Form1"_s);
    QCOMPARE(w.size(), QSize(443, 289));
    QCOMPARE(w.pos(), QPoint(277, 128));
    QCOMPARE(w.windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    const QImage icon(MAINICON);
    QCOMPARE(icon.size(), QSize(32, 32));
    // colorCount() is 0 for an image without a colour table, so the lower bound asks for an
    // indexed image and the upper one for a table of 16 colours at most.
    QVERIFY(icon.colorCount() > 0 && icon.colorCount() <= 16);
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(w.palette().color(QPalette::Window), w.palette().color(QPalette::Button));

    QCOMPARE(w.MNames->geometry(), QRect(8, 8, 169, 273));
    QCOMPARE(w.Button1->geometry(), QRect(184, 8, 57, 225));
    QCOMPARE(w.MResult->geometry(), QRect(248, 8, 185, 273));
    QCOMPARE(w.Button2->geometry(), QRect(184, 240, 57, 41));

    QCOMPARE(w.Button1->text(), u"-->"_s);
    QCOMPARE(w.Button2->text(), u"重来"_s);
    for (QPushButton *button : {w.Button1, w.Button2}) {
        QCOMPARE(button->font().pixelSize(), 11);
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
        QVERIFY(!button->accessibleName().isEmpty());
        QVERIFY(!button->accessibleDescription().isEmpty());
    }
    QCOMPARE(w.font().pixelSize(), 11);
    QCOMPARE(w.font().family(), u"MS Sans Serif"_s);
    // With the vertical bar always shown, the width left for text does not change as lines are
    // added; with no horizontal bar, a long line has to wrap to be read.
    for (TMemo *memo : {w.MNames, w.MResult}) {
        QCOMPARE(memo->font().pixelSize(), 13);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(!memo->isReadOnly());
        QVERIFY(!memo->accessibleName().isEmpty());
        QVERIFY(!memo->accessibleDescription().isEmpty());
    }
    QCOMPARE(w.MResult->toPlainText(), QString());
}

// The walk ends where it began, which shows that the four controls form a closed ring. Tab must
// also leave the two text boxes, where a QPlainTextEdit by default types a tab character instead.
void TestWindow::tabOrderFollowsTheDesign()
{
    QVERIFY(start("A\n"));
    TForm1 &w = *FWindow;
    w.activateWindow();
    w.MNames->setFocus();
    // Focus arrives only once the window is active, which can take some turns of the event loop.
    QVERIFY(QTest::qWaitFor([&] { return w.MNames->hasFocus(); }));
    const QList<QWidget *> expected{w.Button1, w.MResult, w.Button2, w.MNames};
    for (QWidget *next : expected) {
        // The key goes to whichever widget has the focus now, so each Tab continues from where the
        // last one landed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

// "taller" is the new height less the designed 289: 500 gives 211, and 250 gives -39.
void TestWindow::anchoring_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("taller");

    QTest::newRow("taller") << QSize(443, 389) << 100;
    QTest::newRow("wider") << QSize(643, 289) << 0;
    QTest::newRow("both") << QSize(700, 500) << 211;
    QTest::newRow("shorter") << QSize(443, 250) << -39;
}

void TestWindow::anchoring()
{
    QFETCH(QSize, size);
    QFETCH(int, taller);

    QVERIFY(start("A\n"));
    TForm1 &w = *FWindow;
    w.resize(size);
    QCOMPARE(w.size(), size);
    // Only heights follow the window, and the lower button moves without growing: at 700 by 500
    // this box is 273 + 211 = 484 high and "重来" starts at 240 + 211 = 451, while the extra width
    // changes nothing.
    QCOMPARE(w.MNames->geometry(), QRect(8, 8, 169, 273 + taller));
    QCOMPARE(w.Button1->geometry(), QRect(184, 8, 57, 225 + taller));
    QCOMPARE(w.MResult->geometry(), QRect(248, 8, 185, 273 + taller));
    QCOMPARE(w.Button2->geometry(), QRect(184, 240 + taller, 57, 41));
    // Both boxes and "重来" end 8 pixels above the bottom, "-->" 56.
    QCOMPARE(w.height() - w.MNames->geometry().bottom() - 1, 8);
    QCOMPARE(w.height() - w.Button2->geometry().bottom() - 1, 8);
    // QRect::bottom() is the last row inside the rectangle, hence the 1 taken off: at the designed
    // height the row is 8 + 225 - 1 = 232, and 289 - 232 - 1 = 56.
    QCOMPARE(w.height() - w.Button1->geometry().bottom() - 1, 56);
}

void TestWindow::wholeDrawThroughTheButtons()
{
    // The blank line and the second "Ann" are entries like the others, while the line end after
    // "Cy" adds none, which makes five.
    QVERIFY(start("Ann\r\nBo\r\n\r\nAnn\r\nCy\r\n"));
    TForm1 &w = *FWindow;
    const QStringList names{u"Ann"_s, u"Bo"_s, QString(), u"Ann"_s, u"Cy"_s};
    QCOMPARE(lineList(*w.MNames), names);
    QCOMPARE(w.drawing().Remaining(), 5);

    // Copied before the first press, since each reveal takes a name off the front of Order().
    const QStringList drawn = w.drawing().Order();
    for (qsizetype k = 1; k <= names.size(); ++k) {
        QTest::mouseClick(w.Button1, Qt::LeftButton);
        QCOMPARE(lineList(*w.MResult), drawn.first(k));
    }
    // Sorted lists still count repeats, so losing one "Ann" or the blank entry would show here.
    QCOMPARE(sorted(lineList(*w.MResult)), sorted(names));
    const QString all = w.MResult->toPlainText();
    // Nothing is left to draw. The whole text is compared, so that even an added line break would
    // be noticed.
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    QCOMPARE(w.MResult->toPlainText(), all);
    QCOMPARE(lineList(*w.MNames), names);
}

// A draw keeps the names it was made with: an edit in the names box counts only from the next
// press of "重来".
void TestWindow::redrawTakesTheEditedNames()
{
    QVERIFY(start("A\nB\n"));
    TForm1 &w = *FWindow;
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    // Type a name at the end of the names box, and remove none.
    w.MNames->moveCursor(QTextCursor::End);
    // The text ends with a line break, so the typed name becomes a third line and does not run on
    // from "B".
    QTest::keyClicks(w.MNames, u"Chen Jing"_s);
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    QCOMPARE(sorted(lineList(*w.MResult)), (QStringList{u"A"_s, u"B"_s}));

    QTest::mouseClick(w.Button2, Qt::LeftButton);
    QCOMPARE(w.MResult->toPlainText(), QString());
    // One press more than the three names; the fourth must add nothing.
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(w.Button1, Qt::LeftButton);
    QCOMPARE(sorted(lineList(*w.MResult)), (QStringList{u"A"_s, u"B"_s, u"Chen Jing"_s}));
}

// A revealed name goes on a line of its own even after typed text with no line break at its end.
// "重来" clears the typed text along with the names.
void TestWindow::typedResultTextIsKept()
{
    QVERIFY(start("A\n"));
    TForm1 &w = *FWindow;
    QTest::keyClicks(w.MResult, u"Prize 1:"_s);
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    QCOMPARE(w.MResult->toPlainText(), u"Prize 1:\nA"_s);
    QTest::mouseClick(w.Button2, Qt::LeftButton);
    QCOMPARE(w.MResult->toPlainText(), QString());
}

void TestWindow::missingNamesFileIsShownThenTheWindowWorks()
{
    TShownBox seen;
    // Set up before the start, as the box opens and waits for its answer while the window is
    // starting.
    answerNextBox(seen);
    QVERIFY(start(QByteArray()));
    TForm1 &w = *FWindow;
    QVERIFY(seen.shown);
    QCOMPARE(seen.text, u"File not found."_s);
    QCOMPARE(seen.title, ApplicationTitle(QCoreApplication::applicationFilePath()));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    QVERIFY(w.isVisible());
    QCOMPARE(w.MNames->toPlainText(), QString());
    // The draw made without a file is empty, so a press reveals nothing, not even a blank line.
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    QCOMPARE(w.MResult->toPlainText(), QString());

    QTest::keyClicks(w.MNames, u"Li"_s);
    QTest::keyClick(w.MNames, Qt::Key_Return);
    QTest::keyClicks(w.MNames, u"Wu"_s);
    // The typed names are in no draw until this press makes one from the names box.
    QTest::mouseClick(w.Button2, Qt::LeftButton);
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    QCOMPARE(sorted(lineList(*w.MResult)), (QStringList{u"Li"_s, u"Wu"_s}));
}

// The title is the file name up to its first full stop, with the first letter kept as it is and
// the rest in lower case: "NameDraw.EXE" gives "Namedraw", but "namedraw" keeps its small n.
void TestWindow::applicationTitle_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");

    QTest::newRow("installed") << u"/usr/bin/namedraw"_s << u"namedraw"_s;
    QTest::newRow("extension") << u"/opt/NameDraw.EXE"_s << u"Namedraw"_s;
    QTest::newRow("first full stop") << u"draw.v2.bin"_s << u"draw"_s;
    QTest::newRow("capitals") << u"NAMEDRAW"_s << u"Namedraw"_s;
}

void TestWindow::applicationTitle()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle(path), title);
}

void TestWindow::chineseAndLatinLinesOfOneHeight()
{
    // The bytes of the middle line are 张三 in UTF-8.
    QVERIFY(start("Li Na\n\xE5\xBC\xA0\xE4\xB8\x89\nAnna\n"));
    TForm1 &w = *FWindow;
    QCOMPARE(w.font().family(), u"MS Sans Serif"_s);
    for (TMemo *memo : {w.MNames, w.MResult}) {
        memo->setPlainText(u"Li Na\n张三\nAnna\n"_s);
        const QTextDocument *document = memo->document();
        // The height of a block as laid out. The lines are too short to wrap, so it is the height
        // of one line, and comparing blocks with one another leaves the test free of any font's
        // pixel size.
        const auto height = [document](int block) {
            return document->documentLayout()
                ->blockBoundingRect(document->findBlockByNumber(block))
                .height();
        };
        QCOMPARE(height(1), height(0));
        QCOMPARE(height(2), height(0));
    }
}

void TestWindow::tapOnTheButtonReveals()
{
    QVERIFY(start("Abelard\nBrunhild\n"));
    TForm1 &w = *FWindow;
    const QPoint centre = w.Button1->rect().center();
    // A touch sequence is sent when the temporary is destroyed at the end of its statement, so
    // press and release arrive as two events, joined by the point id 0.
    QTest::touchEvent(w.Button1, touchScreen()).press(0, centre);
    QTest::touchEvent(w.Button1, touchScreen()).release(0, centre);
    // Waits for the line, as the tap may take effect only after further events are handled.
    QTRY_COMPARE(w.MResult->count(), 1);
    QVERIFY((QStringList{u"Abelard"_s, u"Brunhild"_s}).contains(lineList(*w.MResult).front()));
}

void TestWindow::presenterKeys_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("reveals");

    // The first column is an object name, by which presenterKeys() finds the control. Page Down
    // reveals only with the focus on "-->"; elsewhere it draws nothing.
    QTest::newRow("Page Down on -->") << u"Button1"_s << int(Qt::Key_PageDown) << true;
    QTest::newRow("Space on -->") << u"Button1"_s << int(Qt::Key_Space) << true;
    QTest::newRow("Page Up on -->") << u"Button1"_s << int(Qt::Key_PageUp) << false;
    QTest::newRow("Page Down in the names box") << u"MNames"_s << int(Qt::Key_PageDown) << false;
    QTest::newRow("Page Down in the result box") << u"MResult"_s << int(Qt::Key_PageDown) << false;
    QTest::newRow("Page Down on 重来") << u"Button2"_s << int(Qt::Key_PageDown) << false;
}

void TestWindow::presenterKeys()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, reveals);

    const TTranslations english{QLocale(u"en_US"_s)};
    // Two names, so that the first reveal is not the last: the notice of a last name has a further
    // sentence after it and would not equal the bare name.
    QVERIFY(start("Abelard\nBrunhild\n"));
    TForm1 &w = *FWindow;
    w.activateWindow();
    // Without an active window the setFocus() below would not take effect at once, and hasFocus()
    // would fail.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *control = w.findChild<QWidget *>(focus);
    QVERIFY(control);
    control->setFocus();
    QVERIFY(control->hasFocus());
    const QStringList order = w.drawing().Order();
    const QString names = w.MNames->toPlainText();
    // Listening starts after the window is up, just before the key, so that the notices compared
    // are those the key brings about.
    const THeardNotices heard;

    QTest::keyClick(control, Qt::Key(key));

    // A key that draws does what a click does, notice and all; any other draws nothing.
    QCOMPARE(lineList(*w.MResult), reveals ? QStringList{order[0]} : QStringList{});
    QCOMPARE(heard.notices(), reveals ? QStringList{order[0]} : QStringList{});
    // Order() holds what is still to be drawn, so one reveal leaves it without its first name.
    QCOMPARE(w.drawing().Order(), reveals ? order.mid(1) : order);
    QCOMPARE(w.MNames->toPlainText(), names);
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
