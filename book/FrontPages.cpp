#include "book/FrontPages.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <vector>

#include "book/BookTrace.h"
#include "book/GFWachlarzDraw.h"
#include "book/Introductions.h"
#include "core/DateTime.h"
#include "core/FileBytes.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "pdf/PdfLibrary.h"
#include "projects/GFWachlarzProjekt.h"

namespace {

// Room a paragraph needs below it before the page breaks.
constexpr double kParagraphRoomMm = 10;
// What an empty line of the introduction or of a text file adds.
constexpr double kEmptyLineMm = 2;
constexpr int kFrameGrey = 0x808080, kWhite = 0xFFFFFF;

QString text(const char* key) { return GetText(QLatin1String(key)); }

QStringList splitLines(const QString& body) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return body.split(breaks);
}

}  // namespace

// ---- Title page -----------------------------------------------------------------------------

QString TitleSubtitleText(GF_WachlarzDraw& e) {
    const GF_WachlarzProjekt& p = *e.Project;
    // Two persons joined by " & " take a line each, with "&" on a line
    // between them: in the subtitle's own words, and in the probant's name
    // only where a marital book joins the spouse to it; the name's own
    // " & " stays in its line, as the data writes it.
    const QString ownLine = QStringLiteral("\r\n&\r\n");
    const QString placeholder = QStringLiteral("#IMIE_NAZWISKO_PROBANTA#");
    const QString name = e.ProbantDisplayName(ownLine);
    QString s;
    for (qsizetype from = 0;;) {
        const qsizetype at = p.PageTitleSubtitle.indexOf(placeholder, from, Qt::CaseInsensitive);
        s += p.PageTitleSubtitle.mid(from, at < 0 ? -1 : at - from).replace(QStringLiteral(" & "), ownLine);
        if (at < 0)
            break;
        s += name;
        from = at + placeholder.size();
    }
    const QString maidenPure = text("LABEL_Z_DOMU_PURE");
    const QString breakBefore = QStringLiteral("\r\n");
    const QString maiden = LangManager().FormatText(QStringLiteral("LABEL_Z_DOMU"), p.TwardaSpacja, p.TwardaSpacja);
    s.replace(' ' + maiden, breakBefore + maidenPure + ' ', Qt::CaseInsensitive);
    s.replace(' ' + maidenPure + ' ', breakBefore + maidenPure + ' ', Qt::CaseInsensitive);
    const QString siblings = text("LABEL_WRAZ_Z_RODZENSTWEM");
    s.replace(' ' + siblings, breakBefore + siblings, Qt::CaseInsensitive);
    return s;
}

namespace {

// The smallest share of its sizes at which a title page is drawn, and the
// step by which it comes down to it.
constexpr double kSmallestTitleScale = 0.5, kTitleScaleStep = 0.05;

struct TitlePageTexts {
    QString title, subtitle, line1, line2;
};

TitlePageTexts titlePageTexts(GF_WachlarzDraw& e) {
    const GF_WachlarzProjekt& p = *e.Project;
    TitlePageTexts t{p.PageTitleTitle, TitleSubtitleText(e), p.PageTitleLinia1, p.PageTitleLinia2};
    const QString today = FormatDatePattern(FormatDatyGlobal, Today());
    t.line1.replace(QStringLiteral("#DATA#"), today, Qt::CaseInsensitive);
    t.line2.replace(QStringLiteral("#DATA#"), today, Qt::CaseInsensitive);
    return t;
}

bool wordsFit(const PdfLibrary& pdf, const QString& text, double width) {
    return GF_WachlarzDraw::WidestWord(pdf, text) <= width;
}

// Lays the title page out at `scale` of its font sizes, picture and
// distances, drawing it when `image` is not -1 (0: no picture). False when
// its parts do not fit the page at that scale: a word wider than its box,
// a title longer than its three lines, or the top block (the subtitle on
// as many lines as it needs) reaching the motto and the lines at the bottom.
bool layTitlePage(GF_WachlarzDraw& e, const TitlePageTexts& t, double scale, int image) {
    const GF_WachlarzProjekt& p = *e.Project;
    PdfLibrary& pdf = *e.Pdf;
    const bool draw = image != -1;
    const auto cm = [&](double value) { return e.CmToPoints(value) * scale; };
    const auto font = [&](const QString& spec, int colour) {
        e.SelectFontSpec(spec, colour);
        pdf.SetTextSize(pdf.TextSize() * scale);
    };
    // The lines stand 1 cm inside the left margin and 1 cm from the right
    // edge, but never past the right margin where it is wider; the page
    // rule asks this very layout whether the page holds it.
    const double x0 = e.LeftMargin() + e.CmToPoints(1);
    const double W = e.PageWidth - std::max(e.CmToPoints(1), e.RightMargin()) - x0;
    bool fits = W > 0;

    const int type = p.PageTitleIMGType;
    const double imageTop = cm(p.PageTitleIMGSpaceY), imageHeight = cm(p.PageTitleIMGHeight);
    if (draw && image > 0) {
        pdf.SelectImage(image);
        pdf.DrawImageInBox(x0, imageTop, W, imageHeight, 1, 1, 0);
    }
    // A picture that could not be had keeps its room.
    double y = cm(p.PageTitleTitleSpaceY) + (type == 0 ? 0 : imageTop + imageHeight);

    font(p.PageTitleTitleFont, p.PageTitleTitleFontColor);
    pdf.SetTextAlign(1);
    double h = pdf.LineHeight();
    fits = fits && wordsFit(pdf, t.title, W) && pdf.WrappedLineCount(W, t.title, 4) <= 3;
    const int lines = draw ? e.DrawTextBox(x0, y, W, 3 * h, t.title, 1)
                           : std::min(3, pdf.WrappedLineCount(W, t.title, 4));
    y += lines * h + cm(p.PageTitleSubtitleSpaceY);

    font(p.PageTitleSubtitleFont, p.PageTitleSubtitleFontColor);
    pdf.SetTextAlign(1);
    h = pdf.LineHeight();
    // The subtitle holds the probant's name, which may run to hundreds of
    // characters: it takes as many lines as it needs, and the page comes
    // down in size when they do not leave room for the bottom block.
    const int subtitleLines = t.subtitle.isEmpty() ? 0 : pdf.WrappedLineCount(W, t.subtitle);
    fits = fits && wordsFit(pdf, t.subtitle, W);
    if (draw)
        e.DrawTextBox(x0, y, W, subtitleLines * h, t.subtitle, 1);
    y += subtitleLines * h;

    // The bottom block, right-aligned, from the bottom up, within the margins.
    const double right = e.PageWidth - std::max(cm(p.PageTitleSentecjaOdstepX), e.RightMargin());
    const double gap = cm(p.PageTitleSentecjaInterlinia);
    double yB = e.PageHeight - cm(p.PageTitleSentecjaOdstepY);
    font(p.PageTitleLiniaFont, p.PageTitleLiniaFontColor);
    pdf.SetTextAlign(2);
    h = pdf.LineHeight();
    fits = fits && pdf.TextWidth(t.line1) <= right - e.LeftMargin() && pdf.TextWidth(t.line2) <= right - e.LeftMargin();
    if (draw)
        e.DrawTextBox(0, yB - h, right, h, t.line1, 1);
    yB -= h + gap;
    if (draw)
        e.DrawTextBox(0, yB - h, right, h, t.line2, 1);
    yB -= h + gap;

    const double Ws = std::min(e.PageWidth * 0.5, right - e.LeftMargin());
    font(p.PageTitleSentecjaFont, p.PageTitleSentecjaFontColor);
    pdf.SetTextAlign(2);
    if (!p.PageTitleSentecja.trimmed().isEmpty()) {
        const double hs = pdf.WrappedLineCount(Ws, p.PageTitleSentecja) * pdf.LineHeight();
        fits = fits && wordsFit(pdf, p.PageTitleSentecja, Ws);
        if (draw)
            e.DrawTextBox(right - Ws, yB - hs - gap, Ws, hs, p.PageTitleSentecja, 1);
        yB -= hs + gap;
    }
    return fits && y <= yB;
}

// The largest scale, from 1 down to the smallest, at which the title page
// fits; 0 when it fits at none.
double titlePageScale(GF_WachlarzDraw& e, const TitlePageTexts& t) {
    for (int step = 0;; ++step) {
        const double scale = 1.0 - step * kTitleScaleStep;
        if (scale < kSmallestTitleScale - 1e-9)
            return 0;
        if (layTitlePage(e, t, scale, -1))
            return scale;
    }
}

}  // namespace

bool TitlePageFits(GF_WachlarzDraw& e) { return titlePageScale(e, titlePageTexts(e)) > 0; }

void DrawTitlePage(GF_WachlarzDraw& e) {
    const GF_WachlarzProjekt& p = *e.Project;
    const TitlePageTexts t = titlePageTexts(e);
    const int type = p.PageTitleIMGType;
    int image = 0;
    if (type >= 1 && type <= 7)
        image = e.TemplateImageId(QStringLiteral("Ornaments\\ornament_%1.shp").arg(type));
    else if (type == 8 && !p.PageTitleIMGFile.isEmpty())
        image = std::max(0, e.Pdf->AddImageFromFile(p.PageTitleIMGFile, 6));
    // On a small page every part comes down alike until it fits.
    const double scale = titlePageScale(e, t);
    layTitlePage(e, t, scale > 0 ? scale : kSmallestTitleScale, image);
}

// ---- Paragraph flow --------------------------------------------------------------------------

namespace {

// The paragraphs of one text laid out down the pages: whole, or line by line.
class ParagraphFlow {
public:
    ParagraphFlow(GF_WachlarzDraw& engine, int fontId, double size, int colour, double restartY)
        : e(engine), pdf(*engine.Pdf), font_(fontId), size_(size), colour_(colour), restart_(restartY),
          room_(engine.MmToPoints(kParagraphRoomMm)) {}

    // How a paragraph goes onto the pages: whole on one page (a new one
    // when it does not fit with the room below it), or line by line from
    // where it is.
    enum class Way { Whole, Lines };

    double Height(const QString& paragraph) {
        int lines = 0;
        return paragraph.isEmpty() ? 0 : e.TextBoxHeight(font_, paragraph, width(), QString(), size_, false, lines);
    }
    int LineCount(double height) {
        pdf.SelectFont(font_);
        pdf.SetTextSize(size_);
        return int(std::lround(height / pdf.LineHeight()));
    }
    bool FitsAFreshPage(double height) const { return height + room_ <= e.PageHeight - bottom() - restart_; }
    bool FitsHere(double y, double height) const { return !e.NeedsNewPage(y, height + room_); }
    // Where the next thing goes after an empty paragraph or a paragraph of
    // that height, placed the way asked from y on, its last line on a new
    // page when `lastLineOver` is set; the paragraph is drawn when `draw` is
    // set, otherwise the pages are only counted out.
    double Place(const QString& paragraph, double height, double y, Way way, bool lastLineOver, bool draw) {
        if (paragraph.isEmpty())
            return y + e.MmToPoints(kEmptyLineMm);
        if (way == Way::Whole && !FitsHere(y, height))
            y = newPage(draw);
        if (way == Way::Whole && !lastLineOver) {
            if (draw) {
                e.SetTextColor(colour_);
                e.DrawFittedText(font_, paragraph, 0, e.LeftMargin(), y, QString(), size_, width(), height, false, 1,
                                 false);
            }
            return y + height;
        }
        pdf.SelectFont(font_);
        pdf.SetTextSize(size_);
        const double lh = pdf.LineHeight();
        const QStringList wrapped = pdf.WrapText(width(), QStringLiteral("\n"), paragraph).split(QLatin1Char('\n'));
        const int lines = int(wrapped.size());
        int pageStart = -1;  // the line that started a page, if one did
        for (int i = 0; i < lines; ++i) {
            // The last line goes over unless the line before it already has.
            const bool over = lastLineOver && i + 1 == lines && !(i > 0 && pageStart == i - 1);
            if (over || e.LineStartsPage(y, lh, lh, i >= 1 && i + 2 == lines)) {
                y = newPage(draw);
                pageStart = i;
            }
            if (draw) {
                e.SetTextColor(colour_);
                e.DrawFittedText(font_, wrapped[i], 0, e.LeftMargin(), y, QString(), size_, width(), lh, false, 1,
                                 false);
            }
            y += lh;
        }
        return y;
    }

private:
    double bottom() const { return e.CmToPoints(e.Project->PageMarginBottom); }
    // The text stands between the margins of the page it is on: a page
    // started on the way may have the other side's (two-sided printing).
    double width() { return e.PageWidth - e.LeftMargin() - e.RightMargin(); }
    double newPage(bool draw) {
        if (draw)
            e.NewPageIfNoRoom(e.PageHeight, 0, true, true, true, true);
        return restart_;
    }

    GF_WachlarzDraw& e;
    PdfLibrary& pdf;
    const int font_;
    const double size_;
    const int colour_;
    const double restart_, room_;
};

}  // namespace

double FlowParagraphs(GF_WachlarzDraw& e, const QStringList& paragraphs, int fontId, double size, int colour,
                      double y, double restartY) {
    ParagraphFlow flow(e, fontId, size, colour, restartY);
    QStringList texts;
    std::vector<double> heights;
    int last = -1, beforeLast = -1;  // the text's last paragraph and the one before it
    for (const QString& raw : paragraphs) {
        texts << raw.trimmed();
        heights.push_back(flow.Height(texts.last()));
        if (!texts.last().isEmpty()) {
            beforeLast = last;
            last = int(texts.size()) - 1;
        }
    }
    const bool lastAlone = last >= 0 && flow.FitsAFreshPage(heights[size_t(last)]) &&
                           flow.LineCount(heights[size_t(last)]) == 1;
    bool started = false;  // a line of the text stands under its heading
    for (int k = 0; k < int(texts.size()); ++k) {
        const QString& paragraph = texts[k];
        const double hp = heights[size_t(k)];
        // A paragraph that a fresh page holds goes whole onto one page; a
        // taller one, and the first under the heading where it does not fit
        // (the heading never stands alone), go on line by line from here.
        const auto way = flow.FitsAFreshPage(hp) && (started || flow.FitsHere(y, hp)) ? ParagraphFlow::Way::Whole
                                                                                      : ParagraphFlow::Way::Lines;
        // The text's last line never stands alone on a page: when it would
        // go to a new page by itself, the last line before it goes along.
        bool lastLineOver = false;
        if (k == beforeLast && lastAlone && (started || flow.LineCount(hp) > 1)) {
            double after = flow.Place(paragraph, hp, y, way, false, false);
            for (int gap = k + 1; gap < last; ++gap)
                after = flow.Place(texts[gap], 0, after, way, false, false);
            lastLineOver = !flow.FitsHere(after, heights[size_t(last)]);
        }
        y = flow.Place(paragraph, hp, y, way, lastLineOver, true);
        started = started || !paragraph.isEmpty();
    }
    return y;
}

// ---- Introduction ------------------------------------------------------------------------------

QString IntroductionBodyText(GF_WachlarzDraw& e) {
    const GF_WachlarzProjekt& p = *e.Project;
    QString body = p.PageCoverInfo;
    if (p.PageCoverInfoAuto && p.DanePrzodkowTypKsiegi == 0) {
        const OV_Tree& tree = p.UkladStron;
        const VK_Osoba* probant = tree.FindPersonByNumber(1);
        if (!probant && tree.GetPersonCount() > 0)
            probant = &tree.GetPerson(0);
        body = IntroductionText(e, probant, p.ProbantAddRodzenstwo, p.PageCoverInfoAddProbantsFamilies);
    }
    return IntroductionNoBreakSpaces(body);
}

void DrawIntroductionPage(GF_WachlarzDraw& e) {
    const GF_WachlarzProjekt& p = *e.Project;
    PdfLibrary& pdf = *e.Pdf;
    const double left = e.LeftMargin();
    const double y0 = e.CmToPoints(p.PageMarginTop) + e.CmToPoints(p.PageCoverTitleSpaceY);
    const double Wt = e.PageWidth - left - e.RightMargin();
    e.SelectFontSpec(p.PageCoverTitleFont, p.PageCoverTitleFontColor);
    pdf.SetTextAlign(1);
    e.FitHeadingSize(p.PageCoverTitle, Wt);
    const double h = pdf.LineHeight();
    e.DrawTextBox(left, y0, Wt, h, p.PageCoverTitle, 1);
    const double y = y0 + h + e.CmToPoints(p.PageCoverInfoSpaceY);

    const QString body = IntroductionBodyText(e);
    if (e.Trace)
        e.Trace->Introduction = body;
    const int font = e.SelectFontSpec(p.PageCoverInfoFont, p.PageCoverInfoFontColor);
    const double size = e.SelectedSpec.Points();
    FlowParagraphs(e, splitLines(body), font, size, p.PageCoverInfoFontColor, y, y0);
}

// ---- Extra pages ---------------------------------------------------------------------------------

bool ReadExtraPageText(const QString& file, QStringList& lines) {
    lines.clear();
    // Only a bare "#" name, read from the txt folder and nowhere else.
    if (!file.startsWith(QLatin1Char('#')) || file.contains(QLatin1Char('/')) || file.contains(QLatin1Char('\\')) ||
        file.contains(QLatin1Char(':')) || file.contains(QLatin1String("..")))
        return false;
    QByteArray bytes;
    if (!ReadNamedFile(ProjectsFolder + QStringLiteral("/txt/") + file, Platform::kLargestTextFile, bytes))
        return false;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    lines = splitLines(QString::fromUtf8(bytes));
    return true;
}

namespace {
// The page's heading in the extra pages' font; returns the font's line height.
double drawExtraHeading(GF_WachlarzDraw& e, const QString& title, double y0, int& lines) {
    const GF_WachlarzProjekt& p = *e.Project;
    e.SelectFontSpec(p.PageDodatkoweStronyFont, p.PageDodatkoweStronyFontColor);
    e.Pdf->SetTextAlign(1);
    const double width = e.PageWidth - e.LeftMargin() - e.RightMargin();
    e.FitHeadingSize(title, width);
    const double h = e.Pdf->LineHeight();
    lines = e.DrawTextBox(e.LeftMargin(), y0, width, h, title, 1);
    return h;
}
}  // namespace

void DrawTextFilePage(GF_WachlarzDraw& e, const QString& title, const QString& file) {
    const GF_WachlarzProjekt& p = *e.Project;
    const double left = e.LeftMargin();
    const double Wt = e.PageWidth - left - e.RightMargin();
    const double y0 = e.CmToPoints(p.PageMarginTop) + e.CmToPoints(p.PageDodatkoweStronySpaceY);
    int lines = 0;
    const double h = drawExtraHeading(e, title, y0, lines);
    const double y = y0 + lines * h + e.CmToPoints(1.5);

    if (file.startsWith(QLatin1Char('#'))) {
        QStringList paragraphs;
        if (!ReadExtraPageText(file, paragraphs))
            return;
        const int font = e.SelectFontSpec(p.PageDodatkoweStronyPlikiTxtFont, p.PageDodatkoweStronyPlikiTxtColor);
        FlowParagraphs(e, paragraphs, font, e.SelectedSpec.Points(), p.PageDodatkoweStronyPlikiTxtColor, y, y0);
        return;
    }
    const double bottom = e.PageHeight - e.CmToPoints(p.PageMarginBottom) - e.MmToPoints(10);
    e.DrawImageInFrame(file, int(left), int(y), int(left + Wt), int(bottom), 1.0, 1, 0, 0, true, kFrameGrey, kWhite,
                       false);
}

void DrawNotesPage(GF_WachlarzDraw& e) {
    const GF_WachlarzProjekt& p = *e.Project;
    int lines = 0;
    drawExtraHeading(e, p.PageDodatkoweStronyTitle, e.CmToPoints(p.PageMarginTop) + e.CmToPoints(p.PageDodatkoweStronySpaceY),
                     lines);
}
