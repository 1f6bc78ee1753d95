// The schema.org recipes a web page marks up as microdata, as the JSON objects their properties make.
#pragma once

#include "core/webpage/JsonValue.h"

#include <cstddef>
#include <string_view>
#include <vector>

// Pages without JSON-LD may mark their recipe up as microdata: an element
// with itemtype ".../Recipe" and itemprop attributes on the elements inside
// it. Each such recipe comes back as the JSON object that JSON-LD would have
// given ("name", "recipeIngredient" as a list, ...), so one mapping serves
// both. Properties of items nested in the recipe (its author's name, the
// steps' own items) are not the recipe's and are left out, except the text
// of the steps.
class MicrodataRecipes {
public:
    // A page lists a few recipes at most; a hostile one naming the type
    // thousands of times must not cost a scan of the page for each.
    static constexpr std::size_t kMostRecipes = 20;

    static std::vector<JsonValue> Find(std::string_view html);
};
