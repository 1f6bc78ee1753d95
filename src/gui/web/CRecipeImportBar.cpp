// The bar above a web page that holds a recipe, offering to import it.
#include "gui/web/CRecipeImportBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

// The bar starts hidden and appears only when Offer is called. Its close button only hides it, so
// the next Offer shows it again.
CRecipeImportBar::CRecipeImportBar(QWidget* parent)
    : QFrame(parent), m_label(new QLabel(this)), m_import(new QPushButton(kImportText, this)) {
    setObjectName("recipeImportBar");
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE0));
    setPalette(colours);
    m_label->setObjectName("recipeImportTitle");
    // Plain text makes a page title containing markup appear literally.
    m_label->setTextFormat(Qt::PlainText);
    m_import->setObjectName("importRecipeButton");
    auto* close = new QToolButton(this);
    close->setObjectName("closeImportBar");
    close->setText("\u00D7");
    close->setAutoRaise(true);
    close->setToolTip("Hide this bar");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 4, 4);
    layout->addWidget(m_label, 1);
    layout->addWidget(m_import);
    layout->addWidget(close);
    // The click is passed on unchanged as importRequested; the bar itself imports nothing.
    connect(m_import, &QPushButton::clicked, this, &CRecipeImportBar::importRequested);
    connect(close, &QToolButton::clicked, this, &QWidget::hide);
    hide();
}

void CRecipeImportBar::Offer(const QString& title) {
    m_label->setText(QString("This page holds a recipe: %1").arg(title));
    // This re-enables the button in case an earlier import left the bar busy.
    SetBusy(false);
    show();
}

void CRecipeImportBar::SetBusy(bool busy) {
    m_import->setEnabled(!busy);
}
