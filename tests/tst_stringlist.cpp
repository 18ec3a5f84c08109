// The names list: its entries stay what was put in, however lists share their text and arrays.
#include "StringList.h"

#include <QTest>

#include <array>
#include <random>

using namespace Qt::StringLiterals;

class TestStringList : public QObject {
    Q_OBJECT

private slots:
    void linesOfText_data();
    void linesOfText();
    void sharingListsKeepTheirEntries();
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
}

void TestStringList::linesOfText()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, names);

    const TStringList list = TStringList::fromLines(text);
    QCOMPARE(list.size(), names.size());
    QCOMPARE(list.toStringList(), names);
    // A list of all its text's lines joins to that text, each line ended.
    QCOMPARE(list.joined(), names.isEmpty() ? QByteArray() : names.join(u'\n').toUtf8() + '\n');
}

// Lists that copy, fill from and shuffle one another, against plain string lists doing the same:
// whatever text and arrays they come to share, no list may see another's changes.
void TestStringList::sharingListsKeepTheirEntries()
{
    constexpr int Lists = 4;
    std::array<TStringList, Lists> lists;
    std::array<QStringList, Lists> models;
    lists[0] = TStringList::fromLines("Ann\nBo\n\n张三\nCy\nBo"_ba);
    models[0] = QStringList{u"Ann"_s, u"Bo"_s, QString(), u"张三"_s, u"Cy"_s, u"Bo"_s};

    std::mt19937 random(20261215);
    const auto any = [&random](int n) { return int(random() % unsigned(n)); };
    for (int step = 0; step < 20000; ++step) {
        const int to = any(Lists);
        const int from = any(Lists);
        TStringList &list = lists[size_t(to)];
        QStringList &model = models[size_t(to)];
        switch (any(7)) {
        case 0:
            list = lists[size_t(from)];
            model = models[size_t(from)];
            break;
        case 1:
        case 2: // Taken one by one from the front, as a reveal does.
            if (!lists[size_t(from)].empty()) {
                list.append(lists[size_t(from)], 0);
                model.append(models[size_t(from)].front());
                if (from != to) {
                    lists[size_t(from)].removeFirst();
                    models[size_t(from)].removeFirst();
                }
            }
            break;
        case 3:
            if (!lists[size_t(from)].empty()) {
                const int index = any(int(lists[size_t(from)].size()));
                list.append(lists[size_t(from)], index);
                model.append(models[size_t(from)].at(index));
            }
            break;
        case 4: {
            const QString name = u"typed"_s + QString::number(step);
            list.append(name);
            model.append(name);
            break;
        }
        case 5:
            if (list.size() > 1) {
                const int i = any(int(list.size()));
                const int j = any(int(list.size()));
                list.swapEntries(i, j);
                model.swapItemsAt(i, j);
            }
            break;
        case 6:
            if (any(8) == 0) {
                list.clear();
                model.clear();
            } else if (!list.empty()) {
                list.removeFirst();
                model.removeFirst();
            }
            break;
        }
        for (int i = 0; i < Lists; ++i) {
            QCOMPARE(lists[size_t(i)].toStringList(), models[size_t(i)]);
            if (!models[size_t(i)].isEmpty())
                QCOMPARE(lists[size_t(i)].joined(),
                         (models[size_t(i)].join(u'\n') + u'\n').toUtf8());
        }
    }
}

QTEST_GUILESS_MAIN(TestStringList)
#include "tst_stringlist.moc"
