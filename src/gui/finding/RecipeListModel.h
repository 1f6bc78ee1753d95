// A list of recipes for the finding pages: each row a recipe's title and icon.
#pragma once

#include <QAbstractListModel>
#include <QIcon>

#include <map>
#include <vector>

class CRecipe;
class CRecipeObj;
class CSettings;

// The rows of the Search results and the Favorites: one recipe each, shown by
// its title and icon. The model only points at the recipes; the page that
// owns it takes out every row of a recipe before the recipe is destroyed.
class RecipeListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit RecipeListModel(const CSettings& settings, QObject* parent = nullptr);

    void SetRecipes(std::vector<CRecipe*> recipes);
    void Append(CRecipe& recipe);
    bool Contains(const CRecipe& recipe) const;
    // Takes out the rows of the recipe, or of every recipe inside a chapter or book.
    void RemoveWithin(const CRecipeObj& object);
    // A recipe's title or icon changed.
    void Refresh(const CRecipe& recipe);

    CRecipe* RecipeAt(const QModelIndex& index) const;
    const std::vector<CRecipe*>& Recipes() const { return m_recipes; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QIcon IconFor(const CRecipe& recipe) const;

    const CSettings& m_settings;
    std::vector<CRecipe*> m_recipes;
    mutable std::map<int, QIcon> m_icons;
};
