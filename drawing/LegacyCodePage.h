// The system's legacy code page: the encoding of names files that carry no mark of their own.
#pragma once

#include <QByteArrayView>
#include <QList>

#include <span>
#include <string_view>

// Code page 936, simplified Chinese, read as GB18030 (which includes GBK): the code page of the
// tool's first users, and the one taken where the system names none.
inline constexpr int ChineseCodePage = 936;

// The legacy ("ANSI") code page of the system the program runs on, the one a Windows program
// reads narrow text in. Windows: GetACP(); where that is UTF-8 (65001), the default ANSI code page
// of the user's locale, then of the system's; 936 where none is a legacy code page. Elsewhere: the
// code page of the locale that governs character types (LC_ALL, then LC_CTYPE, then LANG).
int LegacyCodePage();

// The code page that Windows uses for the language and territory of a POSIX locale name,
// language[_territory][.codeset][@modifier]: 936 for C, POSIX, an empty or an unknown one.
int CodePageOfLocale(QByteArrayView locale);

// A key of CodePageOfLocale's table (a language, a language and territory, or a language and
// script modifier) and the code page it gives.
struct TLocaleCodePage {
    std::string_view Locale;
    int CodePage;
};

// CodePageOfLocale's table, in its own order, each key once: what draw-order --facts prints.
std::span<const TLocaleCodePage> LocaleCodePageTable();
