// The compiled help file read through chmlib: every listed page and every id the program asks for, and damaged files.
#include "gui/help/ChmArchive.h"

#include "core/help/HelpTopics.h"
#include "gui/help/HelpFileFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace {

// Reads the whole file in binary mode into one string.
std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream truncates the file and writes the bytes. An empty string leaves an empty
// file.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// The page TopicPathFor returns for an id the file has no page for.
const std::string kNoTopic = "/notopic.htm";

} // namespace

// Every topic in the list must map from its id to "/" plus its page name, and must read back as a
// page with a <title>.
TEST(ChmArchive, OpensEveryListedTopicByItsHelpId) {
    const auto archive = ChmArchive::Open(CompiledHelpFile());
    ASSERT_NE(archive, nullptr) << CompiledHelpFile();
    const auto topics = ListedTopics();
    ASSERT_FALSE(topics.empty());
    for (const HelpTopicLine& topic : topics) {
        // Ids are passed unsigned, as the archive's lookup takes them.
        const std::string path = archive->TopicPathFor(static_cast<std::uint32_t>(topic.id));
        EXPECT_EQ(path, "/" + topic.page) << topic.id;
        const auto page = archive->Read(path);
        ASSERT_TRUE(page) << path;
        EXPECT_NE(page->find("<title>"), std::string::npos) << path;
    }
}

TEST(ChmArchive, EveryHelpIdTheProgramAsksForHasAPageOfItsOwn) {
    const auto archive = ChmArchive::Open(CompiledHelpFile());
    ASSERT_NE(archive, nullptr);
    const auto ids = HelpIdsOfTheSources();
    // Guards against the id search finding nothing, which would let the loop below pass without
    // checking anything.
    EXPECT_GT(ids.size(), 40U) << "the sources' template ids were not found";
    for (const int id : ids) {
        const std::string path = archive->TopicPathFor(static_cast<std::uint32_t>(id));
        // A mapped id must lead to a page other than the no-topic page, and that page must be in
        // the file.
        EXPECT_NE(path, kNoTopic) << "no page for help id " << id << " (131072 + " << id - 131072 << ")";
        EXPECT_TRUE(archive->Contains(path)) << path;
    }
}

TEST(ChmArchive, AnIdTheFileLacksOpensTheNoTopicPage) {
    const auto archive = ChmArchive::Open(CompiledHelpFile());
    ASSERT_NE(archive, nullptr);
    // An id with no page gives the no-topic path, which the file must contain along with the
    // contents page. Reading an absent page gives an empty result.
    EXPECT_EQ(archive->TopicPathFor(999999), kNoTopic);
    EXPECT_TRUE(archive->Contains(kNoTopic));
    EXPECT_TRUE(archive->Contains("/" + std::string(HelpTopics::kContentsPage)));
    EXPECT_FALSE(archive->Read("/no-such-page.htm"));
}

// Open returns nullptr for a missing path, a directory, an empty file and a plain-text file.
TEST(ChmArchive, OpensNothingThatIsNoHelpFile) {
    TempDir dir;
    WriteBytes(dir.Path() / "empty.chm", "");
    WriteBytes(dir.Path() / "text.chm", "This is not a help file at all.\n");
    EXPECT_EQ(ChmArchive::Open(dir.Path() / "missing.chm"), nullptr);
    EXPECT_EQ(ChmArchive::Open(dir.Path()), nullptr);
    EXPECT_EQ(ChmArchive::Open(dir.Path() / "empty.chm"), nullptr);
    EXPECT_EQ(ChmArchive::Open(dir.Path() / "text.chm"), nullptr);
}

// Cut short, or with bytes changed in its headers, directory and compressed
// content, a help file opens or not, but every id still leads to a page name
// and nothing reads past what is there.
TEST(ChmArchive, ADamagedFileNeverBreaksTheLookUp) {
    // Builds damaged copies by cutting the file at fixed lengths and at fractions of its size.
    const std::string whole = FileBytes(CompiledHelpFile());
    ASSERT_GT(whole.size(), 4096U);
    TempDir dir;
    std::vector<std::string> damaged;
    for (const std::size_t length : {std::size_t{16}, std::size_t{96}, std::size_t{0x60 + 0x54}, std::size_t{4096},
                                     whole.size() / 2, whole.size() - 100}) {
        damaged.push_back(whole.substr(0, length));
    }
    // Also inverts every bit of 8 bytes at evenly spaced offsets. For a 46000-byte file the step
    // is 46000/23+1 = 2001, giving offsets 0 to 44022, so 23 copies.
    for (std::size_t at = 0; at < whole.size(); at += whole.size() / 23 + 1) {
        std::string flipped = whole;
        // The min keeps the last run inside the string when it starts near the end.
        for (std::size_t i = at; i < std::min(at + 8, flipped.size()); ++i) {
            flipped[i] = static_cast<char>(~flipped[i]);
        }
        damaged.push_back(std::move(flipped));
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        const auto file = dir.Path() / ("damaged" + std::to_string(i) + ".chm");
        WriteBytes(file, damaged[i]);
        const auto archive = ChmArchive::Open(file);
        // A copy that fails to open is skipped. Only copies that open must keep the lookup
        // working.
        if (archive == nullptr) {
            continue;
        }
        for (const int id : {HelpTopics::kFirstRun, HelpTopics::kAbbreviations, 999999}) {
            // Even in a damaged file, every id, including the unknown one, must map to a page name
            // that is not empty.
            EXPECT_FALSE(archive->TopicPathFor(static_cast<std::uint32_t>(id)).empty()) << i;
        }
        // The result is ignored. The read only has to finish without failing.
        archive->Read("/contents_000.html");
    }
}

TEST(ChmArchive, EveryLinkOfEveryPageLeadsToAPageOfTheFile) {
    const auto archive = ChmArchive::Open(CompiledHelpFile());
    ASSERT_NE(archive, nullptr);
    // The contents page, the no-topic page and every listed topic are scanned.
    std::vector<std::string> pages = {"/" + std::string(HelpTopics::kContentsPage), kNoTopic};
    for (const HelpTopicLine& topic : ListedTopics()) {
        pages.push_back("/" + topic.page);
    }
    // Group 2 is the link target. Quotes, '#' and ':' are excluded, so targets with a scheme are
    // skipped and any fragment falls into group 3. For example, href="keyboard.htm#keys" is
    // checked as "/keyboard.htm".
    const std::regex link(R"re((href|src)="([^"#:]+)(#[^"]*)?")re");
    for (const std::string& page : pages) {
        const auto text = archive->Read(page);
        ASSERT_TRUE(text) << page;
        for (std::sregex_iterator it(text->begin(), text->end(), link), end; it != end; ++it) {
            EXPECT_TRUE(archive->Contains("/" + (*it)[2].str())) << page << " links to " << (*it)[2].str();
        }
    }
}
