// Loading and installing the translations of a locale.
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

using namespace Qt::StringLiterals;

TTranslations::TTranslations(const QLocale &locale)
{
    if (FQt.load(locale, u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&FQt);
    // English, where no other language is had, still needs its plural forms.
    if (FOwn.load(locale, u"namedraw"_s, u"_"_s, u":/i18n"_s) ||
        FOwn.load(u"namedraw_en"_s, u":/i18n"_s))
        QCoreApplication::installTranslator(&FOwn);
}

TTranslations::~TTranslations()
{
    QCoreApplication::removeTranslator(&FOwn);
    QCoreApplication::removeTranslator(&FQt);
}
