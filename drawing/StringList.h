// The list of names that the drawing code passes around and keeps.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>
#include <utility>
#include <vector>

// An ordered list of names, duplicates and empty names kept. The names lie in one text, each
// followed by a line feed, which no name holds; the list keeps where each of its entries begins.
// An entry costs eight bytes beside its characters and no allocation of its own. Copies share
// the text, and so do lists filled from one another (a box's lines, a draw's order, the names
// revealed from it): a million names are held once however many lists hold them.
class TStringList {
public:
    TStringList() = default;
    TStringList(std::initializer_list<QStringView> names);
    explicit TStringList(const QStringList &names);

    // The lines of `text`: each ends at a line feed, and the last one needs none. The list keeps
    // `text` as its own, so nothing is copied.
    static TStringList fromLines(QString text);

    qsizetype size() const { return qsizetype(FStarts.size()) - FFirst; }
    bool empty() const { return size() == 0; }
    // An entry; the view holds while the list is not changed.
    QStringView operator[](qsizetype index) const;
    QStringView front() const { return (*this)[0]; }

    // Appends a copy of `name`, which holds no line feed.
    void append(QStringView name);
    // Appends entry `index` of `other`. No character is copied when the two lists share their
    // text, or when this one is empty and so can take up the other's.
    void append(const TStringList &other, qsizetype index);
    // Takes the first entry off, in constant time.
    void removeFirst() { ++FFirst; }
    void clear();

    // For a draw: two entries change places, and the entry that will be touched soon can be
    // fetched ahead of time.
    void swapEntries(qsizetype i, qsizetype j) { std::swap(start(i), start(j)); }
    void prefetchEntry(qsizetype index) const { __builtin_prefetch(&start(index)); }
    // Fetches the characters of a name ahead of reading them.
    void prefetchName(qsizetype index) const
    {
        __builtin_prefetch(FText.constData() + start(index));
    }

    // The entries in order, each followed by a line feed.
    QString joined() const;
    QStringList toStringList() const;

private:
    qsizetype &start(qsizetype index) { return FStarts[size_t(FFirst + index)]; }
    const qsizetype &start(qsizetype index) const { return FStarts[size_t(FFirst + index)]; }

    QString FText;
    // Where each entry begins in FText; the entries are those from FFirst on.
    std::vector<qsizetype> FStarts;
    qsizetype FFirst = 0;
};
