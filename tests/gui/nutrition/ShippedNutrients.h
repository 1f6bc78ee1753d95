// The shipped nutrient database copied into a folder of its own and made the program's, for the dialogs' tests.
#pragma once

#include "core/nutrition/Database.h"
#include "support/MemoryProfile.h"
#include "support/TempDir.h"

#include <filesystem>
#include <memory>

// The shipped USDA tables in a folder of the test's own, since the program's
// database writes its definitions and the user's foods back into its folder.
class ShippedNutrients {
public:
    ShippedNutrients() {
        const std::filesystem::path shipped(SB_SHIPPED_DATA_DIR);
        for (const char* name : {"SBNutrient.xml", "SBNutrient.csv"}) {
            std::filesystem::copy_file(shipped / name, m_dir / name);
        }
        m_profile.WriteString("SettingsV4", "NutrientPath", m_dir.Path().string());
        Nutrient::Database::SetGlobal(std::make_unique<Nutrient::Database>(m_profile, m_dir.Path()));
    }
    ~ShippedNutrients() { Nutrient::Database::SetGlobal(nullptr); }
    ShippedNutrients(const ShippedNutrients&) = delete;
    ShippedNutrients& operator=(const ShippedNutrients&) = delete;

    Nutrient::Database& Database() const { return *Nutrient::Database::Global(); }
    MemoryProfile& Preferences() { return m_profile; }
    const TempDir& Folder() const { return m_dir; }

private:
    TempDir m_dir;
    MemoryProfile m_profile;
};
