// Qt's own translations on Windows: built into the program with Qt, and looked for nowhere else.
// Qt's installation is the build machine's, and a path of it would name a folder on the user's
// machine that anyone may create; a locale whose language Qt has no translation for stays English.
#include "Translations.h"

using namespace Qt::StringLiterals;

bool TTranslations::loadQt(const QLocale &locale)
{
    return FQt.load(locale, u"qtbase"_s, u"_"_s, u":/i18n"_s);
}
