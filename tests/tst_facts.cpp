// The facts that the built programs print, namedraw-facts (the window's) and draw-order --facts
// (the drawing core's), against the design, the error messages and the spoken notices as the
// program must show and say them. The checks that drive a built program take these texts and
// rectangles from the facts: a text changed in the program, or a fact no longer printed, fails
// here.
#include <QCoreApplication>
#include <QHash>
#include <QProcess>
#include <QRect>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A rectangle as a design fact gives it: X, Y, width and height.
QStringList rectFields(const QRect &rect)
{
    return {QString::number(rect.x()), QString::number(rect.y()), QString::number(rect.width()),
            QString::number(rect.height())};
}

} // namespace

class TestFacts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void printed_data();
    void printed();

private:
    // What each program printed: a fact a line, its fields split at tabs.
    QHash<QString, QList<QStringList>> FPrinted;
};

void TestFacts::initTestCase()
{
    // Both programs are built beside the tests.
    const QList<QStringList> commands{{u"namedraw-facts"_s}, {u"draw-order"_s, u"--facts"_s}};
    for (const QStringList &command : commands) {
        QProcess process;
        process.start(QCoreApplication::applicationDirPath() + u'/' + command.front(),
                      command.sliced(1));
        QVERIFY2(process.waitForFinished(60000), qPrintable(command.join(u' ')));
        const QString said = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
                 qPrintable(command.join(u' ') + u": "_s + said));
        QVERIFY2(said.isEmpty(), qPrintable(said));
        QList<QStringList> &facts = FPrinted[command.front()];
        for (const QString &line :
             QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
            facts.append(line.split(u'\t'));
    }
}

void TestFacts::printed_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("key");
    QTest::addColumn<QStringList>("value");

    const auto design = [](const char *control, const QRect &rect) {
        QTest::newRow(control) << u"namedraw-facts"_s
                               << QStringList{u"design"_s, QString::fromLatin1(control)}
                               << rectFields(rect);
    };
    // Form1's place and client area, then its controls' rectangles in it.
    design("Form1", QRect(277, 128, 443, 289));
    design("MNames", QRect(8, 8, 169, 273));
    design("Button1", QRect(184, 8, 57, 225));
    design("MResult", QRect(248, 8, 185, 273));
    design("Button2", QRect(184, 240, 57, 41));

    // The message of each cause, as the error box shows it.
    const auto message = [](const char *row, const QString &cause, const QString &text) {
        QTest::newRow(row) << u"draw-order"_s << QStringList{u"message"_s, cause}
                           << QStringList{text};
    };
    message("file not found", u"2"_s, u"File not found."_s);
    message("invalid filename", u"3"_s, u"Invalid filename."_s);
    message("too many open files", u"4"_s, u"Too many open files."_s);
    message("access denied", u"5"_s, u"File access denied."_s);
    message("other cause", u"N"_s, u"I/O error N."_s);
    message("out of memory", u"memory"_s, u"Out of memory."_s);

    // What a screen reader is handed: an empty line revealed, the last name (NAME), and a new
    // draw of three names.
    const auto spoken = [](const char *row, const QString &language, const QString &what,
                           const QString &text) {
        QTest::newRow(row) << u"namedraw-facts"_s << QStringList{u"spoken"_s, language, what}
                           << QStringList{text};
    };
    spoken("English, empty line", u"en"_s, u"empty"_s, u"empty line"_s);
    spoken("English, last name", u"en"_s, u"last"_s, u"NAME. Every name has been drawn."_s);
    spoken("English, new draw", u"en"_s, u"draw-3"_s, u"New draw of 3 names."_s);
    spoken("Chinese, empty line", u"zh_CN"_s, u"empty"_s, u"空行"_s);
    spoken("Chinese, last name", u"zh_CN"_s, u"last"_s, u"NAME。所有名字都已抽出。"_s);
    spoken("Chinese, new draw", u"zh_CN"_s, u"draw-3"_s, u"重新抽签，共 3 个名字。"_s);
}

void TestFacts::printed()
{
    QFETCH(QString, program);
    QFETCH(QStringList, key);
    QFETCH(QStringList, value);

    // The one fact that starts with the key, and what follows it.
    QList<QStringList> found;
    for (const QStringList &fact : std::as_const(FPrinted[program])) {
        if (fact.size() > key.size() && fact.first(key.size()) == key)
            found.append(fact.sliced(key.size()));
    }
    QCOMPARE(found, QList<QStringList>{value});
}

QTEST_GUILESS_MAIN(TestFacts)
#include "tst_facts.moc"
