// The ingredient check list of What Can I Make?: the index's ingredients, each with a check box the user keeps.
#pragma once

#include "gui/finding/IndexListModel.h"

#include <set>
#include <string>

// The ingredient check list of What Can I Make?: the ingredients of the open
// books as the Index page lists them, each with a check box. The checks are
// kept by ingredient, not by row, so they survive the list being rebuilt
// while the books change, for as long as the program runs.
class IngredientCheckModel : public IndexListModel {
    Q_OBJECT
public:
    IngredientCheckModel(const RecipeIndex& index, const CSettings& settings, QObject* parent = nullptr);

    // Sets the check of every given row at once (a click on one of several
    // selected rows checks or clears them all).
    void SetChecked(const QModelIndexList& rows, bool checked);
    // The names of the checked ingredients that the books still use.
    std::vector<std::string> CheckedNames() const;

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    // The user flipped one row's check box.
    void checkFlipped(const QModelIndex& index, bool checked);

private:
    const RecipeIndex& m_index;
    std::set<std::string> m_checked;
};
