// Tests of the recovery copies: written after a change, gone after a save, offered after an abnormal end.
#include "core/app/RecoveryStore.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/model/RecipeBookFile.h"
#include "core/platform/AtomicFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Above any process id the system hands out: a run whose process is gone.
constexpr int kCrashedRun = 2'000'000'000;

// Clock whose time each test sets by hand, so the gap between copies can be crossed to the exact
// second; it starts at 1,000,000.
class SetClock : public Clock {
public:
    std::time_t Now() const override { return m_now; }
    std::time_t m_now = 1'000'000;
};

class RecoveryStoreTest : public ::testing::Test {
protected:
    // m_bookPath is built from m_dir, which works only because m_dir is declared first. Each test
    // starts from a book already saved to disk, and m_saved holds that file's bytes so later
    // checks can prove the book's own file was never rewritten.
    RecoveryStoreTest() : m_bookPath(m_dir / "book.rcp") {
        m_book.SetTitle("Suppers");
        m_book.SetPath(m_bookPath);
        RecipeBookFile::Save(m_book, m_bookPath, {});
        m_saved = AtomicFile::Read(m_bookPath);
    }

    // Every store shares the temp folder and the hand-set clock. The run argument is the process
    // id the store writes on its copies: the live id for this run, or kCrashedRun for a run that
    // is gone.
    RecoveryStore Store(int run) { return RecoveryStore(m_dir.Path(), m_clock, run); }

    // The user's unsaved change.
    void Change(const std::string& title) {
        // Both steps are needed, because KeepModified copies only books whose modified flag is
        // set, as the first test shows with the untouched book.
        m_book.SetTitle(title);
        m_book.SetModified(true);
    }

    // Counts the .rcp files anywhere under the recovery folder, subfolders included. The standard
    // directory iterator throws if that folder does not exist.
    std::size_t CopiesInFolder() const {
        std::size_t copies = 0;
        for (const auto& entry : fs::recursive_directory_iterator(m_dir / RecoveryStore::kFolderName)) {
            copies += entry.path().extension() == ".rcp" ? 1 : 0;
        }
        return copies;
    }

    TempDir m_dir;
    SetClock m_clock;
    CRecipeBook m_book{7};
    fs::path m_bookPath;
    std::string m_saved;
};

} // namespace

TEST_F(RecoveryStoreTest, CopiesModifiedBooksAtMostOnceAnIntervalAndDropsThemOnSave) {
    RecoveryStore store = Store(::getpid());
    store.Start();
    CRecipeBook untouched(8);
    untouched.SetModified(false);
    // The first call in a fresh store returns true even with nothing modified, so the result tells
    // whether a copy round was due, not whether anything was written.
    EXPECT_TRUE(store.KeepModified({&m_book, &untouched}));
    EXPECT_EQ(CopiesInFolder(), 0U) << "nothing unsaved, nothing copied";

    Change("Suppers, changed");
    // Worked numbers: the clock stands at kInterval - 1 seconds after the last round, so the call
    // returns false; one more second brings it to exactly kInterval and the next call returns
    // true.
    m_clock.m_now += RecoveryStore::kInterval - 1;
    EXPECT_FALSE(store.KeepModified({&m_book}));
    m_clock.m_now += 1;
    EXPECT_TRUE(store.KeepModified({&m_book, &untouched}));
    EXPECT_EQ(CopiesInFolder(), 1U);
    EXPECT_EQ(AtomicFile::Read(m_bookPath), m_saved) << "the book's own file is never touched";
    // Only owner_all may be set on the folder, with no group or other bits at all.
    EXPECT_EQ(fs::status(m_dir / RecoveryStore::kFolderName).permissions(), fs::perms::owner_all)
        << "a private book's copy is not readable by others";

    // Discard stands for what a save does: it drops that book's copy.
    store.Discard(m_book);
    EXPECT_EQ(CopiesInFolder(), 0U);
}

TEST_F(RecoveryStoreTest, AfterAnAbnormalEndTheUnsavedBookIsOfferedRestoredAndKeptSafe) {
    // kCrashedRun is above any process id the system hands out, so the next store finds no live
    // process owning this copy and treats it as left by a crash.
    RecoveryStore crashed = Store(kCrashedRun);
    EXPECT_TRUE(crashed.Start().empty());
    Change("Suppers, unsaved");
    // One call is enough here, because the first round of a fresh store is due at once.
    crashed.KeepModified({&m_book});
    // The program dies here: no clean exit.

    RecoveryStore next = Store(::getpid());
    // Each leftover carries the book's path and the title it had when copied, here the unsaved
    // title.
    const auto leftovers = next.Start();
    ASSERT_EQ(leftovers.size(), 1U);
    EXPECT_EQ(leftovers[0].book, m_bookPath);
    EXPECT_EQ(leftovers[0].title, "Suppers, unsaved");

    const auto restored = RecoveryStore::Restore(leftovers[0]);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->Title(), "Suppers, unsaved");
    EXPECT_EQ(restored->Path(), m_bookPath);
    EXPECT_TRUE(restored->Modified()) << "restored work is still unsaved";

    // Adopt puts the copy under this run's ownership instead of deleting it, so the folder still
    // holds one file.
    next.Adopt(leftovers[0], *restored);
    EXPECT_EQ(CopiesInFolder(), 1U) << "a second crash before the next copy still finds it";
    // A third store with the same live process id gets nothing from Start: copies owned by a
    // running process are not offered.
    EXPECT_TRUE(Store(::getpid()).Start().empty()) << "a running program's copies are its own";
    next.Discard(*restored);
    EXPECT_EQ(CopiesInFolder(), 0U);
}

TEST_F(RecoveryStoreTest, NothingIsOfferedAfterACleanExitWhileTheOtherCopyRunsOrWhenTheBookWasSavedLater) {
    struct Case {
        const char* name;
        int firstRun;
        bool cleanExit;
        bool bookSavedLater;
        std::size_t copiesLeft;
    };
    // copiesLeft per case: a clean exit leaves no copy; getppid() is the parent process, which is
    // alive while the test runs and stands for another running copy of the program, so its copy
    // stays; in the third case the book file's write time is set a minute past now, newer than the
    // copy, so the copy is outdated and removed.
    const Case cases[] = {
        {"clean exit", kCrashedRun, true, false, 0},
        {"the other copy still runs", static_cast<int>(::getppid()), false, false, 1},
        {"book saved after the copy", kCrashedRun, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecoveryStore first = Store(c.firstRun);
        first.Start();
        Change(c.name);
        first.KeepModified({&m_book});
        if (c.bookSavedLater) {
            fs::last_write_time(m_bookPath, fs::file_time_type::clock::now() + std::chrono::minutes(1));
        }
        if (c.cleanExit) {
            first.CleanExit();
        }

        EXPECT_TRUE(Store(::getpid()).Start().empty());
        EXPECT_EQ(CopiesInFolder(), c.copiesLeft) << "an outdated copy is removed";
        // Called in every case so the folder is empty before the next case; in the second case
        // this removes the one remaining copy.
        first.CleanExit();
    }
}

TEST_F(RecoveryStoreTest, ANeverSavedBookIsRecoveredWithoutAFile) {
    CRecipeBook fresh(0x2a);
    fresh.SetTitle("New Book");
    auto recipe = std::make_unique<CRecipe>();
    recipe->SetTitle("Soup");
    fresh.AddRecipe(std::move(recipe));
    fresh.SetModified(true);
    // A temporary store owned by the dead run, with no Start call, writes the copy straight away.
    Store(kCrashedRun).KeepModified({&fresh});

    const auto leftovers = Store(::getpid()).Start();
    ASSERT_EQ(leftovers.size(), 1U);
    const auto restored = RecoveryStore::Restore(leftovers[0]);
    ASSERT_NE(restored, nullptr);
    // A book never saved has no path, and Restore keeps it that way.
    EXPECT_TRUE(restored->Path().empty());
    EXPECT_EQ(restored->RecipeCount(), 1U);
}
