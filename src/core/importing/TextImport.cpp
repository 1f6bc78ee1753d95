// Importing a recipe text file into the open books of the workspace: the target book, merging, the report.
#include "core/importing/TextImport.h"

#include "core/app/CSBDocBase.h"
#include "core/importing/ImportTargetChooser.h"
#include "core/io/RecipeTextDecoder.h"
#include "core/io/RecipeTextReader.h"
#include "core/model/CRecipeBook.h"
#include "core/platform/AtomicFile.h"
#include "core/platform/FileError.h"
#include "core/platform/StringTable.h"
#include "core/platform/UserPrompts.h"
#include "core/settings/CSettings.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

// How the introduction of a book made for a file names the program it came from.
std::string ProgramName(RecipeTextFormat format) {
    switch (format) {
    case RecipeTextFormat::MealMaster:
        return " Meal-Master (tm)";
    case RecipeTextFormat::MasterCook:
        return " MasterCook";
    case RecipeTextFormat::NowYoureCooking:
        return " Now You're Cooking!";
    case RecipeTextFormat::Own:
        break;
    }
    return {};
}

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "Pies.txt" may come with "Pies_info.txt" beside it, the collection's notes.
std::string InfoText(const std::filesystem::path& path) {
    if (Lowered(path.extension().string()) != ".txt") {
        return {};
    }
    std::filesystem::path info = path;
    info.replace_filename(path.stem().string() + "_info.txt");
    std::error_code error;
    if (!std::filesystem::is_regular_file(info, error)) {
        return {};
    }
    try {
        const std::string text = RecipeTextDecoder::Decode(AtomicFile::Read(info));
        TextLineCursor cursor(text);
        return RecipeTextReader::ReadTextBlock(cursor, RecipeTextReader::TextEnd::TwoBlankLines);
    } catch (const FileError&) {
        // The notes are a courtesy: the recipes are imported without them.
        return {};
    }
}

} // namespace

std::filesystem::path TextImport::BookPathFor(const std::filesystem::path& path) {
    // Blanks become "_" in the file name only: the folder must stay the one
    // that exists, or the new book could never be saved.
    std::string name = path.stem().string() + ".rcp";
    std::replace(name.begin(), name.end(), ' ', '_');
    return path.parent_path() / name;
}

std::string TextImport::BookTitleFor(const std::filesystem::path& path) {
    std::string title = path.stem().string();
    if (title.find(' ') == std::string::npos && !title.empty()) {
        title = title.front() + Lowered(title.substr(1));
    }
    return title;
}

std::optional<ImportReport> TextImport::ImportTextFile(const std::filesystem::path& path) {
    ImportSource::Loaded loaded = ImportSource::Read(path, m_services.doc.Units());
    if (loaded.problem != ImportSource::Problem::None) {
        m_services.prompts.Message(ImportSource::Message(loaded.problem, path), PromptIcon::Error);
        return std::nullopt;
    }
    const Target target = TargetFor(path, loaded);
    if (target.book == nullptr) {
        return std::nullopt;
    }
    ImportReport report = std::move(loaded.report);
    RecipeImport import(*target.book, m_services.resolver);
    import.SetProgress(m_progress);
    // One step of the book's history per import, however many recipes it places.
    const WorkspaceUndo::Scope step(m_services.doc.Undo(), "Import '" + path.filename().string() + "'", *target.book);
    if (!target.made) {
        import.SetAdded([this](CRecipeObj& object) { m_services.doc.AnnounceImported(object);
    });
        import.SetMerged([this](CRecipe& recipe, NodeContentCommand::Content before) { m_services.doc.AnnounceMerged(recipe, std::move(before));
});
}
import.Place(*loaded.book, ChapterIn(*target.book), report);
report.bookTitle = target.book->Title();
if (target.made) {
    Finish(target, path, loaded);
}
return report;
}

TextImport::Target TextImport::TargetFor(const std::filesystem::path& path, const ImportSource::Loaded& loaded) {
    if (loaded.firstFormat && *loaded.firstFormat != RecipeTextFormat::Own) {
        return BookForFile(path, *loaded.firstFormat);
    }
    if (loaded.namesBook) {
        return NewBook(loaded.book->Title(), loaded.book->Text(), {});
    }
    return {ImportTargetBook(), false};
}

TextImport::Target TextImport::BookForFile(const std::filesystem::path& path, RecipeTextFormat format) {
    CSBDocBase& doc = m_services.doc;
    const std::filesystem::path bookPath = BookPathFor(path);
    if (CRecipeBook* open = doc.Books().FindBookByPathIgnoringCase(bookPath)) {
        doc.Editing().SetCurrentObject(open);
        return {open, false};
    }
    std::error_code error;
    if (std::filesystem::exists(bookPath, error)) {
        // An earlier import saved its book: the recipes join it rather than
        // a new book that would be saved over it.
        CRecipeBook* opened = doc.OpenBookFile(bookPath);
        if (opened != nullptr) {
            doc.Editing().SetCurrentObject(opened);
        }
        return {opened, false};
    }
    // Like every new book, it joins the books opened at start once it is saved.
    return NewBook(BookTitleFor(path), StringTable::Get(kImportedFrom) + ProgramName(format), bookPath);
}

// Book ids are the creation time in seconds: a book made in the same second
// as another takes the next free id, so that the two stay apart.
TextImport::Target TextImport::NewBook(const std::string& title, const std::string& text,
                                       const std::filesystem::path& path) {
    WorkspaceBooks& books = m_services.doc.Books();
    CRecipeChapter pattern;
    pattern.SetTitle(title);
    pattern.SetText(text);
    CRecipeBook& book = books.NewBook(pattern, path);
    while (books.FindBookById(book.Id()) != &book) {
        book.SetId(book.Id() + 1);
    }
    m_services.doc.Editing().SetCurrentObject(&book);
    return {&book, true};
}

CRecipeChapter* TextImport::ChapterIn(const CRecipeBook& book) const {
    CRecipeChapter* chapter = m_services.doc.Editing().CurrentChapter();
    return chapter != nullptr && chapter->Book() == &book ? chapter : nullptr;
}

// A book made for a file of another program says how many recipes it holds
// and where they came from, then joins the panes at once.
void TextImport::Finish(const Target& target, const std::filesystem::path& path, const ImportSource::Loaded& loaded) {
    CRecipeBook& book = *target.book;
    if (loaded.firstFormat && *loaded.firstFormat != RecipeTextFormat::Own) {
        std::string intro = std::to_string(book.Recipes().size()) + " recipes " + book.Text() + "\r\n";
        intro += InfoText(path);
        book.SetText(intro);
    }
    m_services.doc.RegisterBook(book);
}

CRecipeBook* TextImport::ImportTargetBook() {
    CSBDocBase& doc = m_services.doc;
    WorkspaceEditing& editing = doc.Editing();
    CRecipeBook* book = editing.CurrentBook();
    const auto& open = doc.Books().All();
    if (book == nullptr && open.size() == 1) {
        book = open.front().get();
    } else if (book == nullptr && open.size() > 1) {
        std::vector<std::string> titles;
        for (const auto& each : open) {
            titles.push_back(each->Title());
        }
        const auto chosen = m_services.chooser.ChooseBook(titles);
        book = chosen && *chosen < titles.size() ? doc.Books().FindBookByTitle(titles[*chosen]) : nullptr;
    } else if (book == nullptr) {
        m_services.prompts.Message(StringTable::Get(kNeedBookMessage), PromptIcon::Information);
        m_services.chooser.CreateBook();
        book = editing.CurrentBook();
    }
    if (book != nullptr && editing.CurrentBook() != book) {
        editing.SetCurrentObject(book);
    }
    return book;
}
