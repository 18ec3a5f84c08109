// Drawing an order of the names and revealing it one name at a time.
#include "Drawing.h"

#include "NamesFile.h"
#include "NamesText.h"

#include "SystemRandom.h"

#include <random>
#include <utility>

void TDrawing::FormCreate(QObject *)
{
    LoadNames(FNamesFile);
    Shuffle();
}

void TDrawing::FormDestroy(QObject *)
{
    FPool = {};
    FOrder = {};
    FNext = 0;
    FNames = {};
}

std::optional<TDrawing::TRevealed> TDrawing::Reveal()
{
    if (Remaining() == 0)
        return std::nullopt;
    // The names lie all over memory in drawn order: a name's text is fetched a few reveals
    // ahead, so that revealing one after another does not wait on each in turn. Without it,
    // draw-order on a million names took 1.2 to 1.5 times as long (doc/performance.md).
    constexpr std::size_t Ahead = 16;
    const auto next = size_t(FNext);
    if (next + Ahead < FOrder.size())
        __builtin_prefetch(FNames.joined().constData() + FOrder[next + Ahead]);
    // Counted as revealed only once it is in the result box: a failed append loses no name.
    const QUtf8StringView name = FNames.utf8At(FOrder[next]);
    MResult.append(name);
    ++FNext;
    return TRevealed{name, Remaining() == 0};
}

QStringList TDrawing::Order() const
{
    QStringList names;
    for (auto start = FOrder.begin() + FNext; start != FOrder.end(); ++start)
        names.append(Utf8Text(FNames.utf8At(*start)));
    return names;
}

qsizetype TDrawing::Shuffle()
{
    FOrder.clear();
    FNext = 0;
    MResult.clear();

    // The names box's lines are taken once, and the pool is every one of them, by its place in
    // their text. Each pick takes an entry of the pool, every one equally likely: the number
    // comes from the system's cryptographic source, and uniform_int_distribution bounds it
    // without bias (Lemire's method, with its rejection step). So every order of a list of any
    // length is as likely as any other, and no run of revealed names tells what comes next.
    // Each pick appends the entry to the order. The pool and the order share one array: the
    // order is its front, the pool the rest; a pick swaps the picked entry into the first slot
    // of the pool, whose entry takes the picked one's place. Every pick is O(1) and moves no
    // text.
    FNames = MNames.lines();
    FPool = FNames.starts();
    const std::size_t n = FPool.size();
    TSystemRandom random(n);
    const auto pick = [&](std::size_t picked) {
        return std::uniform_int_distribution<std::size_t>(picked, n - 1)(random);
    };
    for (std::size_t picked = 0; picked + 1 < n; ++picked)
        std::swap(FPool[picked], FPool[pick(picked)]);
    FOrder = std::exchange(FPool, {});
    return qsizetype(FOrder.size());
}

void TDrawing::LoadNames(const QString &FileName)
{
    MNames.appendLines(NamesFromBytes(ReadNamesFile(FileName), FCodePage));
}
