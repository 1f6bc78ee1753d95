// Tests of the ordering that puts the food an ingredient most likely means first.
#include "core/nutrition/FoodRanking.h"
#include "core/nutrition/Database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Nutrient::FoodRanking;

namespace {

std::filesystem::path ShippedFolder() {
    return std::filesystem::path(SB_SHIPPED_DATA_DIR);
}

} // namespace

// Words lowers the case, splits at spaces and punctuation, drops "&" and "%", and makes plurals
// singular, such as tomatoes to tomato.
TEST(FoodRanking, ReadsWordsWithoutCaseOrPlural) {
    EXPECT_EQ(FoodRanking::Words("Tomatoes, RED; eggs & 2% milk"),
              (std::vector<std::string>{"tomato", "red", "egg", "2", "milk"}));
    EXPECT_EQ(FoodRanking::Words("cheese, swiss"), (std::vector<std::string>{"cheese", "swiss"}));
}

// "Cheese, cheddar" matches both words of "cheddar cheese", while "Cheese, cheshire" matches one.
// "Cheese, cheddar, reduced fat" loses to plain cheddar only by its extra words.
TEST(FoodRanking, PrefersMoreWordsThenTheFoodItselfThenThePlainest) {
    struct Case {
        const char* phrase;
        const char* better;
        const char* worse;
    };
    const Case cases[] = {
        {"cheddar cheese", "Cheese, cheddar", "Cheese, cheshire"},
        {"cheddar", "Cheese, cheddar", "MORNINGSTAR FARMS Cheddar Burger, frozen, unprepared"},
        {"morningstar burger", "MORNINGSTAR FARMS Cheddar Burger, frozen, unprepared", "Burger, veggie"},
        {"cheddar cheese", "Cheese, cheddar", "Cheese, cheddar, reduced fat"},
        {"cheddar cheese", "Cheese, cheddar, reduced fat", "Crackers, cheese, cheddar-flavored sandwich"},
        {"eggs", "Egg, whole, raw, fresh", "Noodles, egg, cooked"},
        {"rolled oats", "Oats", "Cereals ready-to-eat, whole wheat, rolled oats, presweetened"},
        {"2 tomatoes, chopped", "Tomatoes, red, ripe, raw", "Soup, tomato, canned"},
    };
    for (const Case& c : cases) {
        const FoodRanking ranking(c.phrase);
        EXPECT_GT(ranking.Score(c.better), ranking.Score(c.worse)) << c.phrase << ": " << c.better;
    }
}

// Brie and feta score alike and keep their given order behind cheddar, so Order is a stable sort
// by score.
TEST(FoodRanking, KeepsTheOrderOfFoodsThatRankAlike) {
    Nutrient::FoodItem first(1, "Cheese, brie", 1001, true);
    Nutrient::FoodItem second(2, "Cheese, feta", 1001, true);
    Nutrient::FoodItem best(3, "Cheese, cheddar", 1001, true);
    const auto ordered = FoodRanking("cheddar").Order({&first, &second, &best});
    EXPECT_EQ(ordered, (std::vector<Nutrient::FoodItem*>{&best, &first, &second}));
}

// On the shipped foods each phrase finds more than ten items, and 1009, cheddar, comes first even
// with the extra word "shredded".
TEST(FoodRanking, OffersCheddarFirstAmongTheShippedFoods) {
    Nutrient::Database database(ShippedFolder());
    for (const char* phrase : {"cheddar cheese", "cheddar", "shredded cheddar cheese"}) {
        std::vector<Nutrient::FoodItem*> found;
        database.Search(phrase, false, found, {}, {});
        ASSERT_GT(found.size(), 10u) << phrase;
        EXPECT_EQ(FoodRanking(phrase).Order(found).front()->Id(), 1009) << phrase;
    }
}
