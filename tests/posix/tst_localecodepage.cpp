// The legacy code page on POSIX systems: the locale of character types, as the environment
// names it.
#include "LegacyCodePage.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks that the code page follows the first non-empty variable of LC_ALL, LC_CTYPE and LANG, in
// that order. Each data row gives the three values and the expected number. The rows share the
// process's environment, so the test sets or unsets all three before it calls LegacyCodePage.
class TestLocaleCodePage : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void localeOfCharacterTypes_data();
    void localeOfCharacterTypes();

private:
    static void set(const char *variable, const QByteArray &value);
};

void TestLocaleCodePage::cleanup()
{
    // Runs after each row, even a failed one; values inherited from outside are dropped, not
    // restored.
    for (const char *variable : {"LC_ALL", "LC_CTYPE", "LANG"})
        qunsetenv(variable);
}

// A null value unsets the variable; an empty one sets it empty.
void TestLocaleCodePage::set(const char *variable, const QByteArray &value)
{
    // Not isEmpty(): ""_ba is empty but not null, so it must reach qputenv for the empty LC_ALL
    // row.
    if (value.isNull())
        qunsetenv(variable);
    else
        qputenv(variable, value);
}

void TestLocaleCodePage::localeOfCharacterTypes_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcCtype");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<int>("codePage");

    const QByteArray unset;
    QTest::newRow("nothing set") << unset << unset << unset << 936;
    QTest::newRow("LANG alone") << unset << unset << "de_DE.UTF-8"_ba << 1252;
    QTest::newRow("LC_CTYPE over LANG") << unset << "ja_JP.UTF-8"_ba
                                        << "de_DE.UTF-8"_ba << 932;
    QTest::newRow("LC_ALL over LANG") << "ru_RU.UTF-8"_ba << unset << "de_DE.UTF-8"_ba << 1251;
    QTest::newRow("LC_ALL over LC_CTYPE") << "ko_KR.UTF-8"_ba
                                          << "ja_JP.UTF-8"_ba
                                          << "de_DE.UTF-8"_ba << 949;
    QTest::newRow("empty LC_ALL counts as unset") << ""_ba << unset << "zh_TW.UTF-8"_ba << 950;
    // "C" is not empty, so the search stops there: LANG, which alone would give 1252, is not read.
    QTest::newRow("C over LANG") << "C"_ba << unset << "de_DE.UTF-8"_ba << 936;
    QTest::newRow("a locale not installed here") << "el_GR.ISO-8859-7"_ba << unset << unset << 1253;
}

void TestLocaleCodePage::localeOfCharacterTypes()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcCtype);
    QFETCH(QByteArray, lang);
    QFETCH(int, codePage);
    set("LC_ALL", lcAll);
    set("LC_CTYPE", lcCtype);
    set("LANG", lang);
    // The variables are read anew on each call, so one process can run every row.
    QCOMPARE(LegacyCodePage(), codePage);
}

QTEST_GUILESS_MAIN(TestLocaleCodePage)
#include "tst_localecodepage.moc"
