// Benchmarks of the drawing core: loading a names file and drawing, and one reveal.
#include "Drawing.h"
#include "MemoryLineBox.h"
#include "NamesFixture.h"

#include <benchmark/benchmark.h>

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

} // namespace
