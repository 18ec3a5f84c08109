// The names list: lines of a text, any entry found by its index or its place, copies independent.
#include "StringList.h"

#include <QTest>

#include <array>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// Every way the list has of giving its entries agrees with `names`: by index, by place, as a list
// and as one joined text.
bool holds(const TStringList &list, const QStringList &names)
{
    if (list.size() != names.size() || list.toStringList() != names)
        return false;
    const std::vector<qsizetype> starts = list.starts();
    if (qsizetype(starts.size()) != names.size())
        return false;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (list[i] != names.at(i) || Utf8Text(list.utf8At(starts[size_t(i)])) != names.at(i))
            return false;
    }
    return list.joined() == (names.isEmpty() ? QByteArray() : (names.join(u'\n') + u'\n').toUtf8());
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

    QVERIFY(holds(TStringList::fromLines(text), names));
    QVERIFY(holds(TStringList(names), names));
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
        for (size_t i = 0; i < Lists; ++i)
            QVERIFY2(holds(lists[i], models[i]),
                     qPrintable(u"step %1, list %2"_s.arg(step).arg(i)));
    }
}

QTEST_GUILESS_MAIN(TestStringList)
#include "tst_stringlist.moc"
