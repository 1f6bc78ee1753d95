// The display views' common base, which shows the program's generated pages with its own link tips.
#pragma once

#include "core/commands/CommandIds.h"
#include "core/platform/ColorRef.h"
#include "core/render/PageOptions.h"
#include "gui/display/CHtmlView.h"

#include <filesystem>
#include <functional>
#include <memory>

class CHtmlWriter;
class CObject;
class CSavorbridgeDoc;
class QMenu;
class QPrinter;

// A browser view that shows the program's generated pages: the home page and
// the pages of books, chapters and recipes. The status bar gets the program's
// own tips for its links instead of their addresses.
class CSBHtmlView : public CHtmlView {
    Q_OBJECT
public:
    static constexpr int kFilePrint = CommandId::kPrint;
    static constexpr int kFilePrintPreview = CommandId::kPrintPreview;
    static constexpr int kEditCopy = CommandId::kCopy;
    static constexpr int kEditSelectAll = CommandId::kSelectAll;
    static constexpr int kHome = CommandId::kHome;
    static constexpr int kOptions = CommandId::kOptions;
    static constexpr int kProperties = CommandId::kProperties;

    // Prints the page, with the preview first when asked; the real one runs
    // the print dialogs, tests put their own in its place.
    using PrintRoute = std::function<void(CSBHtmlView& view, bool preview)>;

    explicit CSBHtmlView(CSavorbridgeDoc& doc, QWidget* parent = nullptr);

    // Loads the skeleton page and shows the home page.
    virtual void OnInitialUpdate();
    // The submenu of the context menu this view shows; none for the base.
    virtual int GetContextSubMenu() const { return -1; }
    virtual bool OnViewCommand(int id);
    virtual bool OnUpdateViewCommand(int id, bool& enabled) const;

    void Display(CObject* item);
    void Write(const CHtmlWriter& page);
    void SetBackground(ColorRef color);
    void SetProgramFolder(const std::filesystem::path& folder) { m_programFolder = folder; }
    // The recipe portioning of the navigation pane, applied to every page.
    void SetPortion(int numerator, int denominator);
    void SetPrintRoute(PrintRoute route) { m_printRoute = std::move(route); }
    // Prints the page on the printer and returns once it is done.
    virtual bool PrintTo(QPrinter& printer);

    // The view's own context menu; none when the view has no submenu.
    std::unique_ptr<QMenu> ContextMenu();

signals:
    void statusTip(const QString& text);
    // A main-window command the view cannot carry out itself (a context-menu
    // choice or a page link); delivered after the event that asked for it.
    void commandRequested(int id);

protected:
    // A view that browses pages of its own page object (the web tab's).
    CSBHtmlView(CSavorbridgeDoc& doc, QWebEnginePage* browsingPage, QWidget* parent);

    CSavorbridgeDoc& m_doc;

    // The status-bar tip for the address under the mouse.
    virtual std::string StatusTipFor(const std::string& proposed) const;
    // Hands a command to the main window once the current event is over,
    // because the command may open dialogs.
    void PostCommand(int id);

private:
    void Connect();
    void AllowPicturesOf(CObject* item);
    // The page of a run of menu days or of a menu; none for anything else.
    std::unique_ptr<CHtmlWriter> MenuPage(CObject* item) const;
    void ShowContextMenu(const QPoint& globalPos);
    static void RunPrintDialogs(CSBHtmlView& view, bool preview);

    std::filesystem::path m_programFolder;
    PageOptions m_options;
    PrintRoute m_printRoute = &CSBHtmlView::RunPrintDialogs;
};
