// The rows of the Index page: the index's recipes or its ingredients, made as the list asks for them.
#pragma once

#include "core/finding/RecipeIndex.h"

#include <QAbstractListModel>
#include <QIcon>

#include <map>

class CSettings;

// The rows of the Index page, read from the index as the list view asks for
// them, so that a hundred thousand recipes cost no widgets: in recipe mode a
// recipe's title and icon, in ingredient mode an ingredient's name with the
// one-recipe or several-recipes picture.
class IndexListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum class Mode { Recipes, Ingredients };

    IndexListModel(const RecipeIndex& index, const CSettings& settings, QObject* parent = nullptr);

    Mode CurrentMode() const { return m_mode; }
    void SetMode(Mode mode);
    // The index changed underneath: every row is read again.
    void Reset();

    // The recipes a row stands for: one in recipe mode, those using the
    // ingredient in ingredient mode.
    std::vector<CRecipe*> RecipesAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QIcon IconFor(int id) const;

    const RecipeIndex& m_index;
    const CSettings& m_settings;
    Mode m_mode = Mode::Recipes;
    mutable std::map<int, QIcon> m_icons;
};
