#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <map>

#include "BookPdfTools.h"
#include "BookSectionsTestSupport.h"
#include "core/DateSettings.h"

namespace {

QStringList rowsOf(const BookSectionsRun& book, const QString& group) {
    QStringList out;
    for (const BookTrace::IndexRow& row : book.trace.IndexRows)
        if (row.Group == group)
            out << row.Name + " | " + row.Number + " | " + row.References;
    return out;
}

}  // namespace

TEST(SurnameIndex, GroupsRowsAndPageReferencesOfTheSampleProbant) {
    BookSectionsRun book;
    ASSERT_EQ(book.Build(17, BookSectionsRun::Sample()), 1);
    book.run.engine.PageNumberOffset = 3;  // P: the schema pages are 4 and 5
    book.Index();
    QStringList groups;
    for (const BookTrace::IndexGroup& g : book.trace.IndexGroups)
        groups << g.Key + " (" + QString::number(g.Count) + ")";
    EXPECT_TRUE(groups.contains("Nowak (9)")) << groups.join(", ").toStdString();
    EXPECT_EQ(rowsOf(book, "Wiśniewski/ska"),
              QStringList({"Wiśniewska, Helena z d. Mazur | V.19 | str. 5", "Wiśniewska, Zofia (Nowak) | IV.9 | str. 5",
                           "Wiśniewski, Józef | V.18 | str. 5"}));
    const QStringList nowak = rowsOf(book, "Nowak");
    EXPECT_TRUE(nowak.contains("Nowak, Tadeusz Marian | III.4 | str. 4, 5"));  // ancestor 4
    EXPECT_TRUE(nowak.contains("Nowak, Stanisław | V.16 | str. 5"));           // ancestor 16
    EXPECT_TRUE(nowak.contains("Nowak, Paweł | I.1 | str. 4"));
    // Columns: the references as wide as "str. 123, 234" at least.
    const std::vector<double>& columns = book.trace.IndexColumns;
    ASSERT_EQ(columns.size(), 5u);
    GF_WachlarzDraw& e = book.run.engine;
    e.SelectFontSpec(book.run.project.PageIndeksItemFont, 0);
    EXPECT_DOUBLE_EQ(columns[4], e.Pdf->TextWidth("str. 123, 234"));
    EXPECT_GE(columns[1], book.Cm(2));
}

// A suffix follows the given names in the row; the surname, with a
// suffix or without, is one group.
TEST(SurnameIndex, SuffixesFollowTheNamesInTheirSurnamesGroup) {
    BookSectionsRun book;
    const int father = book.Person("Joseph Patrick", "Kennedy", 1), mother = book.Person("Rose", "Fitzgerald", 0);
    const int probant = book.Person("Joseph Patrick", "Kennedy", 1);
    book.Model(father).Sufiks = "Sr";
    book.Model(probant).Sufiks = "Jr.";
    book.Family(father, mother, {probant});
    ASSERT_EQ(book.Build(probant), 1);
    book.Index();
    QStringList groups;
    for (const BookTrace::IndexGroup& g : book.trace.IndexGroups)
        groups << g.Key + " (" + QString::number(g.Count) + ")";
    EXPECT_TRUE(groups.contains("Kennedy (2)")) << groups.join(", ").toStdString();
    const QStringList rows = rowsOf(book, "Kennedy");
    EXPECT_TRUE(rows.contains("Kennedy, Joseph Patrick Jr. | I.1 | str. 1")) << rows.join(", ").toStdString();
    EXPECT_TRUE(rows.contains("Kennedy, Joseph Patrick Sr | II.2 | str. 1")) << rows.join(", ").toStdString();
}

TEST(SurnameIndex, SiblingsAreOfTheFirstGenerationOnTheFirstSchemaPage) {
    BookSectionsRun book;
    const int father = book.Person("Jan", "Nowak", 1), mother = book.Person("Anna", "Nowak", 0);
    const int probant = book.Person("Piotr", "Nowak", 1), sister = book.Person("Ewa", "Nowak", 0);
    book.Family(father, mother, {probant, sister});
    book.run.project.ProbantAddRodzenstwo = true;
    ASSERT_EQ(book.Build(probant), 1);
    book.Index();
    EXPECT_TRUE(rowsOf(book, "Nowak").contains("Nowak, Ewa | I.1 | str. 1"));
}

TEST(SurnameIndex, EntriesUnderMaidenNameAndSurnameWithTheParentsNames) {
    struct Case {
        QString maiden;
        bool parents;
        QStringList labels;  // surname + "|" + label of every entry
        QString suffix;      // follows the given names
    };
    const Case cases[] = {
        {"Kos", false, {"Kos|Anna (Nowak)", "Nowak|Anna z d. Kos"}},
        {"Kos", true, {"Kos|Anna (Nowak) [Jan, Ewa]", "Nowak|Anna z d. Kos [Jan, Ewa]"}},
        {"NOWAK", false, {"Nowak|Anna"}},  // the same name in other letters: one entry
        {"", false, {"Nowak|Anna"}},
        {"", true, {"Nowak|Anna II [Jan, Ewa]"}, "II"},
        {"Kos", true, {"Kos|Anna II (Nowak) [Jan, Ewa]", "Nowak|Anna II z d. Kos [Jan, Ewa]"}, "II"},
    };
    for (const Case& c : cases) {
        BookSectionsRun book;
        const int father = book.Person("Jan", "Kos", 1), mother = book.Person("Ewa", "Kos", 0);
        const int probant = book.Person("Anna", "Nowak", 0);
        book.Model(probant).Rodowe = c.maiden;
        book.Model(probant).Sufiks = c.suffix;
        book.Family(father, mother, {probant});
        book.run.project.PageIndeksShowParentsName = c.parents;
        ASSERT_EQ(book.Build(probant), 1);
        QStringList labels;
        for (const KR_IndeksItem& item : Indeks().Grupy)
            for (const KR_IndeksPozycja& entry : item.Wpisy)
                if (entry.OsobaID == probant)
                    labels << entry.Nazwisko + "|" + entry.Imiona;
        labels.sort();
        EXPECT_EQ(labels, c.labels) << c.maiden.toStdString() << c.parents;
    }
}

// A date "about" says so in words, as the narrative does, its words
// joined by no-break spaces so that the date column never parts them.
TEST(SurnameIndex, DatesOfTheEntriesAreShortAndTheSettingsComeBack) {
    BookSectionsRun book;
    const int probant = book.Person("Jan", "Nowak", 1);
    book.Model(probant).DataUr.FromStorageText("#605031900");
    book.Model(probant).Zmarla = 1;
    const bool symbols = DateSymbolMode;
    const QString format = DateFormat;
    const int kind = DateFormatKind;
    ASSERT_EQ(book.Build(probant), 1);
    EXPECT_EQ(DateSymbolMode, symbols);
    EXPECT_EQ(DateFormat, format);
    EXPECT_EQ(DateFormatKind, kind);
    const KR_IndeksPozycja& entry = Indeks().Item(0).Wpisy.at(0);
    const QString nb(QChar(0x00A0));
    EXPECT_EQ(entry.UrTekst, "*" + nb + "około" + nb + "05-03-1900" + nb + "r.") << entry.UrTekst.toStdString();
    EXPECT_EQ(entry.ZgTekst, "+?") << entry.ZgTekst.toStdString();
}

TEST(SurnameIndex, LongNamesAreSetSmallerThenWrapped) {
    BookSectionsRun book;
    const int probant = book.Person(QString("Jan ").repeated(40).trimmed(), "Nowak", 1);
    const int father = book.Person("Piotr", "Nowak", 1);
    book.Family(father, -1, {probant});
    ASSERT_EQ(book.Build(probant), 1);
    book.Index();
    ASSERT_EQ(book.trace.IndexRows.size(), 2u);
    for (const BookTrace::IndexRow& row : book.trace.IndexRows) {
        const bool longName = row.Name.size() > 100;
        EXPECT_EQ(row.Wrapped, longName);
        EXPECT_EQ(row.Size, longName ? 8 : 10);
    }
}

// At A5 the dates and the reference column (free in a descendants book)
// leave the name column narrower than a long surname with its comma even
// at the smallest name size: the name comes down further before the
// surname breaks, and a surname that not even the smallest fitted size
// holds is cut with "…" (no piece of it on a line of its own). A heading
// of a surname wider than the page comes down in size too.
TEST(SurnameIndex, LongSurnameComesDownInSizeBeforeItBreaks) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    const QString longSurname = "SHWARZENEGGERSTEINBERG";
    for (const QString& surname : {longSurname, longSurname.repeated(3)}) {
        SCOPED_TRACE(surname.toStdString());
        BookSectionsRun book("QJ");
        book.run.project.Szerokosc = 14.8;
        book.run.project.Wysokosc = 21.0;
        const int probant = book.Person("Arnold Alois", surname, 1);
        VK_Osoba& p = book.Model(probant);
        p.DataUr.First.Set(12, 10, 1930);
        p.Zmarla = 1;
        p.DataZg.First.Set(28, 11, 2000);
        book.Family(probant, book.Person("Maria", "Nowak", 0), {book.Person("Jan", "Nowak", 1)});
        ASSERT_EQ(book.Build(probant), 1);
        book.Index();
        GF_WachlarzDraw& e = book.run.engine;
        const double column = book.trace.IndexColumns.at(1);
        e.SelectFontSpec(book.run.project.PageIndeksItemFont, 0);
        const QString word = surname + ",";
        const auto widthAt = [&](double size) {
            e.Pdf->SetTextSize(size);
            return e.Pdf->TextWidth(word);
        };
        ASSERT_GT(widthAt(8), column);
        const bool whole = widthAt(GF_WachlarzDraw::kSmallestFittedSize) <= column;
        const BookTrace::IndexRow* row = nullptr;
        for (const BookTrace::IndexRow& r : book.trace.IndexRows)
            if (r.Name.startsWith(word))
                row = &r;
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->Wrapped);
        EXPECT_LT(row->Size, 8);
        book.run.pdf().FinishDocument();
        const QString path = book.run.Save("indeks.pdf");
        ASSERT_FALSE(path.isEmpty());
        // The heading prints the surname whole, the row the surname with its
        // comma or its cut beginning.
        QStringList pieces;
        bool heading = false, printed = false;
        for (const PdfPageWords& page : DocumentWords(path))
            for (const PdfWord& w : page.words) {
                heading |= w.text == surname;
                printed |= w.text == word || (!whole && w.text.endsWith(QChar(0x2026)) && w.text.size() > 4 &&
                                              surname.startsWith(w.text.chopped(1)));
                if (w.text != word && w.text != surname && w.text.size() > 1 && word.contains(w.text))
                    pieces << w.text;
            }
        EXPECT_TRUE(heading);
        EXPECT_TRUE(printed);
        EXPECT_EQ(pieces.join(" | ").toStdString(), "");
        EXPECT_EQ(whole, surname == longSurname);
    }
}

// A deep ancestry of long names: numbers of up to 49 digits and of up to
// 150 (those of more than two lines in their column on lines of their own
// across the row), the names, the dates and the page references each keep inside their
// column and the page's margins; nothing is cut, nothing prints over its
// neighbour.
TEST(SurnameIndex, DeepAncestryOfLongNamesKeepsEveryColumnInside) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    for (const int generations : {160, 500}) {
        SCOPED_TRACE(generations);
        BookSectionsRun book;
        const QString given = "Christopher Bartholomew Alexander (of Pickering Castle)";
        int child = book.Person("Jan", "Lipski", 1);
        const int probant = child;
        for (int g = 2; g <= generations; ++g) {
            const int husband = book.Person(given, "PICKERING", 1), wife = book.Person("Anna", "Lipska", 0);
            for (int id : {husband, wife}) {
                book.Model(id).DataUr.First.Set(12, 10, 2000 - 25 * g);
                book.Model(id).Zmarla = 1;
                book.Model(id).DataZg.First.Set(28, 11, 2060 - 25 * g);
            }
            book.Family(husband, wife, {child});
            child = husband;
        }
        ASSERT_EQ(book.Build(probant), 1);
        book.Index();
        book.run.pdf().FinishDocument();
        const QString path = book.run.Save("indeks.pdf");
        ASSERT_FALSE(path.isEmpty());
        GF_WachlarzDraw& e = book.run.engine;
        const double left = e.LeftMargin(), right = e.PageWidth - e.RightMargin();
        const std::vector<double>& columns = book.trace.IndexColumns;
        ASSERT_EQ(columns.size(), 5u);
        EXPECT_LE(columns[0] + columns[1] + columns[2] + columns[3] + columns[4], right - left + 1e-6);
        int castles = 0, references = 0, acrossTheRow = 0;
        const std::vector<PdfPageWords> pages = DocumentWords(path);
        for (const PdfPageWords& page : pages) {
            // The lines of a number (whole, or its groups of three digits),
            // by their top, with the span of each.
            static const QRegularExpression number(QStringLiteral("^([IVXLCDM]+\\.)?\\d+$"));
            std::map<int, std::pair<double, double>> digitLines;
            for (size_t i = 0; i < page.words.size(); ++i) {
                const PdfWord& w = page.words[i];
                EXPECT_GE(w.xMin, left - 0.5) << w.text.toStdString();
                EXPECT_LE(w.xMax, right + 0.5) << w.text.toStdString();
                castles += w.text == "Castle)";
                references += w.text == "str.";
                if (number.match(w.text).hasMatch()) {
                    auto [line, fresh] = digitLines.try_emplace(int(std::lround(w.yMin)), w.xMin, w.xMax);
                    line->second = {std::min(line->second.first, w.xMin), std::max(line->second.second, w.xMax)};
                }
                for (size_t j = i + 1; j < page.words.size(); ++j) {
                    const PdfWord& o = page.words[j];
                    const bool overlap = w.xMin < o.xMax - 0.5 && o.xMin < w.xMax - 0.5 && w.yMin < o.yMax - 0.5 &&
                                         o.yMin < w.yMax - 0.5;
                    EXPECT_FALSE(overlap) << w.text.toStdString() << " / " << o.text.toStdString();
                }
            }
            for (const auto& [top, span] : digitLines)
                acrossTheRow += span.second - span.first > (right - left) / 2;
        }
        EXPECT_EQ(castles, generations - 1);  // every name whole
        EXPECT_EQ(references, 2 * generations - 1);
        if (generations == 500) {
            // Numbers of 49 to 150 digits, each on lines across the row, and
            // several such rows to a page.
            EXPECT_GE(acrossTheRow, 2 * (generations - 160));
            EXPECT_LT(int(pages.size()), 2 * generations / 3);
        }
    }
}

TEST(SurnameIndex, DescendantsBookKeepsTheReferenceColumnFree) {
    BookSectionsRun book("QJ");
    ASSERT_EQ(book.Build(1, BookSectionsRun::Sample()), 1);
    book.Index();
    GF_WachlarzDraw& e = book.run.engine;
    e.SelectFontSpec(book.run.project.PageIndeksItemFont, 0);
    EXPECT_DOUBLE_EQ(book.trace.IndexColumns.at(4), e.Pdf->TextWidth("str. 123, 234"));
    for (const BookTrace::IndexRow& row : book.trace.IndexRows)
        EXPECT_EQ(row.References, "");
    EXPECT_EQ(book.trace.IndexRows.size(), 16u);
}

// A line of forty fathers of royal surnames of 150 bytes (each his own), with
// full birth dates and death ranges, on A4 and A6: each surname's heading
// wraps, takes the height of its lines and stands on the page of its first
// row, the Roman generations and the dates stand whole in their columns,
// the death dates keep clear of the page references, and no word lies past
// the margins or over another.
TEST(SurnameIndex, LongHeadingsNumbersAndDatesKeepToTheirColumnsOnAnyPage) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    const QString royal = "ap CYNFYN aka Bledyn ap KYNUYN; Prince (Tywysog) of DEHEUBARTH, King of GWYNEDD and "
                          "POWYS, Lord of the Marches of CEREDIGION and DYFED";
    struct Case {
        double width, height;
        QString rowSize;  // of the row font
    };
    // A6 with a row font of 20 pt: the dates and references under the name
    // do not fit side by side either.
    for (const Case& c : {Case{21.0, 29.7, "10pt"}, Case{10.5, 14.8, "10pt"}, Case{10.5, 14.8, "20pt"}}) {
        SCOPED_TRACE(c.width);
        SCOPED_TRACE(c.rowSize.toStdString());
        BookSectionsRun book;
        book.run.project.Szerokosc = c.width;
        book.run.project.Wysokosc = c.height;
        QString& rowFont = book.run.project.PageIndeksItemFont;
        ASSERT_TRUE(rowFont.contains("10pt"));
        rowFont.replace("10pt", c.rowSize);
        const int probant = book.Person("Jan", "Lipski", 1);
        int child = probant;
        for (int g = 2; g <= 40; ++g) {
            const int father = book.Person("Bleddyn Maredudd", royal + " " + QString::number(g), 1);
            VK_Osoba& f = book.Model(father);
            f.DataUr.First.Set(12, 10, 2000 - 25 * g);
            f.Zmarla = 1;
            f.DataZg.Qualifier = '4';
            f.DataZg.First.Set(0, 0, 2043 - 25 * g);
            f.DataZg.Second.Set(0, 0, 2051 - 25 * g);
            book.Family(father, -1, {child});
            child = father;
        }
        ASSERT_EQ(book.Build(probant), 1);
        book.Index();
        GF_WachlarzDraw& e = book.run.engine;
        const double left = e.LeftMargin(), right = e.PageWidth - e.RightMargin();
        book.run.pdf().FinishDocument();
        const QString path = book.run.Save("indeks.pdf");
        ASSERT_FALSE(path.isEmpty());
        const std::vector<PdfPageWords> pages = DocumentWords(path);
        QStringList words;
        for (size_t page = 0; page < pages.size(); ++page) {
            const QStringList found = OverlappingWords(pages[page].words, left, right);
            EXPECT_TRUE(found.isEmpty()) << "page " << page + 1 << ": " << found.join(" | ").toStdString();
            for (const PdfWord& w : pages[page].words)
                words << w.text;
        }
        EXPECT_FALSE(words.contains(".")) << words.join(" ").toStdString();
        // Every date whole: each father's birth date and two death years,
        // each followed by its "r.".
        const int fathers = 39;
        static const QRegularExpression birth("^\\*\\d\\d-\\d\\d-\\d{4}$"), year("^\\d{4}$");
        EXPECT_EQ(words.filter(birth).size(), fathers);
        QStringList numbers;  // ancestor numbers set under their numerals
        for (const BookTrace::IndexRow& row : book.trace.IndexRows)
            numbers << row.Number.mid(row.Number.indexOf('.') + 1);
        int years = 0;
        for (const QString& w : words.filter(year))
            years += !numbers.contains(w);
        EXPECT_EQ(years, 2 * fathers);
        EXPECT_EQ(words.count("r."), 3 * fathers);
        for (const BookTrace::IndexGroup& group : book.trace.IndexGroups) {
            const auto first = std::find_if(book.trace.IndexRows.begin(), book.trace.IndexRows.end(),
                                            [&](const BookTrace::IndexRow& row) { return row.Group == group.Key; });
            ASSERT_NE(first, book.trace.IndexRows.end());
            EXPECT_EQ(first->LibraryPage, group.LibraryPage) << group.Key.toStdString();
        }
        // Each generation's numeral begins a word of its own.
        for (const BookTrace::IndexRow& row : book.trace.IndexRows) {
            const QString roman = row.Number.left(row.Number.indexOf('.') + 1);
            EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const QString& w) { return w.startsWith(roman); }))
                << row.Number.toStdString();
        }
    }
}
