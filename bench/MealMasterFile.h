// A generated Meal-Master file of any number of recipes, for the import benchmarks.
#pragma once

#include <string>

// A Meal-Master file as mail archives hold them: a dozen ingredient lines in
// one and two columns with a section, a few lines of directions. The title
// is in capitals, as most such files write it.
class MealMasterFile {
public:
    static std::string Make(int recipes) {
        std::string text;
        for (int i = 0; i < recipes; ++i) {
            text += "MMMMM----- Recipe via Meal-Master (tm) v8.06\n\n"
                    "      Title: APPLE PIE NUMBER " +
                    std::to_string(i) +
                    "\n"
                    " Categories: Desserts, Pies\n"
                    "      Yield: 8 servings\n\n"
                    "      2 c  Flour                                1 ts Salt\n"
                    "    1/2 c  Shortening                           5 tb Cold water\n"
                    "\n"
                    "MMMMM--------------------------FILLING-------------------------------\n"
                    "      6 lg Apples; peeled and sliced\n"
                    "    3/4 c  Sugar                                1 ts Cinnamon\n"
                    "      2 tb Butter\n"
                    "  1 1/2 tb Lemon juice\n"
                    "           -freshly squeezed\n\n"
                    "  Mix the flour and salt; cut in the shortening until crumbly. Sprinkle\n"
                    "  with the water and toss. Fill the crust with the apples, sugar and\n"
                    "  cinnamon; dot with butter and bake at 425 F for 45 minutes.\n\n"
                    "MMMMM\n\n";
        }
        return text;
    }
};
