// Names kept as one text of lines, with a mark where every sixteenth begins.
#include "StringList.h"

#include <QStringDecoder>

#include <cstring>

namespace {

// Where the name after the one at `name` begins, in a text that ends at `end` with a line feed.
const char *nextName(const char *name, const char *end)
{
    // The search must succeed, so the text has to end in a line feed; past the last name the
    // result equals `end`, which stops the callers' loops.
    return static_cast<const char *>(std::memchr(name, '\n', size_t(end - name))) + 1;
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
    // Closes an unfinished last line, as nextName needs: "a" and "a\n" both give one name, while
    // "\n" gives one empty name.
    if (text.back() != '\n')
        text.append('\n');
    const char *const begin = text.constData();
    const char *const end = begin + text.size();
    for (const char *name = begin; name != end; name = nextName(name, end)) {
        // Marks the entries 0, 16, 32 and so on, so 40 names get three marks.
        if (list.FSize % MarkEvery == 0)
            list.FMarks.append(name - begin);
        ++list.FSize;
    }
    // The marks are offsets, not pointers, so they still hold once the text has moved into the
    // list.
    list.FText = std::move(text);
    return list;
}

QUtf8StringView TStringList::utf8(qsizetype index) const
{
    Q_ASSERT(index >= 0 && index < FSize);
    const char *const end = FText.constData() + FText.size();
    // Starts from the nearest mark at or before the entry: index 37 takes mark 2, where entry 32
    // begins, and passes five names.
    const char *name = FText.constData() + FMarks.at(index / MarkEvery);
    for (qsizetype passed = index % MarkEvery; passed > 0; --passed)
        name = nextName(name, end);
    return utf8At(name - FText.constData());
}

std::vector<qsizetype> TStringList::starts() const
{
    std::vector<qsizetype> starts;
    starts.reserve(size_t(FSize));
    const char *const begin = FText.constData();
    const char *const end = begin + FText.size();
    for (const char *name = begin; name != end; name = nextName(name, end))
        starts.push_back(name - begin);
    return starts;
}

QUtf8StringView TStringList::utf8At(qsizetype start) const
{
    Q_ASSERT(start >= 0 && start < FText.size());
    const char *const name = FText.constData() + start;
    // The line feed is left out of the view, so an empty name gives a view of length zero.
    return QUtf8StringView(name, nextName(name, FText.constData() + FText.size()) - 1);
}

void TStringList::append(QUtf8StringView name)
{
    Q_ASSERT(!QByteArrayView(name.data(), name.size()).contains('\n'));
    // Must run before the text and the count grow, since the present end of the text is where the
    // new name will begin.
    if (FSize % MarkEvery == 0)
        FMarks.append(FText.size());
    FText.append(name.data(), name.size());
    FText.append('\n');
    ++FSize;
}

QStringList TStringList::toStringList() const
{
    QStringList names;
    names.reserve(FSize);
    // Taking the starts in one pass spares each name the walk from its mark that utf8(index) would
    // make.
    for (qsizetype start : starts())
        names.append(Utf8Text(utf8At(start)));
    return names;
}
