// Creating the status bar's tab strip with its labels and font.
#include "gui/controls/CSheetTab.h"

#include <QFontDatabase>
#include <QStatusBar>

namespace {

// The tab labels' size in points, used by TabFont.
constexpr int kPointSize = 8;
// Pixels of padding left and right of each tab label, put into the style sheet below.
constexpr int kTabSpacing = 8;

} // namespace

CSheetTab::CSheetTab(const QStringList& labels, QWidget* parent) : QTabBar(parent) {
    setObjectName("sheetTab");
    // The tabs are drawn hanging from the top edge of the strip, as sheet tabs below a page.
    setShape(QTabBar::RoundedSouth);
    setFont(TabFont());
    setDrawBase(false);
    setExpanding(false);
    setStyleSheet(QString("QTabBar::tab { padding: 1px %1px; }").arg(kTabSpacing));
    for (const QString& label : labels) {
        addTab(label);
    }
}

QFont CSheetTab::TabFont() {
    // Tahoma is used only when it is among the installed font families; otherwise "MS Sans Serif"
    // is asked for.
    const QString family = QFontDatabase::families().contains("Tahoma") ? "Tahoma" : "MS Sans Serif";
    return QFont(family, kPointSize);
}

CSheetTab* CSheetTab::Create(QStatusBar* statusBar, const QStringList& labels, int controlId) {
    auto* strip = new CSheetTab(labels, statusBar);
    strip->setProperty("controlId", controlId);
    statusBar->addPermanentWidget(strip);
    // The width is fixed after the font, padding and tabs are set, so that the status bar neither
    // stretches nor squeezes the strip.
    strip->setFixedWidth(strip->sizeHint().width());
    return strip;
}
