// What the user decides for a recipe that is already in the book an import goes into.
#pragma once

class CRecipe;

// What becomes of an imported recipe whose title is already in the book.
enum class DuplicateChoice {
    Merge,    // the book's recipe takes in the imported one's lines and texts
    Skip,     // the book's recipe stays as it is, the imported one is dropped
    KeepBoth, // the imported recipe is added beside the book's
};

struct DuplicateDecision {
    DuplicateChoice choice = DuplicateChoice::Skip;
    // The same choice for every later duplicate of this import, unasked.
    bool forAll = false;
};

// Asked for each imported recipe that has the title of a recipe in the book
// but other ingredients or instructions. The window asks the user; the
// command line answers from its option.
class DuplicateResolver {
public:
    virtual ~DuplicateResolver() = default;

    virtual DuplicateDecision Resolve(const CRecipe& existing, const CRecipe& incoming) = 0;
};
