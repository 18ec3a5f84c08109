// Loading and installing the translations of a locale.
#include "Translations.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// Traditional Chinese is translated once, as written in Taiwan, for Hong Kong and Macao as well.
QLocale translatedLocale(const QLocale &locale)
{
    if (locale.language() == QLocale::Chinese &&
        locale.script() == QLocale::TraditionalChineseScript)
        return QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan);
    return locale;
}

} // namespace

TTranslations::TTranslations(const QLocale &systemLocale)
{
    const QLocale locale = translatedLocale(systemLocale);
    if (loadQt(locale))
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
