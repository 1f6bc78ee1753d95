// Showing the portion, stepping it, and taking only sound typed portions.
#include "gui/navigation/CPortionCtrl.h"

#include <QLineEdit>
#include <QToolTip>

namespace {

constexpr const char* kHint = "Type a portion as two numbers from 1 to 99, such as 2:1 for twice the recipe "
                              "or 1:2 for half of it.";

} // namespace

CPortionCtrl::CPortionCtrl(QWidget* parent) : QAbstractSpinBox(parent) {
    setObjectName("portionEdit");
    setAccelerated(false);
    lineEdit()->setText(QString::fromStdString(m_portion.Text()));
    connect(lineEdit(), &QLineEdit::textEdited, this, &CPortionCtrl::OnTextEdited);
    // While typing the text stays as typed; once done it shows the portion in
    // force, and says why when the typed text was refused.
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
        if (m_refused) {
            QToolTip::showText(mapToGlobal(rect().bottomLeft()), kHint, this);
        }
        ShowRefused(false);
        lineEdit()->setText(QString::fromStdString(m_portion.Text()));
    });
}

QString CPortionCtrl::Hint() {
    return kHint;
}

// Text that is not a portion is only noted while the user types (half a
// portion on the way to a whole one is no fault); finishing with it shows the
// hint, so nobody wonders why the page did not change.
void CPortionCtrl::ShowRefused(bool refused) {
    m_refused = refused;
}

void CPortionCtrl::SetValue(Portion portion) {
    ShowRefused(false);
    lineEdit()->setText(QString::fromStdString(portion.Text()));
    if (portion == m_portion) {
        return;
    }
    m_portion = portion;
    emit portionChanged(portion.numerator, portion.denominator);
}

void CPortionCtrl::stepBy(int steps) {
    Portion portion = m_portion;
    for (int i = 0; i < steps; ++i) {
        portion = portion.Larger();
    }
    for (int i = 0; i > steps; --i) {
        portion = portion.Smaller();
    }
    SetValue(portion);
}

void CPortionCtrl::OnTextEdited(const QString& text) {
    const auto portion = Portion::Parse(text.toStdString());
    ShowRefused(!portion && !text.trimmed().isEmpty());
    if (portion && *portion != m_portion) {
        m_portion = *portion;
        emit portionChanged(portion->numerator, portion->denominator);
    }
}
