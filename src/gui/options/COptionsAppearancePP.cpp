// Building the Appearance page, showing and storing the chosen style, and drawing its sample.
#include "gui/options/COptionsAppearancePP.h"

#include "core/render/StylePreview.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/controls/CClrButton.h"
#include "gui/display/CSBHtmlView.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Entry i of the size list is HTML size i+1; entry 2, for example, is listed as "3 (12pt)".
constexpr std::array kPointSizes = {8, 10, 12, 14, 18, 24, 36};
// The drop-down of faces is wider than the box, so long family names show whole.
constexpr double kFaceListWidening = 1.5;

// What each style's extra colours are for; a style without a label has no use
// for that colour (its value is -2 and the button is disabled).
struct ExtraLabels {
    int style;
    std::array<const char*, 3> labels;
};
// Styles not listed here get an empty label for all three extra colours.
constexpr std::array kExtraLabels = {
    ExtraLabels{CSettings::RecipeIngredients, {"Odd Row:", "Even Row:", ""}},
    ExtraLabels{CSettings::RecipeInstructions, {"Bkground:", "", ""}},
    ExtraLabels{CSettings::MenuDayTitle, {"Bkground:", "", ""}},
    ExtraLabels{CSettings::MealColumns, {"Column 1:", "Column 2:", "Column 3:"}},
    ExtraLabels{CSettings::ShoppingListHeader, {"Bkground:", "", ""}},
    ExtraLabels{CSettings::ShoppingListItem, {"Odd Row:", "Even Row:", ""}},
};

// The style last chosen in this run is chosen again when the page opens.
int s_lastStyle = 0;

// Linear search; which selects the first, second or third label.
const char* ExtraLabel(int style, std::size_t which) {
    for (const ExtraLabels& entry : kExtraLabels) {
        if (entry.style == style) {
            return entry.labels[which];
        }
    }
    return "";
}

// The label's "&" marks the key that moves to the control beside it.
QLabel* Label(QWidget* parent, const QString& text, QWidget* control) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(control);
    return label;
}

CClrButton* ColorButton(QWidget* parent, const QString& name) {
    auto* button = new CClrButton(parent);
    button->setObjectName(name);
    return button;
}

} // namespace

// With htmlView the sample is drawn in a CSBHtmlView and the extra colour buttons are shown;
// otherwise a QTextBrowser shows it and those buttons stay hidden.
COptionsAppearancePP::COptionsAppearancePP(CSavorbridgeDoc& doc, bool htmlView, QWidget* parent)
    : CGenericPP(kTemplateId, parent), m_doc(doc), m_htmlView(htmlView) {
    setObjectName("appearancePage");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    BuildStyleControls(*grid);
    BuildColorButtons(*grid);
    layout->addLayout(grid);
    if (m_htmlView) {
        m_preview = new CSBHtmlView(m_doc, this);
        m_preview->setObjectName("preview");
        m_preview->SetProgramFolder(m_doc.ProgramFolder());
        m_preview->OnInitialUpdate();
        // The sample is drawn again each time the view reports a finished document.
        connect(m_preview, &CHtmlView::documentComplete, this, &COptionsAppearancePP::DrawSample);
        layout->addWidget(m_preview, 1);
    } else {
        m_richPreview = new QTextBrowser(this);
        m_richPreview->setObjectName("preview");
        layout->addWidget(m_richPreview, 1);
    }
}

void COptionsAppearancePP::BuildStyleControls(QGridLayout& grid) {
    m_styles = new QComboBox(this);
    m_styles->setObjectName("styles");
    for (int i = 0; i < CSettings::kStyleCount; ++i) {
        m_styles->addItem(CSettings::StyleName(i));
    }
    m_face = new QComboBox(this);
    m_face->setObjectName("face");
    m_face->setEditable(true);
    m_face->addItems(QFontDatabase::families());
    // A box 200 pixels wide, for example, gets a 300-pixel drop-down.
    m_face->view()->setMinimumWidth(static_cast<int>(m_face->sizeHint().width() * kFaceListWidening));
    m_bold = new QCheckBox(tr("Bold"), this);
    m_bold->setObjectName("bold");
    m_italic = new QCheckBox(tr("Italic"), this);
    m_italic->setObjectName("italic");
    m_size = new QComboBox(this);
    m_size->setObjectName("size");
    for (int i = 0; i < kSizeCount; ++i) {
        m_size->addItem(QString("%1 (%2pt)").arg(i + 1).arg(kPointSizes[static_cast<std::size_t>(i)]));
    }
    grid.addWidget(Label(this, tr("Change &settings for:"), m_styles), 0, 0);
    grid.addWidget(m_styles, 0, 1, 1, 3);
    grid.addWidget(Label(this, tr("&Font:"), m_face), 1, 0);
    grid.addWidget(m_face, 1, 1, 1, 3);
    grid.addWidget(m_bold, 2, 1);
    grid.addWidget(m_italic, 2, 2);
    grid.addWidget(Label(this, tr("Si&ze:"), m_size), 3, 0);
    grid.addWidget(m_size, 3, 1);

    // Size uses activated, which fires only on a user's pick, so ShowStyle setting the index never
    // writes back; the other slots rely on m_showing instead.
    connect(m_styles, &QComboBox::currentIndexChanged, this, &COptionsAppearancePP::ShowStyle);
    connect(m_face, &QComboBox::currentTextChanged, this, &COptionsAppearancePP::StoreFace);
    connect(m_bold, &QCheckBox::toggled, this, &COptionsAppearancePP::StoreEmphasis);
    connect(m_italic, &QCheckBox::toggled, this, &COptionsAppearancePP::StoreEmphasis);
    connect(m_size, &QComboBox::activated, this, &COptionsAppearancePP::StoreSize);
}

void COptionsAppearancePP::BuildColorButtons(QGridLayout& grid) {
    m_textColor = ColorButton(this, "textColor");
    grid.addWidget(Label(this, tr("&Text:"), m_textColor), 4, 0);
    grid.addWidget(m_textColor, 4, 1);
    // Index 0 is the text colour; the extra buttons use 1 to 3, matching the order in StoreColor.
    connect(m_textColor, &CClrButton::colorChanged, this, [this](ColorRef color) { StoreColor(0, color); });
    for (std::size_t i = 0; i < m_extraColors.size(); ++i) {
        m_extraColors[i] = ColorButton(this, QString("color%1").arg(i + 1));
        m_extraLabels[i] = Label(this, QString(), m_extraColors[i]);
        m_extraLabels[i]->setVisible(m_htmlView);
        m_extraColors[i]->setVisible(m_htmlView);
        grid.addWidget(m_extraLabels[i], 5 + static_cast<int>(i), 0);
        grid.addWidget(m_extraColors[i], 5 + static_cast<int>(i), 1);
        // Button i writes colour i+1, so the first extra button sets Color1.
        const int which = static_cast<int>(i) + 1;
        connect(m_extraColors[i], &CClrButton::colorChanged, this,
                [this, which](ColorRef color) { StoreColor(which, color); });
    }
    m_background = ColorButton(this, "background");
    grid.addWidget(Label(this, tr("&Bkground:"), m_background), 4, 2);
    grid.addWidget(m_background, 4, 3);
    // The background belongs to the settings, not to a style, so it is stored directly on
    // m_values.
    connect(m_background, &CClrButton::colorChanged, this, [this](ColorRef color) {
        m_values.m_backgroundColor = color;
        DrawSample();
    });
    grid.setColumnStretch(4, 1);
}

void COptionsAppearancePP::Load(const CSettings& settings) {
    // The page edits a copy; Apply copies back only the styles and the background colour.
    m_values = settings;
    m_background->SetColor(m_values.m_backgroundColor);
    // ShowStyle is called explicitly because setCurrentIndex emits no change signal when the index
    // is already the remembered one.
    ChooseStyle(s_lastStyle);
    ShowStyle();
}

void COptionsAppearancePP::Apply(CSettings& settings) const {
    settings.m_styles = m_values.m_styles;
    settings.m_backgroundColor = m_values.m_backgroundColor;
}

void COptionsAppearancePP::ChooseStyle(int style) {
    // An out-of-range remembered style falls back to the nearest valid one, e.g. 99 becomes
    // kStyleCount - 1.
    m_styles->setCurrentIndex(std::clamp(style, 0, CSettings::kStyleCount - 1));
}

int COptionsAppearancePP::ChosenStyle() const {
    return m_styles->currentIndex();
}

CTextStyle& COptionsAppearancePP::Style() {
    return m_values.TextStyle(ChosenStyle());
}

void COptionsAppearancePP::ShowStyle() {
    s_lastStyle = ChosenStyle();
    // While set, the store slots ignore the signals fired as the controls are filled, so showing a
    // style never writes into it.
    m_showing = true;
    const CTextStyle& style = Style();
    m_face->setCurrentText(QString::fromStdString(style.Name));
    m_bold->setChecked(style.Bold != 0);
    m_italic->setChecked(style.Italic != 0);
    // A style with no positive size disables the box and selects no entry (index -1).
    m_size->setEnabled(style.Size > 0);
    m_size->setCurrentIndex(style.Size > 0 ? style.HtmlSize() - 1 : -1);
    m_textColor->SetColor(style.Color);
    const std::array extras = {style.Color1, style.Color2, style.Color3};
    for (std::size_t i = 0; i < extras.size(); ++i) {
        m_extraColors[i]->SetColor(extras[i]);
        m_extraLabels[i]->setText(ExtraLabel(ChosenStyle(), i));
    }
    m_showing = false;
    DrawSample();
}

void COptionsAppearancePP::StoreFace() {
    // A blank face is ignored, so clearing the editable box keeps the stored name.
    if (m_showing || m_face->currentText().trimmed().isEmpty()) {
        return;
    }
    Style().Name = m_face->currentText().trimmed().toStdString();
    DrawSample();
}

void COptionsAppearancePP::StoreEmphasis() {
    if (m_showing) {
        return;
    }
    // Both flags are written from the boxes whichever one toggled.
    Style().Bold = m_bold->isChecked() ? 1 : 0;
    Style().Italic = m_italic->isChecked() ? 1 : 0;
    DrawSample();
}

// The list shows the HTML sizes; the style keeps tenths of a point.
void COptionsAppearancePP::StoreSize(int entry) {
    if (entry < 0 || entry >= kSizeCount) {
        return;
    }
    // Tenths of a point: entry 3 (14pt) is stored as 140.
    Style().Size = 10 * kPointSizes[static_cast<std::size_t>(entry)];
    DrawSample();
}

void COptionsAppearancePP::StoreColor(int which, ColorRef color) {
    CTextStyle& style = Style();
    // Which 0 is the main text colour; 1 to 3 are Color1 to Color3.
    const std::array colors = {&style.Color, &style.Color1, &style.Color2, &style.Color3};
    *colors[static_cast<std::size_t>(which)] = color;
    DrawSample();
}

void COptionsAppearancePP::DrawSample() {
    const auto page = StylePreview::Build(m_values, ChosenStyle());
    // The HTML is kept in both modes, whichever preview is showing.
    m_sampleHtml = QString::fromStdString(page->GetHtml());
    if (m_preview != nullptr) {
        m_preview->Write(*page);
        m_preview->SetBackground(m_values.m_backgroundColor);
    } else if (m_richPreview != nullptr) {
        // The rich-text preview gets the full document rather than the page's HTML fragment.
        m_richPreview->setHtml(QString::fromStdString(page->GetDocument()));
    }
}
