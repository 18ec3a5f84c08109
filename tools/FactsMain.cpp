// namedraw-facts: prints what the window holds, for the checks and the documents to ask the code
// rather than read its source; draw-order --facts prints what the drawing core holds.
// A fact a line, its fields separated by tabs:
//   design CONTROL X Y WIDTH HEIGHT   the design at 96 dots per inch: Form1's place and client
//                                     area, then each control's rectangle in it, in tab order
//   zoom smallest|design|largest Z    a text box's zoom, as a share of the design's text size
//   spoken LANGUAGE WHAT TEXT         what a screen reader is handed, in each language the program
//                                     has words of: "empty" for an empty line revealed, "last" for
//                                     NAME revealed last, "draw-N" for a new draw of N names
//   program-file FIELD TEXT           on Windows: each string of the version information that
//                                     the build gave namedraw.exe, beside this program, under the
//                                     name Windows gives it (FileDescription, ProductName, ...)
#include "Design.h"
#include "Facts.h"
#include "Memo.h"
#include "ProgramFileFacts.h"
#include "SpokenNotices.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

#include <cstdio>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

void printRect(const QString &control, const QRect &rect)
{
    PrintFact({u"design"_s, control, QString::number(rect.x()), QString::number(rect.y()),
               QString::number(rect.width()), QString::number(rect.height())});
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 1) {
        std::fputs("usage: namedraw-facts\n", stderr);
        return 2;
    }
    // The translations are installed into the application.
    QCoreApplication application(argc, argv);

    printRect(u"Form1"_s, QRect(DesignPosition, DesignClientSize));
    printRect(u"MNames"_s, MNamesRect);
    printRect(u"Button1"_s, Button1Rect);
    printRect(u"MResult"_s, MResultRect);
    printRect(u"Button2"_s, Button2Rect);

    PrintFact({u"zoom"_s, u"smallest"_s, QString::number(TMemo::Zooms[0])});
    PrintFact({u"zoom"_s, u"design"_s, QString::number(TMemo::Zooms[TMemo::DesignZoom])});
    PrintFact({u"zoom"_s, u"largest"_s, QString::number(*std::rbegin(TMemo::Zooms))});

    // Each language of the built-in translations, English among them, as the program installs
    // it for a locale of that language. Two, and five, take the plural forms that one does not;
    // three names are the draw that the checks make.
    const QStringList files =
        QDir(u":/i18n"_s).entryList({u"namedraw_*.qm"_s}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString language = file.chopped(3).sliced(9); // namedraw_LANGUAGE.qm
        const TTranslations translations{QLocale(language)};
        PrintFact(
            {u"spoken"_s, language, u"empty"_s, TSpokenNotices::revealedText(QString(), false)});
        PrintFact(
            {u"spoken"_s, language, u"last"_s, TSpokenNotices::revealedText(u"NAME"_s, true)});
        for (const int count : {1, 2, 3, 5})
            PrintFact({u"spoken"_s, language, u"draw-%1"_s.arg(count),
                       TSpokenNotices::newDrawText(count)});
    }
    PrintProgramFileFacts();
    return FactsWritten();
}
