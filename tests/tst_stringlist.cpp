// The names list: lines of a text, any entry found by its index or its place, copies independent.
#include "StringList.h"

#include <QTest>

#include <array>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// Where the list disagrees with `names`, in any way it has of giving its entries: by index, by
// place, as a list and as one joined text; empty where it agrees in every way.
[[nodiscard]] QString differences(const TStringList &list, const QStringList &names)
{
    if (list.size() != names.size())
        return u"%1 entries where %2 are expected"_s.arg(list.size()).arg(names.size());
    const std::vector<qsizetype> starts = list.starts();
    if (qsizetype(starts.size()) != names.size())
        return u"%1 starts for %2 entries"_s.arg(starts.size()).arg(names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (list[i] != names.at(i))
            return u"entry %1 is \"%2\" where \"%3\" is expected"_s.arg(i).arg(list[i],
                                                                               names.at(i));
        const QString atStart = Utf8Text(list.utf8At(starts[size_t(i)]));
        if (atStart != names.at(i))
            return u"entry %1 by its start is \"%2\""_s.arg(i).arg(atStart);
    }
    if (list.toStringList() != names)
        return u"the list as a QStringList differs"_s;
    if (list.joined() != (names.isEmpty() ? QByteArray() : (names.join(u'\n') + u'\n').toUtf8()))
        return u"the joined text differs"_s;
    return {};
}

} // namespace

class TestStringList : public QObject {
    Q_OBJECT

private slots:
    void linesOfText_data();
    void linesOfText();
    void copiesAndAppendsKeepTheirEntries();
};

void TestStringList::linesOfText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("empty") << QByteArray() << QStringList{};
    QTest::newRow("last line unended") << "A\nB"_ba << QStringList{u"A"_s, u"B"_s};
    QTest::newRow("last line ended") << "A\nB\n"_ba << QStringList{u"A"_s, u"B"_s};
    QTest::newRow("empty lines") << "\n\nA\n\n"_ba
                                 << QStringList{QString(), QString(), u"A"_s, QString()};
    QTest::newRow("signature character kept") << "\xEF\xBB\xBF"
                                                 "A\n"_ba
                                              << QStringList{u"\uFEFFA"_s};
    // Entries found from the mark before them: the last before a mark, on it, and after it.
    QStringList many;
    for (int i = 0; i < 50; ++i)
        many.append(i % 7 == 0 ? QString() : u"名字"_s + QString::number(i));
    QTest::newRow("past several marks") << (many.join(u'\n') + u'\n').toUtf8() << many;
}

void TestStringList::linesOfText()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, names);

    const QString fromText = differences(TStringList::fromLines(text), names);
    QVERIFY2(fromText.isEmpty(), qPrintable(fromText));
    const QString fromNames = differences(TStringList(names), names);
    QVERIFY2(fromNames.isEmpty(), qPrintable(fromNames));
}

// Lists that copy one another, are appended to, cleared and read again from text, against plain
// string lists doing the same: a list read from text and then appended to keeps finding every
// entry, and no list sees another's changes, whatever they share.
void TestStringList::copiesAndAppendsKeepTheirEntries()
{
    constexpr int Lists = 4;
    std::array<TStringList, Lists> lists;
    std::array<QStringList, Lists> models;

    std::mt19937 random(20261215);
    const auto any = [&random](int n) { return int(random() % unsigned(n)); };
    for (int step = 0; step < 3000; ++step) {
        const auto to = size_t(any(Lists));
        const auto from = size_t(any(Lists));
        switch (any(8)) {
        case 0:
            lists[to] = lists[from];
            models[to] = models[from];
            break;
        case 1:
            lists[to] = TStringList::fromLines(lists[from].joined());
            models[to] = models[from];
            break;
        case 2:
            if (any(8) == 0) {
                lists[to].clear();
                models[to].clear();
            }
            break;
        default: {
            const QString name = any(5) == 0 ? QString() : u"张"_s + QString::number(step);
            lists[to].append(name);
            models[to].append(name);
            break;
        }
        }
        for (size_t i = 0; i < Lists; ++i) {
            const QString differs = differences(lists[i], models[i]);
            QVERIFY2(differs.isEmpty(),
                     qPrintable(u"step %1, list %2: %3"_s.arg(step).arg(i).arg(differs)));
        }
    }
}

QTEST_GUILESS_MAIN(TestStringList)
#include "tst_stringlist.moc"
