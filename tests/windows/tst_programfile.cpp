// The Windows program file as Explorer sees it: its icon.
#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <windows.h>

using namespace Qt::StringLiterals;

namespace {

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

class TestProgramFile : public QObject {
    Q_OBJECT

private slots:
    void icon();
};

void TestProgramFile::icon()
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

QTEST_GUILESS_MAIN(TestProgramFile)
#include "tst_programfile.moc"
