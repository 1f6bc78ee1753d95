// Start-up to a painted main window with a 100,000-recipe book open: the
// toolkit's start, the application's start with the book named on the command
// line (reading it, the Contents tree, the display view's first page), up to
// the first picture of the window that shows the book. Each start is a fresh
// process in real use, so the program measures one start per run.
#include "../SyntheticBook.h"
#include "FixedAnswerPrompts.h"
#include "core/model/RecipeBookFile.h"
#include "core/platform/UserPrompts.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeApp.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/display/CSBHtmlViewM.h"
#include "gui/frame/CMainFrame.h"
#include "gui/platform/QtHttpClient.h"
#include "gui/platform/QtProfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t kRecipes = 100000;
constexpr int kGiveUpMs = 60000;

struct Setting {
    SteadyClock::time_point processStart;
    SteadyClock::duration beforeMain{};
    SteadyClock::duration toolkitStart{};
    std::filesystem::path book;
    std::filesystem::path profile;
};

// How long the process ran before main: loading the program and its
// libraries. The kernel counts in clock ticks since boot.
SteadyClock::duration TimeBeforeMain() {
    std::ifstream stat("/proc/self/stat");
    std::ifstream uptime("/proc/uptime");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    double up = 0;
    uptime >> up;
    // The command name in parentheses may hold spaces; fields count from after it.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    constexpr int kFieldsBeforeStartTime = 19;
    std::string field;
    for (int i = 0; i < kFieldsBeforeStartTime; ++i) {
        fields >> field;
    }
    unsigned long long started = 0;
    fields >> started;
    const double seconds = up - static_cast<double>(started) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(std::max(0.0, seconds)));
}

Setting& TheSetting() {
    static Setting setting;
    return setting;
}

std::size_t RecipeCount(const CRecipeBook& book) {
    std::size_t count = book.Recipes().size();
    for (const auto& chapter : book.Chapters()) {
        count += chapter->Recipes().size();
    }
    return count;
}

// Waits, letting the window work, until the display view's page holds the text.
bool WaitForPage(CSBHtmlViewM& view, const QString& text) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kGiveUpMs) {
        QString body;
        bool answered = false;
        view.GetBodyHtml([&](const QString& html) {
            body = html;
            answered = true;
        });
        while (!answered && waited.elapsed() < kGiveUpMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        if (body.contains(text)) {
            return true;
        }
    }
    return false;
}

void StartupToPaintedBook(benchmark::State& state) {
    Setting& setting = TheSetting();
    for (auto _ : state) {
        const auto appStart = SteadyClock::now();
        QtProfile profile(QString::fromStdString(setting.profile.string()));
        FixedAnswerPrompts prompts(PromptAnswer::No);
        QtHttpClient http;
        CSavorbridgeApp app({CSettings::Global(), profile, prompts, http}, {setting.book.string()});
        if (!app.InitInstance() || app.MainFrame()->DisplayView() == nullptr) {
            state.SkipWithError("the program did not start");
            return;
        }
        const auto opened = SteadyClock::now();
        if (app.Document()->Books().All().size() != 1 ||
            RecipeCount(*app.Document()->Books().All().front()) != kRecipes) {
            state.SkipWithError("the book was not opened whole");
            return;
        }
        // The navigation pane shows the first item of the Contents at start; until
        // it does on its own, the book is shown as it would be.
        CSavorbridgeDoc& doc = *app.Document();
        if (doc.CurrentItem() == nullptr) {
            doc.Display(doc.Books().All().front().get());
        }
        // Only the book's own page lists its chapters.
        if (!WaitForPage(*app.MainFrame()->DisplayView(), "Chapter 10")) {
            state.SkipWithError("the book's page never showed");
            return;
        }
        benchmark::DoNotOptimize(app.MainFrame()->grab());
        const auto painted = SteadyClock::now();
        const auto total = setting.beforeMain + setting.toolkitStart + (painted - appStart);
        state.SetIterationTime(std::chrono::duration<double>(total).count());
        using Ms = std::chrono::duration<double, std::milli>;
        state.counters["book_mb"] = static_cast<double>(std::filesystem::file_size(setting.book)) / (1 << 20);
        state.counters["before_main_ms"] = Ms(setting.beforeMain).count();
        state.counters["toolkit_ms"] = Ms(setting.toolkitStart).count();
        state.counters["init_instance_ms"] = Ms(opened - appStart).count();
        state.counters["page_and_paint_ms"] = Ms(painted - opened).count();
        app.ExitInstance();
    }
}
BENCHMARK(StartupToPaintedBook)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

// The book is written by a child process, so that this one starts with the
// memory a fresh start has rather than the pages freed by making the book.
void WriteBook(const std::filesystem::path& path) {
    const pid_t maker = fork();
    if (maker == 0) {
        RecipeBookFile::Save(*SyntheticBook::Make(kRecipes), path, {});
        _exit(0);
    }
    int status = 0;
    waitpid(maker, &status, 0);
}

int main(int argc, char** argv) {
    TheSetting().beforeMain = TimeBeforeMain();
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("savorbridge-startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(root);
    TheSetting().book = root / "synthetic.rcp";
    WriteBook(TheSetting().book);
    TheSetting().processStart = SteadyClock::now();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    QApplication application(argc, argv);
    TheSetting().toolkitStart = SteadyClock::now() - TheSetting().processStart;

    // A fresh profile, made before the clock runs for the start.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((root / "xdg").string()));
    TheSetting().profile = root / "Savorbridge.conf";

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    return 0;
}
