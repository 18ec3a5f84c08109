// What opening a folder in place of the names file raises on Windows: access denied.
#pragma once

#include <QString>

inline const int FolderInPlaceError = 5;
inline const QString FolderInPlaceMessage = QStringLiteral("File access denied");
