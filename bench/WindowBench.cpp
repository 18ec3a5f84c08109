// Benchmarks of the main window: starting it, loading its names box, revealing and drawing again,
// beside what the toolkit alone takes for the same.
#include "MemoryLineBox.h"
#include "NamesFixture.h"
#include "Unit1.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A window started on a names file that holds `count` generated names.
class TStartedWindow {
public:
    explicit TStartedWindow(qsizetype count, TNamesKind kind = TNamesKind::Mixed)
        : FFile(count, kind, TDrawing::NamesFileName)
    {
    }

    std::unique_ptr<TForm1> start() const { return std::make_unique<TForm1>(FFile.path()); }

    const QString &path() const { return FFile.path(); }

private:
    TNamesFile FFile;
};

// Benchmark arguments: how many names, and which kind of generated list (0 mixed, 1 Chinese). A
// million names, and a thousand for a quick run of the same code (script/bench --small).
void bothKinds(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgNames({"names", "chinese"});
    for (const int names : {1000, 1000000})
        benchmark->Args({names, 0})->Args({names, 1});
}

// The text that the names box ends up with after loading the names file at `path`.
QString loadedText(const QString &path)
{
    TMemoryLineBox names;
    TMemoryLineBox result;
    TDrawing(names, result).LoadNames(path);
    return names.text();
}

// The floor: the toolkit's own setPlainText of the same text into the names box of a window.
double floorSeconds(const QString &text)
{
    const auto window = TStartedWindow(0).start();
    const auto start = std::chrono::steady_clock::now();
    window->MNames->setPlainText(text);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_TextFloor(benchmark::State &state)
{
    const TNamesFile file(state.range(0), NamesKindOf(state.range(1)));
    const QString text = loadedText(file.path());
    for (auto _ : state)
        state.SetIterationTime(floorSeconds(text));
}
BENCHMARK(BM_TextFloor)->Apply(bothKinds)->UseManualTime()->Unit(benchmark::kMillisecond);

// The window started on the file: loading and the first draw. The speed of this machine drifts
// by more than the difference sought, so each start is paired with a floor measured just before
// it, and `over_floor` is the median of the pairs' ratios.
void BM_WindowLoad(benchmark::State &state)
{
    const TStartedWindow folder(state.range(0), NamesKindOf(state.range(1)));
    const QString text = loadedText(folder.path());
    std::vector<double> ratios;
    for (auto _ : state) {
        const double floor = floorSeconds(text);
        const auto start = std::chrono::steady_clock::now();
        auto window = folder.start();
        const double load =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        window.reset();
        state.SetIterationTime(load);
        ratios.push_back(load / floor);
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["over_floor"] = ratios[ratios.size() / 2];
    state.counters["lowest"] = ratios.front();
    state.counters["highest"] = ratios.back();
}
BENCHMARK(BM_WindowLoad)
    ->Apply(bothKinds)
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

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

// "重来" with the names box as loaded, and after a name typed at its end, which makes the box
// read its text anew.
void BM_WindowRedraw(benchmark::State &state)
{
    const TStartedWindow folder(state.range(0), TNamesKind::Chinese);
    const auto window = folder.start();
    window->show();
    const bool edited = state.range(1) != 0;
    for (auto _ : state) {
        if (edited) {
            state.PauseTiming();
            window->MNames->appendText(u"新名字");
            state.ResumeTiming();
        }
        window->Button2->click();
    }
}
BENCHMARK(BM_WindowRedraw)
    ->ArgNames({"names", "edited"})
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond);

// A names file of one very long line (and a short one after it): the window started, shown and
// drawn on it; and the toolkit's own text box, wrapping as the design's do, given such a line and
// shown. The box lays out the whole line as it wraps it.
QByteArray longLineFile(qsizetype length)
{
    return QByteArray(length, 'x') + "\r\nend\r\n";
}

void BM_WindowLongLine(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"names.txt"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(longLineFile(state.range(0))) < 0) {
        state.SkipWithError("cannot write the names file");
        return;
    }
    file.close();
    for (auto _ : state) {
        auto window = std::make_unique<TForm1>(path);
        window->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window->grab());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowLongLine)
    ->Arg(1000000)
    ->Arg(30000000)
    ->Arg(100000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_BareLongLine(benchmark::State &state)
{
    const QString text = QString::fromLatin1(longLineFile(state.range(0)));
    for (auto _ : state) {
        QPlainTextEdit box;
        box.setGeometry(8, 8, 169, 273);
        box.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        box.setPlainText(text);
        box.show();
        QApplication::processEvents();
    }
}
// Wrapped at word boundaries, a word of 100,000 letters already takes a second.
BENCHMARK(BM_BareLongLine)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A class-sized list: the window started and shown on 50 names, against a bare window of the
// same widgets, as the design sets them up, holding the same text: what the program adds to
// starting is reading the file, drawing and wiring the window.
void BM_WindowStart(benchmark::State &state)
{
    const TStartedWindow folder(state.range(0), TNamesKind::Chinese);
    for (auto _ : state) {
        auto window = folder.start();
        window->show();
        QApplication::processEvents();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowStart)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_BareWindowStart(benchmark::State &state)
{
    const TStartedWindow folder(state.range(0), TNamesKind::Chinese);
    // The design's look, taken from the window itself.
    const auto design = folder.start();
    const QString text = design->MNames->toPlainText();
    const auto makeBox = [&design](QWidget *parent, const QRect &rect) {
        auto *box = new QPlainTextEdit(parent);
        box->setGeometry(rect);
        box->setFont(design->MNames->font());
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return box;
    };
    const auto makeButton = [&design](QWidget *parent, const QString &caption, const QRect &rect) {
        auto *button = new QPushButton(caption, parent);
        button->setGeometry(rect);
        button->setFont(design->Button1->font());
    };
    for (auto _ : state) {
        auto window = std::make_unique<QWidget>();
        window->setPalette(design->palette());
        window->setAutoFillBackground(true);
        makeBox(window.get(), design->MNames->geometry())->setPlainText(text);
        makeButton(window.get(), design->Button1->text(), design->Button1->geometry());
        makeBox(window.get(), design->MResult->geometry());
        makeButton(window.get(), design->Button2->text(), design->Button2->geometry());
        window->resize(design->size());
        window->show();
        QApplication::processEvents();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareWindowStart)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace
