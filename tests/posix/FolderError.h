// What reading a folder in place of the names file raises on POSIX systems: the open succeeds and
// the read fails with EISDIR, a cause with no message of its own.
#pragma once

#include <QString>

#include <cerrno>

inline const int FolderInPlaceError = EISDIR;
inline const QString FolderInPlaceMessage = QStringLiteral("I/O error %1").arg(EISDIR);
