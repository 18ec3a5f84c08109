// What only Windows has: a names file held open by another program, names files in folders with
// Chinese names, the program file's icon.
#include "Drawing.h"
#include "LoadFailure.h"
#include "MemoryLineBox.h"
#include "WriteFile.h"

#include <QCoreApplication>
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

// The entry of an icon group resource as stored in the program file (GRPICONDIRENTRY).
#pragma pack(push, 2)
struct TIconGroupEntry {
    BYTE Width;
    BYTE Height;
    BYTE ColorCount;
    BYTE Reserved;
    WORD Planes;
    WORD BitCount;
    DWORD BytesInRes;
    WORD Id;
};
#pragma pack(pop)

} // namespace

class TestSystemFileErrors : public QObject {
    Q_OBJECT

private slots:
    void init();
    void heldOpenByOthers_data();
    void heldOpenByOthers();
    void folderWithAChineseName_data();
    void folderWithAChineseName();
    void programIcon();

private:
    std::unique_ptr<QTemporaryDir> FDir;
};

void TestSystemFileErrors::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
}

void TestSystemFileErrors::heldOpenByOthers_data()
{
    QTest::addColumn<bool>("writing");

    QTest::newRow("another program writing") << true;
    QTest::newRow("another program reading") << false;
}

void TestSystemFileErrors::heldOpenByOthers()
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
    TDrawing(names, result).LoadNames(path);
    QCOMPARE(names.lineList(), (QStringList{u"A"_s, u"B"_s}));
}

void TestSystemFileErrors::folderWithAChineseName_data()
{
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("GB18030") << QByteArray("\xD5\xC5\xC8\xFD\r\n\xC0\xEE\xCB\xC4\r\n");
    QTest::newRow("UTF-8") << QByteArray("\xE5\xBC\xA0\xE4\xB8\x89\n\xE6\x9D\x8E\xE5\x9B\x9B\n");
}

void TestSystemFileErrors::folderWithAChineseName()
{
    QFETCH(QByteArray, file);
    const QString folder = FDir->filePath(u"三年级二班"_s);
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(writeFile(folder + u'/' + TDrawing::NamesFileName, file));

    TMemoryLineBox names;
    TMemoryLineBox result;
    TDrawing drawing(names, result, folder + u'/' + TDrawing::NamesFileName, ChineseCodePage);
    drawing.FormCreate();
    QCOMPARE(names.lineList(), (QStringList{u"张三"_s, u"李四"_s}));
    QCOMPARE(drawing.Remaining(), 2);
}

void TestSystemFileErrors::programIcon()
{
    // namedraw.exe is built beside the tests; its icon is MAINICON, one image of 32 x 32 pixels
    // in 16 colours.
    const QString program = QCoreApplication::applicationDirPath() + u"/namedraw.exe"_s;
    const HMODULE module =
        LoadLibraryExW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(program).utf16()),
                       nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    QVERIFY2(module, qPrintable(program));
    const HRSRC found = FindResourceW(module, L"MAINICON", MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    QVERIFY(found);
    const auto *group = static_cast<const WORD *>(LockResource(LoadResource(module, found)));
    QVERIFY(group);
    QCOMPARE(group[2], WORD(1)); // the number of images
    const auto *entry = reinterpret_cast<const TIconGroupEntry *>(group + 3);
    QCOMPARE(int(entry->Width), 32);
    QCOMPARE(int(entry->Height), 32);
    QCOMPARE(int(entry->ColorCount), 16);
    FreeLibrary(module);
}

QTEST_GUILESS_MAIN(TestSystemFileErrors)
#include "tst_systemfileerrors.moc"
