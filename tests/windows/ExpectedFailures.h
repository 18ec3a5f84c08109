// How Windows reports each cause of a failed read: the system's own error numbers.
#pragma once

#include "LoadFailure.h"

inline QList<TExpectedFailure> expectedFailures()
{
    using namespace Qt::StringLiterals;
    return {
        {"missing", TCause::Missing, 2, u"File not found"_s},
        // ERROR_PATH_NOT_FOUND.
        {"missing folder on the way", TCause::MissingFolder, 3, u"Invalid filename"_s},
        {"path through a file", TCause::FileOnTheWay, 3, u"Invalid filename"_s},
        // A folder cannot be opened as a file: access is denied.
        {"folder in its place", TCause::FolderInItsPlace, 5, u"File access denied"_s},
    };
}
