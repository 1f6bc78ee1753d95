// The export of the menus of a run of days: a web page (one page, or frames), rich text or plain text.
#pragma once

#include "core/menupage/MenuPageRequest.h"
#include "core/menus/CSBMenu.h"

#include <memory>
#include <span>

class CSettings;
class ExportFileSet;
class UnitTables;
struct ExportOptions;
namespace Nutrient {
class Database;
}

// The export of the menus of a run of days, by the kind of the path: a web
// page holding the menu page (with frames, the days' calendar on the left
// links to the day tables on the right), a rich-text document (also for
// Word), or plain text, each with the shopping list and recipes the request
// appends.
class MenuExporter {
public:
    MenuExporter(const CSettings& settings, const UnitTables& units, std::span<const std::unique_ptr<CSBMenu>> menus,
                 Nutrient::Database* database)
        : m_settings(settings), m_units(units), m_menus(menus), m_database(database) {}

    // Adds the export's files to files.
    void Build(const ExportOptions& options, const MenuPageRequest& request, ExportFileSet& files) const;
    // Writes every file of the export or none; throws FileError naming the
    // file that could not be written.
    void Export(const ExportOptions& options, const MenuPageRequest& request) const;

private:
    void BuildSinglePage(const ExportOptions& options, const MenuPageRequest& request, ExportFileSet& files) const;
    void BuildFrames(const ExportOptions& options, MenuPageRequest request, ExportFileSet& files) const;
    void BuildText(const ExportOptions& options, const MenuPageRequest& request, ExportFileSet& files) const;

    const CSettings& m_settings;
    const UnitTables& m_units;
    std::span<const std::unique_ptr<CSBMenu>> m_menus;
    Nutrient::Database* m_database;
};
