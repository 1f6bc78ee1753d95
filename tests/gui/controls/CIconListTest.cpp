// Tests of the icon catalogue's categories and names, and of a painted picture for every icon id.
#include "gui/controls/CIconList.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Returns true at the first pixel whose alpha is above zero. A fully transparent pixmap gives
// false, and so does an empty one, because neither loop runs.
bool HasInk(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                return true;
            }
        }
    }
    return false;
}

// One row for each category: how many ids it holds, its first id, and where that first id's
// picture sits in the single sequence of images that all categories share.
struct CategoryCase {
    IconCatalog::Category category;
    int count;
    int firstId;
    int firstImage;
};

} // namespace

TEST(IconCatalog, CategoriesHaveTheirCountsIdRangesAndImagePositions) {
    // Image positions add up the counts of the earlier categories: 18 for General, then 18+80=98,
    // then 98+32=130, then 130+20=150. Ids instead start at multiples of 100, so the id ranges
    // have gaps between them.
    const CategoryCase cases[] = {
        {IconCatalog::General, 18, 0, 0},      {IconCatalog::Food, 80, 100, 18},    {IconCatalog::Drinks, 32, 200, 98},
        {IconCatalog::Holidays, 20, 300, 130}, {IconCatalog::Plants, 28, 400, 150},
    };
    for (const CategoryCase& c : cases) {
        EXPECT_EQ(IconCatalog::Count(c.category), c.count);
        EXPECT_EQ(IconCatalog::IdAt(c.category, 0), c.firstId);
        EXPECT_EQ(IconCatalog::ImageIndex(c.firstId), c.firstImage);
        // The last id of each category must map back to that category, and the id just past it
        // must not exist.
        EXPECT_EQ(IconCatalog::CategoryOf(c.firstId + c.count - 1), c.category);
        EXPECT_FALSE(IconCatalog::Exists(c.firstId + c.count)) << c.firstId + c.count;
    }
    EXPECT_FALSE(IconCatalog::Exists(-1));
    // 180 is 100+80, one past the end of Food and before Drinks at 200, so it has no picture
    // position.
    EXPECT_EQ(IconCatalog::ImageIndex(180), -1);
}

TEST(IconCatalog, NamesComeFromTheCategoryListAndMayBeShared) {
    EXPECT_EQ(IconCatalog::Name(0), "Book");
    EXPECT_EQ(IconCatalog::Name(17), "Favorites");
    // Three ids in a row share one name, so a name does not identify a single id.
    for (int id : {100, 101, 102}) {
        EXPECT_EQ(IconCatalog::Name(id), "Apple");
    }
    EXPECT_EQ(IconCatalog::Name(179), "Honey");
    EXPECT_EQ(IconCatalog::Name(180), "");
    // Casting the loop index to Category assumes the categories are numbered 0 to CategoryCount-1
    // with no holes.
    for (int c = 0; c < IconCatalog::CategoryCount; ++c) {
        const auto category = static_cast<IconCatalog::Category>(c);
        for (int i = 0; i < IconCatalog::Count(category); ++i) {
            EXPECT_FALSE(IconCatalog::Name(IconCatalog::IdAt(category, i)).empty()) << IconCatalog::IdAt(category, i);
        }
    }
}

TEST(IconCatalog, SelectedPictureOfBookChapterAndRecipeIsTheNextId) {
    // Ids 0, 2 and 4 have a separate picture at the next id. Ids 6 and 150 are their own selected
    // picture.
    EXPECT_EQ(IconCatalog::SelectedId(0), 1);
    EXPECT_EQ(IconCatalog::SelectedId(2), 3);
    EXPECT_EQ(IconCatalog::SelectedId(4), 5);
    EXPECT_EQ(IconCatalog::SelectedId(6), 6);
    EXPECT_EQ(IconCatalog::SelectedId(150), 150);
}

TEST(CIconList, EveryIdHasAPaintedPictureAndIdsBeyondTheRangeHaveNone) {
    CIconList list;
    for (int c = 0; c < IconCatalog::CategoryCount; ++c) {
        const auto category = static_cast<IconCatalog::Category>(c);
        for (int i = 0; i < IconCatalog::Count(category); ++i) {
            const QPixmap image = list.Image(IconCatalog::IdAt(category, i));
            // Every picture is 20 by 16. The ASSERT stops at the first wrong size instead of going
            // on to test ink on a bad picture.
            ASSERT_EQ(image.size(), QSize(20, 16));
            EXPECT_TRUE(HasInk(image)) << IconCatalog::IdAt(category, i);
        }
    }
    // The last two Food ids must paint different pictures, so the final entry is not a copy of its
    // neighbour.
    EXPECT_TRUE(list.Image(179).toImage() != list.Image(178).toImage());
    EXPECT_TRUE(list.Image(180).isNull());
    // Matches SelectedId(0) == 1: the selected picture of id 0 is the plain picture of id 1.
    EXPECT_TRUE(list.SelectedImage(0).toImage() == list.Image(1).toImage());
}
