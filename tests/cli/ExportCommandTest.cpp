// Tests of exporting books, chapters and recipes with the command-line tool.
#include "cli/CliRun.h"
#include "core/platform/AtomicFile.h"
#include "support/ExportedFolder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// The shipped sample book, quoted for the shell by joining string literals around the data-folder
// macro. The tests below expect exporting all of it to report five recipes.
const std::string kSample = "'" SB_SHIPPED_DATA_DIR "/samples/sample.rcp'";

std::string Quote(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

TEST(ExportCommand, WritesEachFormatUnderItsOwnName) {
    struct Case {
        const char* format;
        const char* file;
        const char* opening;
    };
    // html and html-frames share the .html name, and "doc" output must start like RTF.
    // rfind(opening, 0) == 0 is a prefix check on the written file.
    const Case cases[] = {
        {"html", "Recipes.html", "<html>"},
        {"html-frames", "Recipes.html", "<html>"},
        {"rtf", "Recipes.rtf", "{\\rtf1"},
        {"doc", "Recipes.doc", "{\\rtf1"},
        {"text", "Recipes.txt", "BOOK\n"},
        {"mealmaster", "Recipes.mmf", "MMMMM----- Recipe via Meal-Master"},
        {"mastercook", "Recipes.mxp", "                     *  Exported from  MasterCook  *"},
    };
    for (const auto& c : cases) {
        // A fresh folder for each format means files left by one case cannot satisfy the next
        // case's file or link checks.
        TempDir dir;
        const auto result = RunCli("export " + kSample + " --format " + c.format + " " + Quote(dir / c.file));
        EXPECT_EQ(result.exitCode, 0) << c.format << ": " << result.output;
        EXPECT_NE(result.output.find("Exported 5 recipes"), std::string::npos) << result.output;
        EXPECT_EQ(AtomicFile::Read(dir / c.file).rfind(c.opening, 0), 0u) << c.format;
        // Every link in the exported folder must resolve to a file written alongside it.
        EXPECT_EQ(BrokenLinks(dir.Path()), std::vector<std::string>{}) << c.format;
    }
}

TEST(ExportCommand, FramedExportWritesTheFrameSetPagesAndIcons) {
    TempDir dir;
    const auto result = RunCli("export " + kSample + " --format html-frames " + Quote(dir / "Recipes.html"));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // A framed export writes exactly six files: the frame set, the contents page, the data page
    // and three icons.
    EXPECT_EQ(FilesIn(dir.Path()), (std::set<std::string>{"Recipes.html", "SBTOC.html", "SBData.html", "recipe.gif",
                                                          "book.gif", "chapter.gif"}));
}

TEST(ExportCommand, ChosenRecipesAndChaptersBringTheirParentsAndNothingElse) {
    TempDir dir;
    // The recipe name is matched regardless of case: 'buttermilk PANCAKES' finds "Buttermilk
    // Pancakes". The text must still carry the BOOK header and a CHAPTER record for the recipe's
    // parent.
    const auto result =
        RunCli("export " + kSample + " --format text --recipe 'buttermilk PANCAKES' " + Quote(dir / "one.txt"));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Exported 1 recipe to"), std::string::npos) << result.output;
    const std::string text = AtomicFile::Read(dir / "one.txt");
    EXPECT_NE(text.find("RECIPE\nButtermilk Pancakes\n"), std::string::npos) << text;
    EXPECT_EQ(text.rfind("BOOK\n", 0), 0u) << text;
    EXPECT_NE(text.find("CHAPTER\n"), std::string::npos) << text;
}

TEST(ExportCommand, RefusesBadRequestsWithAReason) {
    TempDir dir;
    struct Case {
        std::string arguments;
        int exitCode;
        const char* reason;
    };
    // Usage mistakes exit 2: no format, unknown format, a file extension that does not match the
    // format, or an option without a value. A chapter or book that cannot be found exits 1. Each
    // case must print its reason.
    const Case cases[] = {
        {"export " + kSample + " " + Quote(dir / "x.html"), 2, "Usage"},
        {"export " + kSample + " --format pdf " + Quote(dir / "x.pdf"), 2, "unknown format 'pdf'"},
        {"export " + kSample + " --format rtf " + Quote(dir / "x.txt"), 2, "is not a .rtf file name"},
        {"export " + kSample + " --format text " + Quote(dir / "x.html"), 2, "is not a .txt file name"},
        {"export " + kSample + " --format mealmaster " + Quote(dir / "x.txt"), 2, "is not a .mmf file name"},
        {"export " + kSample + " --format text " + Quote(dir / "x.mxp"), 2, "is not a .txt file name"},
        {"export " + kSample + " --format text --chapter Nowhere " + Quote(dir / "x.txt"), 1, "no chapter 'Nowhere'"},
        {"export " + Quote(dir / "missing.rcp") + " --format text " + Quote(dir / "x.txt"), 1, "missing.rcp"},
        {"export " + kSample + " --format text --recipe", 2, "--recipe needs a value"},
    };
    for (const auto& c : cases) {
        const auto result = RunCli(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments << "\n" << result.output;
        EXPECT_NE(result.output.find(c.reason), std::string::npos) << c.arguments << "\n" << result.output;
    }
    // None of the refused requests may leave any file behind.
    EXPECT_EQ(FilesIn(dir.Path()), std::set<std::string>{});
}

TEST(ExportCommand, AnUnwritableDestinationIsReportedWithItsPathAndLeavesNothingHalfWritten) {
    TempDir dir;
    // A folder named like the data page makes that one write fail partway through the framed
    // export.
    std::filesystem::create_directory(dir / "SBData.html");
    const auto result = RunCli("export " + kSample + " --format html-frames " + Quote(dir / "Recipes.html"));
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("cannot write '" + (dir / "SBData.html").string() + "'"), std::string::npos)
        << result.output;
    // Only the blocking folder remains, so the frame set and the contents page written before the
    // failure must not be left behind.
    EXPECT_EQ(FilesIn(dir.Path()), std::set<std::string>{"SBData.html"});
}

} // namespace
