// Tests of downloading a recipe book: reading its link, the progress range, the finished file, and nothing left behind.
#include "core/app/RecipeDownload.h"
#include "core/platform/AtomicFile.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// A client whose download the test drives by hand, block by block.
class SteppedHttp : public HttpClient {
public:
    // url records the last address. stream keeps the handlers so the test can call started,
    // received and finished itself. transferAlive shows whether the transfer object still exists.
    std::string url;
    HttpStream stream;
    bool transferAlive = false;

    // Plain requests are not used by these tests.
    void Get(const std::string&, std::chrono::milliseconds, Callback) override {}

    std::unique_ptr<HttpTransfer> Download(const std::string& address, HttpStream handlers) override {
        url = address;
        stream = std::move(handlers);
        return std::make_unique<Transfer>(transferAlive);
    }

private:
    class Transfer : public HttpTransfer {
    public:
        // The flag is set on creation and cleared on destruction through a reference, so the
        // client must outlive every transfer it hands out.
        explicit Transfer(bool& alive) : m_alive(alive) { m_alive = true; }
        ~Transfer() override { m_alive = false; }

    private:
        bool& m_alive;
    };
};

// One progress report: the bytes counted so far and the range they are measured against.
struct Step {
    std::uint64_t position;
    std::uint64_t range;
    bool operator==(const Step&) const = default;
};

class RecipeDownloadTest : public ::testing::Test {
protected:
    // http is declared before download, so the download and any transfer it holds are destroyed
    // before the flag they point at.
    SteppedHttp http;
    ScriptedPrompts prompts;
    TempDir dir;
    RecipeDownload download{http, prompts};
    std::vector<Step> steps;
    std::optional<RecipeDownload::Result> result;

    void Start(const std::string& address, const std::filesystem::path& target) {
        // The address must read as a book link, or the test stops. Progress steps and the final
        // result are recorded in the fixture.
        const auto link = RecipeDownload::ReadLink(address);
        ASSERT_TRUE(link);
        download.Start(
            *link, target,
            [this](std::uint64_t position, std::uint64_t range) {
                steps.push_back({position, range});
            },
            [this](const RecipeDownload::Result& done) { result = done; });
    }

    std::vector<std::string> FilesInFolder() const {
        // Lists the folder's entries, so tests can see that no temporary or partial file remains.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
};

} // namespace

TEST(RecipeDownloadLink, ReadsTheAddressSizeHintAndFileName) {
    // "#5000" becomes the size hint and is cut from the fetched address, while "#x" gives a hint
    // of 0. A query string stays in the address but not in the file name. The extension check
    // ignores case. A name that is only the extension, ends in a slash or has a different last
    // extension is no book.
    const struct {
        const char* address;
        bool isBook;
        const char* fetched;
        std::uint64_t hint;
        const char* fileName;
    } cases[] = {
        {"http://host/SB/Books/Pies.rcp", true, "http://host/SB/Books/Pies.rcp", 0, "Pies.rcp"},
        {"http://host/SB/Books/Pies.rcp#5000", true, "http://host/SB/Books/Pies.rcp", 5000, "Pies.rcp"},
        {"http://host/Pies.RCP#x", true, "http://host/Pies.RCP", 0, "Pies.RCP"},
        {"http://host/get/Cakes.rcp?edition=2", true, "http://host/get/Cakes.rcp?edition=2", 0, "Cakes.rcp"},
        {"C:\\Books\\Soups.rcp", true, "C:\\Books\\Soups.rcp", 0, "Soups.rcp"},
        {"http://host/page.html", false, "", 0, ""},
        {"http://host/book.rcp.html", false, "", 0, ""},
        {"http://host/Pies.rcp/", false, "", 0, ""},
        {"http://host/.rcp", false, "", 0, ""},
        {"http://host/..rcp", false, "", 0, ""},
        // Escapes stay as they are, so they never make a folder.
        {"http://host/a%2F..%2F.bashrc.rcp", true, "http://host/a%2F..%2F.bashrc.rcp", 0, "a%2F..%2F.bashrc.rcp"},
    };
    for (const auto& c : cases) {
        const auto link = RecipeDownload::ReadLink(c.address);
        ASSERT_EQ(link.has_value(), c.isBook) << c.address;
        if (link) {
            EXPECT_EQ(link->address, c.fetched) << c.address;
            EXPECT_EQ(link->sizeHint, c.hint) << c.address;
            EXPECT_EQ(link->fileName, c.fileName) << c.address;
        }
    }
}

TEST_F(RecipeDownloadTest, WritesTheBookOnlyOnceTheLastByteIsIn) {
    const auto target = dir / "Pies.rcp";
    Start("http://host/Pies.rcp", target);
    EXPECT_EQ(http.url, "http://host/Pies.rcp");
    // The server answers 200 and announces 6 bytes. After the first 3, the target must still not
    // exist.
    http.stream.started(200, 6);
    http.stream.received("abc");
    EXPECT_FALSE(std::filesystem::exists(target));
    http.stream.received("def");
    // No failure text means the transfer ended well. The progress steps were (0,6) at the start,
    // then (3,6) and (6,6).
    http.stream.finished(std::nullopt);

    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, RecipeDownload::Outcome::Done);
    EXPECT_EQ(result->target, target);
    EXPECT_EQ(AtomicFile::Read(target), "abcdef");
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"Pies.rcp"});
    EXPECT_EQ(steps, (std::vector<Step>{{0, 6}, {3, 6}, {6, 6}}));
    EXPECT_FALSE(http.transferAlive);
    EXPECT_FALSE(download.Running());
}

TEST_F(RecipeDownloadTest, ProgressRangeIsTheAnnouncedLengthElseTheHintElseAWrappingEstimate) {
    Start("http://host/Pies.rcp#5000", dir / "Pies.rcp");
    // With no length announced, the hint of 5000 becomes the range. The 7000 bytes received are
    // reported as 5000, so the position never passes the range.
    http.stream.started(200, std::nullopt);
    http.stream.received(std::string(7000, 'x'));
    EXPECT_EQ(steps, (std::vector<Step>{{0, 5000}, {5000, 5000}}));

    steps.clear();
    // With neither a length nor a hint, kEstimatedLength is the range. Once the count reaches it,
    // the position starts again from 0 (51201 bytes gives 0, then 100 more gives 100).
    Start("http://host/Cakes.rcp", dir / "Cakes.rcp");
    http.stream.started(200, std::nullopt);
    http.stream.received(std::string(50000, 'x'));
    http.stream.received(std::string(1200, 'x'));
    http.stream.received(std::string(1, 'x'));
    http.stream.received(std::string(100, 'x'));
    const std::uint64_t estimate = RecipeDownload::kEstimatedLength;
    EXPECT_EQ(steps,
              (std::vector<Step>{{0, estimate}, {50000, estimate}, {51200, estimate}, {0, estimate}, {100, estimate}}));
}

TEST_F(RecipeDownloadTest, CancellingStopsTheTransferAndLeavesNothing) {
    const auto target = dir / "Pies.rcp";
    Start("http://host/Pies.rcp", target);
    http.stream.started(200, 100);
    http.stream.received(std::string(40, 'x'));
    // Cancelling mid-transfer reports Cancelled, releases the transfer and leaves no partial file
    // behind.
    download.Cancel();

    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, RecipeDownload::Outcome::Cancelled);
    EXPECT_FALSE(http.transferAlive);
    EXPECT_TRUE(FilesInFolder().empty());
}

TEST_F(RecipeDownloadTest, EndsWithoutTouchingTheTargetWhenTheServerRefusesOrBreaksOff) {
    const struct {
        const char* name;
        int status;
        std::optional<std::string> failure;
        RecipeDownload::Outcome outcome;
        const char* message;
    } cases[] = {
        {"refused", 404, std::nullopt, RecipeDownload::Outcome::NotFound, ""},
        {"broken", 200, std::string("Connection closed"), RecipeDownload::Outcome::Failed,
         "Download failed: Connection closed\n\nVerify your internet connection is correctly established."},
    };
    for (const auto& c : cases) {
        // The target holds earlier content, so the test can prove a failed download leaves it
        // untouched.
        const auto target = dir.Write("Pies.rcp", "the book before");
        result.reset();
        Start("http://host/Pies.rcp", target);
        http.stream.started(c.status, 100);
        // A 404 ends the download at started: the transfer is already gone and no data is fed.
        // With 200, half a book arrives, then the stream ends with the failure text, which the
        // message repeats.
        if (http.transferAlive) {
            http.stream.received("half a book");
            http.stream.finished(c.failure);
        }
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(result->outcome, c.outcome) << c.name;
        EXPECT_EQ(result->message, c.message) << c.name;
        EXPECT_FALSE(http.transferAlive) << c.name;
        EXPECT_EQ(AtomicFile::Read(target), "the book before") << c.name;
        EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"Pies.rcp"}) << c.name;
    }
}

TEST_F(RecipeDownloadTest, AsksBeforeReplacingABookAndOffersAnotherName) {
    const auto free = dir / "New.rcp";
    // A path that is free is returned without a question.
    EXPECT_EQ(download.ChooseTarget(free), free);
    EXPECT_TRUE(prompts.Questions().empty());

    const auto existing = dir.Write("Pies.rcp", "book");
    const auto other = dir / "Pies 2.rcp";
    const struct {
        PromptAnswer answer;
        std::vector<std::filesystem::path> dialog;
        std::optional<std::filesystem::path> target;
    } cases[] = {
        {PromptAnswer::Yes, {}, existing},
        {PromptAnswer::No, {other}, other},
        {PromptAnswer::No, {}, std::nullopt},
        {PromptAnswer::Cancel, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        // Yes keeps the existing path. No opens a file dialog and returns the path picked there,
        // or nullopt if nothing was picked. Cancel gives nullopt. Every answer follows the same
        // Yes/No/Cancel question.
        prompts.QueueAnswer(c.answer);
        if (c.answer == PromptAnswer::No) {
            prompts.QueueFiles(c.dialog);
        }
        EXPECT_EQ(download.ChooseTarget(existing), c.target);
        EXPECT_EQ(prompts.Questions().back().text,
                  "A recipe book already exists at \n" + existing.string() + "\n\nDo you want to overwrite it?");
        EXPECT_EQ(prompts.Questions().back().buttons, PromptButtons::YesNoCancel);
    }
}
