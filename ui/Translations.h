// The program's words in the language of a locale.
#pragma once

#include <QLocale>
#include <QTranslator>

// Qt's own translations (the text boxes' context menu, the error box's button), built into the
// program or, on Linux, found where Qt's installation keeps them, and namedraw's, built in, for
// `locale`: installed while this object lives. A language without a translation stays English.
// The window's captions and the error messages are the same in every language, so they are never
// translated.
class TTranslations {
public:
    explicit TTranslations(const QLocale &locale);
    ~TTranslations();
    TTranslations(const TTranslations &) = delete;
    TTranslations &operator=(const TTranslations &) = delete;

private:
    // Loads Qt's own translations for `locale` into FQt, from where the platform keeps them
    // (posix/Translations.cpp, windows/Translations.cpp).
    bool loadQt(const QLocale &locale);

    QTranslator FQt;
    QTranslator FOwn;
};
