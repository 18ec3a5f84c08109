// The main window on the offscreen platform: its design, its line boxes, draws through its
// buttons, and the error box of a missing names file.
#include "HeardNotices.h"
#include "ShowException.h"
#include "Sorted.h"
#include "Translations.h"
#include "WindowFixture.h"

#include "MAINICON.xpm"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QPointingDevice>
#include <QScrollBar>
#include <QScroller>
#include <QTextBlock>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

class TestWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void designAsDrawn();
    void tabOrderFollowsTheDesign();
    void anchoring_data();
    void anchoring();
    void boxLinesAreTextLines_data();
    void boxLinesAreTextLines();
    void loadedLinesAreTheDocumentsLines_data();
    void loadedLinesAreTheDocumentsLines();
    void loadedListOpensAtItsStart();
    void boxAppendFollowsTheTextEnd_data();
    void boxAppendFollowsTheTextEnd();
    void wholeDrawThroughTheButtons();
    void redrawTakesTheEditedNames();
    void typedResultTextIsKept();
    void missingNamesFileIsShownThenTheWindowWorks();
    void applicationTitle_data();
    void applicationTitle();
    void chineseAndLatinLinesOfOneHeight();
    void languages_data();
    void languages();
    void noticesOfADraw();
    void noticesInTheLanguage_data();
    void noticesInTheLanguage();
    void zoomChangesOnlyTheTextSize_data();
    void zoomChangesOnlyTheTextSize();
    void zoomKeepsTheNewestNameInView();
    void oneFingerScrollsAndSelectsNothing_data();
    void oneFingerScrollsAndSelectsNothing();
    void tapOnTheButtonReveals();
    void presenterKeys_data();
    void presenterKeys();
    void longWordsWrapAnywhere_data();
    void longWordsWrapAnywhere();

private:
    // Starts the window on the test's folder, holding `names` as its names file unless null;
    // false where that file could not be written.
    [[nodiscard]] bool start(const QByteArray &names);

    std::unique_ptr<TWindowFolder> FFolder;
    std::unique_ptr<TForm1> FWindow;
};

void TestWindow::init()
{
    FFolder = std::make_unique<TWindowFolder>();
}

void TestWindow::cleanup()
{
    FWindow.reset();
    FFolder.reset();
}

bool TestWindow::start(const QByteArray &names)
{
    if (!names.isNull() && !FFolder->writeNames(names))
        return false;
    FWindow = FFolder->start();
    return true;
}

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

void TestWindow::tabOrderFollowsTheDesign()
{
    QVERIFY(start("A\n"));
    TForm1 &w = *FWindow;
    w.activateWindow();
    w.MNames->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return w.MNames->hasFocus(); }));
    const QList<QWidget *> expected{w.Button1, w.MResult, w.Button2, w.MNames};
    for (QWidget *next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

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
    QCOMPARE(w.MNames->geometry(), QRect(8, 8, 169, 273 + taller));
    QCOMPARE(w.Button1->geometry(), QRect(184, 8, 57, 225 + taller));
    QCOMPARE(w.MResult->geometry(), QRect(248, 8, 185, 273 + taller));
    QCOMPARE(w.Button2->geometry(), QRect(184, 240 + taller, 57, 41));
    // Both boxes and "重来" end 8 pixels above the bottom, "-->" 56.
    QCOMPARE(w.height() - w.MNames->geometry().bottom() - 1, 8);
    QCOMPARE(w.height() - w.Button2->geometry().bottom() - 1, 8);
    QCOMPARE(w.height() - w.Button1->geometry().bottom() - 1, 56);
}

void TestWindow::boxLinesAreTextLines_data()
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

void TestWindow::boxLinesAreTextLines()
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

void TestWindow::loadedLinesAreTheDocumentsLines_data()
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
void TestWindow::loadedLinesAreTheDocumentsLines()
{
    QFETCH(QByteArray, file);

    QVERIFY(start(file));
    TForm1 &w = *FWindow;
    QCOMPARE(lineList(*w.MNames), documentLines(*w.MNames->document()));
    QCOMPARE(sorted(w.drawing().Order()), sorted(documentLines(*w.MNames->document())));
}

// A list longer than the box opens at its start, caret and view alike.
void TestWindow::loadedListOpensAtItsStart()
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

void TestWindow::boxAppendFollowsTheTextEnd_data()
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

void TestWindow::boxAppendFollowsTheTextEnd()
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

void TestWindow::wholeDrawThroughTheButtons()
{
    QVERIFY(start("Ann\r\nBo\r\n\r\nAnn\r\nCy\r\n"));
    TForm1 &w = *FWindow;
    const QStringList names{u"Ann"_s, u"Bo"_s, QString(), u"Ann"_s, u"Cy"_s};
    QCOMPARE(lineList(*w.MNames), names);
    QCOMPARE(w.drawing().Remaining(), 5);

    const QStringList drawn = w.drawing().Order();
    for (qsizetype k = 1; k <= names.size(); ++k) {
        QTest::mouseClick(w.Button1, Qt::LeftButton);
        QCOMPARE(lineList(*w.MResult), drawn.first(k));
    }
    QCOMPARE(sorted(lineList(*w.MResult)), sorted(names));
    const QString all = w.MResult->toPlainText();
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    QCOMPARE(w.MResult->toPlainText(), all);
    QCOMPARE(lineList(*w.MNames), names);
}

void TestWindow::redrawTakesTheEditedNames()
{
    QVERIFY(start("A\nB\n"));
    TForm1 &w = *FWindow;
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    // Type a name at the end of the names box, and remove none.
    w.MNames->moveCursor(QTextCursor::End);
    QTest::keyClicks(w.MNames, u"Chen Jing"_s);
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    QCOMPARE(sorted(lineList(*w.MResult)), (QStringList{u"A"_s, u"B"_s}));

    QTest::mouseClick(w.Button2, Qt::LeftButton);
    QCOMPARE(w.MResult->toPlainText(), QString());
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(w.Button1, Qt::LeftButton);
    QCOMPARE(sorted(lineList(*w.MResult)), (QStringList{u"A"_s, u"B"_s, u"Chen Jing"_s}));
}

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
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    QCOMPARE(w.MResult->toPlainText(), QString());

    QTest::keyClicks(w.MNames, u"Li"_s);
    QTest::keyClick(w.MNames, Qt::Key_Return);
    QTest::keyClicks(w.MNames, u"Wu"_s);
    QTest::mouseClick(w.Button2, Qt::LeftButton);
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    QCOMPARE(sorted(lineList(*w.MResult)), (QStringList{u"Li"_s, u"Wu"_s}));
}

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
    QVERIFY(start("Li Na\n\xE5\xBC\xA0\xE4\xB8\x89\nAnna\n"));
    TForm1 &w = *FWindow;
    QCOMPARE(w.font().family(), u"MS Sans Serif"_s);
    for (TMemo *memo : {w.MNames, w.MResult}) {
        memo->setPlainText(u"Li Na\n张三\nAnna\n"_s);
        const QTextDocument *document = memo->document();
        const auto height = [document](int block) {
            return document->documentLayout()
                ->blockBoundingRect(document->findBlockByNumber(block))
                .height();
        };
        QCOMPARE(height(1), height(0));
        QCOMPARE(height(2), height(0));
    }
}

void TestWindow::languages_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("namesName");
    QTest::addColumn<QString>("nextName");
    QTest::addColumn<QString>("undo");
    QTest::addColumn<QString>("ok");

    QTest::newRow("Chinese") << u"zh_CN"_s << u"名单"_s << u"下一个名字"_s << u"撤消(&U)"_s
                             << u"确定"_s;
    QTest::newRow("English") << u"en_US"_s << u"Names"_s << u"Next name"_s << u"&Undo"_s << u"OK"_s;
    QTest::newRow("Traditional Chinese")
        << u"zh_TW"_s << u"名單"_s << u"下一個名字"_s << u"復原(&U)"_s << u"確定"_s;
    QTest::newRow("Hong Kong reads Taiwan's")
        << u"zh_HK"_s << u"名單"_s << u"下一個名字"_s << u"復原(&U)"_s << u"確定"_s;
    QTest::newRow("Japanese") << u"ja_JP"_s << u"名前リスト"_s << u"次の名前"_s << u"元に戻す(&U)"_s
                              << u"OK"_s;
    QTest::newRow("Korean") << u"ko_KR"_s << u"이름 목록"_s << u"다음 이름"_s << u"실행 취소(&U)"_s
                            << u"확인"_s;
    QTest::newRow("German") << u"de_AT"_s << u"Namen"_s << u"Nächster Name"_s << u"&Rückgängig"_s
                            << u"OK"_s;
    QTest::newRow("French") << u"fr_FR"_s << u"Noms"_s << u"Nom suivant"_s << u"&Annuler"_s
                            << u"OK"_s;
    QTest::newRow("Spanish") << u"es_MX"_s << u"Nombres"_s << u"Siguiente nombre"_s
                             << u"&Deshacer"_s << u"Aceptar"_s;
    QTest::newRow("Russian") << u"ru_RU"_s << u"Имена"_s << u"Следующее имя"_s
                             << u"&Отменить действие"_s << u"OK"_s;
    QTest::newRow("Polish") << u"pl_PL"_s << u"Imiona"_s << u"Następne imię"_s << u"&Cofnij"_s
                            << u"OK"_s;
}

void TestWindow::languages()
{
    QFETCH(QString, locale);
    QFETCH(QString, namesName);
    QFETCH(QString, nextName);
    QFETCH(QString, undo);
    QFETCH(QString, ok);

    const TTranslations translations{QLocale(locale)};
    TShownBox seen;
    answerNextBox(seen);
    QVERIFY(start(QByteArray()));
    TForm1 &w = *FWindow;
    QCOMPARE(w.MNames->accessibleName(), namesName);
    QCOMPARE(w.Button1->accessibleName(), nextName);
    const std::unique_ptr<QMenu> menu(w.MNames->createStandardContextMenu());
    QCOMPARE(menu->actions().front()->text().section(u'\t', 0, 0), undo);
    // The captions and the messages are the same in every language.
    QCOMPARE(w.windowTitle(), u"Form1"_s);
    QCOMPARE(w.Button1->text(), u"-->"_s);
    QCOMPARE(w.Button2->text(), u"重来"_s);
    QCOMPARE(seen.text, u"File not found."_s);
    QCOMPARE(seen.okText, ok);
}

void TestWindow::noticesOfADraw()
{
    const TTranslations english{QLocale(u"en_US"_s)};
    QVERIFY(start("Abelard\n\n"));
    TForm1 &w = *FWindow;
    const THeardNotices heard;
    const QStringList order = w.drawing().Order();
    for (int press = 0; press < 3; ++press)
        w.Button1->click();
    w.Button2->click();

    const auto spoken = [](const QString &name) { return name.isEmpty() ? u"empty line"_s : name; };
    QCOMPARE(heard.notices(),
             (QStringList{spoken(order[0]), spoken(order[1]) + u". Every name has been drawn."_s,
                          u"New draw of 2 names."_s}));
    // The controls keep their own words.
    QCOMPARE(w.Button1->accessibleName(), u"Next name"_s);
    QCOMPARE(w.Button1->text(), u"-->"_s);
}

void TestWindow::noticesInTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("names");
    QTest::addColumn<QString>("notice");

    // Each plural form of the languages that have more than one.
    QTest::newRow("Russian, one") << u"ru_RU"_s << 1 << u"Новая жеребьёвка: 1 имя."_s;
    QTest::newRow("Russian, few") << u"ru_RU"_s << 3 << u"Новая жеребьёвка: 3 имени."_s;
    QTest::newRow("Russian, many") << u"ru_RU"_s << 5 << u"Новая жеребьёвка: 5 имён."_s;
    QTest::newRow("Polish, few") << u"pl_PL"_s << 2 << u"Nowe losowanie: 2 imiona."_s;
    QTest::newRow("Polish, many") << u"pl_PL"_s << 12 << u"Nowe losowanie: 12 imion."_s;
    QTest::newRow("French, one") << u"fr_FR"_s << 1 << u"Nouveau tirage de 1 nom."_s;
    QTest::newRow("Spanish, other") << u"es_ES"_s << 2 << u"Nuevo sorteo de 2 nombres."_s;
    QTest::newRow("Japanese") << u"ja_JP"_s << 2 << u"2 人の名前で新しく抽選しました。"_s;
}

void TestWindow::noticesInTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(int, names);
    QFETCH(QString, notice);

    const TTranslations translations{QLocale(locale)};
    QVERIFY(start(QByteArray("A\n").repeated(names)));
    TForm1 &w = *FWindow;
    const THeardNotices heard;
    w.Button2->click();
    QCOMPARE(heard.notices(), QStringList{notice});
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

// A touch screen, as a board in front of a class has: Qt's own touch events, delivered as the
// platform would deliver them.
QPointingDevice *touchScreen()
{
    static QPointingDevice *const device = QTest::createTouchDevice();
    return device;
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

void TestWindow::zoomChangesOnlyTheTextSize_data()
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

void TestWindow::zoomChangesOnlyTheTextSize()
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

void TestWindow::zoomKeepsTheNewestNameInView()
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

void TestWindow::oneFingerScrollsAndSelectsNothing_data()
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

void TestWindow::oneFingerScrollsAndSelectsNothing()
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
    const int lifted = bar->value();
    // A flick goes on a moment after the finger lifts, as on a phone.
    QTRY_COMPARE(QScroller::scroller(viewport)->state(), QScroller::Inactive);

    QCOMPARE(bar->value() > 0, scrolls);
    QCOMPARE(bar->value() > lifted, scrolls);
    QCOMPARE(w.MNames->textCursor().hasSelection(), selects);
    QCOMPARE(w.MNames->document()->revision(), revision);
    // A tap or a click puts the caret where it landed, on the fifth name.
    if (upBy == 0) {
        QCOMPARE(w.MNames->textCursor().blockNumber(), 4);
        QVERIFY(w.MNames->hasFocus());
    }
}

void TestWindow::tapOnTheButtonReveals()
{
    QVERIFY(start("Abelard\nBrunhild\n"));
    TForm1 &w = *FWindow;
    const QPoint centre = w.Button1->rect().center();
    QTest::touchEvent(w.Button1, touchScreen()).press(0, centre);
    QTest::touchEvent(w.Button1, touchScreen()).release(0, centre);
    QTRY_COMPARE(w.MResult->count(), 1);
    QVERIFY((QStringList{u"Abelard"_s, u"Brunhild"_s}).contains(lineList(*w.MResult).front()));
}

void TestWindow::presenterKeys_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("reveals");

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
    QVERIFY(start("Abelard\nBrunhild\n"));
    TForm1 &w = *FWindow;
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *control = w.findChild<QWidget *>(focus);
    QVERIFY(control);
    control->setFocus();
    QVERIFY(control->hasFocus());
    const QStringList order = w.drawing().Order();
    const QString names = w.MNames->toPlainText();
    const THeardNotices heard;

    QTest::keyClick(control, Qt::Key(key));

    // A key that draws does what a click does, notice and all; any other draws nothing.
    QCOMPARE(lineList(*w.MResult), reveals ? QStringList{order[0]} : QStringList{});
    QCOMPARE(heard.notices(), reveals ? QStringList{order[0]} : QStringList{});
    QCOMPARE(w.drawing().Order(), reveals ? order.mid(1) : order);
    QCOMPARE(w.MNames->toPlainText(), names);
}

void TestWindow::longWordsWrapAnywhere_data()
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

void TestWindow::longWordsWrapAnywhere()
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

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
