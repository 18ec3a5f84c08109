// Drawing an order of the names and revealing it one name at a time.
#include "Drawing.h"

#include "NamesFile.h"
#include "NamesText.h"

#include <QRandomGenerator>

#include <array>
#include <random>
#include <utility>

namespace {

// A generator seeded with 256 bits from the system's entropy source, so that draws made within
// the same clock tick are as independent as any others.
std::mt19937_64 freshGenerator()
{
    std::array<quint32, 8> seed{};
    QRandomGenerator::system()->fillRange(seed.data(), seed.size());
    std::seed_seq sequence(seed.begin(), seed.end());
    return std::mt19937_64(sequence);
}

} // namespace

void TDrawing::FormCreate(QObject *)
{
    FPool.clear();
    FOrder.clear();
    LoadNames(NamesFileName);
    Shuffle();
}

void TDrawing::FormDestroy(QObject *)
{
    FPool = QStringList();
    FOrder = QStringList();
}

void TDrawing::Button1Click(QObject *)
{
    if (FOrder.isEmpty())
        return;
    MResult.append(FOrder.takeFirst());
}

void TDrawing::Button2Click(QObject *)
{
    Shuffle();
}

void TDrawing::Shuffle()
{
    std::mt19937_64 random = freshGenerator();
    FPool.clear();
    FOrder.clear();
    MResult.clear();

    // The pool is the names box's lines, taken once. Each pick takes an entry of the pool,
    // every one equally likely (uniform_int_distribution has no modulo bias), and appends it to
    // the order. The pool and the order share one list: the order is its front, the pool the
    // rest; a pick swaps the picked entry into the first slot of the pool, whose entry takes
    // the picked one's place. Every pick is O(1) and nothing is copied but the list itself.
    FPool = MNames.lines();
    const qsizetype n = FPool.size();
    for (qsizetype picked = 0; picked + 1 < n; ++picked) {
        std::uniform_int_distribution<qsizetype> index(picked, n - 1);
        FPool.swapItemsAt(picked, index(random));
    }
    FOrder = std::exchange(FPool, QStringList());
}

void TDrawing::LoadNames(const QString &FileName)
{
    MNames.appendLines(NamesFromBytes(ReadNamesFile(FileName)));
}
