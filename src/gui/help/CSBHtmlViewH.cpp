// The help view: topics by name and by help id, back, forward and contents, and the missing-file page.
#include "gui/help/CSBHtmlViewH.h"

#include "core/help/HelpAddress.h"
#include "core/help/HelpTopics.h"
#include "gui/help/ChmArchive.h"
#include "gui/help/HelpPage.h"

#include <QResizeEvent>
#include <QWebEngineHistory>

namespace {

// The %s is replaced by the file's path, escaped for HTML.
constexpr const char* kMissingFile = "The help file could not be found:<br>%s";

} // namespace

// Opens the archive here and passes it to the private constructor, which shares it with the page
// and keeps it for help ids.
CSBHtmlViewH::CSBHtmlViewH(CSavorbridgeDoc& doc, const std::filesystem::path& helpFile, QWidget* parent)
    : CSBHtmlViewH(doc, helpFile, ChmArchive::Open(helpFile), parent) {}

CSBHtmlViewH::CSBHtmlViewH(CSavorbridgeDoc& doc, std::filesystem::path helpFile,
                           std::shared_ptr<const ChmArchive> archive, QWidget* parent)
    : CSBHtmlView(doc, new HelpPage(helpFile, archive), parent), m_helpFile(std::move(helpFile)),
      m_archive(std::move(archive)) {
    setObjectName("helpView");
    // Back, forward and contents of the context menu act on this view,
    // wherever it sits: the main window, a dialog or the help window.
    connect(this, &CSBHtmlView::commandRequested, this, [this](int id) { OnViewCommand(id); });
}

CSBHtmlViewH::~CSBHtmlViewH() = default;

std::filesystem::path CSBHtmlViewH::HelpFileIn(const std::filesystem::path& programFolder) {
    return programFolder / HelpTopics::kFileName;
}

void CSBHtmlViewH::OnInitialUpdate() {
    // With an archive open there is nothing to show yet.
    if (m_archive != nullptr) {
        return;
    }
    ShowMissingFile(m_helpFile);
    // Emptying the path turns ShowTopic and ShowHelpId into no-ops from here on, so the
    // missing-file page stays.
    m_helpFile.clear();
}

void CSBHtmlViewH::ShowMissingFile(const std::filesystem::path& file) {
    const QString text = QString(kMissingFile).replace("%s", QString::fromStdString(file.string()).toHtmlEscaped());
    page()->setHtml("<html><body style=\"font-family: sans-serif; font-size: 10pt\">" + text + "</body></html>");
}

void CSBHtmlViewH::ShowTopic(const QString& name) {
    // No help file: nothing is loaded.
    if (m_helpFile.empty()) {
        return;
    }
    setUrl(QUrl(QString::fromStdString(HelpAddress::Build(m_helpFile, name.toStdString()))));
}

void CSBHtmlViewH::ShowHelpId(int helpId) {
    // Help ids need the open archive to find their page name.
    if (m_helpFile.empty() || m_archive == nullptr) {
        return;
    }
    ShowTopic(QString::fromStdString(m_archive->TopicPathFor(static_cast<std::uint32_t>(helpId))));
}

void CSBHtmlViewH::ShowContents() {
    ShowTopic(QString::fromLatin1(HelpTopics::kContentsPage.data(), HelpTopics::kContentsPage.size()));
}

bool CSBHtmlViewH::OnViewCommand(int id) {
    switch (id) {
    case CommandId::kHelpBack:
        back();
        return true;
    case CommandId::kHelpForward:
        forward();
        return true;
    case CommandId::kHelpContents:
        ShowContents();
        return true;
    // Copy and Select All are handled as in any HTML view.
    case kEditCopy:
    case kEditSelectAll:
        return CSBHtmlView::OnViewCommand(id);
    // False leaves the command to whatever else routes it.
    default:
        return false;
    }
}

// Returns true with enabled set for the commands this view answers; back and forward follow the
// page history.
bool CSBHtmlViewH::OnUpdateViewCommand(int id, bool& enabled) const {
    switch (id) {
    case CommandId::kHelpBack:
        enabled = history()->canGoBack();
        return true;
    case CommandId::kHelpForward:
        enabled = history()->canGoForward();
        return true;
    case CommandId::kHelpContents:
        enabled = true;
        return true;
    case kEditCopy:
    case kEditSelectAll:
        return CSBHtmlView::OnUpdateViewCommand(id, enabled);
    default:
        return false;
    }
}

void CSBHtmlViewH::resizeEvent(QResizeEvent* event) {
    CSBHtmlView::resizeEvent(event);
    // Only width changes are signalled; a height-only resize is not.
    if (event->size().width() != event->oldSize().width()) {
        emit widthChanged(event->size().width());
    }
}
