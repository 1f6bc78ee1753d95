// The recipe a page of the web tab states, found after the page loads and imported with its picture on request.
#pragma once

#include "core/webpage/StructuredRecipeReader.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

class CRecipe;
class CSavorbridgeDoc;
class HttpClient;
class QWidget;

// The recipe a page of the web tab states as structured data. Read finds it
// in the page's markup; Import fetches its picture and puts it into the book
// that receives imports, asking about a duplicate as every import does, and
// shows it. A picture that cannot be fetched leaves the recipe without one.
class PageRecipeImport : public QObject {
    Q_OBJECT
public:
    static constexpr int kPictureTimeoutMs = 20000;

    PageRecipeImport(CSavorbridgeDoc& doc, HttpClient& http, QWidget* dialogParent);

    // Finds the recipe of the page; a page without one (or with markup that
    // holds none that can be read) leaves nothing to import.
    void Read(const QString& html, const QUrl& address);
    void Forget();
    bool HasRecipe() const { return !m_recipes.empty(); }
    QString RecipeTitle() const;
    // Imports the page's main recipe; nothing while an import is under way.
    void Import();
    bool Importing() const { return m_importing; }

signals:
    // The recipe is in the book; the document shows it.
    void imported(CRecipe* recipe, const QString& summary);
    // The import ended, placed or not.
    void finished();

private:
    void FetchPicture(const QUrl& picture);
    void Place();

    CSavorbridgeDoc& m_doc;
    HttpClient& m_http;
    QWidget* m_dialogParent;
    std::vector<StructuredRecipeReader::PageRecipe> m_recipes;
    QUrl m_address;
    // The recipe being imported, while its picture is fetched.
    std::unique_ptr<CRecipe> m_pending;
    bool m_importing = false;
};
