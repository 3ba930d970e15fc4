// relavo-dev book-demo OUT.pdf [--two-sided]: draws a demonstration book
// through the publication engine with a new UQ project's defaults, a probant
// name and section captions on: a page of every background kind (plain
// colour, the ten gradients, the texture, none) under the header
// "#imie_nazwisko_probanta# – #NR_STRONY#", a page of pictures in the three
// frame shapes (the octagon's picture missing, drawn as its empty frame) and
// both arrow kinds, and a narrative in rich text that breaks over three
// pages. Prints per page its size, margins and header as drawn, then the
// rich text's height and page-broken flag and the line count of the same
// text measured.
#include <QCoreApplication>
#include <QTextStream>

#include "book/GFWachlarzDraw.h"
#include "core/LangManager.h"
#include "pdf/PdfLibrary.h"
#include "projects/GFTlo.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/ProgramStartup.h"
#include "projects/ProjectSmallRecords.h"
#include "tools/Commands.h"

namespace {

// Drives the publication engine page by page and records what it drew. RunBookDemo sets up the
// shared project, opens a run on the shared engine, and has BackgroundPages and PicturePage draw
// before it sets the narrative itself. Each step selects a section, starts its page and adds a
// note with the library's page number and the section caption. Those notes are read back at the
// end to print the page facts, which has to happen while the library's page numbering is still
// unchanged. Project settings act as inputs to the next page, so they are changed before that page
// is started.
struct PageNote {
    int libraryPage;
    QString header;
    QString caption;
};

const QString kProbant = QStringLiteral("Jan Kowalski");

// Repeats one paragraph 28 times, so the text is long enough to force page breaks. The markup used
// is limited to bold, superscript and rule tags, which is why the caller selects a bold face but
// no italic one.
QString RichStory() {
    const QString paragraph = QStringLiteral(
        "<b>Jan Kowalski</b><sup>1</sup> urodził się 12 marca 1887 r. w Krakowie jako syn "
        "<b>Józefa</b><sup>2</sup> i <b>Marii z d. Nowak</b><sup>3</sup>. W 1911 r. poślubił w Łodzi "
        "<b>Annę Ślęzak</b> ( córkę Piotra i Zofii ) , z którą miał pięcioro dzieci: Stefana, Helenę, "
        "Wandę, Zbigniewa i Krystynę . Pracował jako cieśla, a później jako majster w fabryce "
        "Poznańskiego i w zakładach włókienniczych Scheiblera.\n");
    QString text;
    for (int i = 0; i < 28; ++i) {
        text += paragraph;
        // True for i = 3, 7, ... 27, so a chapter line follows every fourth paragraph; i = 3 gives
        // part 1 and i = 27 gives part 7.
        if (i % 4 == 3)
            text += QStringLiteral("<hr>Z kroniki rodziny, część %1.<hr>\n").arg(i / 4 + 1);
    }
    return text;
}

// A label in the body of a demonstration page.
void Label(GF_WachlarzDraw& engine, const QString& text, double x, double y, double width) {
    engine.DrawFittedText(-1, text, 0, x, y, QStringLiteral("Tahoma"), 11, width, 40, true, 1, true);
}

// Draws 13 pages by changing the project's background and starting a page for each variant: one
// plain, ten gradients, one texture and one without background. The project is shared, so the
// settings left behind on return also apply to the pages that later steps draw.
void BackgroundPages(GF_WachlarzDraw& engine, GF_WachlarzProjekt& project, std::vector<PageNote>& notes) {
    struct Kind {
        int type, gradient;
        QString name;
    };
    std::vector<Kind> kinds = {{0, 0, "kolor jednolity"}};
    // The position in this array is the gradient type handed to the project, so the order must
    // match the engine's numbering and the loop bound below must match the length.
    const char* gradients[] = {"od lewej do prawej",  "od góry do dołu", "po przekątnej",
                               "pionowo na 1/4",      "pionowo na 1/2",  "pionowo na 3/4",
                               "poziomo na 1/4",      "poziomo na 1/2",  "poziomo na 3/4",
                               "promieniście od środka"};
    for (int g = 0; g < 10; ++g)
        kinds.push_back({1, g, QStringLiteral("gradient %1: %2").arg(g).arg(QString::fromUtf8(gradients[g]))});
    kinds.push_back({2, 0, "tekstura 1"});
    kinds.push_back({3, 0, "bez tła"});
    // The header line styles rotate independently of the backgrounds: pages 1, 2 and 3 get styles
    // 1, 0 and 3, and page 4 starts again with 1.
    const int lineStyles[] = {1, 0, 3};
    engine.SetSection(5);
    int i = 0;
    for (const Kind& kind : kinds) {
        project.Tlo.Type = kind.type;
        project.Tlo.GradientType = kind.gradient;
        project.Tlo.ColorFrom = 0xF0F8FF;
        project.Tlo.ColorTo = 0xA05A2C;
        project.HeaderLineStyle = lineStyles[i++ % 3];
        engine.StartNewPage(engine.PageHeight, 1, true, true);
        // Noted after the page is started, so that SelectedPage is the new page, and before the
        // section is reset, so that the caption is still this section's.
        notes.push_back({engine.Pdf->SelectedPage(), QString(), engine.SectionCaption()});
        // Asked anew for each page because two-sided printing can give neighbouring pages
        // different margins.
        const double left = engine.LeftMargin();
        Label(engine, QStringLiteral("Tło: ") + kind.name, left, 120, engine.PageWidth - left - engine.RightMargin());
    }
    // Leaves a known state for the pages that follow: no section selected, line style 1 and the
    // texture as background instead of the last variant, which had none.
    engine.SetSection(-1);
    project.HeaderLineStyle = 1;
    project.Tlo.Type = 2;
}

void PicturePage(GF_WachlarzDraw& engine, std::vector<PageNote>& notes) {
    engine.SetSection(6);
    engine.StartNewPage(engine.PageHeight, 1, true, true);
    notes.push_back({engine.Pdf->SelectedPage(), QString(), engine.SectionCaption()});
    const double left = engine.LeftMargin();
    Label(engine, QStringLiteral("Zdjęcia w ramkach: prostokąt, elipsa, ośmiokąt (brak pliku)"), left, 90, 480);
    struct Frame {
        QString file;
        int shape;
    };
    const Frame frames[] = {{ProgramImgPath(QStringLiteral("tree.jpg")), 1},
                            {ProgramImgPath(QStringLiteral("m2.png")), 2},
                            {ProgramImgPath(QStringLiteral("brak_zdjecia.jpg")), 3}};
    // Each frame is 140 wide and the step is 165, leaving gaps of 25; the row of three spans 470
    // from the left margin, just inside the 480 given to the labels.
    int x = int(left);
    for (const Frame& f : frames) {
        engine.DrawImageInFrame(f.file, x, 130, x + 140, 300, 1.0, 1, 1, f.shape, true, 0x404040, 0xF0F0F0, true);
        x += 165;
    }
    Label(engine, QStringLiteral("Strzałki: kształt z gradientem, kształt jednolity, linia z grotami"), left, 340,
          480);
    // One item serves all three arrows, so every field not set again carries over from the arrow
    // before.
    GF_DaneItem arrow;
    arrow.ID = 1;
    arrow.X1 = left + 10;
    arrow.Y1 = 420;
    arrow.X2 = left + 300;
    arrow.Y2 = 380;
    arrow.Styl.KolorB = 0x2C5AA0;
    arrow.Styl.KolorC = 0xF0F8FF;
    arrow.Styl.GrotKoniec = true;
    engine.DrawArrow(arrow);
    arrow.ID = 2;
    arrow.Y1 = arrow.Y2 = 470;
    // Equal colours make this the plain shape; the first arrow shows a gradient because its two
    // colours differ.
    arrow.Styl.KolorB = arrow.Styl.KolorC = 0x3C8C3C;
    arrow.Styl.Przezroczystosc = 60;
    arrow.Styl.GrotKoniec = false;
    engine.DrawArrow(arrow);
    arrow.ID = 3;
    arrow.Y1 = arrow.Y2 = 530;
    arrow.Styl.Rodzaj = 0;
    arrow.Styl.KolorA = 0x0000C0;
    arrow.Styl.Grubosc = 0.8;
    arrow.Styl.StylLinii = 1;
    // Set back to 100 because the item still holds the 60 of the second arrow; the arrowhead below
    // is switched on again for the same reason.
    arrow.Styl.Przezroczystosc = 100;
    arrow.Styl.GrotKoniec = true;
    engine.DrawArrow(arrow);
    engine.SetSection(-1);
}

// Returns 2 when no output path is given, 1 when the document cannot be written and 0 on success.
// The flag may stand before or after the path.
int RunBookDemo(const QStringList& args) {
    QTextStream out(stdout), err(stderr);
    QString path;
    bool twoSided = false;
    for (const QString& arg : args) {
        if (arg == QLatin1String("--two-sided"))
            twoSided = true;
        else if (path.isEmpty())
            path = arg;
    }
    if (path.isEmpty()) {
        err << "usage: relavo-dev book-demo OUT.pdf [--two-sided]\n";
        return 2;
    }
    // A start as the book edition: its project defaults and texts.
    ProgramStartup::InitializeForTools(QCoreApplication::applicationDirPath() + QStringLiteral("/orvalis"));
    GF_WachlarzProjekt& project = Projekt();
    project.ProbantText = kProbant;
    project.HeaderText = QStringLiteral("#imie_nazwisko_probanta# – #NR_STRONY#");
    project.HeaderAddSectionName = true;
    project.WydrukDwustronny = twoSided;
    if (project.PageSchematNarracyjnyTitle.isEmpty())
        project.PageSchematNarracyjnyTitle = QStringLiteral("Opowieść o rodzinie");

    GF_WachlarzDraw& engine = WachlarzDraw();
    PdfLibrary& pdf = engine.BeginRun(project);
    pdf.SetInformation(5, GetText(QStringLiteral("PROGRAM_NAME_WWW_UQ")));
    std::vector<PageNote> notes;
    BackgroundPages(engine, project, notes);
    PicturePage(engine, notes);

    // The narrative: rich text from a new page on, breaking its own pages.
    const QString story = RichStory();
    engine.SetSection(7);
    engine.StartNewPage(engine.PageHeight, 1, true, true);
    const int firstStoryPage = pdf.SelectedPage();
    notes.push_back({firstStoryPage, QString(), engine.SectionCaption()});
    GF_WachlarzDraw::RichTextStyle& style = engine.RichText;
    // SelectFontSpec also leaves the parsed font in SelectedSpec, from which the size and the bold
    // face's name are taken next, so these lines must keep their order.
    style.RegularFont =
        engine.SelectFontSpec(project.PageSchematNarracyjnyOpisFont, project.PageSchematNarracyjnyOpisFontColor);
    style.BodySize = engine.SelectedSpec.Points();
    style.BoldFont = engine.SelectFont(engine.SelectedSpec.Nazwa, true, false);
    style.ItalicFont = -1;
    style.Colour = project.PageSchematNarracyjnyOpisFontColor;
    // The top margin is stored in centimetres: 2 cm is about 56.7 pt, which puts top at 96.7 and
    // the first line of the story 60 pt below that.
    const double top = engine.CmToPoints(project.PageMarginTop) + 40;
    const double width = engine.PageWidth - engine.LeftMargin() - engine.RightMargin();
    bool pageBroken = false, tooWide = false;
    const double height = engine.DrawRichText(true, story, true, 0, top + 60, style.BodySize, width, top + 10,
                                              pageBroken, tooWide);
    // DrawRichText adds pages without noting them, so they are picked up here: with a first story
    // page of 16 and a page count of 18, pages 17 and 18 are added. The section is reset only
    // afterwards, as the caption depends on it.
    for (int p = firstStoryPage + 1; p <= pdf.PageCount(); ++p)
        notes.push_back({p, QString(), engine.SectionCaption()});
    engine.SetSection(-1);
    bool measuredBroken = false, measuredTooWide = false;
    // The same call with false as its first argument only measures. All layout arguments must
    // equal those of the drawing call, or the line count would describe a different text; LineList
    // is read straight after it.
    engine.DrawRichText(false, story, true, 0, top + 60, style.BodySize, width, top + 10, measuredBroken,
                        measuredTooWide);
    const int measuredLines = int(engine.LineList.size());

    // Page facts as the pages were drawn, before the library's blank first
    // page goes (it decides the two-sided margins).
    for (const PageNote& note : notes) {
        // Page size and margins are those of the selected page, so the selection comes before any
        // of them is read.
        pdf.SelectPage(note.libraryPage);
        // The 1 stands for the blank first page: library page 2 is printed as page 1 when there
        // are no front pages.
        const int number = note.libraryPage - 1 - engine.FrontPageCount;
        const QString header = engine.ReplacePagePlaceholders(project.HeaderText, number);
        out << "page " << number << ": " << QString::number(pdf.PageWidth(), 'f', 2) << " x "
            << QString::number(pdf.PageHeight(), 'f', 2) << " pt, left " << QString::number(engine.LeftMargin(), 'f', 2)
            << ", right " << QString::number(engine.RightMargin(), 'f', 2) << ", header \"" << header << "\"";
        if (!note.caption.isEmpty())
            out << ", section \"" << note.caption << "\"";
        out << "\n";
    }
    out << "rich text: height " << QString::number(height, 'f', 2) << " pt, page broken "
        << (pageBroken ? "yes" : "no") << ", pages " << pdf.PageCount() - firstStoryPage + 1 << "\n";
    out << "measured: " << measuredLines << " lines\n";

    // From here on the library page numbers held in the notes no longer fit, so only their count
    // is used below.
    pdf.FinishDocument();
    QString reason;
    // The result is kept instead of returning at once, so that the run is ended whether or not the
    // file could be written.
    const bool saved = engine.SaveDocument(path, reason);
    engine.EndRun();
    if (!saved) {
        err << "cannot write " << path << ": " << reason << "\n";
        return 1;
    }
    out << path << ": " << notes.size() << " pages\n";
    return 0;
}

const DevCommandRegistration kRegistration("book-demo", "OUT.pdf [--two-sided]", RunBookDemo);

}  // namespace
