#include "book/BookBuilder.h"

#include <QElapsedTimer>
#include <limits>

#include "book/BookTexts.h"
#include "book/GFWachlarzDraw.h"
#include "book/PageRoom.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "core/WorkBeside.h"
#include "pdf/PdfLibrary.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/KRIndeks.h"

namespace {

constexpr int kSectionNone = -1;
constexpr int kSectionIntroduction = 100;
constexpr int kSectionSchema = 5;
constexpr int kSectionPersonList = 6;
constexpr int kSectionNarrative = 7;
constexpr int kSectionIndex = 9;

// One run of the builder: the steps in the book's order.
class BookRun {
public:
    BookRun(GF_WachlarzDraw& engine, GF_WachlarzProjekt& project, BookBuildReport& report,
            const BookProgressReport& progress)
        : e(engine), p(project), report_(report), sections_(BookSections()), progress_(progress) {}

    bool Build(const QString& outputPath);

private:
    // A page started whatever room the last one has.
    void newPage(bool header) {
        e.NewPageIfNoRoom(std::numeric_limits<double>::max(), 0, header, header, true, true);
    }
    // A page with the paper's size and background and nothing else.
    void blankPage() {
        e.Pdf->AppendPage();
        e.SetupPageSize(1.0);
        e.DrawPageBackground(true);
    }
    int libraryPages() const { return e.Pdf->PageCount(); }

    // Tells the progress the step in hand and the book pages so far (the
    // library's blank first page is there until the finishing).
    void tell(const QString& step) {
        step_ = step;
        tell();
    }
    void tell() {
        if (progress_)
            progress_({step_, std::max(0, libraryPages() - (finished_ ? 0 : 1)), 0});
    }
    // The same once the pages are written, without asking the document,
    // which a stage beside may be working on or releasing.
    void tellWritten() {
        if (progress_)
            progress_({step_, report_.PageCount, 0});
    }

    // Marks where a section begins and, when it ends, how many pages it took.
    void sectionStart(const QString& name) {
        current_ = {name, libraryPages() + 1, 0};
        clock_.start();
        tell(name);
    }
    void sectionEnd() {
        current_.PageCount = libraryPages() - current_.FirstPage + 1;
        if (current_.PageCount > 0)
            report_.Sections.push_back(current_);
        phase(current_.Name);
    }
    void phase(const QString& name) { report_.Phases.push_back({name, clock_.nsecsElapsed() / 1e9}); }

    void prepareCaptionFont();
    void titlePage();
    void introduction();
    void prepareTexts();
    void schemaPages();
    void personList();
    void narrative();
    void statistics();
    void index();
    void extraPages();
    void completeTwoSided();
    void insertTwoSheetBlanks();

    GF_WachlarzDraw& e;
    GF_WachlarzProjekt& p;
    BookBuildReport& report_;
    const BookSectionDrawers& sections_;
    BookBuildReport::Section current_;
    QElapsedTimer clock_;
    const BookProgressReport& progress_;
    QString step_;
    bool finished_ = false;
};

bool BookRun::Build(const QString& outputPath) {
    e.BeginRun(p);
    // Every page a section starts is told, whoever starts it.
    struct PageTeller {
        GF_WachlarzDraw& e;
        ~PageTeller() { e.PageStarted = nullptr; }
    } pageTeller{e};
    if (progress_)
        e.PageStarted = [this] { tell(); };
    prepareCaptionFont();
    titlePage();
    introduction();
    clock_.start();
    tell(QStringLiteral("texts"));
    prepareTexts();
    phase(QStringLiteral("texts"));
    // Numbered pages written before the schema (the library's blank first
    // page is still there; the finishing removes it).
    e.PageNumberOffset = libraryPages() - e.FrontPageCount - 1;
    schemaPages();
    if (IsEditionUQ() && p.ShowPageWykazOsob)
        personList();
    const bool fromData = p.DanePrzodkowTypKsiegi == 0;
    if (fromData && p.ShowPageSchematNarracyjny)
        narrative();
    if (fromData && p.ShowPageStatystyka)
        statistics();
    if (fromData && p.ShowPageIndeks)
        index();
    if (p.ShowPageDodatkoweStrony)
        extraPages();
    if (p.WydrukDwustronny)
        completeTwoSided();
    e.Pdf->FinishDocument();
    finished_ = true;
    // The finishing removed the blank first page: sections start a page earlier.
    for (BookBuildReport::Section& s : report_.Sections)
        s.FirstPage -= 1;
    if (p.WydrukDwukartkowy)
        insertTwoSheetBlanks();
    e.Pdf->SetInformation(5, GetText(QStringLiteral("PROGRAM_NAME_WWW_") + ProductCode));
    for (int key : {1, 2, 3, 6})
        e.Pdf->SetInformation(key, QString());
    report_.PageCount = libraryPages();
    clock_.start();
    tell(QStringLiteral("save"));
    if (progress_) {
        e.Pdf->SetSaveProgress([this](int page, int pages) { progress_({step_, page, pages}); });
        // Joining the parts and putting the file in place take seconds in a
        // book of thousands of pages: the windows go on painting and say so.
        e.Pdf->SetSaveStageReport([this](PdfLibrary::SaveStage stage) {
            step_ = stage == PdfLibrary::SaveStage::Joining ? QStringLiteral("join") : QStringLiteral("place");
            tellWritten();
        });
    }
    QString reason;
    int systemError = 0;
    const bool saved = e.SaveDocument(outputPath, reason, &systemError);
    e.Pdf->SetSaveProgress(nullptr);
    e.Pdf->SetSaveStageReport(nullptr);
    phase(QStringLiteral("save"));
    if (!saved) {
        report_.Error = reason;
        report_.SaveFailed = true;
        report_.SaveError = systemError;
    }
    // The drawn pages of a large book take seconds to free: beside the
    // windows, which tell that the book is being finished.
    step_ = QStringLiteral("finish");
    tellWritten();
    RunBeside(
        [this] {
            e.EndRun();
            return true;
        },
        progress_ ? std::function<void()>([this] { tellWritten(); }) : std::function<void()>());
    return saved;
}

void BookRun::prepareCaptionFont() {
    SelectGenerationCaptionFont(e);
    e.FrontPageCount = 0;
}

// The texts several sections share: the schema boxes of every person, the
// fonts of the text roles and the index.
void BookRun::prepareTexts() {
    PrepareBookPersonTexts(e);
    SelectBookRoleFonts(e);
    FillBookIndex(e, Indeks());
}

void BookRun::titlePage() {
    if (!p.ShowPageStronaGlowna)
        return;
    sectionStart(QStringLiteral("title"));
    newPage(false);
    sections_.TitlePage(e);
    e.FrontPageCount = 1;
    if (p.WydrukDwustronny) {
        // The blank back of the title page.
        newPage(false);
        e.FrontPageCount = 2;
    }
    sectionEnd();
}

void BookRun::introduction() {
    if (!p.ShowPageWprowadzenie)
        return;
    sectionStart(QStringLiteral("introduction"));
    e.SetSection(kSectionIntroduction);
    newPage(true);
    sections_.Introduction(e);
    // An odd number of introduction pages: the next section begins on a right-hand page.
    if (p.WydrukDwustronny && e.SectionPageCounter % 2 == 0)
        newPage(true);
    e.SetSection(kSectionNone);
    sectionEnd();
}

void BookRun::schemaPages() {
    if (!p.ShowPageSchematGraficzny)
        return;
    const bool ancestors = IsEditionUQ();
    sectionStart(QStringLiteral("schema"));
    e.SetSection(kSectionSchema);
    if (ancestors) {
        for (int i = 0; i < p.UkladStron.PageCount(); ++i) {
            newPage(true);
            sections_.AncestorsSchemaPage(e, i);
        }
    } else {
        newPage(true);
        sections_.DescendantsSchema(e);
    }
    e.SetSection(kSectionNone);
    sectionEnd();
}

void BookRun::personList() {
    sectionStart(QStringLiteral("list"));
    e.SetSection(kSectionPersonList);
    sections_.PersonList(e);
    e.SetSection(kSectionNone);
    sectionEnd();
}

void BookRun::narrative() {
    sectionStart(QStringLiteral("narrative"));
    e.SetSection(kSectionNarrative);
    newPage(true);
    sections_.Narrative(e);
    e.SetSection(kSectionNone);
    sectionEnd();
}

void BookRun::statistics() {
    sectionStart(QStringLiteral("statistics"));
    newPage(true);
    sections_.Statistics(e);
    sectionEnd();
}

void BookRun::index() {
    sectionStart(QStringLiteral("index"));
    e.SetSection(kSectionIndex);
    newPage(true);
    sections_.Index(e);
    e.SetSection(kSectionNone);
    sectionEnd();
}

// The user's text and picture pages come whenever extra pages are on, also
// without notes pages.
void BookRun::extraPages() {
    sectionStart(QStringLiteral("extra"));
    const int files = std::min<int>(p.PageDodatkoweStronyPlikiNum, int(std::min(p.PageDodatkoweStronyPlikiNameItem.size(),
                                                                               p.PageDodatkoweStronyPlikiFilesItem.size())));
    for (int i = 0; i < files; ++i) {
        newPage(true);
        sections_.TextFilePage(e, p.PageDodatkoweStronyPlikiNameItem.at(i), p.PageDodatkoweStronyPlikiFilesItem.at(i));
    }
    for (int i = 0; i < p.PageDodatkoweStronyNum; ++i) {
        newPage(true);
        sections_.NotesPage(e);
    }
    sectionEnd();
}

// Two-sided printing: an even number of pages ending on a blank back page.
void BookRun::completeTwoSided() {
    const int bookPages = libraryPages() - 1;
    if (bookPages % 2 == 1) {
        blankPage();
        return;
    }
    if (p.ShowPageDodatkoweStrony && p.PageDodatkoweStronyNum >= 1) {
        newPage(true);
        sections_.NotesPage(e);
    } else {
        blankPage();
    }
    blankPage();
}

// Two-sheet printing: a blank page (with the background) after every page.
void BookRun::insertTwoSheetBlanks() {
    const int pages = libraryPages();
    if (pages < 2)
        return;
    for (int n = pages + 1; n >= 2; --n) {
        e.Pdf->InsertPages(n, 1);
        e.Pdf->SelectPage(n);
        e.SetupPageSize(1.0);
        e.DrawPageBackground(true);
    }
    // Every page of the book moved: page k is now 2k - 1.
    for (BookBuildReport::Section& s : report_.Sections) {
        s.FirstPage = 2 * s.FirstPage - 1;
        s.PageCount *= 2;
    }
}

}  // namespace

bool BuildBook(GF_WachlarzDraw& engine, GF_WachlarzProjekt& project, const QString& outputPath,
               BookBuildReport* report, const BookProgressReport& progress) {
    BookBuildReport local;
    BookBuildReport& r = report ? *report : local;
    r = BookBuildReport{};
    // A page too small for the book's fixed parts would draw them over each other.
    r.Error = BookPageRoomProblem(project);
    if (!r.Error.isEmpty())
        return false;
    BookRun run(engine, project, r, progress);
    return run.Build(outputPath);
}
