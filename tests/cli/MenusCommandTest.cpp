// Tests of the command-line menus command: a menu file printed as JSON, bad input refused.
#include "cli/CliRun.h"
#include "core/menus/MenuFile.h"
#include "core/platform/AtomicFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

// Builds a menu file with one menu, id 7, whose Lunch holds a simple item linked to food 9003. The
// file's last menu id is also 7.
std::string MenuFileBytes() {
    std::vector<std::unique_ptr<CSBMenu>> menus;
    auto menu = std::make_unique<CSBMenu>();
    menu->SetId(7);
    menu->SetRule({2, 3, 0, 0});
    menu->SetMeal("Lunch");
    CSBMeal::Item item;
    item.kind = CSBMeal::Item::SimpleItem;
    item.text = "Apple (medium)";
    item.foodLink = 9003;
    menu->AddItem("Lunch", item);
    menus.push_back(std::move(menu));
    // The JSON reports a file_version of 400 for this header and a last_menu_id of 7.
    return MenuFile::ToBytes({3, 2}, 7, menus);
}

std::string Quote(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

} // namespace

TEST(MenusCommand, PrintsMenusRulesMealsAndItemsAsJson) {
    TempDir dir;
    const auto result = RunCli("menus " + Quote(dir.Write("menus.sbm", MenuFileBytes())));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto json = nlohmann::json::parse(result.output);
    EXPECT_EQ(json["file_version"], 400);
    EXPECT_EQ(json["last_menu_id"], 7);
    EXPECT_EQ(json["damaged"], false);
    const auto& menu = json["menus"][0];
    EXPECT_EQ(menu["id"], 7);
    EXPECT_EQ(menu["rule"]["day"], 2);
    EXPECT_EQ(menu["rule"]["weekday"], 3);
    EXPECT_EQ(menu["meals"][0]["name"], "Lunch");
    EXPECT_EQ(menu["meals"][0]["items"][0]["text"], "Apple (medium)");
    // The item was built as SimpleItem, and the JSON reports that kind as the number 3.
    EXPECT_EQ(menu["meals"][0]["items"][0]["kind"], 3);
    EXPECT_EQ(menu["meals"][0]["items"][0]["food_link"], 9003);
}

// A missing argument is a usage error and exits with 2. A missing, foreign or cut-short file exits
// with 1, and each case has its own message.
TEST(MenusCommand, FailsClearlyOnBadInput) {
    TempDir dir;
    const std::string whole = MenuFileBytes();
    const struct {
        std::string arguments;
        int exitCode;
        std::string says;
    } cases[] = {
        {"menus", 2, "Usage"},
        {"menus " + Quote(dir / "none.sbm"), 1, "cannot open"},
        {"menus " + Quote(dir.Write("text.sbm", "hello")), 1, "not a Savorbridge menu file"},
        {"menus " + Quote(dir.Write("cut.sbm", whole.substr(0, whole.size() - 4))), 1, "damaged"},
    };
    // Every case runs against files in the same TempDir. The truncated copy drops the last four
    // bytes of an otherwise valid file, so the command reports it as damaged.
    for (const auto& c : cases) {
        const auto result = RunCli(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments;
        EXPECT_NE(result.output.find(c.says), std::string::npos) << result.output;
    }
}
