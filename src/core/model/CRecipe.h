// One recipe: ingredient lines, comments, keywords, preparation time, servings and favourite mark.
#pragma once

#include "core/model/CIngredient.h"
#include "core/model/CRecipeObj.h"
#include "core/model/IngredientList.h"
#include "core/model/NutrientCache.h"

#include <memory>
#include <string>
#include <vector>

class CRecipeChapter;

// One recipe: title and instructions (the shared node part), ingredient
// lines, comments, keywords, preparation time, servings and favourite mark.
class CRecipe : public CRecipeObj {
public:
    static const ArchiveClass s_class;
    // The most servings a recipe read from another program's file may claim;
    // a larger number is a damaged line, not a recipe, and reads as none.
    static constexpr int kMostServings = 1000000;

    CRecipe();
    ~CRecipe() override;

    // A detached copy of the recipe with its id; pictures extracted from a
    // book stay with their entry and are not copied.
    std::unique_ptr<CRecipe> Clone() const;

    const ArchiveClass& RuntimeClass() const override;
    void Store(ArchiveWriter& archive) const override;
    void Load(ArchiveReader& archive) override;

    NodeKind Kind() const override { return NodeKind::Recipe; }
    CRecipeBook* OwningBook() const override { return m_book; }
    std::string ObjectId() const override;
    int TitleStyle() const override { return 4; }
    int TextStyle() const override { return 6; }
    void MergeFromPartner(MergeMode mode) override;

    CRecipeBook* Book() const { return m_book; }
    // Moves the favourites entry along; a new book gives the recipe its id.
    void SetBook(CRecipeBook* book);
    CRecipeChapter* Chapter() const { return m_chapter; }
    void SetChapter(CRecipeChapter* chapter) { m_chapter = chapter; }

    // Every change of the lines makes the nutrient totals stale.
    const IngredientList& Ingredients() const { return m_ingredients; }
    void InsertIngredient(const IngredientView& line, std::size_t position);
    void AppendIngredient(const IngredientView& line);
    void ReserveIngredients(std::size_t moreLines, std::size_t moreTextBytes) {
        m_ingredients.Reserve(moreLines, moreTextBytes);
    }
    // Positions past the end are ignored.
    void ReplaceIngredient(std::size_t position, const IngredientView& line);
    void SetIngredientLink(std::size_t position, std::int32_t link);
    void RemoveIngredient(std::size_t position);
    void MoveIngredient(std::size_t from, std::size_t to);
    void ClearIngredients();

    const std::string& Comments() const { return m_comments; }
    void SetComments(const std::string& comments) { SetTouching(m_comments, comments); }
    const std::string& Keywords() const { return m_keywords; }
    void SetKeywords(const std::string& keywords) { SetTouching(m_keywords, keywords); }
    const std::string& PrepTime() const { return m_prepTime; }
    void SetPrepTime(const std::string& prepTime) { SetTouching(m_prepTime, prepTime); }
    int Servings() const { return m_servings; }
    void SetServings(int servings);

    bool Favourite() const { return m_favourite; }
    // Keeps the book's favourites list in step; quiet leaves the change
    // counters alone.
    void SetFavourite(bool favourite, bool quiet);

    NutrientCache& Nutrients() { return m_nutrients; }
    const NutrientCache& Nutrients() const { return m_nutrients; }

private:
    void LoadFields(ArchiveReader& archive);
    void LoadIngredients(ArchiveReader& archive);
    void MergeIngredients(CRecipe& partner, MergeMode mode);
    void MoveBeside(const CRecipe& partner);

    // In an order that leaves no gaps: a large book holds 100,000 recipes.
    IngredientList m_ingredients;
    int m_servings = 0;
    bool m_favourite = false;
    NutrientCache m_nutrients;
    CRecipeBook* m_book = nullptr;
    CRecipeChapter* m_chapter = nullptr;
    std::string m_comments;
    std::string m_keywords;
    std::string m_prepTime;
};
