// Benchmarks of the drawing core: loading a names file and drawing, one reveal, and the random
// numbers a draw takes.
#include "Drawing.h"
#include "MemoryLineBox.h"
#include "NamesFixture.h"
#include "SystemRandom.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

void BM_LoadAndDraw(benchmark::State &state)
{
    const TNamesFile file(state.range(0), NamesKindOf(state.range(1)));
    for (auto _ : state) {
        TMemoryLineBox names;
        TMemoryLineBox result;
        TDrawing drawing(names, result);
        drawing.LoadNames(file.path());
        drawing.Shuffle();
        benchmark::DoNotOptimize(drawing.Remaining());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadAndDraw)
    ->ArgNames({"names", "chinese"})
    ->Args({1000, 0})
    ->Args({100000, 0})
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond);

void BM_Reveal(benchmark::State &state)
{
    const TNamesFile file(state.range(0));
    TMemoryLineBox names;
    TMemoryLineBox result;
    TDrawing drawing(names, result);
    drawing.LoadNames(file.path());
    drawing.Shuffle();
    for (auto _ : state) {
        if (drawing.Remaining() == 0) {
            state.PauseTiming();
            drawing.Shuffle();
            state.ResumeTiming();
        }
        drawing.Reveal();
    }
}
BENCHMARK(BM_Reveal)->Arg(1000)->Arg(1000000);

// A million 32-bit random numbers, a draw's worth for a million names, in blocks as a draw takes
// them: from the system's generator as the draw asks it, and from Qt's system generator.
constexpr std::size_t RandomNumbers = 1000000;
constexpr std::size_t RandomBlock = 1024;

// Fills a million numbers a block at a time with `fill(block, count)`, once an iteration.
template <typename Fill> void fillInBlocks(benchmark::State &state, Fill fill)
{
    std::vector<quint32> numbers(RandomNumbers);
    for (auto _ : state) {
        for (std::size_t i = 0; i < RandomNumbers; i += RandomBlock)
            fill(numbers.data() + i, std::min(RandomBlock, RandomNumbers - i));
        benchmark::DoNotOptimize(numbers.data());
    }
}

void BM_SystemRandom(benchmark::State &state)
{
    fillInBlocks(state, [](quint32 *block, std::size_t count) {
        SystemRandomBytes(block, count * sizeof(quint32));
    });
}
BENCHMARK(BM_SystemRandom)->Unit(benchmark::kMillisecond);

void BM_QtSystemRandom(benchmark::State &state)
{
    fillInBlocks(state, [](quint32 *block, std::size_t count) {
        QRandomGenerator::system()->fillRange(block, qsizetype(count));
    });
}
BENCHMARK(BM_QtSystemRandom)->Unit(benchmark::kMillisecond);

} // namespace
