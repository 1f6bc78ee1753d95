// How a book, chapter or recipe page is rendered: for the display view or for an HTML export.
#pragma once

#include <functional>

class CHCell;
class CRecipeObj;

// How a book, chapter or recipe page is rendered: for the display view
// (interactive, with links back into the program and editing hooks) or for
// an HTML export.
struct PageOptions {
    bool interactive = true;
    // The export's layout choice; 0 puts several objects on one page.
    int exportLayout = 0;
    bool actionLinks = true;
    bool editable = true;
    bool nutrients = false;
    bool perServing = true;
    // The recipe portioning control: factor = numerator / denominator.
    int portionNumerator = 1;
    int portionDenominator = 1;
    double portionFactor = 1.0;
    // Pages for paper are drawn unscaled, except the recipes a menu appends,
    // which show the portions planned.
    bool scalesOffScreen = false;
    // Which children the grids of a book or chapter page list; all when
    // empty. An export of some recipes lists only those it writes, so every
    // link of its pages finds its anchor.
    std::function<bool(const CRecipeObj&)> listsChild;
    // What the right-hand cell shows below the action links when nutrients
    // are on: the nutrition label, which only a caller that has the
    // nutrient database can build.
    std::function<void(CHCell&)> nutrientCell;

    void SetPortion(int numerator, int denominator) {
        portionNumerator = numerator;
        portionDenominator = denominator;
        portionFactor = denominator == 0 ? 1.0 : static_cast<double>(numerator) / denominator;
    }

    // The factor the ingredient amounts and servings are shown with.
    double ShownFactor() const { return interactive || scalesOffScreen ? portionFactor : 1.0; }

    // The options of the HTML export, which shows nothing that only the
    // display view can act on.
    static PageOptions Export(int layout) {
        PageOptions options;
        options.interactive = false;
        options.exportLayout = layout;
        options.actionLinks = false;
        options.editable = false;
        return options;
    }
};
