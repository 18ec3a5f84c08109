// How reading the names file fails in ways of POSIX systems' own, each produced for real: too many
// open files, a file the user may not read, a file larger than the memory the process may take.
#include "LoadFailure.h"
#include "ShownMessage.h"
#include "WriteFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <fstream>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

class TestResourceFailures : public QObject {
    Q_OBJECT

private slots:
    void init();
    void tooManyOpenFiles();
    void unreadableFile();
    void outOfMemory();

private:
    std::unique_ptr<QTemporaryDir> FDir;
};

void TestResourceFailures::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
}

void TestResourceFailures::tooManyOpenFiles()
{
    const QString path = FDir->filePath(TDrawing::NamesFileName);
    QVERIFY(writeFile(path, "A\n"));
    // With files to spare, the file reads, and a missing one fails by its own cause. (Under
    // UndefinedBehaviorSanitizer this also lets it check these types while it can still open the
    // pipe it checks memory with.)
    TMemoryLineBox before;
    TMemoryLineBox beforeResult;
    TDrawing(before, beforeResult).LoadNames(path);
    QCOMPARE(before.lineList(), QStringList{u"A"_s});
    const QString differs =
        loadFailureDifference(FDir->filePath(u"missing"_s), 2, u"File not found"_s);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));

    // Lower the limit of open files to what is open now, so that the next open fails.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &saved), 0);
    const int next = ::dup(0);
    QVERIFY(next >= 0);
    ::close(next);
    rlimit low = saved;
    low.rlim_cur = rlim_t(next);
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &low), 0);

    const QString tooMany = loadFailureDifference(path, 4, u"Too many open files"_s);
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &saved), 0);
    QVERIFY2(tooMany.isEmpty(), qPrintable(tooMany));
}

void TestResourceFailures::unreadableFile()
{
    // Permissions bind every user but root; as root, the read is tried in a child process that
    // first becomes the unprivileged user "nobody".
    const QString path = FDir->filePath(TDrawing::NamesFileName);
    QVERIFY(writeFile(path, "A\n"));
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    QVERIFY(QFile::setPermissions(FDir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                    QFileDevice::ExeOther));

    const auto denied = [&path] { return loadFailureDifference(path, 5, u"File access denied"_s); };
    if (::geteuid() != 0) {
        const QString differs = denied();
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
        return;
    }
    constexpr uid_t Nobody = 65534;
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
            ::_exit(101);
        ::_exit(denied().isEmpty() ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    if (WEXITSTATUS(status) == 101)
        QSKIP("this system does not let the test drop its privileges");
    QVERIFY2(WEXITSTATUS(status) == 0,
             "the read as nobody did not fail with \"File access denied\"");
}

// The process's address space in bytes, as the kernel counts it against RLIMIT_AS.
static rlim_t addressSpace()
{
    std::ifstream statm("/proc/self/statm");
    unsigned long pages = 0;
    statm >> pages;
    return rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE));
}

void TestResourceFailures::outOfMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer needs more address space than the limit leaves");
#endif
    // A names file larger than the memory the process may still take; sparse, so it costs no disk.
    const QString path = FDir->filePath(TDrawing::NamesFileName);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(qint64(1) << 30));
    file.close();

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = addressSpace() + (rlim_t(512) << 20);
        if (::setrlimit(RLIMIT_AS, &limit) != 0)
            ::_exit(101);
        // Where the limit is not enforced (qemu-user keeps it for itself), the load cannot fail.
        if (void *beyond = std::malloc(std::size_t(1) << 30)) {
            std::free(beyond);
            ::_exit(105);
        }
        TMemoryLineBox names(u"typed\n"_s);
        TMemoryLineBox result;
        TDrawing drawing(names, result);
        try {
            drawing.LoadNames(path);
            ::_exit(102);
        } catch (const std::bad_alloc &error) {
            if (ShownMessage(error) != u"Out of memory."_s)
                ::_exit(103);
        }
        // Nothing was appended, and a draw goes on as ever.
        drawing.Shuffle();
        ::_exit(names.lineList() == QStringList{u"typed"_s} && drawing.Remaining() == 1 ? 0 : 104);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    if (WEXITSTATUS(status) == 105)
        QSKIP("this system does not enforce the address-space limit (qemu-user does not)");
    QCOMPARE(WEXITSTATUS(status), 0);
}

QTEST_GUILESS_MAIN(TestResourceFailures)
#include "tst_resourcefailures.moc"
