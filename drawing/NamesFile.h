// Reading the names file's bytes, with failures raised as EInOutError.
#pragma once

#include <QByteArray>
#include <QString>

// The whole content of the file, opened for reading only (never created, written or locked).
// Throws EInOutError naming the cause when the file cannot be opened or read.
QByteArray ReadNamesFile(const QString &fileName);
