// Writing the menus of a run of days as a web page with or without frames, as rich text or as plain text.
#include "core/exporting/MenuExporter.h"

#include "core/exporting/ExportFileSet.h"
#include "core/exporting/ExportOptions.h"
#include "core/exporting/FileKind.h"
#include "core/exporting/HtmlExport.h"
#include "core/menupage/MenuPageHtml.h"
#include "core/menupage/MenuPageText.h"
#include "core/render/CHText.h"
#include "core/render/CHtmlWriter.h"
#include "core/render/HtmlText.h"

void MenuExporter::Export(const ExportOptions& options, const MenuPageRequest& request) const {
    ExportFileSet files;
    Build(options, request, files);
    files.Commit();
}

void MenuExporter::Build(const ExportOptions& options, const MenuPageRequest& request, ExportFileSet& files) const {
    if ((FileKind(options.path) & kKindHtml) == 0) {
        BuildText(options, request, files);
    } else if (options.useFrames) {
        BuildFrames(options, request, files);
    } else {
        BuildSinglePage(options, request, files);
    }
}

// The page is its own container, so it carries the credit an exported page does.
void MenuExporter::BuildSinglePage(const ExportOptions& options, const MenuPageRequest& request,
                                   ExportFileSet& files) const {
    const HtmlExport html(m_settings, &m_units);
    auto page = html.NewDocument(options.path, options.title);
    MenuPageHtml(m_settings, m_units, m_menus, m_database).BuildMenuHtml(*page, page.get(), request);
    files.Add(page->m_filePath, page->GetDocument());
}

// The left frame opens with the title, so it says what the export is even
// when the run is too short for a calendar of its days.
void MenuExporter::BuildFrames(const ExportOptions& options, MenuPageRequest request, ExportFileSet& files) const {
    const HtmlExport html(m_settings, &m_units);
    const std::filesystem::path mainPath(options.path);
    const std::filesystem::path folder = mainPath.parent_path();
    auto toc = html.NewDocument(folder / options.tocFileName, options.title);
    auto& heading = toc->Emplace<CHText>(HtmlText::Escape(options.title), true, false);
    heading.m_size = "+1";
    auto data = html.NewDocument(folder / options.dataFileName, options.title);
    request.exportLayout = true;
    request.dataPage = HtmlExport::Address(options.dataFileName);
    MenuPageHtml(m_settings, m_units, m_menus, m_database).BuildMenuHtml(*data, toc.get(), request);

    auto main = html.NewDocument(mainPath, options.title);
    HtmlExport::AddFrames(*main, options);
    files.Add(toc->m_filePath, toc->GetDocument());
    files.Add(data->m_filePath, data->GetDocument());
    files.Add(main->m_filePath, main->GetDocument());
}

// A Word document is written as rich text, as the recipes' export does.
void MenuExporter::BuildText(const ExportOptions& options, const MenuPageRequest& request, ExportFileSet& files) const {
    const MenuPageText text(m_settings, m_units, m_menus);
    const bool rich = (FileKind(options.path) & kKindRichText) != 0;
    files.Add(options.path, rich ? text.RichText(request) : text.PlainText(request));
}
