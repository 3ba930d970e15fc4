#include <gtest/gtest.h>

#include "BookPdfTools.h"
#include "BookSectionsTestSupport.h"
#include "book/PageRoom.h"

namespace {

// "page:kind:slot:first/second" of every entry, pages from the section's first.
QStringList entries(const BookSectionsRun& book) {
    QStringList out;
    const int first = book.trace.ListEntries.empty() ? 0 : book.trace.ListEntries.front().LibraryPage;
    for (const BookTrace::ListEntry& e : book.trace.ListEntries)
        out << QString("%1:%2:%3:%4/%5").arg(e.LibraryPage - first + 1).arg(e.Kind).arg(e.Slot).arg(e.First, e.Second);
    return out;
}

}  // namespace

TEST(PersonList, SampleProbantTakesThreePages) {
    BookSectionsRun book;
    ASSERT_EQ(book.Build(17, BookSectionsRun::Sample()), 1);
    book.PersonList();
    EXPECT_EQ(book.Pages(), 3);
    EXPECT_EQ(entries(book), QStringList({"1:1:-1:1/1", "1:2:0:2/3", "2:2:1:4/5", "2:2:2:8/9", "3:3:1:16/17",
                                          "3:3:2:18/19"}));
    QStringList captions;
    for (const BookTrace::ListEntry& e : book.trace.ListEntries)
        captions << e.Caption;
    EXPECT_EQ(captions, QStringList({"(Probant)", "(Rodzice)", "(Dziadkowie ze strony ojca)",
                                     "(Pradziadkowie ze strony ojca)", "", ""}));
}

TEST(PersonList, SiblingsShowNumberOneAndTheirCaptionAndTheParentsFollowTheCount) {
    struct Case {
        int children;
        QStringList expected;
    };
    // Probant and one sibling: the parents start the next page. Probant and
    // two siblings: the parents share the second page.
    const Case cases[] = {
        {2, {"1:1:-1:1/1", "1:1:0:1/1", "2:2:-1:2/3"}},
        {3, {"1:1:-1:1/1", "1:1:0:1/1", "2:1:-1:1/1", "2:2:0:2/3"}},
    };
    for (const Case& c : cases) {
        BookSectionsRun book;
        const int father = book.Person("Jan", "Nowak", 1), mother = book.Person("Anna", "Nowak", 0);
        std::vector<int> children;
        for (int i = 0; i < c.children; ++i)
            children.push_back(book.Person("Dziecko" + QString::number(i), "Nowak", 1));
        book.Family(father, mother, children);
        book.run.project.ProbantAddRodzenstwo = true;
        // The probant is the last child: the first single entry is still his.
        ASSERT_EQ(book.Build(children.back()), 1);
        book.PersonList();
        EXPECT_EQ(entries(book), c.expected) << c.children;
        ASSERT_GE(book.trace.ListEntries.size(), 2u);
        EXPECT_EQ(book.trace.ListEntries[0].Caption, "(Probant)");
        EXPECT_EQ(book.trace.ListEntries[1].Caption, "(Rodzeństwo probanta)");
        EXPECT_EQ(book.Pages(), 2);
    }
}

TEST(PersonList, EmptyBookOfSevenGenerationsHasEighteenPages) {
    BookSectionsRun book;
    book.BuildEmpty(7, "Jan Kowalski");
    book.PersonList();
    EXPECT_EQ(book.Pages(), 18);
    int large = 0, compact = 0;
    for (const BookTrace::ListEntry& e : book.trace.ListEntries)
        (e.Kind == PersonListLargeCouple ? large : e.Kind == PersonListCompactCouple ? compact : large) += e.Kind != 1;
    EXPECT_EQ(large, 7);     // parents, 2 couples of grandparents, 4 of great-grandparents
    EXPECT_EQ(compact, 56);  // 8 + 16 + 32 couples in quarters
    for (const VK_Osoba& p : book.tree().Osoby)
        EXPECT_EQ(PersonListRowText(p, 1, "*", "+", true), "");
}

TEST(PersonList, CoupleWhoseFatherRepeatsIsListedForANewMother) {
    BookSectionsRun book;
    // The grandfather had children with two wives: the father descends from
    // the first, the mother from the second.
    const int gf = book.Person("Wojciech", "Nowak", 1), w1 = book.Person("Anna", "Lis", 0),
              w2 = book.Person("Ewa", "Kos", 0);
    const int f = book.Person("Jan", "Nowak", 1), mh = book.Person("Piotr", "Mróz", 1),
              b = book.Person("Barbara", "Nowak", 0);
    book.Family(gf, w1, {f});
    book.Family(gf, w2, {b});
    const int m = book.Person("Maria", "Mróz", 0);
    book.Family(mh, b, {m});
    const int probant = book.Person("Paweł", "Nowak", 1);
    book.Family(f, m, {probant});
    ASSERT_EQ(book.Build(probant), 1);
    // 14 repeats 4 (the grandfather), 15 is the second wife.
    ASSERT_TRUE(book.Entry(14)->PowtorzonyPrzodek);
    ASSERT_FALSE(book.Entry(15)->PowtorzonyPrzodek);
    book.PersonList();
    QStringList numbers;
    for (const BookTrace::ListEntry& e : book.trace.ListEntries)
        numbers << e.First + "/" + e.Second;
    EXPECT_EQ(numbers, QStringList({"1/1", "2/3", "4/5", "6/7", "14/15"}));
}

TEST(PersonList, NumberFieldsPrintLongNumbersWhole) {
    BookSectionsRun book;
    // A father's line of 70 generations: the oldest father is 2^69.
    const int probant = book.Person("P1", "Nowak", 1);
    int child = probant;
    for (int g = 2; g <= 70; ++g) {
        const int father = book.Person("P" + QString::number(g), "Nowak", 1);
        book.Family(father, -1, {child});
        child = father;
    }
    book.run.project.PageWykazOsobZdjeciaType = 0;
    ASSERT_EQ(book.Build(probant), 1);
    book.PersonList();
    const int lastPage = book.Pages();
    book.run.pdf().FinishDocument();
    const QString path = book.run.Save("list.pdf");
    ASSERT_FALSE(path.isEmpty());
    if (!PopplerAvailable())
        GTEST_SKIP() << "pdftotext not installed";
    const AncestorNumber oldest = AncestorNumber::PowerOfTwo(69);
    // The oldest couple's fields, and the oldest parents' numbers beside
    // their son's field (the mother's place is an empty slot).
    // Written in groups of three digits, as every number of the list.
    const std::vector<PdfWord> words = NumberRuns(PageWords(path, lastPage));
    int shown = 0;
    for (const PdfWord& word : words)
        shown += word.text == oldest.ToString() || word.text == oldest.Plus(1).ToString();
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(FindWord(PageWords(path, lastPage), oldest.ToString()), nullptr) << "a number in one run of digits";
    const PdfWord* field = FindWord(words, oldest.Plus(1).ToString());
    ASSERT_TRUE(field);
    EXPECT_LE(field->xMax, book.run.engine.PageWidth - book.Cm(1.5) + 0.5);  // inside the right margin
}

// On pages smaller than A4 the entries are drawn smaller, but their texts
// not under 5 pt: A6 at 1.25 cm side margins and 11.64 × 13.00 cm at the
// default margins, which the page rule accepts; nothing stands over
// anything else.
TEST(PersonList, TextsStayAtFivePointsOnSmallPages) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    struct Case {
        double width, height, sides;
    };
    for (const Case& c : {Case{10.5, 14.8, 1.25}, Case{11.64, 13.0, 0}}) {
        SCOPED_TRACE(QString("%1 × %2").arg(c.width).arg(c.height).toStdString());
        BookSectionsRun book;
        book.FullPedigree(6);
        GF_WachlarzProjekt& p = book.run.project;
        p.Szerokosc = c.width;
        p.Wysokosc = c.height;
        if (c.sides > 0)
            p.PageMarginLeft = p.PageMarginRight = c.sides;
        ASSERT_EQ(book.Build(1), 1);
        EXPECT_TRUE(MeasureBookPageRoom(p).Fits);
        book.PersonList();
        GF_WachlarzDraw& e = book.run.engine;
        const double left = e.LeftMargin(), right = e.PageWidth - e.RightMargin();
        const int first = book.trace.ListEntries.front().LibraryPage - 1, last = book.Pages();
        book.run.pdf().FinishDocument();
        const QString path = book.run.Save("list.pdf");
        ASSERT_FALSE(path.isEmpty());
        double smallest = 100;
        QString smallestText;
        for (const PdfSizedText& t : TextSizes(path, first, last))
            if (t.size < smallest) {
                smallest = t.size;
                smallestText = t.text;
            }
        EXPECT_GE(smallest, GF_WachlarzDraw::kSmallestFittedSize - 0.1) << smallestText.toStdString();
        const std::vector<PdfPageWords> pages = DocumentWords(path);
        for (int page = first; page <= last; ++page)
            EXPECT_EQ(OverlappingWords(pages[size_t(page - 1)].words, left, right), QStringList()) << page;
    }
}

// Numbers of 151 digits find no room at 5 pt on A4: the page rule refuses
// it, and on the page it names they print whole, in groups of three digits
// on as many lines as they need, clear of every other word.
TEST(PersonList, NumbersOfHundredsOfDigitsWrapInsideTheirFields) {
    BookSectionsRun book;
    // A line of 500 couples: the oldest numbers have 151 digits.
    constexpr int kGenerations = 500;
    const int probant = book.Person("Jan", "Lipski", 1);
    int child = probant;
    for (int g = 2; g <= kGenerations; ++g) {
        const int husband = book.Person("Jan", "Lipski", 1);
        book.Family(husband, book.Person("Anna", "Lipska", 0), {child});
        child = husband;
    }
    GF_WachlarzProjekt& p = book.run.project;
    p.PageWykazOsobZdjeciaType = 0;
    ASSERT_EQ(book.Build(probant), 1);
    const BookPageRoom room = MeasureBookPageRoom(p);
    EXPECT_FALSE(room.Fits);
    p.Szerokosc = room.Width;
    p.Wysokosc = room.Height;
    book.PersonList();
    GF_WachlarzDraw& e = book.run.engine;
    const double left = e.LeftMargin(), right = e.PageWidth - e.RightMargin();
    book.run.pdf().FinishDocument();
    const QString path = book.run.Save("list.pdf");
    ASSERT_FALSE(path.isEmpty());
    if (!PopplerAvailable())
        GTEST_SKIP() << "pdftotext not installed";
    const std::vector<PdfPageWords> pages = DocumentWords(path);
    // The library's page n is the document's page n - 1.
    const int first = book.trace.ListEntries.front().LibraryPage - 1;
    ASSERT_EQ(int(pages.size()), book.trace.ListEntries.back().LibraryPage - 1);
    // Every page: no word past the margins, none over another.
    for (int page = first; page <= int(pages.size()); ++page) {
        const QStringList found = OverlappingWords(pages[size_t(page - 1)].words, left, right);
        EXPECT_TRUE(found.isEmpty()) << "page " << page << ": " << found.join(" | ").toStdString();
    }
    // The last page's numbers print whole, however many lines they take:
    // each field's number, and the husband's parents beside it; besides them
    // only the captions' generations and the page number have digits.
    int expected = QString::number(pages.size()).size();
    for (const BookTrace::ListEntry& entry : book.trace.ListEntries)
        if (entry.LibraryPage - 1 == int(pages.size())) {
            const AncestorNumber husband = AncestorNumber::FromDecimal(entry.First);
            expected += entry.First.size() + entry.Second.size() + QString::number(entry.Generation).size();
            if (entry.Generation < kGenerations)
                expected += husband.Father().ToString().size() + husband.Mother().ToString().size();
        }
    EXPECT_GT(expected, 4 * 150);
    int digits = 0;
    for (const PdfWord& w : pages.back().words)
        for (QChar c : w.text)
            digits += c.isDigit();
    EXPECT_EQ(digits, expected);
}

TEST(PersonList, RowTextsOfAPerson) {
    BookSectionsRun book;
    const int id = book.Person("Anna", "Nowak", 0);
    VK_Osoba& p = book.Model(id);
    p.Rodowe = "Kos";
    p.DataUr.ParseText("1990");  // living unless marked
    p.MiejsceUr = "Kraków";
    const QString nb = QString(QChar(0x00A0));
    struct Case {
        int row;
        bool deceased;
        QString text;
    };
    for (const Case& c : {Case{1, false, "Anna Nowak z d. Kos"}, Case{2, false, "*" + nb + "1990" + nb + "r. Kraków"},
                          Case{3, false, ""}, Case{3, true, "+ "}, Case{4, true, ""}}) {
        p.Zmarla = c.deceased;
        EXPECT_EQ(PersonListRowText(p, c.row, "*", "+", false), c.text) << c.row;
    }
}

TEST(PersonList, PhotosFromTheModelOrTheAvatarOfTheSex) {
    struct Case {
        int type;       // PageWykazOsobZdjeciaType
        bool withFile;  // the person's default photo is a picture file
        bool avatar;    // PageWykazOsobZdjeciaTypeShowAvatar
        bool drawn;
    };
    const Case cases[] = {
        {2, true, false, true},   {1, true, false, true}, {0, true, true, false},
        {2, false, false, false}, {2, false, true, true},
    };
    for (const Case& c : cases) {
        BookSectionsRun book;
        QImage picture(90, 120, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString file = book.run.home.Path() + "/photo.jpg";
        ASSERT_TRUE(picture.save(file));
        GenealogyModel().AddMedia(7, file);
        const int id = book.Person("Anna", "Nowak", 0);
        book.Model(id).IdZdjecieDomyslne = c.withFile ? 7 : -1;
        book.run.project.PageWykazOsobZdjeciaType = c.type;
        book.run.project.PageWykazOsobZdjeciaTypeShowAvatar = c.avatar;
        ASSERT_EQ(book.Build(id), 1);
        book.NewPage();
        EXPECT_EQ(DrawPersonListPhoto(book.run.engine, -1, &book.Model(id), 100, 100, book.Cm(4), book.Cm(5)), c.drawn)
            << c.type << c.withFile << c.avatar;
    }
}

// Royal names of hundreds of bytes and death places of many parts: on A4
// and A6, in single entries, large couples and compact couples, each text
// wraps inside its own column (the father's in the left half, the mother's
// in the right), inside the margins and clear of every other word; what
// finds no room ends with an ellipsis.
TEST(PersonList, LongNamesAndPlacesWrapInsideTheirOwnHalf) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "pdftotext not installed";
    const QString fatherName =
        "Bleddyn ap Cynfyn aka Bledyn ap Kynuyn Prince (Tywysog) of Deheubarth, King of Gwynedd and Powys, Lord "
        "of the Marches of Ceredigion and Dyfed, son of Cynfyn ap Gwerystan and Angharad ferch Maredudd of "
        "Deheubarth, Lord of Ystrad Tywi and Cantref Mawr, Protector of Llandeilo and Dinefwr Castle, grandson "
        "of Gwerystan ap Gwaithfoed of Powys and of Nest ferch Cadell of Deheubarth, Lord of Arwystli, "
        "Caereinion, Cyfeiliog, Mawddwy, Mochnant, Mechain and Penllyn, Patron of Meifod and Llanfyllin";
    const QString motherName = "Haer ferch Cillin aka Haer verch Cillyn Queen of Powys";
    const QString fatherPlace = "Llandeilo, Dinefwr, Ystrad Tywi, Cantref Mawr, Deheubarth, Cymru, Wales";
    const QString motherPlace = "Aberffraw, Mona, Gwynedd, Cymru, Wales, Britannia, Europa";
    // Words of each half; a word cut by the ellipsis still begins as one.
    const QStringList fatherWords = {"Bleddyn", "Cynfyn", "Kynuyn", "Deheubarth", "Llandeilo", "Dinefwr"};
    const QStringList motherWords = {"Haer", "Cillin", "Cillyn", "Aberffraw", "Mona"};
    struct Case {
        double width, height;
    };
    for (const Case& c : {Case{21.0, 29.7}, Case{10.5, 14.8}}) {
        SCOPED_TRACE(c.width);
        BookSectionsRun book;
        GF_WachlarzProjekt& p = book.run.project;
        p.Szerokosc = c.width;
        p.Wysokosc = c.height;
        p.PageWykazOsobZdjeciaType = 0;
        p.PageWykazOsobZdjeciaPokoleniaIndex = 0;  // generation 5 on: compact couples
        // Every father of the line bears the long name, every mother the
        // shorter one; all died in places of many parts.
        const int probant = book.Person(fatherName, "Nowak", 1);
        int child = probant;
        for (int g = 2; g <= 6; ++g) {
            const int father = book.Person(fatherName, "Nowak", 1), mother = book.Person(motherName, "Nowak", 0);
            book.Family(father, mother, {child});
            child = father;
        }
        for (int i = 0; i < GenealogyModel().PersonCount(); ++i) {
            VK_Osoba& person = GenealogyModel().PersonAt(i);
            person.Zmarla = 1;
            person.DataZg.First.Set(12, 10, 1422);
            person.MiejsceZg = person.Plec == 1 ? fatherPlace : motherPlace;
        }
        ASSERT_EQ(book.Build(probant), 1);
        book.PersonList();
        GF_WachlarzDraw& e = book.run.engine;
        const double left = e.LeftMargin(), right = e.PageWidth - e.RightMargin(), middle = (left + right) / 2;
        book.run.pdf().FinishDocument();
        const QString path = book.run.Save("list.pdf");
        ASSERT_FALSE(path.isEmpty());
        const std::vector<PdfPageWords> pages = DocumentWords(path);
        const int first = book.trace.ListEntries.front().LibraryPage - 1;
        int cut = 0, fathers = 0, mothers = 0;
        for (int page = first; page <= int(pages.size()); ++page) {
            const std::vector<PdfWord>& words = pages[size_t(page - 1)].words;
            const QStringList found = OverlappingWords(words, left, right);
            EXPECT_TRUE(found.isEmpty()) << "page " << page << ": " << found.join(" | ").toStdString();
            // The probant's single entry has no halves.
            const bool couples = page > first;
            for (const PdfWord& w : words) {
                cut += w.text.endsWith(QChar(0x2026));
                auto begins = [&](const QStringList& list) {
                    return std::any_of(list.begin(), list.end(), [&](const QString& s) { return w.text.startsWith(s); });
                };
                if (couples && begins(fatherWords)) {
                    ++fathers;
                    EXPECT_LE(w.xMax, middle + 0.5) << "page " << page << ": " << w.text.toStdString();
                }
                if (couples && begins(motherWords)) {
                    ++mothers;
                    EXPECT_GE(w.xMin, middle - 0.5) << "page " << page << ": " << w.text.toStdString();
                }
            }
        }
        EXPECT_GT(cut, 0);
        EXPECT_GT(fathers, 0);
        EXPECT_GT(mothers, 0);
    }
}

// A line of 164 couples (numbers of 50 digits) whose names wrap in their
// rows, at the page the rule takes for A5 and for A6: the parents' numbers
// under a compact couple's line and the lines of the names below them never
// share room, nor does any other word stand over another.
TEST(PersonList, ParentsNumbersAndWrappedNamesNeverShareRoom) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "pdftotext not installed";
    struct Case {
        double width, height;
    };
    for (const Case& c : {Case{14.8, 21.0}, Case{10.5, 14.8}}) {
        SCOPED_TRACE(c.width);
        BookSectionsRun book;
        GF_WachlarzProjekt& p = book.run.project;
        p.PageWykazOsobZdjeciaType = 0;
        const int probant = book.Person("Usermaatre Setepenre", "Ramessenakht of EGYPT", 1);
        int child = probant;
        for (int g = 2; g <= 164; ++g) {
            const int husband = book.Person("Usermaatre Setepenre Meryamun Heqaiunu Userkhaure Sethnakhte Meryre "
                                            "Akheperre Setepenamun Heqamaat",
                                            "Ramessenakht of EGYPT", 1);
            const int wife = book.Person("Nefertari Meritmut Hatshepsut Ahmose Tetisheri Ahhotep Sitkamose Merytamun "
                                         "Nebetta Henuttawy",
                                         "(Arphaxad) of EGYPT", 0);
            book.Family(husband, wife, {child});
            child = husband;
        }
        ASSERT_EQ(book.Build(probant), 1);
        UsePageTheRuleTakes(p, c.width, c.height);
        book.run.engine.SetupPageSize(1.0);
        book.PersonList();
        GF_WachlarzDraw& e = book.run.engine;
        const double left = e.LeftMargin(), right = e.PageWidth - e.RightMargin();
        book.run.pdf().FinishDocument();
        const QString path = book.run.Save("list.pdf");
        ASSERT_FALSE(path.isEmpty());
        const std::vector<PdfPageWords> pages = DocumentWords(path);
        const int first = book.trace.ListEntries.front().LibraryPage - 1;
        int overlaps = 0;
        for (int page = first; page <= int(pages.size()) && overlaps < 5; ++page) {
            const QStringList found = OverlappingWords(pages[size_t(page - 1)].words, left, right);
            overlaps += int(found.size());
            EXPECT_TRUE(found.isEmpty()) << p.Szerokosc << " × " << p.Wysokosc << " page " << page << ": "
                                         << found.join(" | ").toStdString();
        }
    }
}

// The rows' texts come down to 5 pt before they are cut, as the other texts
// of the list do: on A4 and at the page the rule takes for A6, whatever is
// cut stands at 5 pt, and on A4 a royal name that its row holds at a
// smaller size stands whole.
TEST(PersonList, RowTextsComeDownToFivePointsBeforeTheyAreCut) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    const QString name = "Bleddyn ap Cynfyn aka Bledyn ap Kynuyn Prince (Tywysog) of Deheubarth, King of Gwynedd "
                         "and Powys, Lord of the Marches of Ceredigion and Dyfed, son of Cynfyn ap Gwerystan and "
                         "Angharad ferch Maredudd of Deheubarth";
    struct Case {
        double width, height;
        bool whole;
    };
    for (const Case& c : {Case{21.0, 29.7, true}, Case{10.5, 14.8, false}}) {
        SCOPED_TRACE(c.width);
        BookSectionsRun book;
        GF_WachlarzProjekt& p = book.run.project;
        p.PageWykazOsobZdjeciaType = 0;
        p.PageWykazOsobZdjeciaPokoleniaIndex = 0;  // generation 5 on: compact couples
        const int probant = book.Person(name, "Nowak", 1);
        int child = probant;
        for (int g = 2; g <= 6; ++g) {
            const int father = book.Person(name, "Nowak", 1), mother = book.Person("Haer", "Nowak", 0);
            book.Family(father, mother, {child});
            child = father;
        }
        ASSERT_EQ(book.Build(probant), 1);
        UsePageTheRuleTakes(p, c.width, c.height);
        book.run.engine.SetupPageSize(1.0);
        book.PersonList();
        const int first = book.trace.ListEntries.front().LibraryPage - 1, last = book.Pages();
        book.run.pdf().FinishDocument();
        const QString path = book.run.Save("list.pdf");
        ASSERT_FALSE(path.isEmpty());
        int cut = 0;
        for (const PdfSizedText& t : TextSizes(path, first, last))
            if (t.text.contains(QChar(0x2026))) {
                ++cut;
                EXPECT_NEAR(t.size, GF_WachlarzDraw::kSmallestFittedSize, 0.34) << t.text.toStdString();
            }
        if (c.whole) {
            EXPECT_EQ(cut, 0);
        }
    }
}
