#include <gtest/gtest.h>

#include <QStringList>

#include "pdf/PdfTextLayout.h"

namespace {

// Every character is 1 unit wide, so widths are character counts.
double Count(const QString& s) { return double(s.size()); }

QStringList Texts(const std::vector<PdfTextLine>& lines) {
    QStringList out;
    for (const PdfTextLine& l : lines)
        out << l.text;
    return out;
}

struct LayoutCase {
    const char* name;
    QString text;
    double width;
    QStringList expected;
};

TEST(PdfTextLayout, BreaksLinesAsTheTextBoxesDo) {
    const LayoutCase cases[] = {
        {"fits", "ala ma kota", 20, {"ala ma kota"}},
        {"breaks at blanks", "ala ma kota", 6, {"ala ma", "kota"}},
        {"exact width fits", "abc def", 7, {"abc def"}},
        {"own breaks kept", "a\r\nb\rc\nd", 20, {"a", "b", "c", "d"}},
        {"empty line between breaks", "a\n\nb", 20, {"a", "", "b"}},
        {"long word broken by characters", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"long word after a short one", "ab abcdefgh", 4, {"ab", "abcd", "efgh"}},
        {"trailing blanks hang", "abcd   ", 4, {"abcd   "}},
        {"polish letters are one character", "Łódź Żółć", 5, {"Łódź", "Żółć"}},
    };
    for (const LayoutCase& c : cases) {
        EXPECT_EQ(Texts(LayOutTextLines(c.text, c.width, true, "\n", Count)), c.expected) << c.name;
    }
}

// A place written with commas and no blanks ("London,England") that is
// wider than its line breaks after its commas; only a part still wider
// than the line, and a word without such a comma, break between
// characters. A comma between digits is no place to break.
TEST(PdfTextLayout, AWordWrittenWithCommasBreaksAfterThem) {
    const LayoutCase cases[] = {
        {"after the comma", "ur. w London,England", 10, {"ur. w", "London,", "England"}},
        {"as many parts as a line holds", "Westminster,Abbey,London,England", 18,
         {"Westminster,Abbey,", "London,England"}},
        {"a part wider than the line", "Christiansborg,Copenhagen", 10, {"Christians", "borg,", "Copenhagen"}},
        {"commas in a row stay together", "Paris,,,France", 8, {"Paris,,,", "France"}},
        {"a comma ending the word", "Worthington,", 8, {"Worthing", "ton,"}},
        {"a decimal comma", "12,5678901", 4, {"12,5", "6789", "01"}},
        {"a word that fits moves whole", "ab London,UK", 9, {"ab", "London,UK"}},
    };
    for (const LayoutCase& c : cases)
        EXPECT_EQ(Texts(LayOutTextLines(c.text, c.width, true, "\n", Count)), c.expected) << c.name;

    // The line such a word needs not to break between its characters is
    // its widest part.
    const auto characters = [](const QString& part) { return double(part.size()); };
    EXPECT_EQ(WidestWordPart("Christiansborg,Copenhagen", characters), 15);
    EXPECT_EQ(WidestWordPart("Paris,,,France", characters), 8);
    EXPECT_EQ(WidestWordPart("12,5678901", characters), 10);
    EXPECT_EQ(WidestWordPart("", characters), 0);
}

TEST(PdfTextLayout, WithoutWrappingOnlyOwnBreaksCount) {
    EXPECT_EQ(Texts(LayOutTextLines("a very long line\nb", 3, false, "\n", Count)),
              QStringList({"a very long line", "b"}));
}

TEST(PdfTextLayout, ExtraSeparatorActsAsALineBreak) {
    const auto lines = LayOutTextLines("one|two\nthree", 50, true, "|", Count);
    EXPECT_EQ(Texts(lines), QStringList({"one", "two", "three"}));
    EXPECT_EQ(lines[0].breakAfter, "|");
    EXPECT_TRUE(lines[0].forced);
}

TEST(PdfTextLayout, TrailingBreaksAddNoLines) {
    struct Case {
        QString text;
        int lines;
    } cases[] = {{"", 0}, {"a", 1}, {"a\n", 1}, {"a\n\n", 1}, {"a\n\nb", 3}, {"\n", 0}, {" ", 1}};
    for (const Case& c : cases) {
        const auto lines = LayOutTextLines(WithoutTrailingBreaks(c.text, "\n"), 10, true, "\n", Count);
        EXPECT_EQ(int(lines.size()), c.lines) << c.text.toStdString();
    }
    EXPECT_EQ(WithoutTrailingBreaks("a|\r\n|", "|"), "a");
    EXPECT_EQ(WithoutTrailingBreaks("a\r\n\rb\n\n", "\n"), "a\r\n\rb");
}

// A box of a few lines lays out only those: the same first lines as the
// whole text gives, and the rest of the text never measured.
TEST(PdfTextLayout, ABoxOfAFewLinesMeasuresNoFurther) {
    const QString digits = QString("1234567890").repeated(299);
    const QString text = "Jan " + digits + " Lipski\nAnna";
    const auto whole = LayOutTextLines(text, 25, true, "\n", Count);
    for (int limit : {0, 1, 2, 3, 50}) {
        qsizetype measured = 0;
        const auto lines = LayOutTextLines(text, 25, true, "\n", [&](const QString& s) {
            measured += s.size();
            return Count(s);
        }, limit);
        ASSERT_EQ(int(lines.size()), limit);
        for (int i = 0; i < limit; ++i)
            EXPECT_EQ(lines[size_t(i)].text, whole[size_t(i)].text) << limit << " " << i;
        EXPECT_LT(measured, 100 + 2 * 25 * limit) << limit;
    }
    // The whole text: each character of a long word measured a bounded number of times.
    qsizetype measured = 0;
    const auto all = LayOutTextLines(text, 25, true, "\n", [&](const QString& s) {
        measured += s.size();
        return Count(s);
    });
    EXPECT_EQ(all.size(), whole.size());
    EXPECT_EQ(all[1].text, digits.left(25));
    EXPECT_EQ(all[all.size() - 2].text, digits.right(15) + " Lipski");
    EXPECT_LT(measured, 3 * text.size());
}

TEST(PdfTextLayout, WrappingBreaksAreMarkedAsNotForced) {
    const auto lines = LayOutTextLines("aa bb\ncc", 3, true, "\n", Count);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FALSE(lines[0].forced);
    EXPECT_TRUE(lines[0].breakAfter.isEmpty());
    EXPECT_TRUE(lines[1].forced);
    EXPECT_EQ(lines[1].breakAfter, "\n");
}

}  // namespace
