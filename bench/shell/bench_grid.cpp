// Benchmark: filling, sorting, scrolling and painting the grid with many rows.
#include "gui/controls/CGridEx.h"

#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Every filled grid in these benchmarks has this many rows.
constexpr int kRows = 10000;

void AddColumns(CGridEx& grid) {
    grid.InsertColumn(0, "Item");
    grid.InsertColumn(1, "Qty", Qt::AlignRight);
    grid.InsertColumn(2, "Aisle");
}

void Fill(CGridEx& grid, int rows) {
    // The seed is fixed, so each run and each benchmark fills the grid with the same text, and
    // sort timings can be compared across runs.
    std::mt19937 random(7);
    for (int row = 0; row < rows; ++row) {
        // Each row is appended at the current row count. The other cells use the index InsertRow
        // returns rather than the loop counter; FillRows runs this with the placeholder row turned
        // on.
        const int inserted = grid.InsertRow(grid.GetRowCount(), QString("Item %1").arg(random() % 100000));
        grid.SetCellText(inserted, 1, QString::number(random() % 1000));
        grid.SetCellText(inserted, 2, QString("Aisle %1").arg(random() % 40));
    }
}

void FillRows(benchmark::State& state) {
    for (auto _ : state) {
        // A new grid is made each iteration, so the time includes building and destroying the grid
        // as well as filling it.
        CGridEx grid;
        AddColumns(grid);
        grid.SetPlaceholderRow(true);
        Fill(grid, kRows);
        benchmark::DoNotOptimize(grid.GetRowCount());
    }
}
BENCHMARK(FillRows)->Unit(benchmark::kMillisecond);

void SortRows(benchmark::State& state) {
    // Arg 0 sorts column 0 as text, and Arg 1 sorts the Qty column as numbers.
    const bool numeric = state.range(0) != 0;
    CGridEx grid;
    AddColumns(grid);
    Fill(grid, kRows);
    grid.SelectRow(100, true);
    bool ascending = true;
    for (auto _ : state) {
        grid.Sort(numeric ? 1 : 0, ascending, numeric);
        // The direction alternates, so no iteration sorts in the order the grid already has.
        ascending = !ascending;
    }
}
BENCHMARK(SortRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void ScrollAndPaint(benchmark::State& state) {
    CGridEx grid;
    AddColumns(grid);
    Fill(grid, kRows);
    grid.resize(600, 800);
    grid.show();
    QScrollBar* bar = grid.verticalScrollBar();
    int position = 0;
    for (auto _ : state) {
        // Each iteration moves one page and wraps past the maximum. With pageStep 40 and maximum
        // 100 the positions run 40, 80, then 120 % 101 = 19.
        position = (position + bar->pageStep()) % (bar->maximum() + 1);
        bar->setValue(position);
        // grab() renders the viewport into a pixmap, so each timed iteration includes a paint.
        benchmark::DoNotOptimize(grid.viewport()->grab());
    }
}
BENCHMARK(ScrollAndPaint)->Unit(benchmark::kMillisecond);

} // namespace
