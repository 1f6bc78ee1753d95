// The separate help window, for help that is not embedded in the main window.
#pragma once

#include <QWidget>

#include <filesystem>

class CSBHtmlViewH;
class CSavorbridgeDoc;
class QToolButton;

// The separate help window: the help view with buttons for back, forward and
// the contents. It serves when "Embed Help" is off and for the Help File
// command; one window is reused for every request.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow(CSavorbridgeDoc& doc, const std::filesystem::path& helpFile, QWidget* owner);

    CSBHtmlViewH& View() const { return *m_view; }
    // Shows the window in front with the page of the help id, or the contents.
    void ShowHelpId(int helpId);
    void ShowContents();

private:
    void Present();
    void UpdateButtons();

    CSBHtmlViewH* m_view;
    QToolButton* m_back;
    QToolButton* m_forward;
};
