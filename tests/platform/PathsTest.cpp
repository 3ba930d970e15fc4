#include <gtest/gtest.h>

#include "platform/Paths.h"

TEST(Paths, NamePartsAndSeparators) {
    using namespace Platform;
    EXPECT_EQ(NormalizePath("C:\\a\\\\b/c"), "C:/a/b/c");
    EXPECT_EQ(ExtractFilePath("/d/rodzina.vk8"), "/d/");
    EXPECT_EQ(ExtractFileName("/d/rodzina.vk8"), "rodzina.vk8");
    EXPECT_EQ(ExtractFileExt("/d.x/rodzina"), "");
    EXPECT_EQ(ExtractFileExt("/d/rodzina.tar.vk8"), ".vk8");
    EXPECT_EQ(ChangeFileExt("/d/a.dot", ".plain"), "/d/a.plain");
    EXPECT_EQ(ChangeFileExt("/d.x/a", ".plain"), "/d.x/a.plain");
    EXPECT_EQ(IncludeTrailingSeparator("/d"), "/d/");
    EXPECT_EQ(ExcludeTrailingSeparator("/d//"), "/d");
}

TEST(Paths, ProgramFileKeepsTheLinkName) {
    Platform::SetProgramFile("/opt/relavo/orvalis");
    EXPECT_EQ(Platform::ProgramFile(), "/opt/relavo/orvalis");
    EXPECT_EQ(Platform::ProgramFileFolder(), "/opt/relavo");
}
