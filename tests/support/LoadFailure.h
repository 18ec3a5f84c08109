// Checking how loading an unreadable names file fails, for each platform's own causes.
#pragma once

#include "Drawing.h"
#include "InOutError.h"
#include "MemoryLineBox.h"
#include "WriteFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The ways of making a names file unreadable that the tests make real.
enum class TCause {
    Missing,          // no such file
    MissingFolder,    // a missing folder on the way
    FileOnTheWay,     // a file where a folder should be
    FolderInItsPlace, // a folder in the file's place
    LongName,         // a name longer than the system allows
    LinkLoop,         // symbolic links that lead to each other
};
Q_DECLARE_METATYPE(TCause)

// How the platform reports a cause: the error number and message of the raised EInOutError.
struct TExpectedFailure {
    const char *Row;
    TCause Cause;
    int ErrorCode;
    QString Message;
};

// How loading `path` differs from raising EInOutError with `errorCode` and `message` and
// appending no name; empty where it does just that.
[[nodiscard]] inline QString loadFailureDifference(const QString &path, int errorCode,
                                                   const QString &message)
{
    using namespace Qt::StringLiterals;
    TMemoryLineBox names;
    TMemoryLineBox result;
    TDrawing drawing(names, result);
    try {
        drawing.LoadNames(path);
        return u"no error raised"_s;
    } catch (const EInOutError &error) {
        if (error.ErrorCode != errorCode || error.Message() != message)
            return u"raised %1 \"%2\" where %3 \"%4\" is expected"_s.arg(error.ErrorCode)
                .arg(error.Message())
                .arg(errorCode)
                .arg(message);
    }
    if (names.count() != 0)
        return u"%1 names appended"_s.arg(names.count());
    return {};
}

// A path in `dir` to load that fails by `cause`, made for real; empty where it cannot be made.
inline QString unreadablePath(const QTemporaryDir &dir, TCause cause)
{
    using namespace Qt::StringLiterals;
    const QString names = dir.filePath(TDrawing::NamesFileName);
    switch (cause) {
    case TCause::Missing:
        return names;
    case TCause::MissingFolder:
        return dir.filePath(u"gone/"_s + TDrawing::NamesFileName);
    case TCause::FileOnTheWay:
        return writeFile(dir.filePath(u"plain"_s), "A\n")
                   ? dir.filePath(u"plain/"_s + TDrawing::NamesFileName)
                   : QString();
    case TCause::FolderInItsPlace:
        return QDir(dir.path()).mkdir(TDrawing::NamesFileName) ? names : QString();
    case TCause::LongName:
        return dir.filePath(QString(300, u'n'));
    case TCause::LinkLoop:
        return QFile::link(dir.filePath(u"b"_s), dir.filePath(u"a"_s)) &&
                       QFile::link(dir.filePath(u"a"_s), dir.filePath(u"b"_s))
                   ? dir.filePath(u"a"_s)
                   : QString();
    }
    return {};
}
