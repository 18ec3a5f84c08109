// The list of names that the drawing code passes around: one UTF-8 text of lines.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUtf8StringView>

#include <initializer_list>
#include <vector>

// UTF-8 as text, a U+FEFF at the start kept as the character it is (QString::fromUtf8 would take
// it for a signature and drop it).
QString Utf8Text(QByteArrayView utf8);

// An ordered list of names, duplicates and empty names kept.
//
// The names lie in one UTF-8 text, each followed by a line feed, which no name holds. Beside the
// text the list keeps how many names there are and where every sixteenth one begins, so that any
// name is found by passing at most fifteen line feeds. A name costs no allocation of its own and
// about half a byte beside its characters. A copy is a snapshot that shares all this with the list
// it came from, through Qt's implicit sharing; whichever of the two is appended to next takes its
// own copy first, so neither ever sees the other's changes.
class TStringList {
public:
    TStringList() = default;
    TStringList(std::initializer_list<QStringView> names);
    explicit TStringList(const QStringList &names);

    // The lines of the UTF-8 `text`: each ends at a line feed, and the last one needs none. The
    // list keeps `text` as its own.
    static TStringList fromLines(QByteArray text);

    qsizetype size() const { return FSize; }
    bool empty() const { return FSize == 0; }
    // An entry in UTF-8; the view holds while the list is neither changed nor destroyed.
    QUtf8StringView utf8(qsizetype index) const;
    QString operator[](qsizetype index) const { return Utf8Text(utf8(index)); }

    // Where each entry begins in the text, in order, found in one pass. A start stands for its
    // entry as well as the index does, and leads to it without passing any other name.
    std::vector<qsizetype> starts() const;
    // The entry that begins at `start`, one of starts(), in UTF-8.
    QUtf8StringView utf8At(qsizetype start) const;

    // Appends a copy of `name`, which holds no line feed.
    void append(QUtf8StringView name);
    void append(QStringView name) { append(QUtf8StringView(name.toUtf8())); }
    void clear() { *this = TStringList(); }

    // The entries in order, each followed by a line feed, in UTF-8: the list's own text.
    const QByteArray &joined() const { return FText; }
    QStringList toStringList() const;

private:
    static constexpr qsizetype MarkEvery = 16;

    QByteArray FText;
    // Where entries 0, MarkEvery, 2 * MarkEvery, ... begin in FText.
    QList<qsizetype> FMarks;
    qsizetype FSize = 0;
};
