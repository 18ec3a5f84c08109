// Statistical checks of the draw: uniform orders, uniform positions and independent redraws.
// Each fails only when its chi-square statistic passes a limit that a fair draw passes with a
// probability far below one in a billion.
#include "Drawing.h"
#include "MemoryLineBox.h"

#include <QElapsedTimer>
#include <QHash>
#include <QTest>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The chi-square value that `df` degrees of freedom exceed with one-sided normal tail `z`
// (z = 6.0 is p ~ 1e-9), by the Wilson-Hilferty approximation.
double chiSquareLimit(int df, double z)
{
    const double a = 2.0 / (9.0 * df);
    return df * std::pow(1.0 - a + z * std::sqrt(a), 3.0);
}

double chiSquare(const std::vector<qint64> &counts, double expected)
{
    double sum = 0;
    for (const qint64 c : counts)
        sum += (double(c) - expected) * (double(c) - expected) / expected;
    return sum;
}

// The chi-square test of `counts` against `expected` each, at tail `z`: what it found, and
// whether it passed.
struct TChiSquare {
    QString Found;
    bool Passed;
};

[[nodiscard]] TChiSquare chiSquareTest(const QString &what, const std::vector<qint64> &counts,
                                       double expected, double z)
{
    const int df = int(counts.size()) - 1;
    const double statistic = chiSquare(counts, expected);
    const double limit = chiSquareLimit(df, z);
    return {u"%1: chi-square %2 with %3 degrees of freedom (limit %4)"_s.arg(what)
                .arg(statistic, 0, 'f', 1)
                .arg(df)
                .arg(limit, 0, 'f', 1),
            statistic < limit};
}

} // namespace

class TestFairness : public QObject {
    Q_OBJECT

private slots:
    void allOrdersEquallyLikely();
    void everyNameEquallyLikelyAtEveryPosition();
    void drawsInQuickSuccessionAreIndependent();
};

void TestFairness::allOrdersEquallyLikely()
{
    TMemoryLineBox names(u"A\nB\nC\nD\n"_s);
    TMemoryLineBox result;
    TDrawing drawing(names, result);
    constexpr int Draws = 240000;
    QHash<QString, qint64> seen;
    for (int i = 0; i < Draws; ++i) {
        drawing.Shuffle();
        ++seen[drawing.Order().join(QString())];
    }
    QCOMPARE(seen.size(), 24);
    std::vector<qint64> counts(seen.cbegin(), seen.cend());
    const TChiSquare test =
        chiSquareTest(u"24 orders of 4 names, %1 draws"_s.arg(Draws), counts, Draws / 24.0, 6.0);
    qInfo("%s", qPrintable(test.Found));
    QVERIFY2(test.Passed, qPrintable(test.Found));
}

void TestFairness::everyNameEquallyLikelyAtEveryPosition()
{
    constexpr int N = 10;
    constexpr int Draws = 50000;
    QStringList list;
    for (int i = 0; i < N; ++i)
        list.append(QString::number(i));
    TMemoryLineBox names(list.join(u'\n'));
    TMemoryLineBox result;
    TDrawing drawing(names, result);

    std::vector<std::vector<qint64>> atPosition(N, std::vector<qint64>(N, 0));
    for (int d = 0; d < Draws; ++d) {
        drawing.Shuffle();
        const QStringList &order = drawing.Order();
        for (int p = 0; p < N; ++p)
            ++atPosition[p][order.at(p).toInt()];
    }
    // Ten tests at p ~ 1e-11 each.
    for (int p = 0; p < N; ++p) {
        const TChiSquare test =
            chiSquareTest(u"names at position %1 of 10, %2 draws"_s.arg(p + 1).arg(Draws),
                          atPosition[p], double(Draws) / N, 6.7);
        qInfo("%s", qPrintable(test.Found));
        QVERIFY2(test.Passed, qPrintable(test.Found));
    }
}

void TestFairness::drawsInQuickSuccessionAreIndependent()
{
    // A generator seeded from the clock alone would repeat its order within one tick; pairs of
    // consecutive orders of three names must fall evenly on all 36 combinations.
    TMemoryLineBox names(u"A\nB\nC\n"_s);
    TMemoryLineBox result;
    TDrawing drawing(names, result);
    const QStringList orders{u"ABC"_s, u"ACB"_s, u"BAC"_s, u"BCA"_s, u"CAB"_s, u"CBA"_s};
    constexpr int Pairs = 72000;
    std::vector<qint64> counts(36, 0);
    QElapsedTimer clock;
    clock.start();
    drawing.Shuffle();
    qsizetype previous = orders.indexOf(drawing.Order().join(QString()));
    qint64 repeats = 0;
    for (int i = 0; i < Pairs; ++i) {
        drawing.Shuffle();
        const qsizetype current = orders.indexOf(drawing.Order().join(QString()));
        QVERIFY(current >= 0);
        ++counts[size_t(previous * 6 + current)];
        repeats += previous == current;
        previous = current;
    }
    qInfo("%d draws in %.2f s; consecutive draws with the same order: %.4f (fair: %.4f)", Pairs + 1,
          double(clock.nsecsElapsed()) / 1e9, double(repeats) / Pairs, 1.0 / 6);
    const TChiSquare test = chiSquareTest(u"pairs of consecutive orders, %1 draws"_s.arg(Pairs + 1),
                                          counts, Pairs / 36.0, 6.0);
    qInfo("%s", qPrintable(test.Found));
    QVERIFY2(test.Passed, qPrintable(test.Found));
}

QTEST_GUILESS_MAIN(TestFairness)
#include "tst_fairness.moc"
