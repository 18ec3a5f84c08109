// How a POSIX system reports each cause of a failed read: errno mapped onto the causes that have
// a message of their own, any other with its own number.
#pragma once

#include "LoadFailure.h"

#include <cerrno>

inline QList<TExpectedFailure> expectedFailures()
{
    using namespace Qt::StringLiterals;
    return {
        {"missing", TCause::Missing, 2, u"File not found"_s},
        {"missing folder on the way", TCause::MissingFolder, 2, u"File not found"_s},
        {"path through a file", TCause::FileOnTheWay, 3, u"Invalid filename"_s},
        {"name too long", TCause::LongName, 3, u"Invalid filename"_s},
        {"loop of links", TCause::LinkLoop, 3, u"Invalid filename"_s},
        // The open succeeds; the read fails with EISDIR, a cause with no message of its own.
        {"folder in its place", TCause::FolderInItsPlace, EISDIR, u"I/O error %1"_s.arg(EISDIR)},
    };
}
