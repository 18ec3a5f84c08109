// Drawing an order of the names and revealing it one name at a time.
#include "Drawing.h"

#include "NamesFile.h"
#include "NamesText.h"

#include <QRandomGenerator>

#include <array>
#include <random>
#include <utility>

namespace {

// A generator whose whole state (19,937 bits) is seeded from the system's entropy source: draws
// made within the same clock tick are as independent as any others, and every order of up to
// 2,080 names can come up (2,080! is about 2^19,937).
std::mt19937_64 freshGenerator()
{
    std::array<quint32, std::mt19937_64::state_size * 2> seed{};
    QRandomGenerator::system()->fillRange(seed.data(), seed.size());
    std::seed_seq sequence(seed.begin(), seed.end());
    return std::mt19937_64(sequence);
}

} // namespace

void TDrawing::FormCreate(QObject *)
{
    LoadNames(NamesFileName);
    Shuffle();
}

void TDrawing::FormDestroy(QObject *)
{
    FPool = {};
    FOrder = {};
}

void TDrawing::Button1Click(QObject *)
{
    if (!FOrder.empty())
        revealNext();
}

std::optional<TDrawing::TRevealed> TDrawing::Reveal()
{
    if (FOrder.empty())
        return std::nullopt;
    // The name as text only here, for whoever asks: a plain reveal moves it without decoding it.
    TRevealed revealed{FOrder.front(), FOrder.size() == 1};
    revealNext();
    return revealed;
}

void TDrawing::revealNext()
{
    // Taken off the order only once it is in the result box: a failed append loses no name.
    MResult.append(FOrder, 0);
    FOrder.removeFirst();
}

qsizetype TDrawing::Shuffle()
{
    std::mt19937_64 random = freshGenerator();
    FPool.clear();
    FOrder.clear();
    MResult.clear();

    // The pool is the names box's lines, taken once. Each pick takes an entry of the pool,
    // every one equally likely (uniform_int_distribution has no modulo bias), and appends it to
    // the order. The pool and the order share one list: the order is its front, the pool the
    // rest; a pick swaps the picked entry into the first slot of the pool, whose entry takes the
    // picked one's place. Every pick is O(1) and moves no text.
    FPool = MNames.lines();
    const std::size_t n = FPool.size();
    const auto pick = [&](std::size_t picked) {
        return std::uniform_int_distribution<std::size_t>(picked, n - 1)(random);
    };
    // Which slot a pick takes depends only on how many picks came before, not on what the pool
    // holds, so picks are drawn a few steps ahead and their slots fetched early: in a long list
    // each slot is a cache miss, and this lets the misses overlap.
    constexpr std::size_t Ahead = 16;
    std::array<std::size_t, Ahead> ahead{};
    for (std::size_t picked = 0; picked < Ahead && picked + 1 < n; ++picked)
        ahead[picked] = pick(picked);
    for (std::size_t picked = 0; picked + 1 < n; ++picked) {
        std::size_t &slot = ahead[picked % Ahead];
        const std::size_t chosen = slot;
        if (picked + Ahead + 1 < n) {
            slot = pick(picked + Ahead);
            FPool.prefetchEntry(qsizetype(slot));
        }
        FPool.swapEntries(qsizetype(picked), qsizetype(chosen));
    }
    FOrder = std::exchange(FPool, {});
    return FOrder.size();
}

void TDrawing::LoadNames(const QString &FileName)
{
    MNames.appendLines(NamesFromBytes(ReadNamesFile(FileName), FCodePage));
}
