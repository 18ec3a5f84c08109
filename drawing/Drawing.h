// The draw state of the main window and its handlers, written against two line boxes so that
// they run the same with or without a window.
#pragma once

#include "LegacyCodePage.h"
#include "LineBox.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class QObject;

class TDrawing {
public:
    // What a reveal did: the name it appended, in UTF-8 (the view holds until the next draw),
    // and whether it was the last of the order.
    struct TRevealed {
        QUtf8StringView Name;
        bool Last;
    };

    // The names file of the program, looked up in the working folder at start.
    static inline const QString NamesFileName = QStringLiteral("名单.txt");

    // `names` is the box drawn from; `result` receives the revealed names. Both must outlive
    // the drawing. FormCreate loads `namesFile`; names files without a mark of their encoding
    // are read in `codePage`.
    TDrawing(TLineBox &names, TLineOutput &result, QString namesFile = NamesFileName,
             int codePage = LegacyCodePage())
        : MNames(names), MResult(result), FNamesFile(std::move(namesFile)), FCodePage(codePage)
    {
    }

    // The handlers take the object that raised the event and ignore it.
    // Window created: loads the names file into the names box and draws the first order. A
    // failed read throws EInOutError before any draw, leaving the lines appended so far.
    void FormCreate(QObject *Sender = nullptr);
    // Window destroyed: lets go of the drawn names and their order.
    void FormDestroy(QObject *Sender = nullptr);

    // Moves the next name of the order to the end of the result box, and says which; does
    // nothing, and says nothing, when every name has been revealed.
    std::optional<TRevealed> Reveal();
    // Empties the result box and draws a new random order of the names box's lines as they are
    // now, every pick from the system's cryptographic random source. Returns how many
    // names it drew.
    qsizetype Shuffle();
    // Appends every name of the file to the names box, in file order. Throws EInOutError.
    // Text without a mark of its encoding is read in the drawing's code page.
    void LoadNames(const QString &FileName);

    // How many drawn names are not yet revealed.
    qsizetype Remaining() const { return qsizetype(FOrder.size()) - FNext; }
    // A copy, for a look at the state: the drawn names not yet revealed, next first.
    QStringList Order() const;

private:
    TLineBox &MNames;
    TLineOutput &MResult;
    const QString FNamesFile;
    const int FCodePage;
    // The names box's lines as they were when the last draw began; the box may change since.
    TStringList FNames;
    // Names of FNames, each as its place in the list's text (one of FNames.starts()). While a
    // draw runs, those not yet picked; empty between draws.
    std::vector<qsizetype> FPool;
    // Names of FNames as places, in drawn order; those from FNext on are not yet revealed.
    std::vector<qsizetype> FOrder;
    qsizetype FNext = 0;
};
