#include <gtest/gtest.h>

#include "ProjectTestSupport.h"
#include "projects/GFWachlarzProjekt.h"

TEST(ChartPersons, PhotoPathResolvesOnlyLocalCopies) {
    EditionScope edition("YV");
    GF_WachlarzProjekt p;
    p.KsiegaFileName = edition.Path("Projekty/Kowalscy.qvx");
    YV_Osoba o;
    EXPECT_EQ(o.GetPhotoPath(false, p), "");
    o.AddPhoto("");
    EXPECT_TRUE(o.Zdjecie.isEmpty());
    o.AddPhoto("local_jan.jpg");
    o.AddPhoto("/zdjecia/drugie.jpg");
    EXPECT_EQ(o.GetPhotoPath(false, p), DataRoot + "Multimedia/files_Kowalscy/local_jan.jpg");
    EXPECT_EQ(o.GetPhotoPath(true, p), "local_jan.jpg");
    p.ProjektUUID = "{ABC}";
    EXPECT_EQ(o.GetPhotoPath(false, p), DataRoot + "Multimedia/files_{ABC}/local_jan.jpg");

    YV_Osoba other;
    other.AddPhoto("Local_jan.jpg");  // the prefix is case-sensitive
    EXPECT_EQ(other.GetPhotoPath(false, p), "Local_jan.jpg");
    other.Zdjecie = {"/zdjecia/jan.jpg"};
    EXPECT_EQ(other.GetPhotoPath(false, p), "/zdjecia/jan.jpg");
}

TEST(ChartPersons, DescriptionUsesTheFirstText) {
    YV_Osoba o;
    EXPECT_EQ(o.GetDescription(), "");
    o.SetDescription("pierwszy");
    EXPECT_EQ(o.Opis, QStringList({"pierwszy"}));
    o.Opis.append("drugi");
    o.SetDescription("nowy");
    EXPECT_EQ(o.Opis, QStringList({"nowy", "drugi"}));
    o.Clear();
    EXPECT_TRUE(o.Opis.isEmpty());
    EXPECT_EQ(o.Numer, -1);
    EXPECT_TRUE(o.UrData.IsEmpty());
}

TEST(ChartPersons, PartnerBoxes) {
    YV_Baza baza;
    for (auto [number, kind] : {std::pair<qint64, int>{1, 1}, {1, 2}, {6, 1}, {7, 1}, {7, 2}}) {
        YV_Osoba o;
        o.Numer = number;
        o.Type = kind;
        baza.Add(o);
    }
    EXPECT_EQ(baza.FindChartSpouse(6, 1, false), &baza.GetPerson(3));
    EXPECT_EQ(baza.FindChartSpouse(7, 1, false), &baza.GetPerson(2));
    EXPECT_EQ(baza.FindChartSpouse(7, 2, false), nullptr);
    EXPECT_EQ(baza.FindChartSpouse(1, 1, false), nullptr);  // the single probant has no partner box
    EXPECT_EQ(baza.FindChartSpouse(1, 1, true), &baza.GetPerson(1));
    EXPECT_EQ(baza.FindChartSpouse(1, 2, true), &baza.GetPerson(0));
    EXPECT_EQ(baza.FindPerson(7, 2), &baza.GetPerson(4));
}
