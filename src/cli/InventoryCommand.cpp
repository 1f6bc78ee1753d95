// savorbridge-cli inventory: prints the kitchen inventory of the data folder, category by category.
#include "cli/CliCommand.h"
#include "cli/CliPrompts.h"
#include "cli/CliTable.h"
#include "core/model/TableQuantityRules.h"
#include "core/platform/AppFolders.h"
#include "core/quantities/UnitTables.h"
#include "core/settings/CSettings.h"
#include "core/shopping/KitchenLists.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace {

using Json = nlohmann::ordered_json;

// Runs the inventory command. It builds KitchenLists over the default data folder, or the one
// given with --data, with prompts written to err. It then prints the inventory either as ordered
// JSON or as one fixed-width table per category.
constexpr const char* kUsage = "Usage: savorbridge-cli inventory [--data DIR] [--json]\n";
// These seven captions line up with the seven fields each row gets in PrintText.
const std::vector<std::string> kCaptions = {"Item", "# on Hand", "Goal", "Misc.", "Aisle", "Cost", "Store"};

Json ItemJson(const CInvItem& item) {
    return {{"name", item.name},   {"on_hand", item.onHand}, {"goal", item.goal},  {"misc", item.misc},
            {"aisle", item.aisle}, {"cost", item.cost},      {"store", item.store}};
}

void PrintJson(const Inventory& inventory, std::ostream& out) {
    Json categories = Json::array();
    for (const auto& category : inventory.AllCategories()) {
        Json items = Json::array();
        for (const CInvItem& item : category->Items()) {
            items.push_back(ItemJson(item));
        }
        categories.push_back({{"name", category->Name()}, {"items", items}});
    }
    const InventoryOptions& options = inventory.Options();
    // "sync" is written as a two-element array: current first, then synchronised.
    out << Json{{"sync", {inventory.Sync().current, inventory.Sync().synchronised}},
                {"replenish", options.ReplenishAmount()},
                {"categories", categories}}
               .dump(2)
        << '\n';
}

// As the inventory exports text: each category's name, then its items.
void PrintText(const Inventory& inventory, std::ostream& out) {
    for (const auto& category : inventory.AllCategories()) {
        out << '\n' << category->Name() << '\n';
        std::vector<std::vector<std::string>> rows;
        for (const CInvItem& item : category->Items()) {
            rows.push_back({item.name, std::to_string(item.onHand), std::to_string(item.goal), item.misc, item.aisle,
                            item.cost, item.store});
        }
        PrintFixedTable(kCaptions, rows, out);
    }
}

int RunInventory(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CSettings settings;
    settings.m_dataStoragePath = AppFolders::DefaultDataFolder().string();
    bool json = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--data" && i + 1 < args.size()) {
            settings.m_dataStoragePath = args[++i];
        } else {
            err << "savorbridge-cli inventory: unexpected \"" << args[i] << "\"\n" << kUsage;
            return kExitUsage;
        }
    }
    CliPrompts prompts(err, "inventory");
    const UnitTables tables;
    // `tables` is declared before `rules` and `lists`, so it exists for as long as they do.
    const TableQuantityRules rules(tables);
    KitchenLists lists(settings, prompts, rules);
    const Inventory& inventory = lists.GetInventory();
    if (json) {
        PrintJson(inventory, out);
    } else {
        PrintText(inventory, out);
    }
    return kExitOk;
}

const CliRegistrar registrar({"inventory", "[--data DIR] [--json]",
                              "Show the kitchen inventory of the data folder, category by category.", &RunInventory});

} // namespace
