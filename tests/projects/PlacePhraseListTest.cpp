/*
 * Checks a list of "place=phrase" lines: its order, its lookup by place and its reading and
 * writing.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "projects/PlacePhraseList.h"

TEST(PlacePhrases, SortedWithoutDuplicatesIgnoringCase) {
    PlacePhraseList list;
    EXPECT_TRUE(list.Add("Kraków=w Krakowie"));
    EXPECT_TRUE(list.Add("gdańsk=w Gdańsku"));
    // Whole lines are compared, ignoring case, so the same place with another phrase is still
    // taken below.
    EXPECT_FALSE(list.Add("KRAKÓW=W KRAKOWIE"));
    EXPECT_TRUE(list.Add("Kraków=pod Krakowem"));
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Name(0), "gdańsk");
    EXPECT_EQ(list.IndexOfName("GDAŃSK"), 0);
    // Two lines now have this name; the lookup gives the first in order, and "pod" sorts before
    // "w".
    EXPECT_EQ(list.Phrase(list.IndexOfName("kraków")), "pod Krakowem");
    EXPECT_EQ(list.IndexOfName("Wilno"), -1);
}

TEST(PlacePhrases, FileRoundTrip) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/miejsca.txt";
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // The input mixes CR, LF and CRLF; saving writes CRLF throughout and keeps the byte order
        // mark.
        file.write("\xEF\xBB\xBFWilno=w Wilnie\rGda\xC5\x84sk=w Gda\xC5\x84sku\nWilno=w Wilnie\r\n");
    }
    PlacePhraseList list;
    ASSERT_TRUE(list.LoadFromFile(path));
    EXPECT_EQ(list.Lines(), QStringList({"Gdańsk=w Gdańsku", "Wilno=w Wilnie"}));
    ASSERT_TRUE(list.SaveToFile(path));
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    EXPECT_EQ(file.readAll(), QByteArray("\xEF\xBB\xBFGda\xC5\x84sk=w Gda\xC5\x84sku\r\nWilno=w Wilnie\r\n"));
    // A file that does not exist is no failure.
    EXPECT_TRUE(list.LoadFromFile(dir.path() + "/brak.txt"));
}
