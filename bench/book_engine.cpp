// A narrative book through the publication engine: A4 pages with the book
// defaults (texture, curved header line, two-part footer), one rich-text
// call that breaks its own pages (bold names, superscript numbers,
// paragraph breaks) and a framed photo on every page, to the saved file.
// In the same run a plain-Qt baseline draws the same words one by one at
// the same places on a QPdfWriter, with the same texture, header, footer
// and photo; only the ratio of the two within one run counts.
//
// Peak memory is the process's: run one benchmark per process to read it,
// e.g. --benchmark_filter=BM_Engine/300.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "book/GFWachlarzDraw.h"
#include "core/Globals.h"
#include "pdf/PdfLibrary.h"
#include "platform/Fonts.h"
#include "platform/ProcessMemory.h"
#include "projects/GFTlo.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/ProgramStartup.h"

namespace {

// Creates the one QGuiApplication of the process on the first call and does nothing on later ones,
// since the initializer of a function-local static runs once. The pointer is never deleted, so the
// application outlives every benchmark.
void EnsureApplication() {
    static QGuiApplication* app = [] {
        // Qt picks its platform plugin while the application object is constructed, so the
        // variable has to be set before that.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so
        // these have to be static rather than locals of the lambda.
        static int argc = 1;
        static char name[] = "bench_book_engine";
        static char* argv[] = {name, nullptr};
        auto* a = new QGuiApplication(argc, argv);
        Fonts::RegisterApplicationFonts();
        // The book edition as the program starts it, with the program
        // folder of the build (textures, template pictures).
        ProgramStartup::InitializeForTools(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../orvalis"));
        return a;
    }();
    (void)app;
}

// One paragraph of narrative: about 110 words.
QString Paragraph(int n) {
    // The three markers are filled in order with n, 2n and 2n + 1, the usual ancestor numbering of
    // a person, the father and the mother: paragraph 5 carries 5, 10 and 11. The closing line
    // break is what ends the paragraph for both books.
    return QStringLiteral(
               "<b>Grzegorz Brzęczyszczykiewicz</b><sup>%1</sup> urodził się 12 marca 1887 r. w Chrząszczyżewoszycach "
               "w powiecie łękołodzkim jako syn <b>Jana</b><sup>%2</sup> i <b>Zofii z d. Żółkiewskiej</b><sup>%3</sup>. "
               "W 1911 r. poślubił w Łodzi Marię Ślęzak, córkę Piotra i Agnieszki, z którą miał pięcioro dzieci: "
               "Stefana, Helenę, Wandę, Zbigniewa i Krystynę. Pracował jako cieśla, a później jako majster w fabryce "
               "Poznańskiego i w zakładach włókienniczych Scheiblera, gdzie przepracował ponad trzydzieści lat. "
               "Zmarł 3 listopada 1956 r. w Łodzi i został pochowany na cmentarzu Starym przy ulicy Ogrodowej, "
               "w grobie rodzinnym, obok żony i najstarszego syna, który zginął w 1939 r. pod Kutnem.\n")
        .arg(n)
        .arg(2 * n)
        .arg(2 * n + 1);
}

// About 7.2 paragraphs (690 words) fill a page in the narrative's default
// 10 pt with the photo beside the column.
QString Story(int pages) {
    QString text;
    // Multiplied before dividing, because 72 / 10 alone would truncate to 7 in integers: 300 pages
    // give 2160 paragraphs, not 2100.
    const int paragraphs = pages * 72 / 10;
    for (int i = 1; i <= paragraphs; ++i)
        text += Paragraph(i);
    return text;
}

QString PhotoPath() { return ProgramImgPath(QStringLiteral("tree.jpg")); }

// What either book hands back to Run. A page count below 1 means failure; EngineBook sets -1 when
// the save fails.
struct Result {
    int pages = 0;
    qint64 bytes = 0;
};

// ---- The engine -----------------------------------------------------------------------------

Result EngineBook(const QString& story, const QString& path) {
    // The project is global and shared by all iterations, so its defaults are set again before
    // each book and no iteration depends on what the previous one left there.
    GF_WachlarzProjekt& project = Projekt();
    project.SetDefaults(true);
    project.ProbantText = QStringLiteral("Grzegorz Brzęczyszczykiewicz");
    GF_WachlarzDraw& engine = WachlarzDraw();
    PdfLibrary& pdf = engine.BeginRun(project);
    engine.SetSection(7);
    engine.StartNewPage(engine.PageHeight, 1, true, true);
    // Noted before the text is laid out, because the rich-text call adds pages of its own and the
    // photo loop has to come back to this one.
    const int first = pdf.SelectedPage();
    GF_WachlarzDraw::RichTextStyle& style = engine.RichText;
    style.RegularFont = engine.SelectFontSpec(project.PageSchematNarracyjnyOpisFont, 0);
    // Size and bold face are both taken from the spec selected by the line above, so that
    // selection has to come first.
    style.BodySize = engine.SelectedSpec.Points();
    style.BoldFont = engine.SelectFont(engine.SelectedSpec.Nazwa, true, false);
    // The story has no italic tags, so no italic font is prepared.
    style.ItalicFont = -1;
    style.Colour = 0;
    const double top = engine.CmToPoints(project.PageMarginTop) + 30;
    // The column gives up 70 points to the photo: 60 for the frame and 10 for the gap. QtBook
    // makes the same allowance with x0.
    const double width = engine.PageWidth - engine.LeftMargin() - engine.RightMargin() - 70;
    bool broken = false, tooWide = false;
    engine.DrawRichText(true, story, true, 70, top, style.BodySize, width, top, broken, tooWide);
    // A framed photo beside the column of every page.
    for (int p = first; p <= pdf.PageCount(); ++p) {
        pdf.SelectPage(p);
        const int left = int(engine.LeftMargin());
        engine.DrawImageInFrame(PhotoPath(), left, int(top), left + 60, int(top) + 75, 1.0, 1, 1, 2, true, 0x404040,
                                0xF0F0F0, true);
    }
    pdf.FinishDocument();
    Result r;
    r.pages = pdf.PageCount();
    QString reason;
    if (!engine.SaveDocument(path, reason))
        r.pages = -1;
    // The run is ended whether or not the save succeeded, and only after the page count has been
    // read from the run's document.
    engine.EndRun();
    r.bytes = QFileInfo(path).size();
    return r;
}

// ---- The plain-Qt baseline ----------------------------------------------------------------------

struct Word {
    QString text;
    bool bold = false;
    bool superscript = false;
    bool paragraph = false;
};

// Splits the story into words carrying their own style. Line breaks and tags are first padded with
// spaces so that each becomes a token of its own: "<b>Jana</b><sup>10</sup> i" yields a bold
// "Jana", a superscript "10" and a plain "i". Tags only switch the two flags; a line break becomes
// an entry with no text and paragraph set.
std::vector<Word> Words(const QString& story) {
    std::vector<Word> words;
    bool bold = false, superscript = false;
    QString t = story;
    t.replace(QLatin1Char('\n'), QStringLiteral(" \n "));
    for (const char* tag : {"<b>", "</b>", "<sup>", "</sup>"})
        t.replace(tag, QStringLiteral(" ") + tag + QStringLiteral(" "));
    for (const QString& w : t.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (w == "<b>")
            bold = true;
        else if (w == "</b>")
            bold = false;
        else if (w == "<sup>")
            superscript = true;
        else if (w == "</sup>")
            superscript = false;
        else if (w == "\n")
            words.push_back({QString(), false, false, true});
        else
            words.push_back({w, bold || superscript, superscript, false});
    }
    return words;
}

Result QtBook(const QString& story, const QString& path) {
    // A4 in points, with margins of 2.5 cm on the left and 1.5 cm on the other sides (1 cm is
    // about 28.35 points).
    const double W = 595.28, H = 841.89;
    const double left = 70.87, right = 42.52, topMargin = 42.52, bottomMargin = 42.52;
    QPdfWriter writer(path);
    // At 72 dpi one device unit is one point, so the coordinates and the pixel sizes of the fonts
    // below can all be read as points.
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QSizeF(W, H), QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&writer);
    p.setRenderHint(QPainter::Antialiasing);
    QImageReader textureReader(ProgramImgPath(QStringLiteral("Texture1.jpg")));
    const QImage texture = textureReader.read();
    QImageReader photoReader(PhotoPath());
    photoReader.setAutoTransform(true);
    const QImage photo = photoReader.read();
    QFont regular = Fonts::MakeFont("Tahoma", 0, false, false);
    regular.setPixelSize(10);
    QFont bold = Fonts::MakeFont("Tahoma", 0, true, false);
    bold.setPixelSize(10);
    QFont superscript = bold;
    superscript.setPixelSize(8);
    QFont header = Fonts::MakeFont("Segoe Print", 0, false, false);
    header.setPixelSize(12);
    // Measured against the writer, not the screen, so that the widths used for wrapping are those
    // of the drawn text. The writer's resolution must already be set here.
    const QFontMetricsF rm(regular, &writer), bm(bold, &writer), sm(superscript, &writer);
    // The lines stand as far apart as in the engine's book.
    PdfLibrary metrics;
    metrics.AddFont(QStringLiteral("Tahoma"));
    metrics.SetTextSize(10);
    const double lh = metrics.LineHeight(), space = rm.horizontalAdvance(' ');
    const double top = topMargin + 30, x0 = left + 70, columnRight = W - right;
    int pages = 0;
    // Opens a page and draws everything but the story. The texture goes first because it covers
    // the whole page. A QPdfWriter already has its first page when painting begins, so newPage is
    // called only from the second page on.
    const auto startPage = [&] {
        if (pages > 0)
            writer.newPage();
        ++pages;
        p.drawImage(QRectF(0, 0, W, H), texture);
        p.setPen(Qt::black);
        p.setFont(header);
        p.drawText(QRectF(left, topMargin - 20, W - left - right, 20), Qt::AlignHCenter | Qt::AlignBottom,
                   QStringLiteral("Księga przodków - Grzegorz Brzęczyszczykiewicz"));
        QPainterPath curve(QPointF(left, topMargin + 6));
        const double w = W - left - right;
        // Both ends lie 6 points below the top margin and the control points on it, so the line
        // rises 4.5 points in the middle, from y = 48.52 to 44.02.
        curve.cubicTo(left + w / 4, topMargin, left + 3 * w / 4, topMargin, W - right, topMargin + 6);
        p.setPen(QPen(Qt::black, 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve);
        p.drawLine(QPointF(left, H - bottomMargin), QPointF(W - right, H - bottomMargin));
        p.setFont(regular);
        p.drawText(QPointF(left, H - bottomMargin + 12), QStringLiteral("Wygenerowano: 12-gru-2025"));
        const QString number = QStringLiteral("Strona %1").arg(pages);
        p.drawText(QPointF(W - right - rm.horizontalAdvance(number), H - bottomMargin + 12), number);
        // The framed photo: a mat, the photo clipped to an ellipse, an outline.
        const QRectF frame(left, top, 60, 75);
        QPainterPath ellipse;
        ellipse.addEllipse(frame);
        p.setBrush(QColor(240, 240, 240));
        p.drawPath(ellipse);
        // The clip must be undone before the page goes on, or the story's words would be cut to
        // the ellipse as well.
        p.save();
        p.setClipPath(ellipse);
        p.drawImage(frame.adjusted(2, 2, -2, -2), photo);
        p.restore();
        // Without this the outline would be filled with the mat colour and hide the photo.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(64, 64, 64), 1));
        p.drawPath(ellipse);
        p.setPen(Qt::black);
    };
    startPage();
    double x = x0, y = top;
    bool first = true;
    // Here y is the top of a line, not its baseline. The limit is 841.89 - 70.87 = 771.02: a line
    // starting lower moves to the top of a new page, which keeps the text clear of the footer line
    // at 799.37.
    const auto newLine = [&] {
        y += lh;
        if (H - (bottomMargin + 28.35) < y) {
            startPage();
            y = top;
        }
        x = x0;
    };
    for (const Word& w : Words(story)) {
        if (w.paragraph) {
            newLine();
            first = true;
            continue;
        }
        // The choice must match the font set below for drawing, or the words would overlap or
        // drift apart.
        const QFontMetricsF& m = w.superscript ? sm : w.bold ? bm : rm;
        const double ww = m.horizontalAdvance(w.text);
        // The column ends at 595.28 - 42.52 = 552.76. With a space of 3, a word 30 wide after x =
        // 520 would reach 553 and wraps. A wrapped word gets no space before it, nor does the
        // first of a paragraph. A superscript neither wraps nor takes a space, so it stays
        // attached to its name.
        if (!first && !w.superscript && x + space + ww > columnRight)
            newLine();
        else if (!first && !w.superscript)
            x += space;
        p.setFont(w.superscript ? superscript : w.bold ? bold : regular);
        // drawText takes the baseline, hence the added ascent. The smaller ascent of a superscript
        // puts its baseline higher, so it hangs from the top of the line.
        p.drawText(QPointF(x, y + m.ascent()), w.text);
        x += ww;
        first = false;
    }
    // Ending the painter completes the PDF, so the file size is read only afterwards.
    p.end();
    return {pages, QFileInfo(path).size()};
}

// Times one book function, called with the story and a path and returning a Result. Application
// and story are prepared before the loop and stay out of the timing. Each iteration writes to the
// same path in a temporary folder, and the page and size counters describe the last one.
template <class Book>
void Run(benchmark::State& state, Book book) {
    EnsureApplication();
    const QString story = Story(int(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath("book.pdf");
    Result r;
    for (auto _ : state) {
        r = book(story, path);
        if (r.pages < 1)
            state.SkipWithError("the book could not be written");
    }
    state.counters["pages"] = r.pages;
    state.counters["file_MB"] = double(r.bytes) / 1e6;
    state.counters["peak_RSS_MB"] = Platform::PeakMemoryMb();
}

void BM_Engine(benchmark::State& state) { Run(state, EngineBook); }
void BM_QtBaseline(benchmark::State& state) { Run(state, QtBook); }

BENCHMARK(BM_QtBaseline)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Engine)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
