// The Options dialog's Appearance page: the fourteen text styles and the background, with a live sample.
#pragma once

#include "core/settings/CSettings.h"
#include "gui/dialogs/CGenericPP.h"

#include <array>

class CClrButton;
class CSavorbridgeDoc;
class CSBHtmlView;
class QCheckBox;
class QComboBox;
class QLabel;
class QTextBrowser;

// The Appearance page: the chosen style's face, emphasis, size and colours,
// the page background, and a sample drawn with them after every change. With
// the web view the sample is a page of the display view; with the rich-text
// view it is rich text, and the extra colours, which only pages use, are
// hidden.
class COptionsAppearancePP : public CGenericPP {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 1022;
    static constexpr int kSizeCount = 7;

    COptionsAppearancePP(CSavorbridgeDoc& doc, bool htmlView, QWidget* parent = nullptr);

    // The styles and the background; the rest of the settings draw the sample.
    void Load(const CSettings& settings);
    void Apply(CSettings& settings) const;

    void ChooseStyle(int style);
    int ChosenStyle() const;
    // The HTML of the sample as last drawn.
    const QString& SampleHtml() const { return m_sampleHtml; }

private:
    void BuildStyleControls(class QGridLayout& grid);
    void BuildColorButtons(QGridLayout& grid);
    void ShowStyle();
    void StoreFace();
    void StoreEmphasis();
    void StoreSize(int entry);
    void StoreColor(int which, ColorRef color);
    void DrawSample();
    CTextStyle& Style();

    CSavorbridgeDoc& m_doc;
    bool m_htmlView;
    // A copy of the settings whose styles and background the page edits.
    CSettings m_values;
    bool m_showing = false;
    QComboBox* m_styles = nullptr;
    QComboBox* m_face = nullptr;
    QCheckBox* m_bold = nullptr;
    QCheckBox* m_italic = nullptr;
    QComboBox* m_size = nullptr;
    CClrButton* m_textColor = nullptr;
    std::array<CClrButton*, 3> m_extraColors{};
    std::array<QLabel*, 3> m_extraLabels{};
    CClrButton* m_background = nullptr;
    CSBHtmlView* m_preview = nullptr;
    QTextBrowser* m_richPreview = nullptr;
    QString m_sampleHtml;
};
