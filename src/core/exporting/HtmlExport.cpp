// Building the pages, frames, table of contents, icons and picture copies of an HTML export.
#include "core/exporting/HtmlExport.h"

#include "core/exporting/ExportContents.h"
#include "core/exporting/ExportFileSet.h"
#include "core/exporting/ExportMarks.h"
#include "core/exporting/ExportOptions.h"
#include "core/exporting/ExportProgress.h"
#include "core/exporting/ExportWalk.h"
#include "core/model/CRecipeObj.h"
#include "core/render/CHFrame.h"
#include "core/render/CHFrameSet.h"
#include "core/render/CHImg.h"
#include "core/render/CHLine.h"
#include "core/render/CHLink.h"
#include "core/render/CHTarget.h"
#include "core/render/CHText.h"
#include "core/render/CPageRenderer.h"
#include "core/render/HtmlText.h"

#include <system_error>

namespace {

// The node kinds whose icons CopyIcons copies beside the pages; each icon's file name comes from
// CPageRenderer::IconFile.
constexpr NodeKind kIconKinds[] = {NodeKind::Recipe, NodeKind::Book, NodeKind::Chapter};
// The left frame's name; AddFrames gives it to the frame holding the table of contents.
constexpr const char* kTocFrame = "toc";
// The right frame's name: AddFrames names the data frame with it, and AddContents hands it to
// ExportContents, so the contents' links must use this same name to open the pages in that frame.
constexpr const char* kMainFrame = "main";

// The frames make the two documents' layout: the pages right of the contents
// (1), or one after another under one anchor each (0).
constexpr int kFramedLayout = 1;
constexpr int kSinglePageLayout = 0;

// A frame whose source is an address already made by Address; the frame's other constructor
// arguments are left empty.
std::unique_ptr<CHFrame> NewFrame(const char* name, const std::string& address) {
    auto frame = std::make_unique<CHFrame>(name, nullptr, std::filesystem::path());
    frame->m_source = address;
    return frame;
}

// "Img" + the node's reference + its position + the file's own extension.
std::string PictureName(const CRecipeObj& node, std::size_t position, const std::filesystem::path& picture) {
    // The position counts every picture of the node, including ones skipped as missing. For
    // example, a node whose reference is "R7", with "pie.JPG" as its second picture, gives
    // "ImgR72.JPG".
    return "Img" + node.ObjectId() + std::to_string(position) + picture.extension().string();
}

} // namespace

std::string HtmlExport::Address(const std::string& fileName) {
    std::string address;
    address.reserve(fileName.size());
    constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : fileName) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || c == '%' || c == '#' || c == '?' || c == '"' || c == '<' || c == '>' || c == '&' ||
            c == '\\' || byte == 0x7F) {
            address += '%';
            // The byte is unsigned, so the shift yields 0 to 15 and indexes the digit table safely
            // for both nibbles.
            address += kHex[byte >> 4];
            address += kHex[byte & 0xF];
            continue;
        }
        address += c;
    }
    return address;
}

void HtmlExport::Build(const std::vector<CRecipeBook*>& books, const ExportOptions& options, ExportProgress& progress,
                       ExportFileSet& files) const {
    if (options.useFrames) {
        BuildFrames(books, options, progress, files);
    } else {
        BuildSinglePage(books, options, progress, files);
    }
    // Both layouts copy the icons into the folder of options.path, after their pages are built.
    CopyIcons(std::filesystem::path(options.path).parent_path(), files);
}

void HtmlExport::BuildFrames(const std::vector<CRecipeBook*>& books, const ExportOptions& options,
                             ExportProgress& progress, ExportFileSet& files) const {
    const std::filesystem::path mainPath(options.path);
    const std::filesystem::path folder = mainPath.parent_path();
    const std::string dataAddress = Address(options.dataFileName);

    auto toc = NewDocument(folder / options.tocFileName, options.title);
    AddHeading(*toc, mainPath);
    // Build's note says building the contents marks the chapter and book of every marked recipe,
    // so this runs before AddPages collects the marked nodes, letting the data pages include those
    // chapters and books.
    AddContents(books, dataAddress, *toc, progress);

    auto data = NewDocument(folder / options.dataFileName, options.title);
    AddPages(books, options, kFramedLayout, *data, progress, files);

    auto main = NewDocument(mainPath, options.title);
    AddFrames(*main, options);

    // The three documents are only added to files here; the caller commits the set.
    files.Add(toc->m_filePath, toc->GetDocument());
    files.Add(data->m_filePath, data->GetDocument());
    files.Add(main->m_filePath, main->GetDocument());
}

void HtmlExport::AddFrames(CHObj& main, const ExportOptions& options) {
    auto& frameSet = main.Emplace<CHFrameSet>();
    frameSet.m_extra = " border=2";
    // The left column, the contents, is 220 pixels wide and the pages take the rest.
    frameSet.m_columns = "220,*";
    // Frames fill the columns in the order they are added, so the contents must come first.
    frameSet.Add(NewFrame(kTocFrame, Address(options.tocFileName)));
    frameSet.Add(NewFrame(kMainFrame, Address(options.dataFileName)));
}

void HtmlExport::BuildSinglePage(const std::vector<CRecipeBook*>& books, const ExportOptions& options,
                                 ExportProgress& progress, ExportFileSet& files) const {
    const std::filesystem::path path(options.path);
    auto page = NewDocument(path, options.title);
    AddHeading(*page, path);
    // The target named "top" sits after the heading and before the first page.
    page->Emplace<CHTarget>("top");
    AddPages(books, options, kSinglePageLayout, *page, progress, files);
    files.Add(page->m_filePath, page->GetDocument());
}

std::unique_ptr<CHtmlWriter> HtmlExport::NewDocument(const std::filesystem::path& path,
                                                     const std::string& title) const {
    auto document = std::make_unique<CHtmlWriter>(path);
    // The title is escaped because it goes into the page's markup.
    document->m_title = HtmlText::Escape(title);
    document->m_background.SetColorRef(m_settings.m_backgroundColor);
    return document;
}

// The heading leads back to the export's front page: a link into the export
// itself keeps the pages working from any folder or disc, with no address
// outside it.
void HtmlExport::AddHeading(CHObj& document, const std::filesystem::path& mainFile) const {
    // Only the file name is used, so the link stays relative to the export's folder.
    auto& link = document.Emplace<CHLink>(Address(mainFile.filename().string()), "");
    // "_top" replaces the whole frameset, so the front page is not loaded inside one of its own
    // frames.
    link.m_targetFrame = "_top";
    link.Emplace<CHText>("Savorbridge", true, false).m_size = "+2";
}

void HtmlExport::AddContents(const std::vector<CRecipeBook*>& books, const std::string& dataAddress, CHObj& toc,
                             ExportProgress& progress) const {
    // The total is the number of marked recipes. ForEachNode visits every node, so Step is called
    // only for marked recipes, which lets the count reach that total.
    progress.Begin(ExportProgress::kBuildingContents, ExportWalk::MarkedRecipeCount(books));
    ExportContents contents(toc, dataAddress, kMainFrame);
    ExportWalk::ForEachNode(books, [&](CRecipeObj& node) {
        contents.Visit(node);
        if (node.Kind() == NodeKind::Recipe && ExportMarks::IsMarked(node)) {
            progress.Step();
        }
    });
}

void HtmlExport::AddPages(const std::vector<CRecipeBook*>& books, const ExportOptions& options, int layout, CHObj& data,
                          ExportProgress& progress, ExportFileSet& files) const {
    // The settings are copied so the export's recipe layout does not change the shared m_settings.
    CSettings settings = m_settings;
    settings.m_useAltRecipeFormat = options.recipeLayout;
    const CPageRenderer renderer(settings, m_units);
    PageOptions pageOptions = PageOptions::Export(layout);
    // A node's page lists only its marked children.
    pageOptions.listsChild = [](const CRecipeObj& child) { return ExportMarks::IsMarked(child); };

    const std::filesystem::path folder = std::filesystem::path(options.path).parent_path();
    const std::vector<CRecipeObj*> nodes = ExportWalk::MarkedNodes(books);
    progress.Begin(ExportProgress::kExporting, ExportWalk::MarkedRecipeCount(books));
    for (const CRecipeObj* node : nodes) {
        // A line goes before every node's page, separating it from the one before.
        data.Emplace<CHLine>(true);
        renderer.RenderPage(*node, data, pageOptions);
        AddPictures(*node, folder, data, files);
        if (node->Kind() == NodeKind::Recipe) {
            progress.Step();
        }
    }
}

void HtmlExport::AddPictures(const CRecipeObj& node, const std::filesystem::path& folder, CHObj& data,
                             ExportFileSet& files) const {
    std::size_t position = 0;
    for (const auto& picture : node.Pictures()) {
        ++position;
        std::error_code error;
        // The error_code overload makes a missing or unreadable path count as no file instead of
        // throwing. Such pictures are left out but still use up their position number.
        if (!std::filesystem::is_regular_file(picture.Path(), error)) {
            continue;
        }
        const std::string name = PictureName(node, position, picture.Path());
        // The copy is queued next to the pages, under the name the image below refers to.
        files.AddCopy(picture.Path(), folder / name);
        data.Emplace<CHImg>(Address(name), "");
        data.Emplace<CHText>("<br>");
    }
}

void HtmlExport::CopyIcons(const std::filesystem::path& folder, ExportFileSet& files) const {
    // The icons are read from the program's folder and keep the same file names in the export's
    // folder.
    const std::filesystem::path programFolder(m_settings.m_programDirectory);
    for (const NodeKind kind : kIconKinds) {
        const char* icon = CPageRenderer::IconFile(kind);
        files.AddCopy(programFolder / icon, folder / icon);
    }
}
