// Chapters and recipes as the bytes the book file stores them in, and back.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class CRecipe;
class CRecipeObj;

// The steps keep nodes as the book file's bytes: a deleted chapter of ten
// thousand recipes costs its file size, not ten thousand live objects with
// their extracted pictures. The bytes hold everything the file holds
// (ids, change counters, pictures, favourite marks, ingredient links and
// the nutrient values worked out so far).
class NodeArchive {
public:
    // A chapter with its recipes, or a recipe.
    static std::string Store(const CRecipeObj& node);
    // The node the bytes of Store hold, detached; none when they hold no chapter or recipe.
    static std::unique_ptr<CRecipeObj> Load(std::string_view bytes);

    // A node's own part: texts, icon, pictures and change counters, and a
    // book's file; not its chapters or recipes.
    static std::string StoreOwnPart(const CRecipeObj& node);
    static void RestoreOwnPart(std::string_view bytes, CRecipeObj& node);

    // Gives the recipe in place everything the bytes of Store hold but its
    // id and its place, so the panes keep pointing at the same recipe.
    static void RestoreRecipe(std::string_view bytes, CRecipe& recipe);
};
