// How reading the names file fails: each cause produced for real, with the number and message
// that the platform gives it (ExpectedFailures.h of posix/ or windows/).
#include "ExpectedFailures.h"

#include <QTest>

class TestFileErrors : public QObject {
    Q_OBJECT

private slots:
    void failureNamesItsCause_data();
    void failureNamesItsCause();
};

void TestFileErrors::failureNamesItsCause_data()
{
    QTest::addColumn<TCause>("cause");
    QTest::addColumn<int>("errorCode");
    QTest::addColumn<QString>("message");
    for (const TExpectedFailure &failure : expectedFailures())
        QTest::newRow(failure.Row) << failure.Cause << failure.ErrorCode << failure.Message;
}

void TestFileErrors::failureNamesItsCause()
{
    QFETCH(TCause, cause);
    QFETCH(int, errorCode);
    QFETCH(QString, message);

    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = unreadablePath(dir, cause);
    QVERIFY(!path.isEmpty());
    const QString differs = loadFailureDifference(path, errorCode, message);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

QTEST_GUILESS_MAIN(TestFileErrors)
#include "tst_fileerrors.moc"
