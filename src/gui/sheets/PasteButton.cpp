// Following the clipboard to enable or disable the "Paste" button.
#include "gui/sheets/PasteButton.h"

#include "core/platform/StringTable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

constexpr int kPasteTip = 585;

} // namespace

PasteButton::PasteButton(QWidget* parent) : QPushButton(tr("Paste"), parent) {
    setObjectName("paste");
    setToolTip(QString::fromStdString(StringTable::Get(kPasteTip)));
    // The clipboard says when it changes, so the button needs no polling.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &PasteButton::Update);
    Update();
}

void PasteButton::Update() {
    const QMimeData* clipboardData = QGuiApplication::clipboard()->mimeData();
    setEnabled(clipboardData != nullptr && clipboardData->hasText());
}
