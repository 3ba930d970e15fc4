#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/Registry.h"

TEST(Registry, TypedValuesPersistUnderTheirKey) {
    TempHome home;
    {
        Registry reg;
        EXPECT_FALSE(reg.OpenKey("\\Software\\Quorvane\\Drzewo", false));
        ASSERT_TRUE(reg.OpenKey("\\Software\\Quorvane\\Drzewo", true));
        EXPECT_TRUE(reg.WriteInteger("SortOsoby", 11));
        EXPECT_TRUE(reg.WriteString("Nazwa", "Zażółć"));
        EXPECT_TRUE(reg.WriteBool("Flaga", true));
    }
    Registry reg;
    EXPECT_TRUE(reg.KeyExists("Software\\Quorvane"));
    ASSERT_TRUE(reg.OpenKey("Software\\Quorvane\\Drzewo", false));
    EXPECT_EQ(reg.ReadInteger("SortOsoby", -1), 11);
    EXPECT_EQ(reg.ReadString("Nazwa"), "Zażółć");
    EXPECT_TRUE(reg.ReadBool("Flaga"));
    // A value read as another type gives the default.
    EXPECT_EQ(reg.ReadInteger("Nazwa", 5), 5);
    EXPECT_FALSE(reg.ValueExists("Brak"));
    EXPECT_TRUE(reg.DeleteValue("Flaga"));
    EXPECT_FALSE(reg.ReadBool("Flaga", false));
}
