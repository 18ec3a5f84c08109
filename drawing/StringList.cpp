// Names kept as one text and the places where they begin.
#include "StringList.h"

TStringList::TStringList(std::initializer_list<QStringView> names)
{
    for (QStringView name : names)
        append(name);
}

TStringList::TStringList(const QStringList &names)
{
    for (const QString &name : names)
        append(name);
}

TStringList TStringList::fromLines(QString text)
{
    TStringList list;
    if (text.isEmpty())
        return list;
    if (text.back() != u'\n')
        text.append(u'\n');
    // Counted first, so that the starts take exactly the memory they need; then one plain pass,
    // which for names a few characters long beats a search call per line.
    list.FStarts.reserve(size_t(QStringView(text).count(u'\n')));
    const QChar *const chars = text.constData();
    list.FStarts.push_back(0);
    for (qsizetype i = 0, last = text.size() - 1; i < last; ++i) {
        if (chars[i] == u'\n')
            list.FStarts.push_back(i + 1);
    }
    list.FText = std::move(text);
    return list;
}

QStringView TStringList::operator[](qsizetype index) const
{
    // Every name is followed by a line feed, so the search needs no bound.
    const QChar *const name = FText.constData() + start(index);
    const QChar *end = name;
    while (*end != u'\n')
        ++end;
    return QStringView(name, end);
}

void TStringList::append(QStringView name)
{
    Q_ASSERT(!name.contains(u'\n'));
    if (empty())
        clear();
    FStarts.push_back(FText.size());
    FText.append(name);
    FText.append(u'\n');
}

void TStringList::append(const TStringList &other, qsizetype index)
{
    if (empty()) {
        FText = other.FText;
        FStarts.clear();
        FFirst = 0;
        // A list filled from another most often takes much of it: room for all of it at once
        // spares growing step by step, each step a copy.
        FStarts.reserve(size_t(other.size()));
    } else if (!FText.isSharedWith(other.FText)) {
        append(other[index]);
        return;
    }
    FStarts.push_back(other.start(index));
}

void TStringList::clear()
{
    FText = QString();
    FStarts.clear();
    FFirst = 0;
}

QString TStringList::joined() const
{
    QString text;
    for (qsizetype i = 0; i < size(); ++i) {
        text.append((*this)[i]);
        text.append(u'\n');
    }
    return text;
}

QStringList TStringList::toStringList() const
{
    QStringList names;
    names.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        names.append((*this)[i].toString());
    return names;
}
