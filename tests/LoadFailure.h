// Checking how loading an unreadable names file fails, for each platform's own causes.
#pragma once

#include "Drawing.h"
#include "InOutError.h"
#include "MemoryLineBox.h"

#include "WriteFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Whether loading `path` raises EInOutError with `errorCode` and `message` and appends no name;
// each difference is reported as the test's failure.
[[nodiscard]] inline bool loadFails(const QString &path, int errorCode, const QString &message)
{
    [&] {
        TMemoryLineBox names;
        TMemoryLineBox result;
        TDrawing drawing(names, result);
        try {
            drawing.LoadNames(path);
            QFAIL("no error raised");
        } catch (const EInOutError &error) {
            QCOMPARE(error.ErrorCode, errorCode);
            QCOMPARE(error.Message(), message);
        }
        QCOMPARE(names.count(), 0);
    }();
    return !QTest::currentTestFailed();
}

// A path in `dir` to load that fails by `cause`, made for real, for the causes every platform has:
// "nothing" (no such file), "no folder" (a missing folder on the way), "file on the way" (a file
// where a folder should be) and "folder" (a folder in the file's place). Empty for any other, and
// where it cannot be made.
inline QString unreadablePath(const QTemporaryDir &dir, const QString &cause)
{
    using namespace Qt::StringLiterals;
    const QString names = dir.filePath(TDrawing::NamesFileName);
    if (cause == u"nothing"_s)
        return names;
    if (cause == u"no folder"_s)
        return dir.filePath(u"gone/"_s + TDrawing::NamesFileName);
    if (cause == u"file on the way"_s && writeFile(dir.filePath(u"plain"_s), "A\n"))
        return dir.filePath(u"plain/"_s + TDrawing::NamesFileName);
    if (cause == u"folder"_s && QDir(dir.path()).mkdir(TDrawing::NamesFileName))
        return names;
    return {};
}
