// Writing a recipe book as the handheld's book database: the application block and one record per node.
#pragma once

#include "core/handheld/PalmDatabase.h"

#include <cstdint>
#include <functional>
#include <string>

class CRecipe;
class CRecipeBook;
class CRecipeObj;

// Writes a recipe book as the handheld's book database ("SBBK"): an
// 18-byte application block and one record of at most 10000 bytes per node,
// the book first, then its own recipes, then each chapter with its recipes.
class HandheldBookWriter {
public:
    static constexpr const char* kType = "SBBK";
    static constexpr std::uint16_t kVersion = 4;
    static constexpr std::size_t kLargestRecord = 10000;
    static constexpr std::size_t kTitleSize = 50;
    static constexpr std::size_t kIngredientsSize = 800;
    static constexpr std::size_t kNutrientsSize = 800;
    static constexpr const char* kTruncatedWarning =
        "Some recipes were truncated to conserve memory on the Palm device.";

    struct Options {
        // Which nodes to write; none writes every node.
        std::function<bool(const CRecipeObj&)> include;
        // A recipe's nutrient text for the handheld; none writes it empty.
        std::function<std::string(const CRecipe&)> nutrientText;
        // When the database is made, in Unix seconds.
        std::int64_t createdAt = 0;
    };

    struct Written {
        PalmDatabase database;
        // Some text was cut to its field, or had characters the handheld cannot show.
        bool truncated = false;
    };

    static Written ToDatabase(const CRecipeBook& book, const Options& options);

    // The three separators of the ingredient field (Windows-1252 0xB6, 0xA5,
    // 0xB5): after the amount, after the unit, after the description.
    static constexpr const char* kAfterAmount = "\u00B6";
    static constexpr const char* kAfterUnit = "\u00A5";
    static constexpr const char* kAfterLine = "\u00B5";
};
