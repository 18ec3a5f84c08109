// Checking how loading an unreadable names file fails, for each platform's own causes.
#pragma once

#include "Drawing.h"
#include "InOutError.h"
#include "MemoryLineBox.h"

#include <QTest>

// Loading `path` raises EInOutError with `errorCode` and `message` and appends no name.
inline void checkLoadFails(const QString &path, int errorCode, const QString &message)
{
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
