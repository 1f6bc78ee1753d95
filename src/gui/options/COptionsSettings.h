// The Options dialog's Settings page: display, clicks, search, recipe layout, ingredient text and the web site.
#pragma once

#include "gui/dialogs/CGenericPP.h"

#include <array>
#include <optional>
#include <string>

class CSettings;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class UserPrompts;

// The Settings page. Its form follows "View is HTML": with the web view it
// offers the page's links and the recipe layout (template 1042); with the
// rich-text view, clearing or appending items (template 1023). Both offer the
// ingredient text format with its three tab stops, which every text export
// uses, and the web site the program downloads recipes and news from.
class COptionsSettings : public CGenericPP {
    Q_OBJECT
public:
    static constexpr int kHtmlTemplate = 1042;
    static constexpr int kRichTextTemplate = 1023;
    static constexpr const char* kNotANumber = "Enter a number.";
    static constexpr const char* kNotAWebSite = "Enter a web site address beginning with http:// or https://.";

    enum class ViewKind { Html, RichText };

    COptionsSettings(ViewKind view, UserPrompts& prompts, QWidget* parent = nullptr);

    void Load(const CSettings& settings);
    void Apply(CSettings& settings) const;
    void SetWebHost(const std::string& host);
    std::string WebHost() const;

    // False, after telling the user, when a tab stop or the undo steps are not
    // a number in their range or the web site is no web address; the focus
    // goes to the field.
    bool Validate();

signals:
    // "Clear Now": the view is to show nothing at once.
    void clearViewRequested();

private:
    void BuildCommon(class QVBoxLayout& layout);
    void BuildHtmlChoices(QVBoxLayout& layout);
    void BuildRichTextChoices(QVBoxLayout& layout);
    void BuildIngredientFormat(QVBoxLayout& layout);
    void EnableTabStops();
    bool Refuse(QLineEdit* field, const std::string& message);
    bool ValidateTabStops();
    // The three stops as typed; none when one is not a number.
    std::optional<std::array<double, 3>> TypedTabs() const;
    bool ValidateWebHost();
    bool ValidateUndoSteps();
    // The whole number of undo steps typed, when it is in its range.
    std::optional<int> TypedUndoSteps() const;

    ViewKind m_view;
    UserPrompts& m_prompts;
    QCheckBox* m_displayPictures = nullptr;
    QComboBox* m_singleClick = nullptr;
    QComboBox* m_doubleClick = nullptr;
    QCheckBox* m_showAfterExport = nullptr;
    QCheckBox* m_indexedSearch = nullptr;
    QCheckBox* m_actionLinks = nullptr;
    QCheckBox* m_navigationLinks = nullptr;
    QButtonGroup* m_recipeLayout = nullptr;
    QButtonGroup* m_appendItems = nullptr;
    QComboBox* m_ingredientFormat = nullptr;
    std::array<QLineEdit*, 3> m_tabs{};
    QLineEdit* m_webHost = nullptr;
    QLineEdit* m_undoSteps = nullptr;
};
