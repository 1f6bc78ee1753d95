// Tests of exporting marked recipes to each format: golden output, the framed site, pictures and failures.
#include "ExportBook.h"
#include "support/ExportedFolder.h"

#include "core/exporting/ExportMarks.h"
#include "core/exporting/ExportOptions.h"
#include "core/exporting/ExportProgress.h"
#include "core/exporting/RecipeExporter.h"
#include "core/handheld/PalmDatabase.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeChapter.h"
#include "core/nutrition/Database.h"
#include "core/platform/AtomicFile.h"
#include "core/platform/FileError.h"
#include "core/quantities/UnitTables.h"
#include "support/Golden.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

class RecipeExporterTest : public ::testing::Test {
protected:
    // m_programDirectory points at the shipped data folder. Marking the sample book with all its
    // children makes the whole book the default export.
    RecipeExporterTest() {
        m_settings.m_programDirectory = SB_SHIPPED_DATA_DIR;
        ExportMarks::SetWithChildren(*m_sample.book, true);
    }

    // The options' path is always overwritten, so callers pass only the other options. A default
    // ExportProgress is used.
    RecipeExporter::Outcome Export(const std::filesystem::path& path, ExportOptions options = {}) {
        options.path = path.string();
        ExportProgress progress;
        return RecipeExporter(m_settings, &m_units).ExportRecipes(m_sample.Books(), options, progress);
    }

    std::string ExportedText(const std::string& name, ExportOptions options = {}) {
        // If the outcome is not Written, the check fails, but the file is still read so the
        // caller's comparison reports too.
        EXPECT_EQ(Export(m_folder / name, std::move(options)), RecipeExporter::Outcome::Written);
        return AtomicFile::Read(m_folder / name);
    }

    static ExportOptions Framed() {
        ExportOptions options;
        options.useFrames = true;
        return options;
    }

    CSettings m_settings;
    UnitTables m_units;
    ExportBook m_sample;
    TempDir m_folder;
};

TEST_F(RecipeExporterTest, EachFormatMatchesItsGoldenFile) {
    struct Case {
        const char* file;
        int textLayout;
        const char* golden;
    };
    // textLayout follows the numbers of the wizard test: 0 writes columns, 1 tab-delimited
    // ingredients and 2 tables. This is why book2.rtf and book2.txt have their own golden files.
    const Case cases[] = {
        {"book.rtf", 0, "exporting/book_columns.rtf"},  {"book2.rtf", 2, "exporting/book_tables.rtf"},
        {"book.txt", 0, "exporting/book_columns.txt"},  {"book2.txt", 1, "exporting/book_tabs.txt"},
        {"book.mmf", 0, "exporting/book.mmf"},          {"book.mxp", 0, "exporting/book.mxp"},
        {"book.html", 0, "exporting/book_single.html"},
    };
    for (const auto& c : cases) {
        ExportOptions options;
        options.textLayout = c.textLayout;
        ExpectGoldenFile(c.golden, ExportedText(c.file, options));
    }
}

TEST_F(RecipeExporterTest, WordDocumentIsTheRichTextDocument) {
    // .doc and .rtf exports must be byte for byte the same.
    EXPECT_EQ(ExportedText("book.doc"), ExportedText("book.rtf"));
}

TEST_F(RecipeExporterTest, OnlyMarkedNodesAreWritten) {
    // Clearing every mark and marking one recipe leaves no book heading and no other recipe.
    ExportMarks::ClearAll(m_sample.Books());
    ExportMarks::SetMarked(*m_sample.garlicBread, true);
    const std::string text = ExportedText("one.txt");
    EXPECT_EQ(text.find("Tomato Pasta"), std::string::npos);
    EXPECT_EQ(text.find("BOOK"), std::string::npos);
    // rfind with position 0 tests that the text starts with the recipe block.
    EXPECT_EQ(text.rfind("RECIPE\nGarlic Bread\n", 0), 0u) << text;
}

TEST_F(RecipeExporterTest, FramedExportWritesTheFrameSetTheTwoPagesAndTheIcons) {
    // Only these six files may appear: the frame-set page, the default contents and data pages,
    // and three icons.
    ASSERT_EQ(Export(m_folder / "Recipes.html", Framed()), RecipeExporter::Outcome::Written);
    EXPECT_EQ(FilesIn(m_folder.Path()), (std::set<std::string>{"Recipes.html", "SBTOC.html", "SBData.html",
                                                               "recipe.gif", "book.gif", "chapter.gif"}));
    const std::string main = AtomicFile::Read(m_folder / "Recipes.html");
    EXPECT_EQ(main.find("<body"), std::string::npos) << main;
    ExpectGoldenFile("exporting/frames_main.html", main);
    ExpectGoldenFile("exporting/frames_toc.html", AtomicFile::Read(m_folder / "SBTOC.html"));
    // An empty list means every link in the folder's pages resolves.
    EXPECT_EQ(BrokenLinks(m_folder.Path()), std::vector<std::string>{});
}

TEST_F(RecipeExporterTest, FramedExportTakesItsOwnFileNamesAndTitle) {
    ExportOptions options = Framed();
    // Custom names replace the default page names. In links the '#' of the data page name is
    // written as %23 so it is not read as an anchor, and the title is HTML-escaped.
    options.tocFileName = "contents page.html";
    options.dataFileName = "all#recipes.html";
    options.title = "Mum's <best>";
    ASSERT_EQ(Export(m_folder / "index.html", options), RecipeExporter::Outcome::Written);
    EXPECT_TRUE(std::filesystem::exists(m_folder / "contents page.html"));
    EXPECT_TRUE(std::filesystem::exists(m_folder / "all#recipes.html"));
    EXPECT_NE(AtomicFile::Read(m_folder / "index.html").find("<title>Mum's &lt;best&gt;</title>"), std::string::npos);
    const std::string toc = AtomicFile::Read(m_folder / "contents page.html");
    EXPECT_NE(toc.find("href=\"all%23recipes.html#Rec"), std::string::npos) << toc;
}

TEST_F(RecipeExporterTest, OneRecipeInAChapterBringsItsChapterAndBookIntoTheContents) {
    // Marking one recipe also marks its chapter and book, so the contents get an anchor for all
    // three. The sibling recipe and the salad stay out.
    ExportMarks::ClearAll(m_sample.Books());
    ExportMarks::SetMarked(*m_sample.garlicBread, true);
    ASSERT_EQ(Export(m_folder / "Recipes.html", Framed()), RecipeExporter::Outcome::Written);
    const std::string toc = AtomicFile::Read(m_folder / "SBTOC.html");
    for (const CRecipeObj* node :
         std::initializer_list<const CRecipeObj*>{m_sample.book.get(), m_sample.pasta, m_sample.garlicBread}) {
        EXPECT_NE(toc.find("#" + node->ObjectId() + "\""), std::string::npos) << node->Title();
        EXPECT_TRUE(ExportMarks::IsMarked(*node)) << node->Title();
    }
    EXPECT_EQ(toc.find(m_sample.tomatoPasta->ObjectId()), std::string::npos);
    EXPECT_EQ(toc.find(m_sample.salad->ObjectId()), std::string::npos);
    EXPECT_EQ(BrokenLinks(m_folder.Path()), std::vector<std::string>{});
}

// The book's page lists its chapters and recipes; in a single page only those
// written are listed, or their links would lead nowhere.
TEST_F(RecipeExporterTest, SinglePageListsOnlyTheNodesItWrites) {
    // The salad is unmarked, so the single page leaves it out. Its entry in the book list is left
    // out too, so no link points at a missing anchor, while the top anchor is still written.
    ExportMarks::SetMarked(*m_sample.salad, false);
    const std::string html = ExportedText("Recipes.html");
    EXPECT_EQ(html.find("Green Salad"), std::string::npos);
    EXPECT_NE(html.find("<a name=\"top\">"), std::string::npos);
    EXPECT_EQ(BrokenLinks(m_folder.Path()), std::vector<std::string>{});
}

TEST_F(RecipeExporterTest, PicturesAreCopiedUnderTheNodeReferenceAndTheirPosition) {
    TempDir pictures;
    // Picture files are named Img plus the object id plus the 1-based position, keeping their
    // extension. The missing second picture is skipped without renumbering, so the PNG stays at 3.
    m_sample.tomatoPasta->AddPicture(RecipeImage(pictures.Write("a.jpg", "JPEG").string(), true));
    m_sample.tomatoPasta->AddPicture(RecipeImage((pictures / "missing.gif").string(), true));
    m_sample.tomatoPasta->AddPicture(RecipeImage(pictures.Write("b.png", "PNG").string(), true));
    ASSERT_EQ(Export(m_folder / "Recipes.html", Framed()), RecipeExporter::Outcome::Written);
    const std::string id = m_sample.tomatoPasta->ObjectId();
    EXPECT_EQ(AtomicFile::Read(m_folder / ("Img" + id + "1.jpg")), "JPEG");
    EXPECT_EQ(AtomicFile::Read(m_folder / ("Img" + id + "3.png")), "PNG");
    EXPECT_FALSE(std::filesystem::exists(m_folder / ("Img" + id + "2.gif")));
    const std::string data = AtomicFile::Read(m_folder / "SBData.html");
    // The page refers to the copied picture by its name in the same folder.
    EXPECT_NE(data.find("<img src=\"Img" + id + "1.jpg\" border=\"0\">"), std::string::npos) << data;
    EXPECT_EQ(BrokenLinks(m_folder.Path()), std::vector<std::string>{});
}

TEST_F(RecipeExporterTest, ExportOverAnOlderExportReplacesOnlyWhatItWrites) {
    // A stale SBData.html is overwritten, while an unrelated file is left untouched.
    m_folder.Write("SBData.html", "old pages");
    m_folder.Write("notes.txt", "mine");
    ASSERT_EQ(Export(m_folder / "Recipes.html", Framed()), RecipeExporter::Outcome::Written);
    EXPECT_NE(AtomicFile::Read(m_folder / "SBData.html"), "old pages");
    EXPECT_EQ(AtomicFile::Read(m_folder / "notes.txt"), "mine");
}

// A page that cannot be written fails the export before any file is
// replaced: here the data page's name is taken by a folder, after the other
// pages are already complete beside their targets.
TEST_F(RecipeExporterTest, AFileThatCannotBeWrittenFailsTheExportWithItsPathAndLeavesNothingBehind) {
    // A folder where SBData.html should be written makes that write fail, after the other pages
    // were prepared.
    std::filesystem::create_directory(m_folder / "SBData.html");
    m_folder.Write("Recipes.html", "the old front page");
    try {
        Export(m_folder / "Recipes.html", Framed());
        ADD_FAILURE() << "the export succeeded";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Path(), m_folder / "SBData.html");
    }
    // Only the two entries present before remain: the contents page and icons are gone, and the
    // front page is unchanged.
    EXPECT_EQ(FilesIn(m_folder.Path()), (std::set<std::string>{"Recipes.html", "SBData.html"}));
    EXPECT_EQ(AtomicFile::Read(m_folder / "Recipes.html"), "the old front page");
}

TEST_F(RecipeExporterTest, AReadOnlyFolderFailsTheExportWithThePath) {
    // A root user can write into read-only folders, so none of the exports would fail.
    if (geteuid() == 0) {
        GTEST_SKIP() << "a read-only folder does not stop root";
    }
    std::filesystem::permissions(m_folder.Path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Rich text, plain text and framed HTML each throw FileError, and the folder ends empty.
    for (const char* name : {"Recipes.rtf", "Recipes.txt", "Recipes.html"}) {
        EXPECT_THROW(Export(m_folder / name, Framed()), FileError) << name;
    }
    std::filesystem::permissions(m_folder.Path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(FilesIn(m_folder.Path()), std::set<std::string>{});
}

TEST_F(RecipeExporterTest, ProgressStepsOncePerRecipeAndCancellingWritesNothing) {
    std::vector<std::string> captions;
    std::size_t lastTotal = 0;
    ExportOptions options = Framed();
    options.path = (m_folder / "Recipes.html").string();
    // Records each change of caption and the latest total; returning true lets the export go on.
    ExportProgress counting([&](const std::string& caption, std::size_t, std::size_t total) {
        if (captions.empty() || captions.back() != caption) {
            captions.push_back(caption);
        }
        lastTotal = total;
        return true;
    });
    const RecipeExporter exporter(m_settings, &m_units);
    EXPECT_EQ(exporter.ExportRecipes(m_sample.Books(), options, counting), RecipeExporter::Outcome::Written);
    // Two phases run in order. The total of 3 matches the sample's three recipes: tomato pasta,
    // garlic bread and salad.
    EXPECT_EQ(captions, (std::vector<std::string>{"Building table of contents", "Exporting recipes"}));
    EXPECT_EQ(lastTotal, 3u);

    TempDir other;
    options.path = (other / "Recipes.html").string();
    // Returning false once two steps are done cancels the export. The outcome is Cancelled and the
    // fresh folder stays empty.
    ExportProgress cancelling([](const std::string&, std::size_t done, std::size_t) { return done < 2; });
    EXPECT_EQ(exporter.ExportRecipes(m_sample.Books(), options, cancelling), RecipeExporter::Outcome::Cancelled);
    EXPECT_EQ(FilesIn(other.Path()), std::set<std::string>{});
}

// A handheld database holds the marked nodes of one book; the book's marks
// are cleared so that the next export takes the next marked book.
TEST_F(RecipeExporterTest, APalmDatabaseHoldsTheMarkedNodesOfOneBook) {
    // With the salad unmarked, the database holds the book, the pasta chapter and its two recipes,
    // in tree order.
    ExportMarks::SetMarked(*m_sample.salad, false);
    ASSERT_EQ(Export(m_folder / "Recipes.pdb"), RecipeExporter::Outcome::Written);
    const PalmDatabase database = PalmDatabase::Load(m_folder / "Recipes.pdb");
    EXPECT_EQ(database.type, "SBBK");
    EXPECT_EQ(database.name, "Weeknight Dinners");
    std::vector<std::string> titles;
    for (const PalmDatabase::Record& record : database.records) {
        // A title starts at byte 12 of each record and ends at the next NUL.
        titles.push_back(record.data.substr(12, record.data.find('\0', 12) - 12));
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Weeknight Dinners", m_sample.pasta->Title(),
                                                m_sample.tomatoPasta->Title(), m_sample.garlicBread->Title()}));
    // Writing the database clears the book's marks. With nothing marked, the next export writes
    // nothing and returns Cancelled.
    EXPECT_FALSE(ExportMarks::AnyMarked(m_sample.Books()));
    EXPECT_EQ(Export(m_folder / "Next.pdb"), RecipeExporter::Outcome::Cancelled);
}

TEST_F(RecipeExporterTest, APalmDatabaseWithCutTextsSaysSo) {
    // A 20000-character text is cut in the database, and the outcome is WrittenWithCuts rather
    // than Written.
    m_sample.salad->SetText(std::string(20000, 'x'));
    EXPECT_EQ(Export(m_folder / "Recipes.pdb"), RecipeExporter::Outcome::WrittenWithCuts);
}

// The handheld shows the desktop's nutrients: the servings, then one line
// per nutrient of the recipe's table; without a nutrient database the field
// stays empty.
TEST_F(RecipeExporterTest, APalmRecipeRecordEndsWithItsServingsAndNutrients) {
    CRecipe& recipe = *m_sample.tomatoPasta;
    recipe.SetServings(4);
    recipe.Nutrients().Set({1, 806.0, {}});
    // The record of the recipe, by its title after the fixed fields, and its last text.
    const auto nutrientsOf = [&](const PalmDatabase& database) {
        for (const PalmDatabase::Record& record : database.records) {
            // Finds the record whose title and NUL start at byte 12. The record ends with a NUL,
            // so its last text lies between the last two NULs.
            if (record.data.compare(12, recipe.Title().size() + 1, recipe.Title() + '\0') == 0) {
                const std::size_t end = record.data.size() - 1;
                const std::size_t start = record.data.rfind('\0', end - 1);
                return record.data.substr(start + 1, end - start - 1);
            }
        }
        return std::string("no record");
    };
    ASSERT_EQ(Export(m_folder / "Plain.pdb"), RecipeExporter::Outcome::Written);
    EXPECT_EQ(nutrientsOf(PalmDatabase::Load(m_folder / "Plain.pdb")), "");

    // The nutrient database is global, so it is reset to null straight after the export for the
    // other tests. Marks are set again because the first database export cleared them.
    auto database = std::make_unique<Nutrient::Database>();
    database->AddGroup(std::make_unique<Nutrient::FoodGroup>(1, "Pasta", true));
    database->SetNutrient({1, true, "Calories", "kcal", "$KCAL", '1'});
    Nutrient::Database::SetGlobal(std::move(database));
    ExportMarks::SetWithChildren(*m_sample.book, true);
    ASSERT_EQ(Export(m_folder / "Nutrients.pdb"), RecipeExporter::Outcome::Written);
    Nutrient::Database::SetGlobal(nullptr);
    // The field holds servings 4, then one line for nutrient 1 with its amount 806.0, each line
    // ending in a newline.
    EXPECT_EQ(nutrientsOf(PalmDatabase::Load(m_folder / "Nutrients.pdb")), "4\n001000806.000\n");
}

TEST_F(RecipeExporterTest, HostileRecipeTextIsShownAsTextInEveryExportedPage) {
    // Markup in the title and the text must come out escaped in both pages, never as raw tags.
    m_sample.garlicBread->SetTitle("<script>alert('t')</script>");
    m_sample.garlicBread->SetText("<img src=x onerror=alert(1)>");
    ASSERT_EQ(Export(m_folder / "Recipes.html", Framed()), RecipeExporter::Outcome::Written);
    for (const char* page : {"SBTOC.html", "SBData.html"}) {
        const std::string html = AtomicFile::Read(m_folder / page);
        EXPECT_EQ(html.find("<script"), std::string::npos) << page;
        EXPECT_EQ(html.find("<img src=x"), std::string::npos) << page;
        EXPECT_NE(html.find("&lt;script&gt;"), std::string::npos) << page;
    }
}

} // namespace
