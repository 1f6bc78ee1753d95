// The amount and unit a page or an export shows for an ingredient.
#pragma once

#include "core/quantities/IngredientParts.h"

class IngredientView;
class UnitTables;

// The amount and unit a page or an export shows for an ingredient: the unit
// under the user's display name, and the amount converted to the unit's
// conversion target when the user chose one.
namespace IngredientDisplay {

// Without unit tables the stored texts are shown as they are.
IngredientParts Shown(const IngredientView& ingredient, const UnitTables* units);

// As Shown, with the amount multiplied by factor (the portion control). An
// amount that reads badly in its kitchen measure after scaling (2/3 T, 0.1 C)
// moves to the measure of teaspoons, tablespoons and cups, or ounces and
// pounds, where it reads naturally (2 t); a unit the user converts to a
// target of their own stays theirs.
IngredientParts ShownScaled(const IngredientView& ingredient, const UnitTables* units, double factor);

} // namespace IngredientDisplay
