// Names kept as one text and the places where they begin.
#include "StringList.h"

#include <QStringDecoder>

#include <cstring>

namespace {

// The line feed that ends the name at `name`, in a text that ends at `end` with a line feed.
const char *lineEnd(const char *name, const char *end)
{
    return static_cast<const char *>(std::memchr(name, '\n', size_t(end - name)));
}

} // namespace

QString Utf8Text(QByteArrayView utf8)
{
    return QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                      QStringConverter::Flag::ConvertInitialBom)
        .decode(utf8);
}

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

TStringList TStringList::fromLines(QByteArray text)
{
    TStringList list;
    if (text.isEmpty())
        return list;
    if (text.back() != '\n')
        text.append('\n');
    list.FEnd = text.count('\n');
    list.FText = std::move(text);
    return list;
}

void TStringList::findStarts() const
{
    FStarts.reserve(FEnd);
    const char *const begin = FText.constData();
    const char *const end = begin + FText.size();
    for (const char *name = begin; name != end; name = lineEnd(name, end) + 1)
        FStarts.append(name - begin);
}

QUtf8StringView TStringList::utf8(qsizetype index) const
{
    const char *const name = FText.constData() + start(index);
    return QUtf8StringView(name, lineEnd(name, FText.constData() + FText.size()));
}

void TStringList::append(QStringView name)
{
    Q_ASSERT(!name.contains(u'\n'));
    if (empty())
        clear();
    appendStart(FText.size());
    FText.append(name.toUtf8());
    FText.append('\n');
}

void TStringList::append(const TStringList &other, qsizetype index)
{
    const qsizetype place = other.FFirst + index;
    other.makeStarts();
    makeStarts();
    if (empty()) {
        *this = other;
        FFirst = place;
        FEnd = place + 1;
        FWhole = false;
        return;
    }
    // The entry that follows this list's last one in a shared array: the list grows over it.
    if (FStarts.isSharedWith(other.FStarts) && FEnd == place) {
        ++FEnd;
        FWhole = false;
        return;
    }
    if (!FText.isSharedWith(other.FText)) {
        append(other[index]);
        return;
    }
    appendStart(other.start(index));
    FWhole = false;
}

void TStringList::appendStart(qsizetype start)
{
    makeStarts();
    // A list that ends before its array does drops the rest, which it cannot reach again.
    FStarts.resize(FEnd);
    FStarts.append(start);
    ++FEnd;
}

QByteArray TStringList::joined() const
{
    if (FWhole)
        return FText;
    QByteArray text;
    for (qsizetype i = 0; i < size(); ++i) {
        const QUtf8StringView name = utf8(i);
        text.append(name.data(), name.size());
        text.append('\n');
    }
    return text;
}

QStringList TStringList::toStringList() const
{
    QStringList names;
    names.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        names.append((*this)[i]);
    return names;
}
