// The help view: pages of the help file in the main window's help pane, a dialog's pane or the help window.
#pragma once

#include "gui/dialogs/DialogHelpPane.h"
#include "gui/display/CSBHtmlView.h"

#include <filesystem>
#include <memory>

class ChmArchive;

// The help view: pages of the help file, found by page name or by help id,
// with back, forward and the contents page. The main window's help pane, a
// dialog's "Help >>" pane and the separate help window are each one of these.
// Without a help file the view shows a single page saying so and does nothing
// more.
class CSBHtmlViewH : public CSBHtmlView, public DialogHelpPane {
    Q_OBJECT
public:
    static constexpr int kContextSubMenu = 4;

    CSBHtmlViewH(CSavorbridgeDoc& doc, const std::filesystem::path& helpFile, QWidget* parent = nullptr);
    ~CSBHtmlViewH() override;

    // The help file of the program in its folder.
    static std::filesystem::path HelpFileIn(const std::filesystem::path& programFolder);

    // Empties the help file's path when the file cannot be opened, and shows
    // the page that says so.
    void OnInitialUpdate() override;
    int GetContextSubMenu() const override { return kContextSubMenu; }
    bool OnViewCommand(int id) override;
    bool OnUpdateViewCommand(int id, bool& enabled) const override;

    // The page of the help file with the name ("recipes.htm").
    void ShowTopic(const QString& name);
    // The page of the help id, "notopic.htm" for an id the file lacks.
    void ShowHelpId(int helpId);
    void ShowContents();
    void ShowTopic(int contextId) override { ShowHelpId(contextId); }

    // Empty when there is no help file to show.
    const std::filesystem::path& HelpFile() const { return m_helpFile; }

signals:
    void widthChanged(int width);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CSBHtmlViewH(CSavorbridgeDoc& doc, std::filesystem::path helpFile, std::shared_ptr<const ChmArchive> archive,
                 QWidget* parent);
    void ShowMissingFile(const std::filesystem::path& file);

    std::filesystem::path m_helpFile;
    std::shared_ptr<const ChmArchive> m_archive;
};
