// Which legacy code page Windows uses for each language: one table for every platform.
#include "LegacyCodePage.h"

#include <array>
#include <string>
#include <string_view>

namespace {

// The default ANSI code page that Windows gives a locale (GetLocaleInfoEx with
// LOCALE_IDEFAULTANSICODEPAGE), from Microsoft's National Language Support (NLS) API reference,
// keyed by the POSIX name of the language, a language and territory, or a language and script
// modifier; the most specific key that matches wins. Languages that Windows keeps in Unicode only
// (code page 0) are left out, and so fall to 936. The Windows tests compare every key with what
// GetLocaleInfoEx answers where they run, which so far has been Wine's.
constexpr std::array LocaleCodePages{
    // Chinese: simplified (GBK) but for the Traditional territories (Big5).
    TLocaleCodePage{"zh", 936},
    TLocaleCodePage{"zh_TW", 950},
    TLocaleCodePage{"zh_HK", 950},
    TLocaleCodePage{"zh_MO", 950},
    TLocaleCodePage{"ja", 932},
    TLocaleCodePage{"ko", 949},
    // Western European and other Latin-script languages.
    TLocaleCodePage{"af", 1252},
    TLocaleCodePage{"br", 1252},
    TLocaleCodePage{"ca", 1252},
    TLocaleCodePage{"cy", 1252},
    TLocaleCodePage{"da", 1252},
    TLocaleCodePage{"de", 1252},
    TLocaleCodePage{"en", 1252},
    TLocaleCodePage{"es", 1252},
    TLocaleCodePage{"eu", 1252},
    TLocaleCodePage{"fi", 1252},
    TLocaleCodePage{"fo", 1252},
    TLocaleCodePage{"fr", 1252},
    TLocaleCodePage{"fy", 1252},
    TLocaleCodePage{"ga", 1252},
    TLocaleCodePage{"gd", 1252},
    TLocaleCodePage{"gl", 1252},
    TLocaleCodePage{"id", 1252},
    TLocaleCodePage{"is", 1252},
    TLocaleCodePage{"it", 1252},
    TLocaleCodePage{"lb", 1252},
    TLocaleCodePage{"ms", 1252},
    TLocaleCodePage{"nb", 1252},
    TLocaleCodePage{"nl", 1252},
    TLocaleCodePage{"nn", 1252},
    TLocaleCodePage{"no", 1252},
    TLocaleCodePage{"oc", 1252},
    TLocaleCodePage{"pt", 1252},
    TLocaleCodePage{"rm", 1252},
    TLocaleCodePage{"sv", 1252},
    TLocaleCodePage{"sw", 1252},
    // Central European.
    TLocaleCodePage{"bs", 1250},
    TLocaleCodePage{"cs", 1250},
    TLocaleCodePage{"hr", 1250},
    TLocaleCodePage{"hu", 1250},
    TLocaleCodePage{"pl", 1250},
    TLocaleCodePage{"ro", 1250},
    TLocaleCodePage{"sk", 1250},
    TLocaleCodePage{"sl", 1250},
    TLocaleCodePage{"sq", 1250},
    TLocaleCodePage{"sr@latin", 1250},
    // Cyrillic.
    TLocaleCodePage{"be", 1251},
    TLocaleCodePage{"bg", 1251},
    TLocaleCodePage{"ky", 1251},
    TLocaleCodePage{"mk", 1251},
    TLocaleCodePage{"mn", 1251},
    TLocaleCodePage{"ru", 1251},
    TLocaleCodePage{"sr", 1251},
    TLocaleCodePage{"tt", 1251},
    TLocaleCodePage{"uk", 1251},
    TLocaleCodePage{"uz@cyrillic", 1251},
    TLocaleCodePage{"el", 1253},
    // Turkish and the Turkic languages written in its Latin letters.
    TLocaleCodePage{"az", 1254},
    TLocaleCodePage{"tr", 1254},
    TLocaleCodePage{"uz", 1254},
    TLocaleCodePage{"he", 1255},
    // Arabic script.
    TLocaleCodePage{"ar", 1256},
    TLocaleCodePage{"fa", 1256},
    TLocaleCodePage{"ur", 1256},
    // Baltic.
    TLocaleCodePage{"et", 1257},
    TLocaleCodePage{"lt", 1257},
    TLocaleCodePage{"lv", 1257},
    TLocaleCodePage{"vi", 1258},
    TLocaleCodePage{"th", 874},
};

int lookUp(std::string_view key)
{
    for (const TLocaleCodePage &entry : LocaleCodePages) {
        if (entry.Locale == key)
            return entry.CodePage;
    }
    return 0;
}

} // namespace

int CodePageOfLocale(QByteArrayView locale)
{
    const std::string_view name(locale.data(), size_t(locale.size()));
    const size_t at = name.find('@');
    const std::string_view withoutModifier = name.substr(0, at);
    const std::string_view languageAndTerritory =
        withoutModifier.substr(0, withoutModifier.find('.'));
    const std::string_view language =
        languageAndTerritory.substr(0, languageAndTerritory.find('_'));

    // A script modifier decides over the territory: sr_RS@latin is Latin, sr_RS Cyrillic.
    if (at != name.npos) {
        if (const int codePage = lookUp(std::string(language) += name.substr(at)))
            return codePage;
    }
    for (const std::string_view key : {languageAndTerritory, language}) {
        if (const int codePage = lookUp(key))
            return codePage;
    }
    return ChineseCodePage;
}

std::span<const TLocaleCodePage> LocaleCodePageTable()
{
    return LocaleCodePages;
}
