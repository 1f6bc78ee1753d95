// The command-line program timed as a user meets it: a fresh process per run, from its start to its exit.
//
// In-process benchmarks run warm: the allocator's memory is already mapped,
// the code is paged in and nothing is freed at the end. A user's run pays for
// all of it, so these runs start savorbridge-cli itself on files shaped like
// real ones and report the wall time, the processor time (user and system)
// and the peak memory the kernel accounted to the finished child.
#include "RealShapedMealMaster.h"
#include "SyntheticBook.h"
#include "core/io/RecipeTextFile.h"
#include "core/model/RecipeBookFile.h"
#include "core/platform/AtomicFile.h"
#include "core/quantities/UnitTables.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kRealFileRecipes = 11000;
constexpr std::size_t kBookRecipes = 100000;

enum class BookShape { Compact, Long };

// The files, made once for all the runs and removed at exit. They are made
// in a child process: the kernel hands a spawned program the peak memory of
// the process it was started from, so this one must stay small.
class Files {
public:
    Files() : m_folder(fs::temp_directory_path() / ("savorbridge-whole-" + std::to_string(getpid()))) {
        fs::create_directories(m_folder);
        const pid_t maker = fork();
        if (maker == 0) {
            Make();
            _exit(0);
        }
        int status = 0;
        waitpid(maker, &status, 0);
    }
    ~Files() {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    fs::path RealMealMaster() const { return m_folder / "real.mmf"; }
    fs::path RealBook() const { return m_folder / "real.rcp"; }
    fs::path Book(BookShape shape) const {
        return m_folder / (shape == BookShape::Compact ? "compact.rcp" : "long.rcp");
    }
    fs::path Output(const char* name) const { return m_folder / name; }

private:
    void Make() const {
        AtomicFile::Write(RealMealMaster(), RealShapedMealMaster::Make(kRealFileRecipes));
        RecipeBookFile::Save(*SyntheticBook::MakeCompact(kBookRecipes), Book(BookShape::Compact), {});
        RecipeBookFile::Save(*SyntheticBook::Make(kBookRecipes), Book(BookShape::Long), {});
        CRecipeBook fromText;
        RecipeTextFile::Read(RealMealMaster(), fromText, UnitTables());
        RecipeBookFile::Save(fromText, RealBook(), {});
    }

    fs::path m_folder;
};

Files& Shared() {
    static Files files;
    return files;
}

struct Run {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    double peakMiB = 0;
    bool ok = false;
};

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Starts the program with its output thrown away and waits for it; the
// kernel's accounting of the reaped child gives its processor time and peak.
Run RunCli(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string program = SB_CLI_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (auto& arg : copies) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return run;
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        return run;
    }
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

void TimeCli(benchmark::State& state, const std::vector<std::string>& args, const fs::path& input) {
    double cpu = 0;
    double peak = 0;
    for (auto _ : state) {
        const Run run = RunCli(args);
        if (!run.ok) {
            state.SkipWithError("savorbridge-cli failed");
            return;
        }
        state.SetIterationTime(run.wallSeconds);
        cpu += run.cpuSeconds;
        peak = std::max(peak, run.peakMiB);
    }
    const double inputMiB = static_cast<double>(fs::file_size(input)) / (1024.0 * 1024.0);
    state.counters["cpu_s"] = cpu / static_cast<double>(state.iterations());
    state.counters["peak_MiB"] = peak;
    state.counters["input_MiB"] = inputMiB;
    state.counters["peak_per_input"] = peak / inputMiB;
}

void ConvertRealMealMaster(benchmark::State& state) {
    const Files& files = Shared();
    TimeCli(state, {"convert", files.RealMealMaster().string(), files.Output("converted.rcp").string()},
            files.RealMealMaster());
    state.counters["recipes_per_s"] =
        benchmark::Counter(kRealFileRecipes * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void InfoBook(benchmark::State& state) {
    const Files& files = Shared();
    const fs::path book = files.Book(static_cast<BookShape>(state.range(0)));
    TimeCli(state, {"info", book.string()}, book);
}

void DumpRealBook(benchmark::State& state) {
    const Files& files = Shared();
    TimeCli(state, {"dump", files.RealBook().string()}, files.RealBook());
}

// Reading the book and saving it again: the save as a user meets it.
void ConvertBook(benchmark::State& state) {
    const Files& files = Shared();
    const fs::path book = files.Book(BookShape::Long);
    TimeCli(state, {"convert", book.string(), files.Output("saved.rcp").string()}, book);
}

// A fresh process is the unit: five runs, the median reported.
void WholeProcess(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(ConvertRealMealMaster)->Apply(WholeProcess);
// 100,000 recipes: a compact book of about 34 MB and one of long recipes of about 82 MB.
BENCHMARK(InfoBook)
    ->Arg(static_cast<int>(BookShape::Compact))
    ->Arg(static_cast<int>(BookShape::Long))
    ->Apply(WholeProcess);
BENCHMARK(DumpRealBook)->Apply(WholeProcess);
BENCHMARK(ConvertBook)->Apply(WholeProcess);
