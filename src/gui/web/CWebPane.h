// The web tab: the browser's buttons and address above the recipe bar and the page.
#pragma once

#include "gui/platform/QtHttpClient.h"

#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

class CRecipeImportBar;
class CSBHtmlViewW;
class CSavorbridgeDoc;
class PageRecipeImport;
class QLineEdit;
class QToolButton;
class WebNavigation;

// The web tab: back, forward, refresh and home with the address of the page
// above the bar that offers a page's recipe for import and the page itself.
// After each page loads, its markup is read for a recipe; the bar shows
// only when there is one.
class CWebPane : public QWidget {
    Q_OBJECT
public:
    CWebPane(CSavorbridgeDoc& doc, WebNavigation& navigation, QWidget* parent = nullptr);
    ~CWebPane() override;

    CSBHtmlViewW& View() const { return *m_view; }
    CRecipeImportBar& ImportBar() const { return *m_bar; }
    PageRecipeImport& Recipes() const { return *m_recipes; }

signals:
    // A note for the status bar.
    void note(const QString& text);
    // The imported recipe is on show in the document; the display should come forward.
    void recipeImported();

private:
    QWidget* CreateButtons();
    QToolButton* AddButton(QWidget* row, const QString& text, const char* name, int command);
    void OnPageLoaded(const QUrl& address);
    void ReadRecipe(const QUrl& pageAddress, bool importAtOnce);
    void ImportRecipeOfLink();
    void ImportReadRecipe();
    void UpdateButtons();

    CSavorbridgeDoc& m_doc;
    QtHttpClient m_http;
    CSBHtmlViewW* m_view;
    CRecipeImportBar* m_bar;
    PageRecipeImport* m_recipes;
    QLineEdit* m_address = nullptr;
    std::vector<std::pair<QToolButton*, int>> m_buttons;
    // Cleared as the pane goes, before its view: the engine may answer a
    // request for the page's markup while the view is being destroyed.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
