// A book from the main window's "Nowy" to the PDF in its list, driven as a
// user would: the data file chosen through the file dialog, the probant in
// the picker, "Zapisz i pokaż księgę", closing the wizard.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "../pdf/PdfTestTools.h"
#include "BookWizardFixture.h"
#include "book/BookPdfTools.h"
#include "ancestors_chart/BookRoad.h"
#include "book/BookBuilder.h"
#include "core/FileNames.h"
#include "core/LangManager.h"
#include "platform/Fonts.h"
#include "projects/KRIndeks.h"
#include "projects/ProjectFileCommands.h"

namespace {

QString runTool(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool popplerAvailable() { return !QStandardPaths::findExecutable("pdfinfo").isEmpty(); }

// The name pdffonts gives a face of a family ("Open Sans", "Bold" ->
// "OpenSans-Bold").
QString FaceName(const QString& family, const char* style = nullptr) {
    return QString(family).remove(' ') + (style ? QStringLiteral("-") + QLatin1String(style) : QString());
}

QStringList listNames(const QTreeWidget* list) {
    QStringList names;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        names << list->topLevelItem(i)->text(3);
    return names;
}

class BookFromNew : public BookWindows {
protected:
    // "Nowy", then `steps` on the wizard, then "Zapisz i pokaż księgę" and
    // closing it; returns when the main window has the wizard back.
    void MakeBook(const std::function<void()>& steps) {
        UiScript script(60000);
        script.Then([this] { return wizard->isVisible(); }, steps);
        script.Then([this] { return wizard->isVisible() && QApplication::activeModalWidget() == wizard; },
                    [this] {
                        wizard->ActionZapiszPokazKsiege->trigger();
                        wizard->reject();
                    });
        script.Start();
        manager->AdvGlowButtonNowyProjekt->click();
        EXPECT_TRUE(script.Done());
        EXPECT_FALSE(wizard->isVisible());
    }
    // Chooses the data file and the person in the picker.
    std::function<void()> DataAndProbant(const QString& file, int id) {
        return [this, file, id] {
            ChooseDataFile(file);
            picking_ = std::make_unique<UiScript>();
            picking_->Then([this] { return picker->isVisible(); }, [this, id] { PickPerson(id); });
            picking_->Start();
            wizard->AdvGlowButtonWybierzProbant->click();
        };
    }
    std::unique_ptr<UiScript> picking_;

    // The PDF in the main window's list, its pages and text checked.
    void CheckBook(const QString& probantName, bool withIndex = true) {
        const QString name = Projekt().KsiegaFileName;
        ASSERT_FALSE(name.isEmpty());
        const QString pdf = BookPdfPath(name);
        EXPECT_TRUE(listNames(manager->ListViewPDF).contains(name)) << listNames(manager->ListViewPDF).join("|").toStdString();
        EXPECT_TRUE(listNames(manager->ListViewProjekty).contains(name));
        EXPECT_EQ(opened, QStringList{pdf});
        if (!popplerAvailable())
            return;
        const QString info = runTool("pdfinfo", {pdf});
        const int pages = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
        EXPECT_GE(pages, 1);
        EXPECT_EQ(pages, LastBookRoad().Book.PageCount);
        int sectionPages = 0;
        for (const BookBuildReport::Section& s : LastBookRoad().Book.Sections)
            sectionPages += s.PageCount;
        EXPECT_EQ(sectionPages, pages);
        EXPECT_TRUE(info.contains(QRegularExpression("Creator:\\s+" + GetText("PROGRAM_NAME_WWW_" + ProductCode))))
            << info.toStdString();
        for (const char* key : {"Title:", "Author:", "Subject:"})
            EXPECT_FALSE(info.contains(key)) << key << "\n" << info.toStdString();
        // Every font embedded: the "emb" column says yes on every row.
        const QStringList fonts = runTool("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
        EXPECT_FALSE(fonts.isEmpty());
        for (const QString& row : fonts)
            EXPECT_TRUE(row.contains(QRegularExpression("\\s+yes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$")))
                << row.toStdString();
        // Only the faces the defaults name, and bold text (the section
        // titles) in the title face's own bold face: no face put in for a
        // name the system lacks, no regular glyphs made to look bold.
        const QStringList faces = EmbeddedFonts(pdf);
        for (const QString& face : faces)
            EXPECT_TRUE(face.startsWith(FaceName(Fonts::TitleFace())) || face.startsWith(FaceName(Fonts::TextFace())))
                << face.toStdString();
        EXPECT_TRUE(faces.contains(FaceName(Fonts::TitleFace(), "Bold"))) << faces.join(", ").toStdString();
        const QString text = runTool("pdftotext", {pdf, "-"});
        EXPECT_TRUE(text.contains(probantName)) << text.left(400).toStdString();
        if (withIndex) {
            EXPECT_TRUE(text.contains("Indeks osobowy"));
        }
    }
    // The narrative's names and the generation headings are bold text of
    // the text face: drawn in its own bold face.
    static void ExpectTextInItsBoldFace() {
        if (!popplerAvailable())
            return;
        const QStringList faces = EmbeddedFonts(BookPdfPath(Projekt().KsiegaFileName));
        EXPECT_TRUE(faces.contains(FaceName(Fonts::TextFace(), "Bold"))) << faces.join(", ").toStdString();
    }
    // The names of the sections the last book has, in their order.
    static QStringList SectionNames() {
        QStringList names;
        for (const BookBuildReport::Section& s : LastBookRoad().Book.Sections)
            names << s.Name;
        return names;
    }
};

}  // namespace

TEST_F(BookFromNew, AncestorsBookOfTheKinmaraSample) {
    Start("orvalis");
    MakeBook(DataAndProbant(Sample("vk8"), 17));
    EXPECT_EQ(Projekt().ProbantID, 17);
    EXPECT_GT(Projekt().UkladStron.GetPersonCount(), 1);
    EXPECT_GT(Indeks().Count(), 0);
    CheckBook("Paweł Nowak");
    ExpectTextInItsBoldFace();
    EXPECT_EQ(SectionNames(), (QStringList{"title", "introduction", "schema", "list", "narrative", "statistics",
                                           "index", "extra"}));
}

TEST_F(BookFromNew, MaritalDescendantsBookWithTheUnionChosen) {
    Start("nestoria");
    const QString file = SourcePath("tests/data/gedcom/dwa_zwiazki.ged");
    MakeBook([this, file] {
        DataAndProbant(file, 1)();
        wizard->AdvOfficeCheckBoxKsiegaMalzenska->click();
        answers.Push(1);  // the second union, with Maria Lis
    });
    const VK_Rodzina* chosen = GenealogyModel().FindFamily(Projekt().WybranyZwiazekID);
    ASSERT_NE(chosen, nullptr);
    const VK_Osoba* spouse = GenealogyModel().FindPerson(chosen->GetPartnerId(Projekt().ProbantID));
    ASSERT_NE(spouse, nullptr);
    EXPECT_EQ(spouse->FormatName(4), "Maria Lis");
    const OV_Tree& tree = Projekt().UkladStron;
    ASSERT_GE(tree.GetPersonCount(), 2);
    EXPECT_EQ(tree.GetPerson(0).SchemaName.left(QString("Jan Kowalski & Maria Lis").size()), "Jan Kowalski & Maria Lis");
    CheckBook("Jan Kowalski");
    ExpectTextInItsBoldFace();
    EXPECT_EQ(SectionNames(),
              (QStringList{"title", "introduction", "schema", "narrative", "statistics", "index", "extra"}));
}

namespace {

// A person whose name holds " & " of its own, as real files write two names
// of one man, with his parents, his wife Maria Magdala and a daughter.
const QString kAmpersandName = "Jesus bar JOSEPH of GAMALA & Yeshu (ben PANTERA ?) Nazareth";

// The words of the page that stand on the line of `word` (by the middle of
// its height), left to right; pdftotext writes "&" as "&amp;".
QStringList wordsOnLineOf(const std::vector<PdfWord>& words, const PdfWord& word) {
    std::vector<const PdfWord*> line;
    const double middle = (word.yMin + word.yMax) / 2;
    for (const PdfWord& w : words)
        if (w.yMin < middle && middle < w.yMax)
            line.push_back(&w);
    std::sort(line.begin(), line.end(), [](const PdfWord* a, const PdfWord* b) { return a->xMin < b->xMin; });
    QStringList texts;
    for (const PdfWord* w : line)
        texts << QString(w->text).replace("&amp;", "&");
    return texts;
}

// What the book made of the probant's name: the subtitle's "&" words with
// the words on their lines, and the running header of a page.
struct PrintedName {
    std::vector<QStringList> ampersandLines;  // on the title page
    QString title, header;                    // their text, blanks made single
};
PrintedName printedName(const QString& pdf) {
    PrintedName printed;
    const std::vector<PdfPageWords> pages = DocumentWords(pdf);
    if (pages.size() < 3)
        return printed;
    for (const PdfWord& w : pages[0].words)
        if (w.text == "&amp;")
            printed.ampersandLines.push_back(wordsOnLineOf(pages[0].words, w));
    printed.title = RunPoppler("pdftotext", {"-f", "1", "-l", "1", pdf, "-"}).simplified();
    printed.header = RunPoppler("pdftotext", {"-f", "3", "-l", "3", pdf, "-"}).simplified();
    return printed;
}

// A probant whose name holds " & " keeps it in the wizard's probant field
// (after every choice of him), in the saved project, on the title page (in
// its line: only a couple's joint takes a line of its own) and in the
// running header of the pages.
class AmpersandName : public BookFromNew {
protected:
    void MakeAndCheck(bool marital) {
        const QString file = SourcePath("tests/data/gedcom/imie_z_ampersandem.ged");
        Start(marital ? "nestoria" : "orvalis");
        // Step by step on the wizard "Nowy" shows: each choice is done
        // before the next begins.
        OpenNew();
        ChooseDataFile(file);
        ChooseInPicker(1);
        QStringList shown{wizard->AdvEditProbant->text()};
        ChooseInPicker(1);  // chosen again: the suffix boxes run again
        if (marital)
            wizard->AdvOfficeCheckBoxKsiegaMalzenska->click();
        shown << wizard->AdvEditProbant->text();
        wizard->ActionZapiszPokazKsiege->trigger();
        const QString couple = marital ? kAmpersandName + " & Maria Magdala" : kAmpersandName;
        EXPECT_EQ(shown, QStringList({kAmpersandName, couple}));
        const QString stored = marital ? kAmpersandName + " & #IMIE_NAZWISKO_MALZONKA/I#" : kAmpersandName;
        EXPECT_EQ(Projekt().ProbantText, stored);
        const QString book = Projekt().KsiegaFileName;
        ASSERT_TRUE(LastBookRoad().Written);
        OpenProjectFile(ProjectFile(book));
        EXPECT_EQ(Projekt().ProbantText, stored);
        if (!PopplerAvailable())
            return;
        const PrintedName printed = printedName(BookPdfPath(book));
        EXPECT_TRUE(printed.title.contains(couple)) << printed.title.toStdString();
        const QString header = (marital ? "Księga rodu - " : "Księga przodków - ") + couple;
        EXPECT_TRUE(printed.header.contains(header)) << printed.header.toStdString();
        // The name's "&" shares its line; a couple's stands alone between
        // the two names.
        ASSERT_EQ(printed.ampersandLines.size(), marital ? 2u : 1u);
        EXPECT_GT(printed.ampersandLines[0].size(), 1) << printed.ampersandLines[0].join(' ').toStdString();
        if (marital) {
            EXPECT_EQ(printed.ampersandLines[1], QStringList{"&"});
        }
    }
};

}  // namespace

TEST_F(AmpersandName, InAnAncestorsBook) { MakeAndCheck(false); }

TEST_F(AmpersandName, InAMaritalDescendantsBook) { MakeAndCheck(true); }

namespace {

// A GEDCOM file of a real person whose name alone takes 346 bytes, with his
// parents and a son.
QString longNameGedcom() { return SourcePath("tests/data/gedcom/dlugie_imie.ged"); }

// The book's names are cut to fit a file name: the book is made and saved,
// named after its probant, " ID I1" kept.
void checkLongNameBook(const QStringList& opened) {
    const QString name = Projekt().KsiegaFileName;
    EXPECT_TRUE(name.startsWith("Wielkopolski Janusz Żółkiewski-Łęczycki")) << name.toStdString();
    EXPECT_TRUE(name.endsWith(" ID I1")) << name.toStdString();
    EXPECT_LE(name.toUtf8().size() + QByteArray(" (200).pdf").size(), 255);
    EXPECT_TRUE(LastBookRoad().Written);
    EXPECT_TRUE(QFile::exists(BookPdfPath(name)));
    EXPECT_TRUE(QFile::exists(ProjectsFolder + "/" + name + "." + ProjectExtension));
    EXPECT_EQ(opened, QStringList{BookPdfPath(name)});
}

}  // namespace

TEST_F(BookFromNew, AnAncestorsBookOfAProbantWithAVeryLongName) {
    Start("orvalis");
    MakeBook(DataAndProbant(longNameGedcom(), 1));
    checkLongNameBook(opened);
    EXPECT_GE(Projekt().UkladStron.GetPersonCount(), 3);
}

TEST_F(BookFromNew, ADescendantsBookOfAProbantWithAVeryLongName) {
    Start("nestoria");
    MakeBook(DataAndProbant(longNameGedcom(), 1));
    checkLongNameBook(opened);
}

// Such a book is made again over the one made before, and in a version of
// its own (" (2)"), made again too: each time the book and its project are
// written, without a message.
TEST_F(BookFromNew, ABookOfAProbantWithAVeryLongNameIsMadeAgainAndInANewVersion) {
    Start("orvalis");
    const auto errors = [this] {
        QStringList texts;
        for (const Msg::Request& r : answers.Requests())
            if (r.kind == Msg::Kind::Error || r.kind == Msg::Kind::Information)
                texts << r.text;
        return texts;
    };
    const auto makeAgain = [this] {
        opened.clear();
        wizard->show();
        wizard->Modified = true;
        wizard->ActionZapiszPokazKsiege->trigger();
        wizard->reject();
    };
    MakeBook(DataAndProbant(longNameGedcom(), 1));
    const QString first = Projekt().KsiegaFileName;
    checkLongNameBook(opened);
    makeAgain();
    checkLongNameBook(opened);
    EXPECT_EQ(Projekt().KsiegaFileName, first);

    opened.clear();
    MakeBook([this] {
        ChooseDataFile(longNameGedcom());
        answers.Push(Msg::Yes);  // another version of the book
        picking_ = std::make_unique<UiScript>();
        picking_->Then([this] { return picker->isVisible(); }, [this] { PickPerson(1); });
        picking_->Start();
        wizard->AdvGlowButtonWybierzProbant->click();
    });
    const QString second = Projekt().KsiegaFileName;
    EXPECT_TRUE(second.endsWith(" (2)")) << second.toStdString();
    EXPECT_LE(FileNameBytes(second + ".pdf"), MaxFileNameBytes);
    EXPECT_TRUE(LastBookRoad().Written);
    EXPECT_EQ(opened, QStringList{BookPdfPath(second)});
    makeAgain();
    EXPECT_TRUE(LastBookRoad().Written);
    EXPECT_EQ(opened, QStringList{BookPdfPath(second)});
    EXPECT_TRUE(errors().isEmpty()) << errors().join("|").toStdString();
    EXPECT_EQ(QDir(ProjectsFolder).entryList({"*." + ProjectExtension}, QDir::Files).size(), 2);
}

TEST_F(BookFromNew, EmptyBookNeedsNoDataFile) {
    Start("orvalis");
    MakeBook([this] {
        wizard->DanePrzodkowTypKsiegi->setCurrentIndex(1);
        wizard->DanePrzodkowPustaKsiegaProbant->setFocus();
        wizard->EmptyBookNameEnter();
        wizard->DanePrzodkowPustaKsiegaProbant->setText("Jan Kowalski");
        wizard->EmptyBookNameExit();
        wizard->DanePrzodkowPustaKsiegaProbantPlec->setCurrentIndex(1);
    });
    EXPECT_EQ(Projekt().KsiegaFileName, "Jan Kowalski");
    EXPECT_EQ(Projekt().DanePrzodkowTypKsiegi, 1);
    // Every section on: the title, the introduction, seven generations of
    // empty frames (127 entries) on 21 schema pages and 18 pages of the
    // person list, then the two notes pages; no narrative, statistics or
    // index although they are switched on.
    EXPECT_EQ(Projekt().UkladStron.GetPersonCount(), 127);
    EXPECT_EQ(Projekt().UkladStron.GetPerson(0).SchemaName, "1. Jan Kowalski");
    QStringList sections;
    for (const BookBuildReport::Section& s : LastBookRoad().Book.Sections)
        sections << s.Name + " " + QString::number(s.PageCount);
    EXPECT_EQ(sections, (QStringList{"title 1", "introduction 1", "schema 21", "list 18", "extra 2"}))
        << sections.join(", ").toStdString();
    EXPECT_EQ(LastBookRoad().Book.PageCount, 43);
    CheckBook("Jan Kowalski", false);
}

TEST_F(BookFromNew, TwoSidedAndTwoSheetPrintingOfTheWholeSampleBook) {
    if (!popplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    OpenNewOnSample("orvalis", 17);
    ASSERT_EQ(wizard->ProbantId, 17);
    const auto pageText = [](const QString& pdf, int page) {
        const QString n = QString::number(page);
        return runTool("pdftotext", {"-f", n, "-l", n, pdf, "-"}).simplified();
    };

    // One-sided, every section on.
    wizard->ActionPokazKsiege->trigger();
    ASSERT_TRUE(LastBookRoad().Written);
    const int oneSided = LastBookRoad().Book.PageCount;
    const QString pdf = BookPdfPath(Projekt().KsiegaFileName);

    // Two-sided: the title's blank back, the one-page introduction numbered
    // 1 and followed by a page of its own, so that the schema begins on a
    // right-hand page; an even count ending on a blank page.
    wizard->WydrukDwustronny->click();
    wizard->ActionPokazKsiege->trigger();
    ASSERT_TRUE(LastBookRoad().Written);
    const int twoSided = LastBookRoad().Book.PageCount;
    EXPECT_EQ(twoSided % 2, 0);
    EXPECT_EQ(twoSided, oneSided + 3);  // the title's back, the introduction's second page, the last blank
    EXPECT_TRUE(pageText(pdf, 1).contains("Księga przodków"));
    EXPECT_TRUE(pageText(pdf, 2).isEmpty()) << pageText(pdf, 2).toStdString();
    EXPECT_TRUE(pageText(pdf, 3).contains("Wprowadzenie"));
    EXPECT_TRUE(pageText(pdf, 3).contains("Strona 1")) << pageText(pdf, 3).toStdString();
    EXPECT_FALSE(pageText(pdf, 4).contains("Wprowadzenie"));
    EXPECT_TRUE(pageText(pdf, 4).contains("Strona 2")) << pageText(pdf, 4).toStdString();
    for (const BookBuildReport::Section& s : LastBookRoad().Book.Sections)
        if (s.Name == "schema") {
            EXPECT_EQ(s.FirstPage, 5);
        }
    EXPECT_TRUE(pageText(pdf, twoSided).isEmpty()) << pageText(pdf, twoSided).toStdString();

    // Two-sheet (offered once two-sided is off): a blank page after every page.
    EXPECT_FALSE(wizard->WydrukDwukartkowy->isEnabled());
    wizard->WydrukDwustronny->click();
    wizard->WydrukDwukartkowy->click();
    ASSERT_TRUE(wizard->WydrukDwukartkowy->isChecked());
    wizard->ActionPokazKsiege->trigger();
    ASSERT_TRUE(LastBookRoad().Written);
    ASSERT_EQ(LastBookRoad().Book.PageCount, 2 * oneSided);
    for (int page = 1; page <= 2 * oneSided; ++page)
        EXPECT_EQ(pageText(pdf, page).isEmpty(), page % 2 == 0) << "page " << page;
}
