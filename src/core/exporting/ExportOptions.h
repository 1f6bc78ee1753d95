// The choices of one export: titles, frames and file names, layouts, format and destination.
#pragma once

#include <string>

// The choices of one export, filled by the export wizard, Save As or the
// command line.
struct ExportOptions {
    // The text format of a word-processor export.
    enum class Format { Word = 0, RichText = 1, PlainText = 2 };
    enum class Separator { Spaces = 0, Tabs = 1, Commas = 2 };

    static constexpr const char* kTocFileName = "SBTOC.html";
    static constexpr const char* kDataFileName = "SBData.html";
    static constexpr const char* kRecipesTitle = "Recipes";

    std::string tocFileName = kTocFileName;
    std::string dataFileName = kDataFileName;
    std::string title = kRecipesTitle;
    bool useFrames = false;
    // 0 instructions below the ingredients, 1 next to them.
    int recipeLayout = 0;
    // A value of the "Ingredient Format" setting: 0 fixed-width columns,
    // 1 tabs, 2 tables, 3 commas, 4 spaces.
    int textLayout = 0;
    Format format = Format::RichText;
    Separator separator = Separator::Tabs;
    std::string path;
};
