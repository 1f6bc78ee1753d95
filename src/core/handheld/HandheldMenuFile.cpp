// The handheld's menu database: "Savorbridge Menu", one record per menu.
#include "core/handheld/HandheldMenuFile.h"

#include "core/handheld/BigEndianReader.h"
#include "core/handheld/BigEndianWriter.h"
#include "core/platform/StringTable.h"

#include <algorithm>
#include <array>
#include <limits>
#include <sstream>
#include <string>

namespace {

// The version byte at the head of the application block and of every menu record. ReadMenu skips
// it and goes by the database version instead.
constexpr std::uint8_t kRecordVersion = 4;
constexpr std::uint8_t kBlockEnd = 255;
// The string table entry holding the default meal names, one per line. It is used for older
// records, which carry no meal names.
constexpr int kDefaultMealNames = 540;
using Item = CSBMeal::Item;
// The order in which items are grouped, shared by MenuWriter::Meal and ReadItems. Each group is a
// count byte followed by that many items, so both sides must walk the kinds in this same order.
constexpr std::array<std::int32_t, 3> kItemKinds = {Item::LinkedRecipe, Item::UnlinkedRecipe, Item::SimpleItem};

// Narrows to T by clamping into 0..max instead of wrapping. Clamp<std::uint8_t>(300) is 255 and
// Clamp<std::uint8_t>(-1) is 0.
template <typename T>
T Clamp(std::int64_t value) {
    return static_cast<T>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<T>::max()));
}

// A recipe item whose book is closed still knows the book and recipe ids;
// written as a linked recipe they travel with it and relink on its return,
// where the unlinked form would keep only the title.
std::int32_t KindOnHandheld(const Item& item) {
    return item.kind == Item::UnlinkedRecipe && item.bookId != 0 ? std::int32_t{Item::LinkedRecipe} : item.kind;
}

// Serialises menus one record at a time and remembers, across all of them, whether any text was
// cut. So one writer serves a whole database.
class MenuWriter {
public:
    // Record layout: the version byte, the menu id, a zero 32-bit word, the rule's day, weekday
    // and month as bytes, its year as 16 bits, the meal count, then each meal.
    std::string Record(const CSBMenu& menu) {
        BigEndianWriter out;
        out.U8(kRecordVersion);
        out.U32(static_cast<std::uint32_t>(menu.Id()));
        out.U32(0);
        out.U8(Clamp<std::uint8_t>(menu.Rule().Day()));
        out.U8(Clamp<std::uint8_t>(menu.Rule().Weekday()));
        out.U8(Clamp<std::uint8_t>(menu.Rule().Month()));
        out.U16(Clamp<std::uint16_t>(menu.Rule().Year()));
        out.U8(Clamp<std::uint8_t>(static_cast<std::int64_t>(menu.Meals().size())));
        // The count byte and this loop both stop at 255. A menu with 300 meals writes 255, and the
        // reader finds exactly that many.
        const std::size_t meals = std::min<std::size_t>(menu.Meals().size(), 0xFF);
        for (std::size_t i = 0; i < meals; ++i) {
            Meal(out, *menu.Meals()[i]);
        }
        return out.Take();
    }

    bool Truncated() const { return m_truncated; }

private:
    // A meal is its name, then for each kind a count byte and the items of that kind. Past 255
    // items of one kind, only the first 255 are kept. An item whose kind on the handheld is none
    // of the three is not written.
    void Meal(BigEndianWriter& out, const CSBMeal& meal) {
        Cut(out.Text(meal.Name(), HandheldMenuFile::kTextSize));
        for (const std::int32_t kind : kItemKinds) {
            std::vector<const Item*> items;
            for (const Item& item : meal.Items()) {
                if (KindOnHandheld(item) == kind && items.size() < 0xFF) {
                    items.push_back(&item);
                }
            }
            out.U8(static_cast<std::uint8_t>(items.size()));
            for (const Item* item : items) {
                // Only linked recipes carry the book and recipe ids. The other kinds are just a
                // count and a text.
                if (kind == Item::LinkedRecipe) {
                    out.U32(item->bookId);
                    out.U32(item->recipeId);
                }
                out.U16(Clamp<std::uint16_t>(item->count));
                std::string text = item->text;
                // Carriage returns are removed before the text is cut to its 30-byte field, so
                // "\r\n" line breaks become "\n".
                text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
                Cut(out.Text(text, HandheldMenuFile::kTextSize));
            }
        }
    }

    // Once any text is cut, the writer reports truncated for the rest of its life.
    void Cut(bool cut) { m_truncated = m_truncated || cut; }

    bool m_truncated = false;
};

// Returns the first three nonempty lines of the string table entry. If the entry has fewer lines,
// fewer meals result.
std::vector<std::string> DefaultMealNames() {
    std::vector<std::string> names;
    std::istringstream lines(StringTable::Get(kDefaultMealNames));
    for (std::string name; std::getline(lines, name) && names.size() < 3;) {
        if (!name.empty()) {
            names.push_back(name);
        }
    }
    return names;
}

// Reads the three kind groups that MenuWriter::Meal wrote. The inner loop stops once the reader
// fails, so a short record ends its items early and the caller sees the failure.
void ReadItems(BigEndianReader& in, CSBMeal& meal) {
    for (const std::int32_t kind : kItemKinds) {
        const std::uint8_t count = in.U8();
        for (std::uint8_t i = 0; i < count && !in.Failed(); ++i) {
            Item item;
            item.kind = kind;
            if (kind == Item::LinkedRecipe) {
                item.bookId = in.U32();
                item.recipeId = in.U32();
            }
            item.count = in.U16();
            item.text = in.Text();
            meal.AddItem(item);
        }
    }
}

// Reads one menu record. The menu is returned even when the record ran out, and whole tells the
// caller which case it is.
std::unique_ptr<CSBMenu> ReadMenu(std::string_view data, std::uint16_t version, bool& whole) {
    BigEndianReader in(data);
    auto menu = std::make_unique<CSBMenu>();
    // Skips the record's version byte.
    in.U8();
    menu->SetId(static_cast<std::int32_t>(in.U32()));
    // Skips the zero word written after the id.
    in.U32();
    // Day, weekday and month are read into locals first because C++ leaves the evaluation order of
    // function arguments unspecified. Reading them inside the constructor call could take the
    // bytes out of order. The year is the only read left inside the call.
    const std::int32_t day = in.U8();
    const std::int32_t weekday = in.U8();
    const std::int32_t month = in.U8();
    menu->SetRule(CMenuRule(day, weekday, month, in.U16()));
    // Older records have no meal count or names. Their item groups belong, in order, to the
    // default meals.
    if (version < HandheldMenuFile::kVersion) {
        for (const std::string& name : DefaultMealNames()) {
            ReadItems(in, menu->SetMeal(name));
        }
    } else {
        const std::uint8_t meals = in.U8();
        for (std::uint8_t i = 0; i < meals && !in.Failed(); ++i) {
            CSBMeal& meal = menu->SetMeal(in.Text());
            ReadItems(in, meal);
        }
    }
    whole = !in.Failed();
    return menu;
}

} // namespace

HandheldMenuFile::Written HandheldMenuFile::ToDatabase(const SyncPair& counters,
                                                       std::span<const std::unique_ptr<CSBMenu>> menus,
                                                       std::int64_t createdAt) {
    Written written;
    written.database = PalmDatabase::Create(kName, kType, kVersion, createdAt, counters);
    PalmDatabase& database = written.database;
    // The application block is 4 bytes: the record version, the menu count capped at 65535, and
    // the end marker 255.
    BigEndianWriter block;
    block.U8(kRecordVersion);
    block.U16(Clamp<std::uint16_t>(static_cast<std::int64_t>(menus.size())));
    block.U8(kBlockEnd);
    database.appInfo = block.Take();
    MenuWriter writer;
    for (const auto& menu : menus) {
        // Records get attribute 0 and unique ids counted from 0.
        database.records.push_back({writer.Record(*menu), 0, static_cast<std::uint32_t>(database.records.size())});
    }
    written.truncated = writer.Truncated();
    return written;
}

HandheldMenuFile::Contents HandheldMenuFile::FromDatabase(const PalmDatabase& database,
                                                          const std::filesystem::path& path) {
    // Any version from the oldest upward is accepted. ReadMenu chooses the layout from the
    // version.
    if (database.type != kType || database.version < kOldestVersion) {
        throw NotAPalmDatabaseError(path, "not a menu database of a supported version");
    }
    Contents contents;
    contents.counters = database.Counters();
    for (const PalmDatabase::Record& record : database.records) {
        bool whole = false;
        auto menu = ReadMenu(record.data, database.version, whole);
        // A record that did not read whole stops reading. That record and those after it are
        // dropped, and the menus before it are kept.
        if (!whole) {
            contents.damaged = true;
            break;
        }
        // lastMenuId starts at 0, so it stays 0 when every id is zero or negative.
        contents.lastMenuId = std::max(contents.lastMenuId, menu->Id());
        contents.menus.push_back(std::move(menu));
    }
    return contents;
}

HandheldMenuFile::Contents HandheldMenuFile::Load(const std::filesystem::path& path) {
    return FromDatabase(PalmDatabase::Load(path), path);
}
