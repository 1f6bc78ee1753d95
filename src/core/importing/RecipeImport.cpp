// Puts the recipes read from a file into a book, resolving those the book holds already.
#include "core/importing/RecipeImport.h"

#include "core/history/NodeContentCommand.h"
#include "core/importing/ImportReport.h"
#include "core/model/CRecipeBook.h"

namespace {

// Asking the window to draw after every recipe would cost more than the
// import; a step of 64 keeps the bar moving and Escape prompt.
constexpr std::size_t kProgressStep = 64;

} // namespace

// The duplicate index starts from the target book, and Add puts each placed recipe into it, so a
// second copy of a recipe within one file is matched against the first.
RecipeImport::RecipeImport(CRecipeBook& target, DuplicateResolver& resolver)
    : m_target(target), m_resolver(resolver), m_index(target) {}

void RecipeImport::Place(CRecipeBook& read, CRecipeChapter* chapter, ImportReport& report) {
    m_done = 0;
    m_total = read.RecipeCount();
    report.read += m_total;
    // A stop during the top-level recipes returns before the file's chapters are visited, so no
    // chapter is made in the target for recipes that were never placed.
    if (!PlaceAll(read.TakeRecipes(), chapter, report)) {
        return;
    }
    for (const auto& readChapter : read.Chapters()) {
        if (!PlaceAll(readChapter->TakeRecipes(), &ChapterTitled(*readChapter), report)) {
            return;
        }
    }
}

bool RecipeImport::PlaceAll(std::vector<std::unique_ptr<CRecipe>> recipes, CRecipeChapter* chapter,
                            ImportReport& report) {
    for (auto& recipe : recipes) {
        // Continue is asked before each recipe, the first included, so the user can stop before
        // anything is placed.
        if (!Continue()) {
            report.cancelled = true;
            return false;
        }
        PlaceRecipe(std::move(recipe), chapter, report);
        ++m_done;
    }
    return true;
}

bool RecipeImport::Continue() {
    // With a callback, it is asked only when m_done is 0, 64, 128 and so on; m_done runs on across
    // chapters, so 150 recipes ask it three times.
    if (!m_progress || m_done % kProgressStep != 0) {
        return true;
    }
    return m_progress(m_done, m_total);
}

void RecipeImport::PlaceRecipe(std::unique_ptr<CRecipe> recipe, CRecipeChapter* chapter, ImportReport& report) {
    const DuplicateIndex::Match match = m_index.Find(*recipe);
    if (match.existing == nullptr) {
        Add(std::move(recipe), chapter, report);
        return;
    }
    // An identical recipe counts as both skipped and identical, and the resolver is never asked
    // about it.
    if (match.identical) {
        ++report.skipped;
        ++report.identical;
        return;
    }
    switch (Decide(*match.existing, *recipe)) {
    case DuplicateChoice::Merge:
        Merge(*match.existing, *recipe);
        ++report.merged;
        break;
    case DuplicateChoice::Skip:
        ++report.skipped;
        break;
    case DuplicateChoice::KeepBoth:
        Add(std::move(recipe), chapter, report);
        break;
    }
}

void RecipeImport::Merge(CRecipe& existing, CRecipe& incoming) {
    // The existing recipe's content is captured only when someone listens for merges, and before
    // LinkPartner and MergeFromPartner change it.
    NodeContentCommand::Content before =
        m_merged ? NodeContentCommand::Capture(existing) : NodeContentCommand::Content();
    existing.LinkPartner(incoming);
    existing.MergeFromPartner(MergeMode::KeepBoth);
    m_target.SetModified(true);
    if (m_merged) {
        m_merged(existing, std::move(before));
    }
}

DuplicateChoice RecipeImport::Decide(const CRecipe& existing, const CRecipe& incoming) {
    // An answer given for all holds for every later duplicate for the life of this RecipeImport,
    // across calls to Place.
    if (m_choiceForAll) {
        return *m_choiceForAll;
    }
    const DuplicateDecision decision = m_resolver.Resolve(existing, incoming);
    if (decision.forAll) {
        m_choiceForAll = decision.choice;
    }
    return decision.choice;
}

void RecipeImport::Add(std::unique_ptr<CRecipe> recipe, CRecipeChapter* chapter, ImportReport& report) {
    // Ids come from the target book, so that no two of its recipes share one.
    m_target.AssignId(*recipe);
    // After the move the pointer is empty, so the index and the listener get the reference that
    // the chapter or book returns.
    CRecipe& added = chapter != nullptr ? chapter->AddRecipe(std::move(recipe)) : m_target.AddRecipe(std::move(recipe));
    m_index.Add(added);
    ++report.added;
    if (m_added) {
        m_added(added);
    }
}

// The title must match exactly. A new chapter copies only the title and text, and it is made even
// when every recipe of it turns out to be a duplicate.
CRecipeChapter& RecipeImport::ChapterTitled(const CRecipeChapter& read) {
    for (const auto& chapter : m_target.Chapters()) {
        if (chapter->Title() == read.Title()) {
            return *chapter;
        }
    }
    auto chapter = std::make_unique<CRecipeChapter>();
    chapter->SetTitle(read.Title());
    chapter->SetText(read.Text());
    m_target.AssignId(*chapter);
    CRecipeChapter& added = m_target.AddChapter(std::move(chapter));
    if (m_added) {
        m_added(added);
    }
    return added;
}
