// savorbridge-cli: reading a book for a subcommand, and the book's JSON form.
#pragma once

#include "core/model/RecipeBookFile.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

// Reading a book for a subcommand, and its JSON form.
class CliBook {
public:
    // Throws std::runtime_error with a one-line reason naming the file. A
    // ".pdb" file is read as the handheld's book database.
    static RecipeBookFile::Loaded Load(const std::string& path);
    static bool IsHandheldFile(const std::string& path);

    // Hands the book to the end of the process: a command runs once and the
    // process exits, and freeing a large book object by object cost a fifth
    // of the whole run. The book stays reachable, so leak checkers keep quiet.
    static CRecipeBook& KeepUntilExit(std::unique_ptr<CRecipeBook> book);

    // The whole book as JSON, written as it goes.
    static void WriteJson(const RecipeBookFile::Loaded& loaded, std::ostream& out);
    static nlohmann::ordered_json ToJson(const CRecipe& recipe);
};
