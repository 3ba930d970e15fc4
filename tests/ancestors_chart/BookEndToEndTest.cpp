// A book from the main window's "Nowy" to the PDF in its list, driven as a
// user would: the data file chosen through the file dialog, the probant in
// the picker, "Zapisz i pokaż księgę", closing the wizard.
#include <QAction>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "BookWizardFixture.h"
#include "ancestors_chart/BookRoad.h"
#include "book/BookBuilder.h"
#include "core/LangManager.h"
#include "projects/KRIndeks.h"

namespace {

QString runTool(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool popplerAvailable() { return !QStandardPaths::findExecutable("pdfinfo").isEmpty(); }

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
        const QString text = runTool("pdftotext", {pdf, "-"});
        EXPECT_TRUE(text.contains(probantName)) << text.left(400).toStdString();
        if (withIndex)
            EXPECT_TRUE(text.contains("Indeks osobowy"));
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
    EXPECT_EQ(SectionNames(),
              (QStringList{"title", "introduction", "schema", "narrative", "statistics", "index", "extra"}));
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
