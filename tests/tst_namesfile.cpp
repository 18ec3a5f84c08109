// Reading the names file from disk: its names, and each failure with its number and message.
#include "Drawing.h"
#include "InOutError.h"
#include "MemoryLineBox.h"
#include "ShownMessage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(content), content.size());
}

} // namespace

class TestNamesFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void loadAppendsEveryName();
    void loadAfterTypedText();
    void formCreateReadsTheWorkingFolder();
    void failureNamesItsCause_data();
    void failureNamesItsCause();
    void tooManyOpenFiles();
    void unreadableFile();
    void formCreateFailureDrawsNothing();
    void shownMessageEndsInAFullStop_data();
    void shownMessageEndsInAFullStop();

private:
    std::unique_ptr<QTemporaryDir> FDir;
};

void TestNamesFile::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
}

void TestNamesFile::loadAppendsEveryName()
{
    const QString path = FDir->filePath(TDrawing::NamesFileName);
    writeFile(path, "\xEF\xBB\xBF\xE5\xBC\xA0\xE4\xB8\x89\r\nLi Na\r\n\r\nZhao\x1A junk");
    TMemoryLineBox names;
    TMemoryLineBox result;
    TDrawing drawing(names, result);
    drawing.LoadNames(path);
    QCOMPARE(names.lineList(), (QStringList{u"张三"_s, u"Li Na"_s, QString(), u"Zhao"_s}));
    QCOMPARE(result.text(), QString());
    QVERIFY(drawing.Order().isEmpty());
}

void TestNamesFile::loadAfterTypedText()
{
    const QString path = FDir->filePath(u"list.txt"_s);
    writeFile(path, "B\nC\n");
    TMemoryLineBox names(u"A"_s);
    TMemoryLineBox result;
    TDrawing(names, result).LoadNames(path);
    QCOMPARE(names.text(), u"A\nB\nC"_s);
}

void TestNamesFile::formCreateReadsTheWorkingFolder()
{
    writeFile(FDir->filePath(TDrawing::NamesFileName), "A\nB\nC\n");
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(FDir->path()));
    TMemoryLineBox names;
    TMemoryLineBox result;
    TDrawing drawing(names, result);
    drawing.FormCreate();
    QDir::setCurrent(previous);

    QCOMPARE(names.lineList(), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    QStringList order = drawing.Order();
    order.sort();
    QCOMPARE(order, names.lineList());
}

void TestNamesFile::failureNamesItsCause_data()
{
    QTest::addColumn<QString>("make");
    QTest::addColumn<int>("errorCode");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing") << u"nothing"_s << 2 << u"File not found"_s;
    QTest::newRow("missing folder on the way") << u"no folder"_s << 2 << u"File not found"_s;
    QTest::newRow("path through a file") << u"file on the way"_s << 3 << u"Invalid filename"_s;
    QTest::newRow("name too long") << u"long name"_s << 3 << u"Invalid filename"_s;
    QTest::newRow("loop of links") << u"link loop"_s << 3 << u"Invalid filename"_s;
    QTest::newRow("folder in its place")
        << u"folder"_s << int(EISDIR) << u"I/O error %1"_s.arg(EISDIR);
}

void TestNamesFile::failureNamesItsCause()
{
    QFETCH(QString, make);
    QFETCH(int, errorCode);
    QFETCH(QString, message);

    QString path = FDir->filePath(TDrawing::NamesFileName);
    if (make == u"no folder"_s) {
        path = FDir->filePath(u"gone/"_s + TDrawing::NamesFileName);
    } else if (make == u"file on the way"_s) {
        writeFile(FDir->filePath(u"plain"_s), "A\n");
        path = FDir->filePath(u"plain/"_s + TDrawing::NamesFileName);
    } else if (make == u"long name"_s) {
        path = FDir->filePath(QString(300, u'n'));
    } else if (make == u"link loop"_s) {
        QVERIFY(QFile::link(FDir->filePath(u"b"_s), FDir->filePath(u"a"_s)));
        QVERIFY(QFile::link(FDir->filePath(u"a"_s), FDir->filePath(u"b"_s)));
        path = FDir->filePath(u"a"_s);
    } else if (make == u"folder"_s) {
        QVERIFY(QDir(FDir->path()).mkdir(TDrawing::NamesFileName));
    }

    TMemoryLineBox names;
    TMemoryLineBox result;
    TDrawing drawing(names, result);
    try {
        drawing.LoadNames(path);
        QFAIL("no error raised");
    } catch (const EInOutError &error) {
        QCOMPARE(error.ErrorCode, errorCode);
        QCOMPARE(error.Message, message);
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
    QCOMPARE(names.count(), 0);
}

void TestNamesFile::tooManyOpenFiles()
{
    const QString path = FDir->filePath(TDrawing::NamesFileName);
    writeFile(path, "A\n");

    // Lower the limit of open files to what is open now, so that the next open fails.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &saved), 0);
    const int next = ::dup(0);
    QVERIFY(next >= 0);
    ::close(next);
    rlimit low = saved;
    low.rlim_cur = rlim_t(next);
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &low), 0);

    int errorCode = 0;
    QString message;
    try {
        TMemoryLineBox names;
        TMemoryLineBox result;
        TDrawing(names, result).LoadNames(path);
    } catch (const EInOutError &error) {
        errorCode = error.ErrorCode;
        message = error.Message;
    }
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &saved), 0);
    QCOMPARE(errorCode, 4);
    QCOMPARE(message, u"Too many open files"_s);
}

void TestNamesFile::unreadableFile()
{
    // Permissions bind every user but root; as root, the read is tried in a child process that
    // first becomes the unprivileged user "nobody".
    const QString path = FDir->filePath(TDrawing::NamesFileName);
    writeFile(path, "A\n");
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    QVERIFY(QFile::setPermissions(FDir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                    QFileDevice::ExeOther));

    const auto tryRead = [&path]() -> int {
        try {
            TMemoryLineBox names;
            TMemoryLineBox result;
            TDrawing(names, result).LoadNames(path);
            return 0;
        } catch (const EInOutError &error) {
            return error.Message == u"File access denied"_s ? error.ErrorCode : 100;
        }
    };
    if (::geteuid() != 0) {
        QCOMPARE(tryRead(), 5);
        return;
    }
    constexpr uid_t Nobody = 65534;
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
            ::_exit(101);
        ::_exit(tryRead());
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    if (WEXITSTATUS(status) == 101)
        QSKIP("this system does not let the test drop its privileges");
    QCOMPARE(WEXITSTATUS(status), 5);
}

void TestNamesFile::formCreateFailureDrawsNothing()
{
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(FDir->path()));
    TMemoryLineBox names;
    TMemoryLineBox result(u"kept"_s);
    TDrawing drawing(names, result);
    QVERIFY_THROWS_EXCEPTION(EInOutError, drawing.FormCreate());
    QDir::setCurrent(previous);

    QCOMPARE(names.count(), 0);
    QVERIFY(drawing.Order().isEmpty());
    QCOMPARE(result.text(), u"kept"_s); // no draw ran, so nothing was cleared
    drawing.Button1Click();
    QCOMPARE(result.text(), u"kept"_s);

    names.setText(u"typed\n"_s);
    drawing.Button2Click();
    QCOMPARE(drawing.Order(), QStringList{u"typed"_s});
    QCOMPARE(result.text(), QString());
}

void TestNamesFile::shownMessageEndsInAFullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    QTest::newRow("word") << u"File not found"_s << u"File not found."_s;
    QTest::newRow("number") << u"I/O error 21"_s << u"I/O error 21."_s;
    QTest::newRow("full stop") << u"Done."_s << u"Done."_s;
    QTest::newRow("space") << u"Done "_s << u"Done "_s;
    QTest::newRow("hyphen") << u"Done-"_s << u"Done-"_s;
    QTest::newRow("slash is above") << u"a/"_s << u"a/."_s;
    QTest::newRow("Chinese") << u"失败"_s << u"失败."_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestNamesFile::shownMessageEndsInAFullStop()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ShownMessage(message), shown);
}

QTEST_GUILESS_MAIN(TestNamesFile)
#include "tst_namesfile.moc"
