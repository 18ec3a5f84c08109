// The table of code pages by locale against Windows' own: for every language and territory it
// names, Windows gives the same default ANSI code page, and none for those it leaves out.
#include "LegacyCodePage.h"

#include <QTest>

#include <windows.h>

class TestWindowsCodePages : public QObject {
    Q_OBJECT

private slots:
    void tableAgreesWithWindows_data();
    void tableAgreesWithWindows();
};

void TestWindowsCodePages::tableAgreesWithWindows_data()
{
    QTest::addColumn<QByteArray>("posixLocale");
    QTest::addColumn<QString>("windowsLocale");

    // One row for each entry of the table, with a locale as a POSIX system names it, and a few
    // languages that Windows keeps in Unicode only.
    const QList<std::pair<const char *, const char16_t *>> locales{
        {"zh_CN.UTF-8", u"zh-CN"},      {"zh_SG.UTF-8", u"zh-SG"},
        {"zh_TW.UTF-8", u"zh-TW"},      {"zh_HK.UTF-8", u"zh-HK"},
        {"zh_MO.UTF-8", u"zh-MO"},      {"ja_JP.UTF-8", u"ja-JP"},
        {"ko_KR.UTF-8", u"ko-KR"},      {"af_ZA.UTF-8", u"af-ZA"},
        {"br_FR.UTF-8", u"br-FR"},      {"ca_ES.UTF-8", u"ca-ES"},
        {"cy_GB.UTF-8", u"cy-GB"},      {"da_DK.UTF-8", u"da-DK"},
        {"de_DE.UTF-8", u"de-DE"},      {"en_US.UTF-8", u"en-US"},
        {"es_ES.UTF-8", u"es-ES"},      {"eu_ES.UTF-8", u"eu-ES"},
        {"fi_FI.UTF-8", u"fi-FI"},      {"fo_FO.UTF-8", u"fo-FO"},
        {"fr_FR.UTF-8", u"fr-FR"},      {"fy_NL.UTF-8", u"fy-NL"},
        {"ga_IE.UTF-8", u"ga-IE"},      {"gd_GB.UTF-8", u"gd-GB"},
        {"gl_ES.UTF-8", u"gl-ES"},      {"id_ID.UTF-8", u"id-ID"},
        {"is_IS.UTF-8", u"is-IS"},      {"it_IT.UTF-8", u"it-IT"},
        {"lb_LU.UTF-8", u"lb-LU"},      {"ms_MY.UTF-8", u"ms-MY"},
        {"nb_NO.UTF-8", u"nb-NO"},      {"nl_NL.UTF-8", u"nl-NL"},
        {"nn_NO.UTF-8", u"nn-NO"},      {"no_NO.UTF-8", u"nb-NO"},
        {"oc_FR.UTF-8", u"oc-FR"},      {"pt_BR.UTF-8", u"pt-BR"},
        {"rm_CH.UTF-8", u"rm-CH"},      {"sv_SE.UTF-8", u"sv-SE"},
        {"sw_KE.UTF-8", u"sw-KE"},      {"bs_BA.UTF-8", u"bs-Latn-BA"},
        {"cs_CZ.UTF-8", u"cs-CZ"},      {"hr_HR.UTF-8", u"hr-HR"},
        {"hu_HU.UTF-8", u"hu-HU"},      {"pl_PL.UTF-8", u"pl-PL"},
        {"ro_RO.UTF-8", u"ro-RO"},      {"sk_SK.UTF-8", u"sk-SK"},
        {"sl_SI.UTF-8", u"sl-SI"},      {"sq_AL.UTF-8", u"sq-AL"},
        {"sr_RS@latin", u"sr-Latn-RS"}, {"be_BY.UTF-8", u"be-BY"},
        {"bg_BG.UTF-8", u"bg-BG"},      {"kk_KZ.UTF-8", u"kk-KZ"},
        {"ky_KG.UTF-8", u"ky-KG"},      {"mk_MK.UTF-8", u"mk-MK"},
        {"mn_MN.UTF-8", u"mn-MN"},      {"ru_RU.UTF-8", u"ru-RU"},
        {"sr_RS.UTF-8", u"sr-Cyrl-RS"}, {"tt_RU.UTF-8", u"tt-RU"},
        {"uk_UA.UTF-8", u"uk-UA"},      {"uz_UZ@cyrillic", u"uz-Cyrl-UZ"},
        {"el_GR.UTF-8", u"el-GR"},      {"az_AZ.UTF-8", u"az-Latn-AZ"},
        {"tr_TR.UTF-8", u"tr-TR"},      {"uz_UZ.UTF-8", u"uz-Latn-UZ"},
        {"he_IL.UTF-8", u"he-IL"},      {"ar_SA.UTF-8", u"ar-SA"},
        {"fa_IR.UTF-8", u"fa-IR"},      {"ur_PK.UTF-8", u"ur-PK"},
        {"et_EE.UTF-8", u"et-EE"},      {"lt_LT.UTF-8", u"lt-LT"},
        {"lv_LV.UTF-8", u"lv-LV"},      {"vi_VN.UTF-8", u"vi-VN"},
        {"th_TH.UTF-8", u"th-TH"},      {"hi_IN.UTF-8", u"hi-IN"},
    };
    for (const auto &[posix, windows] : locales)
        QTest::newRow(posix) << QByteArray(posix) << QString::fromUtf16(windows);
}

void TestWindowsCodePages::tableAgreesWithWindows()
{
    QFETCH(QByteArray, posixLocale);
    QFETCH(QString, windowsLocale);
    DWORD codePage = 0;
    QVERIFY(GetLocaleInfoEx(reinterpret_cast<LPCWSTR>(windowsLocale.utf16()),
                            LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                            reinterpret_cast<LPWSTR>(&codePage), sizeof codePage / sizeof(WCHAR)));
    // Where Windows has no legacy code page for a language (0), the table has none either, and
    // the code page is 936.
    QCOMPARE(CodePageOfLocale(posixLocale), codePage == 0 ? ChineseCodePage : int(codePage));
}

QTEST_GUILESS_MAIN(TestWindowsCodePages)
#include "tst_windowscodepages.moc"
