// The book builder: sections in order, page numbers, two-sided and
// two-sheet printing, document information and the saved file, with
// stand-in sections that draw a mark on each of their pages.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "BookPdfTools.h"
#include "BookTestSupport.h"
#include "book/BookBuilder.h"
#include "projects/KRIndeks.h"
#include "sources/VKOsoba.h"
#include "sources/VKRodzina.h"
#include "sources/VK_Baza.h"

namespace {

// Stand-ins for the sections: each page shows its section's mark; a
// section a case does not set draws nothing on the page it is given.
class StandInSections {
public:
    // The table of drawers is shared by the whole program, so it is copied before it is
    // overwritten. The entries get functions that do nothing rather than empty ones, because
    // calling an empty std::function throws.
    StandInSections() : saved_(BookSections()) {
        BookSectionDrawers& s = BookSections();
        const auto nothing = [](GF_WachlarzDraw&) {};
        s.TitlePage = s.Introduction = s.DescendantsSchema = s.PersonList = s.Narrative = s.Statistics = s.Index =
            s.NotesPage = nothing;
        s.AncestorsSchemaPage = [](GF_WachlarzDraw&, int) {};
        s.TextFilePage = [](GF_WachlarzDraw&, const QString&, const QString&) {};
    }
    // Puts the real drawers back, also when a test ends early on a failed ASSERT.
    ~StandInSections() { BookSections() = saved_; }

    static void Mark(GF_WachlarzDraw& e, const QString& text) {
        e.DrawFittedText(-1, text, 0, 100, 200, QStringLiteral("Tahoma"), 14, 300, 30, false, 1, false);
    }
    // A section of `pages` pages: the builder starts the first.
    static std::function<void(GF_WachlarzDraw&)> Pages(const QString& mark, int pages) {
        // Captured by value, as the function is called long after this one has returned.
        return [mark, pages](GF_WachlarzDraw& e) {
            for (int i = 0; i < pages; ++i) {
                // A page is started between marks only: three pages mean two new ones after the
                // page the builder opened.
                if (i > 0)
                    e.StartNewPage(e.PageHeight, 1, true, true);
                Mark(e, mark);
            }
        };
    }

private:
    BookSectionDrawers saved_;
};

// SetUp switches the sections off, a test switches on what it needs, and the builder then writes
// the book to the path held here. The page count and the page texts are read back from the saved
// file with poppler, so the checks see what a reader would, while the report tells what the
// builder counted itself.
class BookBuilder : public ::testing::Test {
protected:
    void SetUp() override {
        GF_WachlarzProjekt& p = run.project;
        // Only what a case switches on; no background, so blank pages hold nothing.
        p.ShowPageStronaGlowna = p.ShowPageWprowadzenie = p.ShowPageSchematGraficzny = p.ShowPageWykazOsob =
            p.ShowPageSchematNarracyjny = p.ShowPageStatystyka = p.ShowPageIndeks = p.ShowPageDodatkoweStrony = false;
        p.Tlo.Type = 3;
        p.HeaderText = "Nagłówek";
        p.Footer1Text.clear();
        // The mark between the # signs is replaced by the page number, which the title page test
        // looks for as "Strona 1".
        p.Footer2Text = "Strona #NR_STRONY#";
        BookSections().NotesPage = [](GF_WachlarzDraw& e) { StandInSections::Mark(e, "Notatki"); };
        path = run.home.Path() + "/ksiega.pdf";
    }
    // The book with a narrative of `pages` pages.
    bool Build(int narrativePages) {
        // Zero pages leave the narrative out altogether. Both this switch and the drawer are set
        // anew at each call, so a test that wants its own narrative drawer calls BuildBook
        // directly.
        run.project.ShowPageSchematNarracyjny = narrativePages > 0;
        BookSections().Narrative = StandInSections::Pages("Wywód", narrativePages);
        return BuildBook(run.engine, run.project, path, &report);
    }
    int Pages() const {
        // Without a readable file nothing matches, the captured text is empty and the count
        // becomes 0.
        const QString info = RunPoppler("pdfinfo", {path});
        const QRegularExpression re("Pages:\\s+(\\d+)");
        return re.match(info).captured(1).toInt();
    }
    // Pages are counted from 1 in the file, whatever number is printed on them. Blanks are
    // trimmed, so a page without text gives an empty string.
    QString Text(int page) const {
        const QString n = QString::number(page);
        return RunPoppler("pdftotext", {"-f", n, "-l", n, path, "-"}).simplified();
    }

    EngineRun run;
    StandInSections sections;
    BookBuildReport report;
    QString path;
};

}  // namespace

TEST_F(BookBuilder, TwoSidedPrintingEndsOnABlankBackPage) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    struct Case {
        int narrativePages;
        int notesPages;  // -1: extra pages off
        int pages;
        QStringList pageTexts;  // "" a blank page, else a mark on it
    };
    // An odd count gets one blank back page: 7 + 1 = 8. One notes page takes two pages of the
    // file, so 7 + 2 = 9 and one blank makes 10. An even count gets a whole blank sheet: 8 + 2 =
    // 10.
    const Case cases[] = {
        {7, -1, 8, {"Wywód", "", "", "", "", "", "Wywód", ""}},
        {7, 1, 10, {"Wywód", "", "", "", "", "", "Wywód", "Notatki", "Notatki", ""}},
        {8, -1, 10, {"Wywód", "", "", "", "", "", "", "Wywód", "", ""}},
    };
    run.project.WydrukDwustronny = true;
    for (const Case& c : cases) {
        run.project.ShowPageDodatkoweStrony = c.notesPages >= 0;
        // The -1 that means "off" must not reach the project as a number of pages.
        run.project.PageDodatkoweStronyNum = std::max(c.notesPages, 0);
        ASSERT_TRUE(Build(c.narrativePages));
        ASSERT_EQ(Pages(), c.pages) << c.narrativePages << " narrative pages";
        EXPECT_EQ(report.PageCount, c.pages);
        for (int page = 1; page <= c.pages; ++page) {
            const QString text = Text(page);
            const QString mark = c.pageTexts.value(page - 1);
            // An empty mark inside the narrative (pages 2 to 6 of the first case) just means that
            // the page is not checked. Past the narrative and notes it means blank: in the first
            // case page 8 > 7 + 0, in the second page 10 > 7 + 1.
            if (mark.isEmpty() && page > c.narrativePages + std::max(c.notesPages, 0)) {
                EXPECT_TRUE(text.isEmpty()) << "page " << page << ": " << text.toStdString();
            } else if (!mark.isEmpty()) {
                EXPECT_TRUE(text.contains(mark)) << "page " << page << ": " << text.toStdString();
            }
        }
    }
}

TEST_F(BookBuilder, TitlePageAndItsBackAreNotNumbered) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    GF_WachlarzProjekt& p = run.project;
    p.WydrukDwustronny = true;
    p.ShowPageStronaGlowna = true;
    p.ShowPageWprowadzenie = true;
    BookSections().TitlePage = [](GF_WachlarzDraw& e) { StandInSections::Mark(e, "Tytuł"); };
    BookSections().Introduction = StandInSections::Pages("Wstęp", 1);
    // No narrative, so the book is made of the title and the introduction alone.
    ASSERT_TRUE(Build(0));
    // Title, its blank back, one introduction page and the page that lets
    // the next section begin on the right: four pages, even already, so a
    // whole sheet follows.
    EXPECT_EQ(Pages(), 6);
    EXPECT_TRUE(Text(1).contains("Tytuł"));
    EXPECT_TRUE(Text(2).isEmpty()) << Text(2).toStdString();
    EXPECT_TRUE(Text(3).contains("Wstęp"));
    // The third page of the file is the first to be numbered, as the title and its back do not
    // count.
    EXPECT_TRUE(Text(3).contains("Strona 1")) << Text(3).toStdString();
    EXPECT_TRUE(Text(4).contains("Strona 2")) << Text(4).toStdString();
    // The blank sheet at the end belongs to neither section: the introduction covers pages 3 and
    // 4, while the file has 6.
    ASSERT_EQ(report.Sections.size(), 2u);
    EXPECT_EQ(report.Sections[0].Name, "title");
    EXPECT_EQ(report.Sections[0].FirstPage, 1);
    EXPECT_EQ(report.Sections[0].PageCount, 2);
    EXPECT_EQ(report.Sections[1].Name, "introduction");
    EXPECT_EQ(report.Sections[1].FirstPage, 3);
    EXPECT_EQ(report.Sections[1].PageCount, 2);

    // Without two-sided printing the title has no back and the
    // introduction of one page is followed by nothing.
    p.WydrukDwustronny = false;
    ASSERT_TRUE(Build(0));
    EXPECT_EQ(Pages(), 2);
    EXPECT_TRUE(Text(2).contains("Strona 1")) << Text(2).toStdString();
}

TEST_F(BookBuilder, TwoSheetPrintingPutsABlankPageAfterEveryPage) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    run.project.WydrukDwukartkowy = true;
    ASSERT_TRUE(Build(3));
    ASSERT_EQ(Pages(), 6);
    // The three narrative pages land on 1, 3 and 5, and the even pages stay blank.
    for (int page = 1; page <= 6; ++page)
        EXPECT_EQ(Text(page).isEmpty(), page % 2 == 0) << "page " << page;
    ASSERT_EQ(report.Sections.size(), 1u);
    EXPECT_EQ(report.Sections[0].FirstPage, 1);
    // The blank pages count as part of the section, so 3 drawn pages are reported as 6.
    EXPECT_EQ(report.Sections[0].PageCount, 6);
    // A book of a single page stays at one page, with no blank after it.
    ASSERT_TRUE(Build(1));
    EXPECT_EQ(Pages(), 1);
}

TEST_F(BookBuilder, EmptyBookLeavesOutTheSectionsMadeOfData) {
    GF_WachlarzProjekt& p = run.project;
    // The drawers below hold references to these locals, and the table is restored only after this
    // body has ended. A build must therefore not run once the test is over.
    int narrative = 0, statistics = 0, index = 0, notes = 0;
    std::vector<QString> files;
    BookSections().Statistics = [&](GF_WachlarzDraw&) { ++statistics; };
    BookSections().Index = [&](GF_WachlarzDraw&) { ++index; };
    BookSections().NotesPage = [&](GF_WachlarzDraw&) { ++notes; };
    BookSections().TextFilePage = [&](GF_WachlarzDraw&, const QString& title, const QString& file) {
        files.push_back(title + "|" + file);
    };
    p.ShowPageStatystyka = p.ShowPageIndeks = p.ShowPageDodatkoweStrony = true;
    // No notes pages but two pages made of the user's files: the two numbers work apart from each
    // other.
    p.PageDodatkoweStronyNum = 0;
    p.PageDodatkoweStronyPlikiNum = 2;
    p.PageDodatkoweStronyPlikiNameItem = QStringList{"Wspomnienia", "Dom"};
    p.PageDodatkoweStronyPlikiFilesItem = QStringList{"#{1}.txt", "/zdjecia/dom.jpg"};
    // With 1 here the narrative, statistics and index are left out although their switches are on;
    // setting it to 0 below brings them back.
    p.DanePrzodkowTypKsiegi = 1;
    run.project.ShowPageSchematNarracyjny = true;
    BookSections().Narrative = [&](GF_WachlarzDraw&) { ++narrative; };
    // Called directly, because Build would put its own drawer in place of the counting narrative.
    ASSERT_TRUE(BuildBook(run.engine, p, path, &report));
    EXPECT_EQ(narrative + statistics + index, 0);
    // The user's pages come also without notes pages.
    EXPECT_EQ(files, (std::vector<QString>{"Wspomnienia|#{1}.txt", "Dom|/zdjecia/dom.jpg"}));
    EXPECT_EQ(notes, 0);
    // Only the two file pages are left.
    EXPECT_EQ(report.PageCount, 2);

    p.DanePrzodkowTypKsiegi = 0;
    ASSERT_TRUE(BuildBook(run.engine, p, path, &report));
    // The counters run over both builds, so 1 also confirms that the first build drew none of
    // these.
    EXPECT_EQ(narrative, 1);
    EXPECT_EQ(statistics, 1);
    EXPECT_EQ(index, 1);
    std::vector<QString> order;
    for (const BookBuildReport::Section& s : report.Sections)
        order.push_back(s.Name);
    // The user's pages come last, after the index, under the name "extra".
    EXPECT_EQ(order, (std::vector<QString>{"narrative", "statistics", "index", "extra"}));
}

TEST_F(BookBuilder, DocumentNamesTheEditionsSiteAndNothingElse) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    ASSERT_TRUE(Build(1));
    const QString info = RunPoppler("pdfinfo", {path});
    EXPECT_TRUE(info.contains(QRegularExpression("Creator:\\s+www.orvalis.pl"))) << info.toStdString();
    // Fields without a value must be missing from the document, not present and empty.
    for (const char* key : {"Title:", "Author:", "Subject:"})
        EXPECT_FALSE(info.contains(key)) << key << "\n" << info.toStdString();

    // A second run with the other edition needs the same two settings that SetUp and Build gave
    // the first. It writes over the same path, and the narrative drawer left by Build still serves
    // it.
    EngineRun descendants("QJ");
    descendants.project.ShowPageSchematNarracyjny = true;
    descendants.project.Tlo.Type = 3;
    ASSERT_TRUE(BuildBook(descendants.engine, descendants.project, path));
    EXPECT_TRUE(RunPoppler("pdfinfo", {path}).contains(QRegularExpression("Creator:\\s+www.nestoria.pl")));
}

TEST_F(BookBuilder, AFileThatCannotBeWrittenIsReported) {
    // The folders in this path do not exist, so the file cannot be opened for writing.
    path = run.home.Path() + "/brak/folderu/ksiega.pdf";
    EXPECT_FALSE(Build(1));
    EXPECT_FALSE(report.Error.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

namespace {

// The program's genealogy model holding a few persons for one test.
class ModelScope {
public:
    // The model is shared by the whole program: it is emptied on entry, so persons left by others
    // do not count, and again on exit together with the name of the open file.
    ModelScope() { GenealogyModel().Clear(); }
    ~ModelScope() {
        GenealogyModel().Clear();
        GenealogyModel().OtwartyPlik.clear();
    }
    // The person is looked up again after being added, so the reference leads to the entry in the
    // model and not to the local one. A caller can thus set further fields at once, as in
    // Person(...).Rodowe = "Lis"; it should not be kept across later additions.
    VK_Osoba& Person(int id, const QString& given, const QString& surname, int sex) {
        VK_Osoba p;
        p.ID = id;
        p.Imie = given;
        p.Nazwisko = surname;
        p.Plec = sex;
        GenealogyModel().AddPerson(p);
        GenealogyModel().InvalidateIndexes();
        return *GenealogyModel().FindPerson(id);
    }
    void Family(int id, int husband, int wife, std::vector<int> children) {
        VK_Rodzina f;
        f.ID = id;
        f.Maz = husband;
        f.Zona = wife;
        f.Dzieci = std::move(children);
        GenealogyModel().AddFamily(f);
        // A lookup must not rest on indexes made before this family was added.
        GenealogyModel().InvalidateIndexes();
    }
};

// Flattens the groups of the index into lines of key, surname, given names and label, in the order
// the index holds them, so one comparison covers both content and order.
QStringList indexLines() {
    QStringList lines;
    for (const KR_IndeksItem& item : Indeks().Grupy)
        for (const KR_IndeksPozycja& entry : item.Wpisy)
            lines << item.Klucz + ": " + entry.Nazwisko + " | " + entry.Imiona + " | " + entry.Etykieta;
    return lines;
}

}  // namespace

TEST(BookPersonTexts, AncestorBoxesAndIndexEntriesWithMaidenNamesAndParents) {
    EngineRun run;
    ModelScope model;
    // Anna has a surname and a different maiden name, the one her parents bear; Ewa's two names
    // differ only in letter case.
    model.Person(1, "Anna", "Nowak", 0).Rodowe = "Lis";
    model.Person(2, "Jan", "Lis", 1);
    model.Person(3, "Maria", "Lis", 0);
    model.Person(4, "Ewa", "Kos", 0).Rodowe = "KOS";
    model.Family(10, 2, 3, {1});
    GF_WachlarzProjekt& p = run.project;
    p.PageIndeksShowParentsName = true;
    OV_Tree& tree = p.UkladStron;
    tree.Reset();
    for (int id : {1, 2, 3, 4}) {
        // The tree gets a copy of the person from the model, with a number in the pedigree and a
        // generation added to it.
        VK_Osoba entry = *GenealogyModel().FindPerson(id);
        entry.SetAncestorNumber(AncestorNumber::FromInt64(id));
        entry.Pokolenie = id == 1 ? 1 : 2;
        tree.AddPerson(entry);
    }
    // A numbered entry without a person: its box must stay without text, not even the "*" the
    // others get.
    VK_Osoba empty;
    empty.SetAncestorNumber(AncestorNumber::FromInt64(5));
    tree.AddPerson(empty);
    // Positions count from 0, so this is Jan, number 2, the one box expected to show a "+".
    tree.GetPerson(1).Zmarla = 1;
    p.ShowPageSchematNarracyjny = true;
    // This test has no fixture to restore the drawers, so it does so itself, and before the
    // ASSERT, which would leave the function on failure.
    const BookSectionDrawers saved = BookSections();
    BookSections().Narrative = [](GF_WachlarzDraw&) {};
    const bool built = BuildBook(run.engine, p, run.home.Path() + "/k.pdf");
    BookSections() = saved;
    ASSERT_TRUE(built);

    // Boxes: the number and names; "*" even without a date, "+" for the deceased.
    EXPECT_EQ(tree.GetPerson(0).SchemaName, "1. Anna Lis");
    EXPECT_EQ(tree.GetPerson(0).SchemaText, "*");
    EXPECT_EQ(tree.GetPerson(1).SchemaText, "*\r\n+");
    EXPECT_TRUE(tree.GetPerson(4).SchemaText.isEmpty());
    // Anna under both names with her parents; Ewa, whose maiden name differs
    // only in letter case, once and without "z d.".
    EXPECT_EQ(indexLines(), (QStringList{
                                "Kos: Kos | Ewa | 4",
                                "Lis: Lis | Anna (Nowak) [Jan, Maria] | 1",
                                "Lis: Lis | Jan | 2",
                                "Lis: Lis | Maria | 3",
                                "Nowak: Nowak | Anna z d. Lis [Jan, Maria] | 1",
                            }))
        << indexLines().join("\n").toStdString();
}
