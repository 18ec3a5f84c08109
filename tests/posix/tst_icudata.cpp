// ICU's data for Windows (dist/windows/icu-data), cut down to the converters namedraw keeps:
// checked here, on Linux, against the converter of every code page the code reads.
#include "CodePageText.h"

#include <QFile>
#include <QTest>

#include <unicode/ucnv.h>
#include <unicode/uvernum.h>

using namespace Qt::StringLiterals;

class TestIcuData : public QObject {
    Q_OBJECT

private slots:
    void everyConverterIsKept_data();
    void everyConverterIsKept();
};

void TestIcuData::everyConverterIsKept_data()
{
    QTest::addColumn<int>("codePage");
    for (const int codePage : LegacyCodePages())
        QTest::addRow("%d %s", codePage, CodePageConverter(codePage)) << codePage;
}

void TestIcuData::everyConverterIsKept()
{
    QFETCH(int, codePage);
    // ICU's data file of a converter is named after the converter's own name, which its aliases
    // lead to; Windows builds with the newest ICU, whose GB18030 table is the 2022 edition's.
    if (codePage == 936 && U_ICU_VERSION_MAJOR_NUM < 73)
        QSKIP("ICU before 73 names its GB18030 table after the 2005 edition");
    UErrorCode status = U_ZERO_ERROR;
    UConverter *converter = ucnv_open(CodePageConverter(codePage), &status);
    QVERIFY2(U_SUCCESS(status), u_errorName(status));
    const QByteArray file = QByteArray(ucnv_getName(converter, &status)).toLower() + ".cnv";
    ucnv_close(converter);

    QFile list(QStringLiteral(NAMEDRAW_ICU_DATA));
    QVERIFY(list.open(QIODevice::ReadOnly));
    QByteArrayList kept;
    for (const QByteArray &line : list.readAll().split('\n'))
        kept.append(line.split('#').constFirst().trimmed().toLower());
    QVERIFY2(kept.contains(file), file + " is not in dist/windows/icu-data");
}

QTEST_GUILESS_MAIN(TestIcuData)
#include "tst_icudata.moc"
