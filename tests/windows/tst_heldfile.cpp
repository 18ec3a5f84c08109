// What only Windows has: a names file held open by another program.
#include "Drawing.h"
#include "LoadFailure.h"
#include "MemoryLineBox.h"
#include "WriteFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

using namespace Qt::StringLiterals;

namespace {

// A handle of another program's on the names file, for as long as it lives.
class THeldFile {
public:
    THeldFile(const QString &path, DWORD access, DWORD share)
        : FHandle(CreateFileW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()),
                              access, share, nullptr, OPEN_EXISTING, 0, nullptr))
    {
    }
    ~THeldFile()
    {
        if (FHandle != INVALID_HANDLE_VALUE)
            CloseHandle(FHandle);
    }
    THeldFile(const THeldFile &) = delete;
    THeldFile &operator=(const THeldFile &) = delete;
    bool isOpen() const { return FHandle != INVALID_HANDLE_VALUE; }

private:
    HANDLE FHandle;
};

} // namespace

class TestHeldFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void heldOpenByOthers_data();
    void heldOpenByOthers();

private:
    std::unique_ptr<QTemporaryDir> FDir;
};

void TestHeldFile::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
}

void TestHeldFile::heldOpenByOthers_data()
{
    QTest::addColumn<bool>("writing");

    QTest::newRow("another program writing") << true;
    QTest::newRow("another program reading") << false;
}

void TestHeldFile::heldOpenByOthers()
{
    // A writer that lets others do anything still keeps out a reader that shares only reading;
    // another reader does not.
    QFETCH(bool, writing);
    const QString path = FDir->filePath(TDrawing::NamesFileName);
    QVERIFY(writeFile(path, "A\nB\n"));
    const THeldFile other(path, writing ? GENERIC_WRITE : GENERIC_READ,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    QVERIFY(other.isOpen());
    if (writing) {
        const QString differs = loadFailureDifference(path, 32, u"I/O error 32"_s);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
        return;
    }
    TMemoryLineBox names;
    TMemoryLineBox result;
    try {
        TDrawing(names, result).LoadNames(path);
    } catch (const EInOutError &error) {
        QFAIL(qPrintable(
            u"a file another program reads could not be read: %1 \"%2\""_s.arg(error.ErrorCode)
                .arg(error.Message())));
    }
    QCOMPARE(names.lineList(), (QStringList{u"A"_s, u"B"_s}));
}

QTEST_GUILESS_MAIN(TestHeldFile)
#include "tst_heldfile.moc"
