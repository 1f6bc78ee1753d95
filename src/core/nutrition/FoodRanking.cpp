// Scoring food descriptions against an ingredient's words: words met, the first part named, the fewest extras.
#include "core/nutrition/FoodRanking.h"

#include "core/nutrition/FoodItem.h"

#include <algorithm>
#include <array>

namespace Nutrient {

namespace {

// Words an ingredient line carries that say nothing about the food.
constexpr std::array kFillerWords = {"and", "or", "of", "the", "a", "an", "with", "for", "to", "in", "fresh"};

// A word of the phrase counts far more than anything else: a description
// that names more of the ingredient's words always comes first.
constexpr long kWordMet = 10000;
// USDA descriptions start with the food itself ("Cheese, cheddar"), so a
// phrase word in the first part counts twice: "rolled oats" means "Oats"
// sooner than a cereal made with rolled oats.
constexpr long kFirstPartMet = kWordMet;
// Among equals the plainest food is the likeliest: every word the phrase did
// not ask for ("reduced fat", "low sodium") costs a little.
constexpr long kExtraWord = 10;
// Brand names stand in capitals at the start ("MORNINGSTAR FARMS Cheddar
// Burger"), where the food's name would stand; a recipe means the plain food
// unless it names the brand, so a brand it does not name outweighs the first part.
constexpr long kOtherBrand = 2 * kFirstPartMet;

bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

char Lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// "tomatoes" and "tomato", "eggs" and "egg" are one food; "cheese" is not "chee".
std::string Singular(std::string word) {
    if (word.size() > 4 && word.ends_with("oes")) {
        word.resize(word.size() - 2);
    } else if (word.size() > 3 && word.back() == 's' && !word.ends_with("ss")) {
        word.pop_back();
    }
    return word;
}

bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

// The words written in capitals only, two letters or more.
std::vector<std::string> BrandWords(std::string_view text) {
    std::vector<std::string> brands;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && IsWordChar(text[i])) {
            continue;
        }
        const std::string_view word = text.substr(start, i - start);
        if (word.size() > 1 && std::all_of(word.begin(), word.end(), IsCapital)) {
            brands.push_back(FoodRanking::Words(word).front());
        }
        start = i + 1;
    }
    return brands;
}

bool IsFiller(const std::string& word) {
    return std::find(kFillerWords.begin(), kFillerWords.end(), word) != kFillerWords.end();
}

bool Contains(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

} // namespace

FoodRanking::FoodRanking(std::string_view phrase) {
    for (std::string& word : Words(phrase)) {
        if (!IsFiller(word) && !Contains(m_words, word)) {
            m_words.push_back(std::move(word));
        }
    }
}

std::vector<std::string> FoodRanking::Words(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && IsWordChar(text[i])) {
            word += Lowered(text[i]);
            continue;
        }
        if (!word.empty()) {
            words.push_back(Singular(std::move(word)));
            word.clear();
        }
    }
    return words;
}

long FoodRanking::Score(std::string_view description) const {
    const std::string_view firstPart = description.substr(0, description.find(','));
    const std::vector<std::string> firstWords = Words(firstPart);
    const std::vector<std::string> words = Words(description);
    long score = 0;
    for (const std::string& word : m_words) {
        if (Contains(words, word)) {
            score += kWordMet;
        }
        if (Contains(firstWords, word)) {
            score += kFirstPartMet;
        }
    }
    for (const std::string& word : words) {
        if (!Contains(m_words, word)) {
            score -= kExtraWord;
        }
    }
    const std::vector<std::string> brand = BrandWords(description);
    const bool named = std::any_of(brand.begin(), brand.end(), [this](const auto& w) { return Contains(m_words, w); });
    if (!brand.empty() && !named) {
        score -= kOtherBrand;
    }
    return score;
}

std::vector<FoodItem*> FoodRanking::Order(std::vector<FoodItem*> foods) const {
    std::vector<std::pair<long, FoodItem*>> scored;
    scored.reserve(foods.size());
    for (FoodItem* food : foods) {
        scored.emplace_back(Score(food->Name()), food);
    }
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < scored.size(); ++i) {
        foods[i] = scored[i].second;
    }
    return foods;
}

} // namespace Nutrient
