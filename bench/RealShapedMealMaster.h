// A generated Meal-Master collection shaped like the mail archives users import, the same on every run.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The shape of the collections people really have, which the tidy text of
// MealMasterFile lacks: CR LF line ends, DOS code-page bytes in names
// ("é", "½"), two-column ingredient lists with continuation lines and
// section lines, long paragraphs of directions and mail headers between
// batches of recipes. About 1,250 bytes a recipe, as in a real 11,000-recipe
// file of 13.5 MB.
class RealShapedMealMaster {
public:
    // One generator serves the whole file, so its state runs on from recipe to recipe. The same
    // count always gives the same bytes, and the file for 10 recipes is the first part of the file
    // for 20.
    static std::string Make(int recipes) {
        RealShapedMealMaster generator;
        std::string text;
        // At 1,300 bytes a recipe, a little above the average, the string usually holds the whole
        // file without growing again.
        text.reserve(static_cast<std::size_t>(recipes) * 1300);
        for (int i = 0; i < recipes; ++i) {
            // A header comes before recipes 0, 40, 80 and so on, so 100 recipes get three headers.
            if (i % 40 == 0) {
                generator.MailHeader(text, i);
            }
            generator.Recipe(text, i);
        }
        return text;
    }

private:
    // A linear congruential generator: no library distribution can change the file.
    std::uint32_t Next(std::uint32_t range) {
        // Unsigned arithmetic wraps modulo 2^32, so the step is defined and gives the same
        // sequence on every platform.
        m_state = m_state * 1664525u + 1013904223u;
        // The top 24 bits are used because the low bits of such a generator repeat with short
        // periods. The range must not be zero, and every caller passes a constant of at least 3.
        return (m_state >> 8) % range;
    }

    // N comes from the array's type, so the draw always falls inside the array, and each pick
    // advances the state once.
    template <std::size_t N>
    const char* Pick(const std::array<const char*, N>& words) {
        return words[Next(N)];
    }

    // Every line ends in CR LF, and an empty line gives a lone CR LF.
    static void Line(std::string& text, const std::string& line) {
        text += line;
        text += "\r\n";
    }

    // The header is static and draws nothing, so adding headers leaves every recipe's content
    // unchanged.
    static void MailHeader(std::string& text, int number) {
        Line(text, "From: cook" + std::to_string(number) + "@example.org");
        Line(text, "Subject: MM: recipes " + std::to_string(number));
        Line(text, "Date: Mon, 3 Jan 1994 10:00:00");
        Line(text, "");
    }

    // Every unit is two characters wide, so the description always starts at column 11. With these
    // tables the longest line is 36 characters, and the cut at 40 only guards the column width.
    std::string Ingredient() {
        static constexpr std::array<const char*, 10> kAmounts{"1", "2",   "1/2",   "3/4", "1 1/2",
                                                              "6", "1/4", "2 1/2", "10",  "\xAB"};
        static constexpr std::array<const char*, 10> kUnits{"c ", "ts", "tb", "lb", "oz", "lg", "md", "  ", "pk", "cn"};
        static constexpr std::array<const char*, 17> kFoods{"Flour",
                                                            "Salt",
                                                            "Shortening",
                                                            "Cold water",
                                                            "Apples; peeled and sliced",
                                                            "Sugar",
                                                            "Cinnamon",
                                                            "Butter",
                                                            "Lemon juice",
                                                            "Onion; chopped",
                                                            "Garlic cloves; minced",
                                                            "Chicken broth",
                                                            "Milk",
                                                            "Eggs; beaten",
                                                            "Caf\x82 au lait powder",
                                                            "Cr\x8A"
                                                            "me fra\x8C"
                                                            "che",
                                                            "Jalape\xA4o pepper; seeded"};
        std::string amount = Pick(kAmounts);
        // The amount is right-aligned in seven columns: "1 1/2" gets two spaces and "1/2" gets
        // four. The test keeps an amount of seven or more characters from wrapping the size_t
        // count.
        std::string line(amount.size() < 7 ? 7 - amount.size() : 0, ' ');
        line += amount;
        line += ' ';
        line += Pick(kUnits);
        line += ' ';
        line += Pick(kFoods);
        return line.substr(0, 40);
    }

    void Ingredients(std::string& text) {
        // Next(9) gives 0 to 8, so there are 8 to 16 ingredients, paired two to a line. Nine
        // ingredients make five lines, and the last of them has one column.
        const int count = 8 + static_cast<int>(Next(9));
        for (int k = 0; k < count; k += 2) {
            std::string left = Ingredient();
            if (k + 1 < count) {
                // The left column is at most 40 characters, so padding to 41 always leaves a space
                // before the right column.
                left.resize(41, ' ');
                left += Ingredient();
            }
            Line(text, left);
            // This draw happens on every line, so it moves the state even when no continuation
            // line is written.
            if (Next(100) < 15) {
                Line(text, std::string("           -freshly ") + Word());
            }
            // After the third line (k = 0, 2, 4) the section line follows. Because there are at
            // least 8 ingredients, every recipe has one.
            if (k == 4) {
                Line(text, "");
                Line(text, "MMMMM--------------------------FILLING-------------------------------");
            }
        }
    }

    const char* Word() {
        static constexpr std::array<const char*, 26> kWords{
            "stir",  "the",    "butter", "until",    "golden", "and",    "fragrant", "then", "add",
            "flour", "slowly", "while",  "whisking", "over",   "medium", "heat",     "fold", "gently",
            "into",  "bowl",   "simmer", "cover",    "reduce", "season", "taste",    "serve"};
        return Pick(kWords);
    }

    void Directions(std::string& text) {
        // There are 1 to 3 paragraphs of 30 to 70 words each.
        const int paragraphs = 1 + static_cast<int>(Next(3));
        for (int p = 0; p < paragraphs; ++p) {
            std::string line = "  ";
            const int words = 30 + static_cast<int>(Next(41));
            for (int w = 0; w < words; ++w) {
                line += Word();
                line += ' ';
                // A line is written once it passes 70 characters with its trailing space. With
                // eight-letter words the longest line runs to 78.
                if (line.size() > 70) {
                    line.pop_back();
                    Line(text, line);
                    line = "  ";
                }
            }
            line.pop_back();
            Line(text, line + ".");
            Line(text, "");
        }
    }

    // The order of draws is fixed: title, yield, ingredients, directions. Reordering them changes
    // every later recipe in the file.
    void Recipe(std::string& text, int number) {
        Line(text, "MMMMM----- Recipe via Meal-Master (tm) v8.02");
        Line(text, "");
        std::string title = std::string(Word()) + ' ' + Word() + " NUMBER " + std::to_string(number);
        for (char& c : title) {
            // Only ASCII lowercase letters change, so digits and spaces stay as they are.
            c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        }
        Line(text, "      Title: " + title);
        Line(text, " Categories: Desserts, Pies, Fruits");
        // The yield runs from 1 to 12 servings.
        Line(text, "      Yield: " + std::to_string(1 + Next(12)) + " servings");
        Line(text, "");
        Ingredients(text);
        Line(text, "");
        Directions(text);
        Line(text, "MMMMM");
        Line(text, "");
    }

    // A fixed seed gives the same file on every run.
    std::uint32_t m_state = 20261213u;
};
