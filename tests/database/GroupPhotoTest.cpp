/*
 * Checks how a group photo numbers the markers added to it and how it turns its stored file path
 * into a usable one. The numbering tests add markers out of order, call NumberElements and read
 * the list back, which by then stands in its new order with numbers counting from 1. Before that
 * call a marker carries the code it came with or, if that was empty, the number AddElement gave
 * it.
 */
#include <gtest/gtest.h>

#include "RecordTestDatabase.h"
#include "database/ZG_Zdjecie.h"

namespace {
ZG_Element marker(int attachTo, int x, int y, int w = 20, int h = 20, const QString& title = QString()) {
    ZG_Element e;
    e.AttachTo = attachTo;
    e.X = x;
    e.Y = y;
    e.W = w;
    e.H = h;
    e.Tytul = title;
    return e;
}

QStringList titlesAndNumbers(const ZG_Zdjecie& photo) {
    QStringList out;
    for (const ZG_Element& e : photo.Elements())
        out << e.Tytul + "=" + e.Kod;
    return out;
}
}  // namespace

// The side decides first, then the position along it. On the top side only the centre's x counts:
// top-100 goes first although it was added second and has y 500.
TEST(ZG_Zdjecie, MarkersNumberInReadingOrder) {
    ZG_Zdjecie photo;
    // Centres: cx 300 and 100 on the top side, cy 50 on the left, cx 10 at the bottom.
    photo.AddElement(marker(1, 290, 0, 20, 20, "top-300"));
    photo.AddElement(marker(1, 90, 500, 20, 20, "top-100"));
    photo.AddElement(marker(4, 0, 40, 20, 20, "left"));
    photo.AddElement(marker(2, 0, 0, 20, 20, "bottom"));
    photo.NumberElements();
    EXPECT_EQ(titlesAndNumbers(photo), (QStringList{"top-100=1", "top-300=2", "left=3", "bottom=4"}));
}

TEST(ZG_Zdjecie, MarkersWithoutASideComeFirstInReverseOrder) {
    ZG_Zdjecie photo;
    photo.AddElement(marker(3, 0, 10, -1, -1, "right"));
    photo.AddElement(marker(-1, 5, 5, 20, 20, "a"));
    photo.AddElement(marker(1, 0, 0, 20, 20, "top"));
    photo.AddElement(marker(-1, 500, 500, 20, 20, "b"));
    photo.NumberElements();
    EXPECT_EQ(titlesAndNumbers(photo), (QStringList{"b=1", "a=2", "top=3", "right=4"}));
}

TEST(ZG_Zdjecie, MissingSizeCountsAsSixteenPixels) {
    // Centres (108, 48) and (107, 60): the first is further right.
    ZG_Zdjecie photo;
    // A size of -1 means none was given: 100 + 16/2 = 108 falls just behind 97 + 20/2 = 107. Taken
    // as 0 wide, this marker would sit at 100 and come first.
    photo.AddElement(marker(1, 100, 40, -1, -1, "default-size"));
    photo.AddElement(marker(1, 97, 50, 20, 20, "sized"));
    photo.NumberElements();
    EXPECT_EQ(titlesAndNumbers(photo), (QStringList{"sized=1", "default-size=2"}));
}

TEST(ZG_Zdjecie, AddingCopiesTheMarkerAndGivesItTheNextNumber) {
    ZG_Zdjecie photo;
    ZG_Element first = marker(1, 0, 0);
    EXPECT_EQ(photo.AddElement(first), 1);
    EXPECT_EQ(first.Kod, "");  // the caller's marker stays as it was
    EXPECT_EQ(photo.ElementAt(0).Kod, "1");
    EXPECT_EQ(photo.ElementAt(0).Index, 1);

    // A code set by the caller is kept, while the return value is still the marker's place in the
    // list, 2 and not 17.
    ZG_Element coded = marker(1, 0, 0);
    coded.Kod = "17";
    EXPECT_EQ(photo.AddElement(coded), 2);
    EXPECT_EQ(photo.ElementAt(1).Kod, "17");
    EXPECT_EQ(photo.ElementCount(), 2);
}

TEST(ZG_Zdjecie, ElementNumbersCompareAsIntegers) {
    // Compared as text, "10" would come before "2".
    EXPECT_TRUE(CompareElementNumbers("2", "10"));
    EXPECT_FALSE(CompareElementNumbers("10", "2"));
    EXPECT_TRUE(CompareElementNumbers("x", "0"));  // not a number: -1
}

TEST(ZG_Zdjecie, FilePathResolvesAgainstTheDatabaseFolderUnlessRaw) {
    CurrentDatabase current;
    current.db.NazwaPliku = "/dane/rodzina.xml";
    ZG_Zdjecie photo;
    // "[#]" stands for the multimedia folder beside the database file, and the backslash becomes a
    // slash.
    photo.SetPlik("[#]\\grupa.jpg");
    EXPECT_EQ(photo.GetFilePath(true), "[#]\\grupa.jpg");
    EXPECT_EQ(photo.GetFilePath(false), "/dane/multimedia/grupa.jpg");
    EXPECT_EQ(photo.SzerokoscEksport, 800);
    EXPECT_EQ(photo.KolorLinii, 0xFF0000);
}
