// The relatives-tree settings keys as the settings window writes them.
#include <gtest/gtest.h>

#include <QSet>

#include "TestSupport.h"
#include "database/ChartLabels.h"
#include "platform/Fonts.h"
#include "relatives_tree/TreeDisplayStyle.h"
#include "relatives_tree/TreeSettingsKeys.h"
#include "relatives_tree/VKDrzewoSettings.h"

namespace {

// Looks up a key that must exist. An unknown name fails the test but still returns an empty entry,
// so the caller can go on; the entry is static because a reference to it leaves the function.
const TreeKeySpec& key(const char* name) {
    const TreeKeySpec* spec = FindTreeKey(QLatin1String(name));
    EXPECT_NE(spec, nullptr) << name;
    static const TreeKeySpec none{"", TreeKeyKind::Text, ""};
    return spec ? *spec : none;
}

}  // namespace

TEST(TreeSettingsKeys, EightyNineUniqueKeysInWriteOrder) {
    const std::vector<TreeKeySpec>& keys = TreeSettingsKeys();
    // Stops the test on a wrong count, since the fixed indexes below reach up to 88.
    ASSERT_EQ(keys.size(), 89u);
    QSet<QString> names;
    for (const TreeKeySpec& k : keys)
        names.insert(QLatin1String(k.Name));
    EXPECT_EQ(names.size(), 89);
    // Group boundaries of the write order.
    EXPECT_STREQ(keys[0].Name, "StartPageShow");
    EXPECT_STREQ(keys[6].Name, "StartPageShowLineSeparation");
    EXPECT_STREQ(keys[23].Name, "PageMarginLeft");
    EXPECT_STREQ(keys[24].Name, "PageMarginBottom");
    EXPECT_STREQ(keys[37].Name, "PageDopasujWysokosc");
    EXPECT_STREQ(keys[68].Name, "RamkiFontColor");
    EXPECT_STREQ(keys[69].Name, "RamkaKFillStyle");
    EXPECT_STREQ(keys[74].Name, "RamkaMFillStyle");
    EXPECT_STREQ(keys[88].Name, "GrupujFamily");
}

// The number is multiplied by 100 and cut, not rounded: 0.29 * 100 is slightly below 29 in
// floating point and is stored as 28. Comma and point both work as the decimal sign. For
// "PageMarginLeft", 0 is raised to 200 and 15 lowered to 1000, but -3 gives 300 and not the lower
// limit.
TEST(TreeSettingsKeys, NumberTextsAreStoredTruncatedWithinRange) {
    const struct {
        const char* key;
        const char* text;
        int stored;
    } cases[] = {
        {"StartPageHeaderTop", "2,5", 250},     {"StartPageHeaderTop", "2.5", 250},
        {"StartPageHeaderTop", "0.29", 28},     {"PageMarginLeft", "-3", 300},
        {"PageMarginLeft", "0", 200},           {"PageMarginLeft", "15", 1000},
        {"StartPagePageWidth", "abc", 4000},    {"StartPageHeaderTop", "abc", 300},
        {"LiniaGrubosc", "0,5", 50},            {"FrameMarginY", "", 50},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberKeyStoredValue(QString::fromUtf8(c.text), key(c.key)), c.stored) << c.key << " " << c.text;
}

TEST(TreeSettingsKeys, AbsentKeysShowTheWindowDefaults) {
    EXPECT_EQ(TreeKeyDefaultText(key("StartPageHeaderFont")), Fonts::TitleFace() + ", 36pt, pogrubienie");
    EXPECT_EQ(TreeKeyDefaultText(key("RamkiFontName")), Fonts::TextFace() + ", 10pt");
    // This is 0xFFDDBB with red in the lowest byte: red 187, green 221, blue 255.
    EXPECT_EQ(TreeKeyDefaultText(key("RamkaMFillColor1")), "16768443");
    EXPECT_EQ(TreeKeyDefaultText(key("PageDopasujWysokosc")), "1");
    EXPECT_EQ(key("StartPageHeaderTop").Default, QLatin1String("2"));  // shown 2, though "abc" writes 3
    // The boxes show a title unless the user turns it off, and a name's
    // suffix only when he turns it on.
    EXPECT_EQ(key("PokazDaneOsobySuffix").Default, QLatin1String("N"));
    DaneOsobyDisplayStyle style;
    // Filled from settings without keys, so the defaults on the reading side are checked against
    // those of the key table.
    FillDisplayStyleFromKeys(style, VKDrzewoSettings());
    EXPECT_FALSE(style.PokazDaneOsobySuffix);
    EXPECT_TRUE(style.PokazDaneOsobyTytul);
}

TEST(TreeSettingsKeys, AddingAPresentNameAddsNothingAndNamesIt) {
    ScriptedAnswers answers;
    XJ_AtrList list;
    AddIntSetting(list, "RamkaKFillStyle", 1);
    // Trailing spaces do not make a new name, so this key is refused and the first value stays,
    // while the message quotes the name just as it was passed.
    AddBoolSetting(list, "RamkaKFillStyle       ", true);
    AddNumberSetting(list, "PageMarginTop", 0.29, 100);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Wartosc, "1");
    EXPECT_EQ(list[1].Wartosc, "28");
    EXPECT_EQ(answers.Texts(), QStringList{"atrExists - RamkaKFillStyle       "});
}
