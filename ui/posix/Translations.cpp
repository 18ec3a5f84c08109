// Qt's own translations on Linux: built in where Qt is (a static Qt), else where the
// installation of Qt that the program runs on keeps them.
#include "Translations.h"

#include <QLibraryInfo>

using namespace Qt::StringLiterals;

bool TTranslations::loadQt(const QLocale &locale)
{
    return FQt.load(locale, u"qtbase"_s, u"_"_s, u":/i18n"_s) ||
           FQt.load(locale, u"qtbase"_s, u"_"_s,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
