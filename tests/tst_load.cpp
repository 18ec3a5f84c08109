// The window under load: 100,000 names and a few thousand presses of both buttons in random
// order, with edits to the names box between some of them. After every press the names revealed
// since the last draw, followed by the rest of the order, must still be that draw's order, and
// every draw must be a permutation of the names box as it stood.
#include "Sorted.h"
#include "WindowFixture.h"

#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace {

QByteArray namesFile(int count)
{
    QByteArray file;
    for (int i = 0; i < count; ++i) {
        // Some duplicates and some empty names among them.
        if (i % 997 == 0)
            file += "\r\n";
        else
            file += "Name " + QByteArray::number(i % 50000) + "\r\n";
    }
    return file;
}

// An edit a user might make in the names box: a name typed in somewhere, or a line deleted.
void editNames(TMemo &names, QRandomGenerator &random)
{
    QTextDocument &document = *names.document();
    QTextCursor cursor(document.findBlockByNumber(random.bounded(document.blockCount())));
    if (random.bounded(2) == 0) {
        cursor.insertText(u"Typed %1\n"_s.arg(random.bounded(1000)));
    } else {
        cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
}

} // namespace

class TestLoad : public QObject {
    Q_OBJECT

private slots:
    void randomPressesKeepEveryDrawWhole();
};

void TestLoad::randomPressesKeepEveryDrawWhole()
{
    constexpr int Names = 100000;
    constexpr int Presses = 4000;
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("seed %u", seed);
    QRandomGenerator random(seed);

    TWindowFolder folder;
    QVERIFY(folder.writeNames(namesFile(Names)));
    const auto w = folder.start();
    QCOMPARE(w->MNames->count(), Names);

    QStringList drawn = w->drawing().Order();
    QCOMPARE(sorted(drawn), sorted(lineList(*w->MNames)));
    qsizetype revealed = 0;
    int draws = 1;
    int edits = 0;

    for (int press = 0; press < Presses; ++press) {
        if (random.bounded(20) == 0) {
            editNames(*w->MNames, random);
            ++edits;
        }
        if (random.bounded(100) == 0) {
            // The draw that ends: what was revealed, then what was left, is its order.
            QCOMPARE(lineList(*w->MResult) + w->drawing().Order(), drawn);
            QTest::mouseClick(w->Button2, Qt::LeftButton);
            ++draws;
            drawn = w->drawing().Order();
            revealed = 0;
            QCOMPARE(w->MResult->toPlainText(), QString());
            QCOMPARE(sorted(drawn), sorted(lineList(*w->MNames)));
        } else {
            QTest::mouseClick(w->Button1, Qt::LeftButton);
            if (revealed < drawn.size()) {
                // The block before the empty last one holds the name just revealed.
                const QTextBlock last = w->MResult->document()->lastBlock().previous();
                QCOMPARE(last.text(), drawn.at(revealed));
                ++revealed;
            }
            QCOMPARE(w->drawing().Remaining(), drawn.size() - revealed);
        }
    }
    QCOMPARE(lineList(*w->MResult) + w->drawing().Order(), drawn);
    qInfo("%d presses, %d draws, %d edits", Presses, draws, edits);
}

QTEST_MAIN(TestLoad)
#include "tst_load.moc"
