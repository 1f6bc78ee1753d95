// Finding the recipe of a loaded page, fetching its picture, and importing it through the import's questions.
#include "gui/web/PageRecipeImport.h"

#include "core/importing/WebRecipeImport.h"
#include "core/model/RecipeImage.h"
#include "core/platform/HttpClient.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/wizards/ImportDialogs.h"

#include <QPointer>
#include <QWidget>

namespace {

// Only this status attaches the picture. Any other status, or no response at all, places the
// recipe without one.
constexpr int kHttpOk = 200;

} // namespace

PageRecipeImport::PageRecipeImport(CSavorbridgeDoc& doc, HttpClient& http, QWidget* dialogParent)
    : QObject(dialogParent), m_doc(doc), m_http(http), m_dialogParent(dialogParent) {}

void PageRecipeImport::Read(const QString& html, const QUrl& address) {
    m_address = address;
    // Each read replaces the whole list of recipes found on the page before. The page address is
    // kept as the base for resolving the picture's address later.
    m_recipes = StructuredRecipeReader::Read(html.toStdString(), address.toString().toStdString(), m_doc.Units());
}

void PageRecipeImport::Forget() {
    m_recipes.clear();
}

QString PageRecipeImport::RecipeTitle() const {
    // The first recipe found is the one offered and the one Import takes.
    return HasRecipe() ? QString::fromStdString(m_recipes.front().recipe->Title()) : QString();
}

void PageRecipeImport::Import() {
    // While a picture is being fetched, m_importing stays set, so a second request is ignored.
    // Only Place clears it.
    if (!HasRecipe() || m_importing) {
        return;
    }
    // The recipe is taken off the list, so after the import any further recipe of the same page
    // moves to the front, and HasRecipe stays true.
    StructuredRecipeReader::PageRecipe found = std::move(m_recipes.front());
    m_recipes.erase(m_recipes.begin());
    m_importing = true;
    m_pending = std::move(found.recipe);
    // A relative picture address is resolved against the page's own address.
    const QUrl picture = m_address.resolved(QUrl(QString::fromStdString(found.imageAddress)));
    // An empty address, or one that is not http or https, is not fetched. The recipe is placed at
    // once without a picture.
    if (found.imageAddress.empty() || (picture.scheme() != "http" && picture.scheme() != "https")) {
        Place();
        return;
    }
    FetchPicture(picture);
}

// The answer may come after the tab was left: then the view and this object
// are gone, and the recipe with them.
void PageRecipeImport::FetchPicture(const QUrl& picture) {
    // The QPointer turns null once this object is destroyed, so the callback can tell that the
    // pane went away before the answer came.
    QPointer<PageRecipeImport> self(this);
    m_http.Get(picture.toString().toStdString(), std::chrono::milliseconds(kPictureTimeoutMs),
               [self](const std::optional<HttpResponse>& response) {
                   if (self == nullptr) {
                       return;
                   }
                   if (response && response->status == kHttpOk) {
                       // The picture is attached only after a successful fetch. Whether it was
                       // attached or not, the recipe is still placed.
                       WebRecipeImport::AttachPicture(*self->m_pending, response->body, RecipeImage::TemporaryFolder());
                   }
                   self->Place();
               });
}

void PageRecipeImport::Place() {
    // The import's questions are shown over the pane's widget, which was given as the dialog
    // parent.
    ImportDialogs dialogs(m_doc, m_dialogParent, m_doc.ImportDialogRunner());
    WebRecipeImport import({m_doc, m_doc.Settings(), m_doc.Prompts(), dialogs, dialogs});
    const auto done = import.Import(std::move(m_pending), m_address.toString().toStdString());
    // The flag is cleared before the signals are sent, so a handler may start another import right
    // away.
    m_importing = false;
    // When nothing comes back, or no recipe was placed, the document is left as it was. Even then,
    // finished is still sent so the bar stops being busy.
    if (done && done->recipe != nullptr) {
        emit m_doc.booksChanged();
        m_doc.Display(done->recipe);
        emit imported(done->recipe, QString::fromStdString(done->report.Summary()));
    }
    emit finished();
}
