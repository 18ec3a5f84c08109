// Benchmarks of the main window: loading its names box, revealing and drawing again, beside the
// toolkit's floor for putting the same text into the same box.
#include "MemoryLineBox.h"
#include "NamesFixture.h"
#include "Unit1.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A window started in a folder whose names file holds `count` generated names.
class TStartedWindow {
public:
    explicit TStartedWindow(qsizetype count, TNamesKind kind = TNamesKind::Mixed)
        : FFile(count, kind, TDrawing::NamesFileName)
    {
    }

    std::unique_ptr<TForm1> start() const
    {
        const QString previous = QDir::currentPath();
        QDir::setCurrent(FFile.folder());
        auto window = std::make_unique<TForm1>();
        QDir::setCurrent(previous);
        return window;
    }

    const QString &path() const { return FFile.path(); }

private:
    TNamesFile FFile;
};

void BM_TextFloor(benchmark::State &state)
{
    const auto window = TStartedWindow(0).start();
    // The text that the names box ends up with after loading the same file.
    const TNamesFile file(state.range(0));
    TMemoryLineBox names;
    TMemoryLineBox result;
    TDrawing(names, result).LoadNames(file.path());
    const QString text = names.text();
    for (auto _ : state)
        window->MNames->setPlainText(text);
}
BENCHMARK(BM_TextFloor)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_WindowLoad(benchmark::State &state)
{
    const TStartedWindow folder(state.range(0));
    for (auto _ : state) {
        auto window = folder.start();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowLoad)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_WindowReveal(benchmark::State &state)
{
    const TStartedWindow folder(state.range(0));
    const auto window = folder.start();
    window->show();
    for (auto _ : state) {
        if (window->drawing().Remaining() == 0) {
            state.PauseTiming();
            window->Button2->click();
            state.ResumeTiming();
        }
        window->Button1->click();
    }
}
BENCHMARK(BM_WindowReveal)->Arg(1000)->Arg(1000000);

void BM_WindowRedraw(benchmark::State &state)
{
    const TStartedWindow folder(state.range(0));
    const auto window = folder.start();
    window->show();
    for (auto _ : state)
        window->Button2->click();
}
BENCHMARK(BM_WindowRedraw)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
