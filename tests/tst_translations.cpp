// The window in each language it is translated to (TTranslations): namedraw's own words for a
// screen reader, Qt's in the text boxes' menu and on the error box's button, and the captions and
// messages that stay the same in every language.
#include "Translations.h"
#include "WindowFixture.h"

#include <QMenu>

using namespace Qt::StringLiterals;

// Each row of languages_data() runs in a window of its own: the translations are set up, the
// window is started with no names file so that its error box appears too, and then the controls, a
// context menu and the recorded box are compared with the row. The box has to be awaited before
// the start, because it is raised while the window is starting. cleanup() closes the window after
// each row.
class TestTranslations : public QObject, private TWindowTests {
    Q_OBJECT

private slots:
    void cleanup() { closeWindow(); }

    void languages_data();
    void languages();
};

void TestTranslations::languages_data()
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
    // The expected words repeat those of the zh_TW row, so this row fails if Hong Kong gets the
    // simplified 名单 in place of 名單.
    QTest::newRow("Hong Kong reads Taiwan's")
        << u"zh_HK"_s << u"名單"_s << u"下一個名字"_s << u"復原(&U)"_s << u"確定"_s;
    QTest::newRow("Japanese") << u"ja_JP"_s << u"名前リスト"_s << u"次の名前"_s << u"元に戻す(&U)"_s
                              << u"OK"_s;
    QTest::newRow("Korean") << u"ko_KR"_s << u"이름 목록"_s << u"다음 이름"_s << u"실행 취소(&U)"_s
                            << u"확인"_s;
    // The country is Austria, and Mexico in the Spanish row: the words must be found by language
    // where the country differs.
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

void TestTranslations::languages()
{
    QFETCH(QString, locale);
    QFETCH(QString, namesName);
    QFETCH(QString, nextName);
    QFETCH(QString, undo);
    QFETCH(QString, ok);

    // Named, so that it lives until the last comparison of the row.
    const TTranslations translations{QLocale(locale)};
    TShownBox seen;
    answerNextBox(seen);
    QVERIFY(start(QByteArray()));
    TForm1 &w = *FWindow;
    QCOMPARE(w.MNames->accessibleName(), namesName);
    QCOMPARE(w.Button1->accessibleName(), nextName);
    // Qt leaves the menu to its caller to delete, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(w.MNames->createStandardContextMenu());
    // Undo comes first in Qt's menu, and its text may carry a shortcut after a tab:
    // "&Undo\tCtrl+Z" is cut to "&Undo".
    QCOMPARE(menu->actions().front()->text().section(u'\t', 0, 0), undo);
    // The captions and the messages are the same in every language.
    QCOMPARE(w.windowTitle(), u"Form1"_s);
    QCOMPARE(w.Button1->text(), u"-->"_s);
    QCOMPARE(w.Button2->text(), u"重来"_s);
    QCOMPARE(seen.text, u"File not found."_s);
    QCOMPARE(seen.okText, ok);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
