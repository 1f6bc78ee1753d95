// A small nutrient database in a folder of its own, for the tests of what the dialogs do with foods.
#pragma once

#include "core/nutrition/Database.h"
#include "support/TempDir.h"

#include <memory>
#include <string>

// Calories (block 1), fat in grams, a daily value in "%", the user field
// without a unit and a nutrient that is not loaded; cheeses and an eggplant.
inline const std::string kSmallDefinitions =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
    "<!-- NOTE: Edit this file at your own risk. Any changes may not be compatible with future versions. -->\n"
    "<Savorbridge_Nutrient_Tables version=\"4.0\">\n"
    "\t<FoodGroups>\n"
    "\t\t<Group id=\"1000\">Dairy and Egg Products</Group>\n"
    "\t\t<Group id=\"11000\">Vegetables</Group>\n"
    "\t</FoodGroups>\n"
    "\t<FoodSubGroups>\n"
    "\t\t<SubGroup id=\"1001\">Cheese</SubGroup>\n"
    "\t\t<SubGroup id=\"11001\">Eggplant</SubGroup>\n"
    "\t</FoodSubGroups>\n"
    "\t<Nutrients>\n"
    "\t\t<Nutrient id=\"1\" unit=\"kcal\" code=\"KCAL\" group=\"1\" load=\"1\">Calories</Nutrient>\n"
    "\t\t<Nutrient id=\"3\" unit=\"g\" code=\"FAT\" group=\"2\" load=\"1\">Total Fat</Nutrient>\n"
    "\t\t<Nutrient id=\"13\" unit=\"%\" code=\"DV\" group=\"3\" load=\"1\">Daily Value</Nutrient>\n"
    "\t\t<Nutrient id=\"20\" unit=\"mg\" code=\"VITX\" group=\"3\" load=\"0\">Vitamin X</Nutrient>\n"
    "\t\t<Nutrient id=\"49\" unit=\"\" code=\"USERA\" group=\"\" load=\"1\">User Field 1</Nutrient>\n"
    "\t</Nutrients>\n"
    "\t<Equations>\n"
    "\t\t<Equation name=\"FatCal\" load=\"1\">9*$FAT</Equation>\n"
    "\t</Equations>\n"
    "</Savorbridge_Nutrient_Tables>\n";

inline const std::string kSmallMainTable =
    "NDB_No,FdSubGrp_Cd,Long_Desc,ComName,1,3,13,49,Measure,Gm_Wt,Measure,Gm_Wt\n"
    "1009,1001,\"Cheese, cheddar\",,403,33.14,20,12.345,\"cup, diced\",132,oz,28.35\n"
    "1010,1001,\"Cheese, cheshire\",,387,30.6,,,oz,28.35,,\n"
    "11209,11001,\"Eggplant, raw\",,25,0.18,,,\"cup, cubes\",82,,\n";

// The database of the folder, its tables read.
struct SmallDatabase {
    TempDir dir;
    std::unique_ptr<Nutrient::Database> database;

    SmallDatabase() {
        dir.Write("SBNutrient.xml", kSmallDefinitions);
        dir.Write("SBNutrient.csv", kSmallMainTable);
        database = std::make_unique<Nutrient::Database>(dir.Path());
        database->LoadTables();
    }

    Nutrient::FoodItem& Item(int id) const { return *database->FindItem(id); }
};
