// The legacy code page on Windows: the system's "ANSI" code page, the one Windows itself reads
// narrow text in.
#include "LegacyCodePage.h"

#include <windows.h>

namespace {

// Neither no code page (0) nor UTF-8, which a system can be set to use as its "ANSI" code page.
bool isLegacy(UINT codePage)
{
    return codePage != 0 && codePage != CP_UTF8;
}

UINT localeCodePage(LPCWSTR locale)
{
    DWORD codePage = 0;
    const int got =
        GetLocaleInfoEx(locale, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                        reinterpret_cast<LPWSTR>(&codePage), sizeof codePage / sizeof(WCHAR));
    return got ? codePage : 0;
}

} // namespace

int LegacyCodePage()
{
    // Where the system runs on UTF-8 ("Use Unicode UTF-8 for worldwide language support"), files
    // saved by older programs are still in the code page of the user's language.
    for (const UINT codePage : {GetACP(), localeCodePage(LOCALE_NAME_USER_DEFAULT),
                                localeCodePage(LOCALE_NAME_SYSTEM_DEFAULT)}) {
        if (isLegacy(codePage))
            return int(codePage);
    }
    return ChineseCodePage;
}
