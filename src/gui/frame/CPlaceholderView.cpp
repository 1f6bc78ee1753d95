// A placeholder view's note and the buttons for what the part can already offer.
#include "gui/frame/CPlaceholderView.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The note sits between two stretches, so it stays centred vertically however tall the view
// becomes.
CPlaceholderView::CPlaceholderView(const QString& note, QWidget* parent)
    : QWidget(parent), m_note(new QLabel(note, this)) {
    setObjectName("placeholderView");
    m_note->setObjectName("placeholderNote");
    m_note->setWordWrap(true);
    m_note->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_note);
    layout->addStretch();
}

void CPlaceholderView::AddAction(const QString& label, const std::function<void()>& action) {
    auto* button = new QPushButton(label, this);
    button->setObjectName("placeholderAction");
    connect(button, &QPushButton::clicked, this, action);
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    // Index count() - 1 is just before the trailing stretch. After construction the layout holds
    // stretch, note, stretch, so the first button goes in at 2 and the next at 3, each one under
    // the one before it.
    layout->insertWidget(layout->count() - 1, button, 0, Qt::AlignHCenter);
}
