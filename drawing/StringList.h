// The list of names that the drawing code passes around and keeps.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUtf8StringView>

#include <initializer_list>
#include <utility>

// UTF-8 as text, a U+FEFF at the start kept as the character it is (QString::fromUtf8 would take
// it for a signature and drop it).
QString Utf8Text(QByteArrayView utf8);

// An ordered list of names, duplicates and empty names kept.
//
// The names lie in one UTF-8 text, each followed by a line feed, which no name holds; the list is
// a stretch of an array of the places where names begin in that text. A name costs eight bytes
// beside its characters, and no allocation of its own. Copies share the text and the array, and
// so do lists filled one from another: the names box's lines, the draw's order taken from them,
// and the names revealed from the order hold a million names' text once, and the revealed names
// are the front of the order's own array. A list that is all the lines of its text, as read from
// a file or a box, makes the array only when an entry is first asked for: passed on or joined, it
// needs none, and a draw makes the one it shuffles.
class TStringList {
public:
    TStringList() = default;
    TStringList(std::initializer_list<QStringView> names);
    explicit TStringList(const QStringList &names);

    // The lines of the UTF-8 `text`: each ends at a line feed, and the last one needs none. The
    // list keeps `text` as its own: nothing is copied.
    static TStringList fromLines(QByteArray text);

    qsizetype size() const { return FEnd - FFirst; }
    bool empty() const { return FEnd == FFirst; }
    // An entry in UTF-8; the view holds while the list is not changed.
    QUtf8StringView utf8(qsizetype index) const;
    QString operator[](qsizetype index) const { return Utf8Text(utf8(index)); }
    QString front() const { return (*this)[0]; }

    // Appends a copy of `name`, which holds no line feed.
    void append(QStringView name);
    // Appends entry `index` of `other`. Nothing is copied when the two share their text, or when
    // this one is empty and so can take up the other's.
    void append(const TStringList &other, qsizetype index);
    // Takes the first entry off, in constant time.
    void removeFirst()
    {
        ++FFirst;
        FWhole = false;
    }
    void clear() { *this = TStringList(); }

    // For a draw: two entries change places, and an entry about to be touched can be fetched
    // ahead of time.
    void swapEntries(qsizetype i, qsizetype j)
    {
        makeStarts();
        std::swap(FStarts[FFirst + i], FStarts[FFirst + j]);
        FWhole = false;
    }
    void prefetchEntry(qsizetype index) const
    {
        makeStarts();
        __builtin_prefetch(FStarts.constData() + FFirst + index);
    }
    // Fetches the characters of a name ahead of reading them.
    void prefetchName(qsizetype index) const
    {
        __builtin_prefetch(FText.constData() + start(index));
    }

    // The entries in order, each followed by a line feed, in UTF-8.
    QByteArray joined() const;
    QStringList toStringList() const;

private:
    // Makes the array of a list that is all its text's lines, if it has none yet.
    void makeStarts() const
    {
        if (FStarts.size() < FEnd)
            findStarts();
    }
    void findStarts() const;
    // Adds an entry that begins at `start` of FText.
    void appendStart(qsizetype start);
    qsizetype start(qsizetype index) const
    {
        makeStarts();
        return FStarts.at(FFirst + index);
    }

    QByteArray FText;
    // Where names begin in FText; the list's entries are those from FFirst to before FEnd. Made
    // on first need where FWhole holds, which is why it may change in a const list.
    mutable QList<qsizetype> FStarts;
    qsizetype FFirst = 0;
    qsizetype FEnd = 0;
    // The entries are all the lines of FText, in order: the text is then already their join.
    bool FWhole = true;
};
