// The HTML export of recipes: one page, or a frameset with a table of contents beside the pages.
#pragma once

#include "core/settings/CSettings.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CHObj;
class CHtmlWriter;
class CRecipeBook;
class CRecipeObj;
class ExportFileSet;
class ExportProgress;
class UnitTables;
struct ExportOptions;

// The HTML export of the marked nodes: without frames one page holding every
// node's page under its anchor; with frames a frameset whose left frame is
// the table of contents and whose right frame holds the pages. The icons and
// the nodes' pictures are copied beside the pages.
class HtmlExport {
public:
    HtmlExport(const CSettings& settings, const UnitTables* units) : m_settings(settings), m_units(units) {}

    // Adds the export's files to files. Building the table of contents marks
    // the chapter and book of every marked recipe. Throws ExportCancelled.
    void Build(const std::vector<CRecipeBook*>& books, const ExportOptions& options, ExportProgress& progress,
               ExportFileSet& files) const;

    // A file name as a relative address: characters that end or escape an
    // address are percent-encoded.
    static std::string Address(const std::string& fileName);
    // A page of the export: its title, and the background colour of the settings.
    std::unique_ptr<CHtmlWriter> NewDocument(const std::filesystem::path& path, const std::string& title) const;
    // The frameset of a framed export: the table of contents left, the data right.
    static void AddFrames(CHObj& main, const ExportOptions& options);

private:
    void BuildFrames(const std::vector<CRecipeBook*>& books, const ExportOptions& options, ExportProgress& progress,
                     ExportFileSet& files) const;
    void BuildSinglePage(const std::vector<CRecipeBook*>& books, const ExportOptions& options, ExportProgress& progress,
                         ExportFileSet& files) const;
    void AddHeading(CHObj& document, const std::filesystem::path& mainFile) const;
    void AddContents(const std::vector<CRecipeBook*>& books, const std::string& dataAddress, CHObj& toc,
                     ExportProgress& progress) const;
    void AddPages(const std::vector<CRecipeBook*>& books, const ExportOptions& options, int layout, CHObj& data,
                  ExportProgress& progress, ExportFileSet& files) const;
    void AddPictures(const CRecipeObj& node, const std::filesystem::path& folder, CHObj& data,
                     ExportFileSet& files) const;
    void CopyIcons(const std::filesystem::path& folder, ExportFileSet& files) const;

    const CSettings& m_settings;
    const UnitTables* m_units;
};
