// What a screen reader is told of the draws made through the window's buttons (TSpokenNotices):
// a notice of each name revealed and of each new draw, in the words of the language, each plural
// form of those that have several.
#include "HeardNotices.h"
#include "Translations.h"
#include "WindowFixture.h"

using namespace Qt::StringLiterals;

class TestSpokenNotices : public QObject, private TWindowTests {
    Q_OBJECT

private slots:
    void cleanup() { closeWindow(); }

    void noticesOfADraw();
    void noticesInTheLanguage_data();
    void noticesInTheLanguage();
};

void TestSpokenNotices::noticesOfADraw()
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

void TestSpokenNotices::noticesInTheLanguage_data()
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

void TestSpokenNotices::noticesInTheLanguage()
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

QTEST_MAIN(TestSpokenNotices)
#include "tst_spokennotices.moc"
