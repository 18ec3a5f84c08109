// namedraw-facts on Windows: the strings of the program file's version information.
#include "ProgramFileFacts.h"

#include "Facts.h"

#include <QCoreApplication>
#include <QDir>

#include <string>

#include <windows.h>

using namespace Qt::StringLiterals;

// The strings of namedraw.exe's version information, in the language of its first translation,
// the one Explorer's Properties show; none where the file or its version information is missing.
// Qt Core, linked in statically, brings version.dll's functions with it.
void PrintProgramFileFacts()
{
    const std::wstring program =
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + u"/namedraw.exe"_s)
            .toStdWString();
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &handle);
    QByteArray info(qsizetype(size), '\0');
    if (size == 0 || !GetFileVersionInfoW(program.c_str(), 0, size, info.data()))
        return;
    void *value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", &value, &length) ||
        length < 2 * sizeof(WORD))
        return;
    const auto *translation = static_cast<const WORD *>(value);
    const QString table = u"\\StringFileInfo\\%1%2\\"_s.arg(translation[0], 4, 16, QChar(u'0'))
                              .arg(translation[1], 4, 16, QChar(u'0'));
    // Every string that Windows names (VerQueryValue's documentation), in its order.
    for (const QString &field :
         {u"Comments"_s, u"CompanyName"_s, u"FileDescription"_s, u"FileVersion"_s,
          u"InternalName"_s, u"LegalCopyright"_s, u"LegalTrademarks"_s, u"OriginalFilename"_s,
          u"PrivateBuild"_s, u"ProductName"_s, u"ProductVersion"_s, u"SpecialBuild"_s}) {
        const std::wstring key = (table + field).toStdWString();
        if (!VerQueryValueW(info.data(), key.c_str(), &value, &length))
            continue;
        // The length in characters, the closing null counted where there is one.
        const auto *text = static_cast<const wchar_t *>(value);
        qsizetype characters = qsizetype(length);
        while (characters > 0 && text[characters - 1] == L'\0')
            --characters;
        PrintFact({u"program-file"_s, field, QString::fromWCharArray(text, characters)});
    }
}
