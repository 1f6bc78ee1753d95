// The Appearance options' sample page: a recipe, a menu or a shopping list drawn in the styles being edited.
#pragma once

#include "core/render/CHtmlWriter.h"

#include <memory>

class CSettings;

// The sample page the Appearance options show while the styles are edited:
// for a style of books, chapters and recipes a short book, chapter and recipe
// drawn by the page renderer itself; for a menu style a menu day with its
// three meals; for a shopping-list style a short list. Drawn on the
// settings' background colour, so the page shows what the display view
// will.
class StylePreview {
public:
    static std::unique_ptr<CHtmlWriter> Build(const CSettings& settings, int style);

private:
    static void AddRecipeSample(const CSettings& settings, CHtmlWriter& page);
    static void AddMenuSample(const CSettings& settings, CHtmlWriter& page);
    static void AddShoppingSample(const CSettings& settings, CHtmlWriter& page);
};
