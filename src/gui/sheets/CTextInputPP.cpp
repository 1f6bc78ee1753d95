// The text page's editor, time and servings fields, bold and italic tags and special characters.
#include "gui/sheets/CTextInputPP.h"

#include "core/model/BookLineEnds.h"
#include "core/platform/StringTable.h"
#include "gui/sheets/PasteButton.h"

#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int kBoldTip = 609;
constexpr int kItalicTip = 610;
// Characters a recipe needs that most keyboards lack.
constexpr const char* kSpecialCharacters[] = {"°", "½", "¼"};

// The object name lets the button be found with findChild. The tooltip comes from the string
// table.
QPushButton* Button(QWidget* parent, const char* name, const QString& text, int tip) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setToolTip(QString::fromStdString(StringTable::Get(tip)));
    return button;
}

} // namespace

// Every template gets the bold, italic and paste buttons and the editor. Only the instructions
// template adds the special characters, the preparation time and the servings. The others leave
// m_prepTime and m_servings null, which the accessors check.
CTextInputPP::CTextInputPP(int templateId) : CGenericPP(templateId) {
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    auto* bold = Button(this, "bold", tr("B"), kBoldTip);
    auto* italic = Button(this, "italic", tr("I"), kItalicTip);
    auto* paste = new PasteButton(this);
    QFont boldFont = bold->font();
    boldFont.setBold(true);
    bold->setFont(boldFont);
    QFont italicFont = italic->font();
    italicFont.setItalic(true);
    italic->setFont(italicFont);
    tools->addWidget(bold);
    tools->addWidget(italic);
    tools->addWidget(paste);
    layout->addLayout(tools);

    m_text = new QTextEdit(this);
    m_text->setObjectName("text");
    // Pasted formatting is dropped. Bold and italic live only as tags in the plain text.
    m_text->setAcceptRichText(false);
    m_text->installEventFilter(this);
    layout->addWidget(m_text);

    connect(bold, &QPushButton::clicked, this, [this] { WrapSelection("b"); });
    connect(italic, &QPushButton::clicked, this, [this] { WrapSelection("i"); });
    // insertText replaces any selection with the clipboard text.
    connect(paste, &QPushButton::clicked, this, [this] { InsertAtCaret(QGuiApplication::clipboard()->text()); });

    if (templateId != kInstructionsTemplate) {
        // The stretch keeps the tool buttons packed to the left.
        tools->addStretch();
        return;
    }
    auto* special = new QComboBox(this);
    special->setObjectName("special");
    AddSpecialCharacters(special);
    tools->addWidget(special);
    tools->addStretch();

    auto* form = new QFormLayout;
    m_prepTime = new QLineEdit(this);
    m_prepTime->setObjectName("prepTime");
    m_servings = new QSpinBox(this);
    m_servings->setObjectName("servings");
    // setValue clamps servings outside 0 to 9999 into this range.
    m_servings->setRange(0, 9999);
    form->addRow(tr("Preparation time:"), m_prepTime);
    form->addRow(tr("Servings:"), m_servings);
    layout->addLayout(form);
}

// Item 0 is the "Insert" placeholder. After each choice the combo returns to it, so the same
// character can be chosen again. activated fires only for the user's choice, not for this reset.
void CTextInputPP::AddSpecialCharacters(QComboBox* combo) {
    combo->setToolTip(tr("Insert a special character"));
    combo->addItem(tr("Insert"));
    for (const char* character : kSpecialCharacters) {
        combo->addItem(QString::fromUtf8(character));
    }
    connect(combo, &QComboBox::activated, this, [this, combo](int index) {
        if (index > 0) {
            InsertAtCaret(combo->itemText(index));
        }
        combo->setCurrentIndex(0);
    });
}

void CTextInputPP::SetText(const std::string& text) {
    m_text->setPlainText(QString::fromStdString(text));
}

std::string CTextInputPP::Text() const {
    return BookLineEnds::FromEditor(m_text->toPlainText().toStdString());
}

void CTextInputPP::SetPrepTime(const std::string& prepTime) {
    if (m_prepTime != nullptr) {
        m_prepTime->setText(QString::fromStdString(prepTime));
    }
}

std::string CTextInputPP::PrepTime() const {
    return m_prepTime != nullptr ? m_prepTime->text().toStdString() : std::string();
}

void CTextInputPP::SetServings(int servings) {
    if (m_servings != nullptr) {
        m_servings->setValue(servings);
    }
}

int CTextInputPP::Servings() const {
    return m_servings != nullptr ? m_servings->value() : 0;
}

// Example: "salt" selected at position 10. The insert leaves "<b>salt</b>" and the caret at 21.
// end = 21 - 1 - 3 = 17, which is just before "</b>", and the selection runs 13 to 17, covering
// "salt". With nothing selected, the caret lands between the tags.
void CTextInputPP::WrapSelection(const QString& tag) {
    QTextCursor cursor = m_text->textCursor();
    const QString selected = cursor.selectedText();
    const QString open = "<" + tag + ">";
    cursor.insertText(open + selected + "</" + tag + ">");
    const int end = cursor.position() - static_cast<int>(tag.size()) - 3;
    cursor.setPosition(end - static_cast<int>(selected.size()));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    m_text->setTextCursor(cursor);
}

void CTextInputPP::InsertAtCaret(const QString& text) {
    m_text->textCursor().insertText(text);
}

// Whenever the text is entered the caret starts at the top, so the user reads
// the text from its beginning rather than from where a tab key left it.
bool CTextInputPP::eventFilter(QObject* watched, QEvent* event) {
    // The event is still passed to the base filter, so focus handling goes on as usual.
    if (watched == m_text && event->type() == QEvent::FocusIn) {
        m_text->moveCursor(QTextCursor::Start);
    }
    return CGenericPP::eventFilter(watched, event);
}
