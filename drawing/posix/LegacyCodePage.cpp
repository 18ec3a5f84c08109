// The legacy code page on POSIX systems: the one Windows would use for the locale of character
// types, read from the environment whether or not that locale is installed here.
#include "LegacyCodePage.h"

#include <QByteArray>

int LegacyCodePage()
{
    // The order in which the C library looks for the locale of character types; an empty
    // variable counts as unset.
    for (const char *variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const QByteArray locale = qgetenv(variable);
        if (!locale.isEmpty())
            return CodePageOfLocale(locale);
    }
    return CodePageOfLocale({});
}
