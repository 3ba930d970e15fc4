#include "book/SchemaPages.h"

#include <algorithm>
#include <cmath>

#include "book/BookMaps.h"
#include "book/BookTexts.h"
#include "book/BookTrace.h"
#include "book/GFWachlarzDraw.h"
#include "book/NumberLines.h"
#include "core/BlankText.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "core/VKData.h"
#include "pdf/PdfLibrary.h"
#include "projects/FontSpecText.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/IntToRoman.h"
#include "projects/ProjectSmallRecords.h"

namespace {

// The least room above and below a box in its row (points).
constexpr double kBoxInset = 3.0;
// The height of the outermost column's boxes on a page of four
// generations, and of the other boxes (cm).
constexpr double kOuterBoxCm = 2.5, kBoxCm = 3;
// The columns' top below the top margin (cm).
constexpr double kColumnsTopCm = 2;
// The gap between two columns, which holds the couples' brackets (cm).
constexpr double kColumnGapCm = 0.6;
// The widest content the page rule looks for the schema's room in (cm).
constexpr double kWidestContentCm = 500;
// The band under the columns that holds their banners (cm).
constexpr double kBannerBandCm = 1.3;
// The line width of the continuation arrows.
constexpr double kArrowWidthMm = 1.3;
// The room a banner's text keeps from its frame on either side (mm).
constexpr double kBannerPaddingMm = 1;

QString upperGenerationWord() { return GetText(QStringLiteral("LABEL_POKOLENIE")).toUpper(); }
QString inParentheses(const char* key) { return QLatin1Char('(') + GetText(QLatin1String(key)) + QLatin1Char(')'); }

// A font of a spec selected once per book (its id kept in `font`), then
// its size and colour set.
void useBookFont(GF_WachlarzDraw& e, int& font, const QString& spec, int colour) {
    const double size = DrawnFontSpec(spec).Points();
    if (font == -1)
        font = e.SelectFontSpec(spec, colour);
    e.Pdf->SelectFont(font);
    e.Pdf->SetTextSize(size);
    e.SetTextColor(colour);
}

BookTrace::SchemaPage* tracePage(GF_WachlarzDraw& e) { return e.Trace ? e.Trace->CurrentSchemaPage() : nullptr; }

// A box's height in a row: its own while the row leaves a few points above
// and below it, on a low page the row less those points.
double fittedBox(double nominal, double rowHeight) { return std::max(1.0, std::min(nominal, rowHeight - 2 * kBoxInset)); }

// Where a page's columns stand: from `top` down `height` to the band of the
// banners, `width` across between the margins (`margins` together) and the
// continuation markers' room on the right.
struct SchemaContent {
    double top = 0, height = 0, width = 0;
};
SchemaContent schemaContent(GF_WachlarzDraw& e, double pageWidth, double pageHeight, double margins) {
    const GF_WachlarzProjekt& p = *e.Project;
    SchemaContent c;
    c.top = e.CmToPoints(p.PageMarginTop) + e.CmToPoints(kColumnsTopCm);
    c.height = pageHeight - c.top - (e.CmToPoints(p.PageMarginBottom) + e.CmToPoints(kBannerBandCm));
    c.width = pageWidth - margins - PageReferenceRoom(e);
    return c;
}

// The widths of a page's columns of G generations: t of the root's and the
// inner columns, f of the outermost, and g how far the root box reaches
// into the next column, standing between its father's and mother's boxes.
// On a page where that would leave the root's banner less than half the
// root's width, or no room between the parents' boxes for a whole root box,
// the root keeps a column of its own (g = -K).
struct ColumnWidths {
    double t = 0, g = 0, f = 0;
};
ColumnWidths columnWidths(const GF_WachlarzDraw& e, int G, double contentWidth, double contentHeight) {
    const double K = e.CmToPoints(kColumnGapCm), boxHeight = e.CmToPoints(3);
    ColumnWidths c;
    if (G == 4) {
        c.t = (contentWidth - 2 * K) / 4;
        c.g = e.CmToPoints(0.7);
        c.f = c.t + c.g;
    } else {
        c.g = e.CmToPoints(1);
        c.t = c.f = (contentWidth - (G - 2) * K + c.g) / G;
    }
    const double parentsGap = contentHeight / 2 - fittedBox(boxHeight, contentHeight / 2);
    if (c.t - c.g - K < c.t / 2 || parentsGap < boxHeight + 2 * kBoxInset) {
        c.g = -K;
        c.t = c.f = (contentWidth - (G - 1) * K) / G;
    }
    return c;
}

// The width of every column of the first page when the probant's siblings
// stand beside the probant (three generations).
double siblingsColumnWidth(const GF_WachlarzDraw& e, double contentWidth) {
    return (contentWidth - 2 * e.CmToPoints(kColumnGapCm)) / 3;
}

// One schema page being laid out.
class SchemaPageDrawing {
public:
    SchemaPageDrawing(GF_WachlarzDraw& engine, int pageIndex)
        : e(engine), p(*engine.Project), tree(p.UkladStron), maps(BookMapsOf(engine)), index(pageIndex),
          page(tree.Page(pageIndex)) {}
    void Draw();

private:
    struct Column {
        double x = 0, width = 0, rowHeight = 0, boxHeight = 0, inset = 0;
        bool photos = false, onward = false, brackets = true;
    };
    // The columns of a page of G generations: their widths (columnWidths;
    // on the siblings page every column takes the siblings' width, u, and
    // the root reaches into no other) and the x of the outermost column,
    // whose right edge is `rightEdge`.
    struct ColumnLayout {
        double t = 0, g = 0, f = 0, u = 0, x = 0;
    };
    ColumnLayout layOutColumns(int G, bool siblings, double contentWidth, double rightEdge) const;
    // A column of `rows` rows from x: each row's box of the nominal height,
    // fitted to its row (fittedBox) and centred in it.
    Column rowsColumn(double x, double width, int rows, double nominalBox) const;
    // Draws the boxes of the numbers A..Z in the column, one per row; true
    // when one or more were drawn.
    bool column(const Column& c, std::vector<double>* centres = nullptr);
    void banner(double x, double width);
    // The root's box between its parents' boxes (t wide, reaching g into
    // the next column), with the marker back to the page where the root
    // stands outermost.
    void rootBox(double rootX, double t, double g);
    void siblingsColumn(double t, double xTwoRow, const std::vector<double>& parentCentres);

    GF_WachlarzDraw& e;
    const GF_WachlarzProjekt& p;
    const OV_Tree& tree;
    BookMaps& maps;
    int index;
    const OV_Page& page;
    AncestorNumber from_, to_;
    // The columns' top, and the band under them that holds the banners.
    double top_ = 0, bottomBand_ = 0, contentHeight_ = 0, gap_ = 0, photoHeight_ = 0;
};

SchemaPageDrawing::ColumnLayout SchemaPageDrawing::layOutColumns(int G, bool siblings, double contentWidth,
                                                                 double rightEdge) const {
    const ColumnWidths widths = columnWidths(e, G, contentWidth, contentHeight_);
    ColumnLayout l{widths.t, widths.g, widths.f, widths.t, rightEdge - widths.f};
    if (siblings) {
        l.u = l.t = siblingsColumnWidth(e, contentWidth);
        l.g = 0;
        l.x = rightEdge - l.u;
    }
    l.x = std::trunc(l.x);
    return l;
}

SchemaPageDrawing::Column SchemaPageDrawing::rowsColumn(double x, double width, int rows, double nominalBox) const {
    Column c;
    c.x = x;
    c.width = width;
    c.rowHeight = contentHeight_ / rows;
    c.boxHeight = fittedBox(nominalBox, c.rowHeight);
    c.inset = (c.rowHeight - c.boxHeight) / 2;
    return c;
}

bool SchemaPageDrawing::column(const Column& c, std::vector<double>* centres) {
    e.SchemaGeneration = -1;
    bool any = false;
    int row = 0;
    for (AncestorNumber n = from_; n <= to_; ++n, ++row) {
        const double y = std::trunc(top_ + row * c.rowHeight) + c.inset;
        const double centre = y + c.boxHeight / 2;
        const bool drawn =
            DrawSchemaPersonBox(e, n, c.x, y, c.width, c.boxHeight, c.photos, photoHeight_, c.width);
        any = any || drawn;
        if (centres)
            centres->push_back(drawn ? centre : -1);
        if (c.onward)
            if (const int w = maps.FindPageByRoot(n))
                DrawPageReference(e, true, n, c.x + c.width, y, e.PageNumberOffset + w);
        if (drawn && n.IsOdd() && c.brackets && row > 0)
            DrawCoupleConnector(e, c.x, centre,
                                std::trunc(top_ + (row - 1) * c.rowHeight) + c.inset + c.boxHeight / 2);
    }
    if (BookTrace::SchemaPage* trace = tracePage(e))
        trace->Columns.push_back({c.x, c.width, c.rowHeight, row, e.SchemaGeneration});
    from_ = from_.ShiftedRight(1);
    to_ = to_.ShiftedRight(1);
    return any;
}

void SchemaPageDrawing::banner(double x, double width) {
    DrawGenerationBanner(e, e.SchemaGeneration, x, e.PageHeight - e.CmToPoints(p.PageMarginBottom), width);
}

void SchemaPageDrawing::Draw() {
    int generations = index == 0 ? tree.PokoleniaNaPierwszejStronie : tree.PokoleniaNaKolejnychStronach;
    generations = std::clamp(generations, 2, 4);
    const double pageWidth = e.PageWidth;
    const double left = e.LeftMargin();
    // The columns end where the outermost boxes' continuation markers still
    // stand inside the right margin.
    const double right = e.RightMargin() + PageReferenceRoom(e);
    const SchemaContent content = schemaContent(e, pageWidth, e.PageHeight, left + e.RightMargin());
    top_ = content.top;
    bottomBand_ = e.CmToPoints(p.PageMarginBottom) + e.CmToPoints(kBannerBandCm);
    contentHeight_ = content.height;
    const double contentWidth = content.width;
    gap_ = e.CmToPoints(kColumnGapCm);
    const double K = gap_;
    const double boxHeight = e.CmToPoints(kBoxCm);
    const bool siblings =
        index == 0 && generations == 3 && p.ProbantAddRodzenstwo && p.RodzenstwoProbanta.size() >= 2;
    ColumnLayout l = layOutColumns(generations, siblings, contentWidth, pageWidth - right);
    double x = l.x;
    from_ = page.Od;
    to_ = page.Do;
    // The photo height of the two and four-row columns (and the root).
    photoHeight_ = contentHeight_ / 4 - e.CmToPoints(kBoxCm) - e.MmToPoints(6);
    if (BookTrace::SchemaPage* trace = tracePage(e))
        trace->Generations = generations;

    if (generations == 4) {
        Column c = rowsColumn(x, l.f, 8, e.CmToPoints(kOuterBoxCm));
        c.onward = true;
        const bool any = column(c);
        banner(c.x, l.f);
        if (any) {
            x = std::trunc(x - K - l.t);
        } else {
            // Nothing in the outermost generation: the page is laid out
            // again with three.
            generations = 3;
            l = layOutColumns(3, false, contentWidth, pageWidth - right);
            x = l.x;
            if (BookTrace::SchemaPage* trace = tracePage(e))
                trace->Generations = 3;
        }
    }
    if (generations >= 3) {
        Column c = rowsColumn(x, l.u, 4, boxHeight);
        c.photos = true;
        c.onward = generations == 3;
        column(c);
        banner(c.x, l.u);
        x = std::trunc(x - K - l.u);
    }
    Column two = rowsColumn(x, l.u, 2, boxHeight);
    two.photos = true;
    two.onward = generations == 2;
    two.brackets = !siblings;
    std::vector<double> parentCentres;
    column(two, &parentCentres);
    banner(two.x, l.u);

    const double rootX = std::trunc(left);
    e.SchemaGeneration = -1;
    if (siblings)
        siblingsColumn(l.t, two.x, parentCentres);
    else
        rootBox(rootX, l.t, l.g);
    if (BookTrace::SchemaPage* trace = tracePage(e))
        trace->Columns.push_back({rootX, l.t, 0, 1, e.SchemaGeneration});
    banner(rootX, siblings ? l.t - l.g : l.t - l.g - K);
}

void SchemaPageDrawing::rootBox(double rootX, double t, double g) {
    const double rootHeight = fittedBox(e.CmToPoints(kBoxCm), contentHeight_);
    const double y = std::trunc(top_ + (contentHeight_ - rootHeight) / 2);
    DrawSchemaPersonBox(e, page.Korzen, rootX, y, t, rootHeight, true, photoHeight_, std::min(t, t - g - gap_ / 2));
    if (const int w = maps.FindPageByOuterNumber(page.Korzen))
        DrawPageReference(e, false, page.Korzen, rootX, y + rootHeight, e.PageNumberOffset + w);
}

void SchemaPageDrawing::siblingsColumn(double t, double xTwoRow, const std::vector<double>& parentCentres) {
    const double K = gap_;
    const double y0 = e.CmToPoints(p.PageMarginTop) + e.CmToPoints(1);
    const double room = e.PageHeight - (y0 + bottomBand_ + e.MmToPoints(5));
    double boxHeight = e.CmToPoints(3), photoHeight = e.CmToPoints(2);
    const int entries = int(p.RodzenstwoProbanta.size());
    const double fullGap = e.CmToPoints(0.4);
    int fits = int(room / (boxHeight + photoHeight + fullGap));
    for (int step = 0; fits < entries && step < 5; ++step) {
        boxHeight -= e.CmToPoints(0.2);
        photoHeight = boxHeight - e.CmToPoints(0.2);
        fits = int(room / (boxHeight + photoHeight + fullGap));
    }
    double gap = fullGap;
    if (fits < entries) {
        photoHeight = 0;
        // Never below 0.5 cm; a stack still too tall closes its gaps, and
        // what even then does not fit runs down from the top of the room.
        boxHeight = std::clamp(room / entries - gap, e.CmToPoints(0.5), e.CmToPoints(2));
        gap = std::clamp(room / entries - boxHeight, 0.0, gap);
    }
    double y = y0 + std::max(0.0, room - entries * (boxHeight + photoHeight + gap)) / 2;
    const double left = std::trunc(e.LeftMargin());
    const double xc = left + t + K / 2;
    std::vector<double> centres;
    for (int id : p.RodzenstwoProbanta) {
        const VK_Osoba* person = maps.FirstGenerationEntry(id);
        if (!person)
            person = tree.FindPersonByNumber(page.Korzen);
        const double boxTop = y + photoHeight;
        DrawSchemaPersonBox(e, page.Korzen, left, boxTop, t, boxHeight, photoHeight > 0, photoHeight, t - K / 2,
                            person);
        const double centre = boxTop + boxHeight / 2;
        DrawSchemaLine(e, left + t, xc, centre, false);
        centres.push_back(centre);
        y += boxHeight + photoHeight + gap;
    }
    for (double centre : parentCentres)
        if (centre >= 0) {
            DrawSchemaLine(e, xc, xTwoRow, centre, false);
            centres.push_back(centre);
        }
    if (!centres.empty()) {
        const auto [low, high] = std::minmax_element(centres.begin(), centres.end());
        DrawSchemaLine(e, *low, *high, xc, true);
    }
}

}  // namespace

void DrawSchemaPage(GF_WachlarzDraw& engine, int pageIndex) {
    const OV_Tree& tree = engine.Project->UkladStron;
    if (pageIndex < 0 || pageIndex >= tree.PageCount())
        return;
    if (engine.Trace) {
        const OV_Page& page = tree.Page(pageIndex);
        BookTrace::SchemaPage record;
        record.PageIndex = pageIndex;
        record.LibraryPage = engine.Pdf->SelectedPage();
        record.Root = page.Korzen.ToString();
        record.From = page.Od.ToString();
        record.To = page.Do.ToString();
        engine.Trace->SchemaPages.push_back(record);
    }
    SchemaPageDrawing(engine, pageIndex).Draw();
}

void DrawSchemaLine(GF_WachlarzDraw& e, double a, double b, double c, bool vertical) {
    const int colour = e.Project->PageSchematGraficznyUstawieniaLiniaKolor;
    if (vertical)
        e.DrawLine(c, a, c, b, colour, 1.0 / 6, false, 0);
    else
        e.DrawLine(a, c, b, c, colour, 1.0 / 6, false, 0);
}

void DrawCoupleConnector(GF_WachlarzDraw& e, double xColumn, double yMother, double yFather) {
    const double gap = e.CmToPoints(kColumnGapCm);
    const double u = xColumn - gap + gap / 2;
    DrawSchemaLine(e, yFather, yMother, u, true);
    DrawSchemaLine(e, u, xColumn, yMother, false);
    DrawSchemaLine(e, u, xColumn, yFather, false);
    DrawSchemaLine(e, xColumn - gap, u, (yMother + yFather) / 2, false);
}

void DrawPageReference(GF_WachlarzDraw& e, bool onward, const AncestorNumber& number, double x, double y,
                       int pageNumber) {
    const GF_WachlarzProjekt& p = *e.Project;
    if (BookTrace::SchemaPage* trace = tracePage(e))
        trace->Markers.push_back({onward, number.ToString(), pageNumber, x, y});
    useBookFont(e, e.SchemaPageNumberFont, p.PageSchematGraficznyStronyFont, p.PageSchematGraficznyStronyFontColor);
    e.Pdf->SetTextAlign(1);
    // Centred under the arrow and never wrapped: a number of any length shows whole.
    const QString text = QString::number(pageNumber);
    const double width = std::max(e.MmToPoints(8), e.Pdf->TextWidth(text));
    e.DrawTextBox(x + e.MmToPoints(7) - width / 2, y + e.MmToPoints(8), width, 3 * e.Pdf->LineHeight(), text, 5);
    GF_DaneItem arrow;
    arrow.Rodzaj = 5;
    arrow.ID = onward ? number.ToInt64() : -number.ToInt64();
    arrow.X1 = x + e.MmToPoints(3);
    arrow.Y1 = y + e.MmToPoints(5);
    arrow.X2 = x + e.MmToPoints(11);
    arrow.Y2 = arrow.Y1;
    arrow.Styl.Rodzaj = 1;
    arrow.Styl.KolorA = p.PageSchematGraficznyStronyArrowLineColor;
    arrow.Styl.KolorB = p.PageSchematGraficznyStronyArrowColor;
    arrow.Styl.KolorC = p.PageSchematGraficznyStronyArrowLineColor;
    arrow.Styl.Grubosc = kArrowWidthMm;
    arrow.Styl.Przezroczystosc = 80;
    arrow.Styl.StylLinii = 0;
    arrow.Styl.GrotPoczatek = onward ? 0 : 1;
    arrow.Styl.GrotKoniec = onward;
    e.DrawArrow(arrow);
}

double PageReferenceRoom(GF_WachlarzDraw& e) {
    const GF_WachlarzProjekt& p = *e.Project;
    useBookFont(e, e.SchemaPageNumberFont, p.PageSchematGraficznyStronyFont, p.PageSchematGraficznyStronyFontColor);
    const int largest = e.PageNumberOffset + std::max(1, p.UkladStron.PageCount());
    const double number = e.Pdf->TextWidth(QString::number(largest));
    return std::max(e.MmToPoints(11 + kArrowWidthMm / 2), e.MmToPoints(7) + number / 2);
}

SectionRoom AncestorSchemaRoom(GF_WachlarzDraw& e) {
    const GF_WachlarzProjekt& p = *e.Project;
    SectionRoom room;
    if (p.DanePrzodkowTypKsiegi != 0)
        return room;  // an empty book's boxes have no dates
    // The widest full date the boxes write (the widest month's), at the
    // smallest size their life lines come down to.
    std::vector<QString> samples;
    for (int month = 1; month <= 12; ++month) {
        __VKData date;
        date.First.Set(28, month, 1888);
        samples.push_back(date.ToDisplayText(false, true));
    }
    e.SelectFontSpec(p.PageSchematGraficznyFrameDescriptionFont, 0);
    e.Pdf->SetTextSize(GF_WachlarzDraw::kSmallestFittedSize);
    double date = 0;
    for (const QString& sample : samples)
        date = std::max(date, e.Pdf->TextWidth(sample));
    OV_Tree split;
    split.SetPageSplit(p.PageSchematGraficznyLiczbaPokolen, false);
    const int generations = std::clamp(std::max(split.PokoleniaNaPierwszejStronie, split.PokoleniaNaKolejnychStronach), 2, 4);
    // The narrowest layout: a page too low for the root between its parents.
    const auto narrowest = [&](double contentWidth) {
        const ColumnWidths c = columnWidths(e, generations, contentWidth, 0);
        double box = std::min(c.t, c.f);
        if (p.ProbantAddRodzenstwo)
            box = std::min(box, siblingsColumnWidth(e, contentWidth));
        return SchemaBoxTextWidth(e, box);
    };
    double low = 0, high = e.CmToPoints(kWidestContentCm);
    while (high - low > 0.01) {
        const double mid = (low + high) / 2;
        (narrowest(mid) >= date ? high : low) = mid;
    }
    room.Width = high + PageReferenceRoom(e);
    return room;
}

SchemaNumbersRoom::SchemaNumbersRoom(GF_WachlarzDraw& engine) : e(engine) {
    const GF_WachlarzProjekt& p = *e.Project;
    const OV_Tree& tree = p.UkladStron;
    SelectBookRoleFonts(e);
    e.Pdf->SelectFont(e.FrameHeaderFont);
    number_ = WidestDigits(*e.Pdf, AncestorNumber::PowerOfTwo(std::max(1, tree.MaxPokolenie)).ToString().size());
    lifeLines_ = p.DanePrzodkowTypKsiegi == 0;
    for (const VK_Osoba& entry : tree.Osoby)
        repeats_ = repeats_ || entry.PowtorzonyPrzodek != 0;
    OV_Tree split;
    split.SetPageSplit(p.PageSchematGraficznyLiczbaPokolen, false);
    for (int g : {split.PokoleniaNaPierwszejStronie, split.PokoleniaNaKolejnychStronach}) {
        g = std::clamp(g, 2, 4);
        layouts_.push_back({g, false});
        if (g == 4)  // a page whose outermost generation is empty
            layouts_.push_back({3, false});
    }
    if (p.ProbantAddRodzenstwo && p.RodzenstwoProbanta.size() >= 2)
        layouts_.push_back({3, true});
}

bool SchemaNumbersRoom::Holds(double pageWidth, double pageHeight) {
    const GF_WachlarzProjekt& p = *e.Project;
    const SchemaContent c =
        schemaContent(e, pageWidth, pageHeight, e.CmToPoints(p.PageMarginLeft) + e.CmToPoints(p.PageMarginRight));
    const double box = e.CmToPoints(kBoxCm);
    for (const auto& [generations, siblings] : layouts_) {
        const ColumnWidths w = columnWidths(e, generations, c.width, c.height);
        const double u = siblings ? siblingsColumnWidth(e, c.width) : w.t;
        std::vector<std::pair<double, double>> boxes = {{u, fittedBox(box, c.height / 2)}};
        if (generations >= 3)
            boxes.push_back({u, fittedBox(box, c.height / 4)});
        if (generations == 4)
            boxes.push_back({w.f, fittedBox(e.CmToPoints(kOuterBoxCm), c.height / 8)});
        if (!siblings)
            boxes.push_back({w.t, fittedBox(box, c.height)});
        for (const auto& [width, height] : boxes)
            if (!SchemaBoxHoldsNumber(e, number_, width, height, lifeLines_, repeats_))
                return false;
    }
    return true;
}

void DrawGenerationBanner(GF_WachlarzDraw& e, int generation, double x, double yBottom, double width) {
    if (generation <= 0)
        return;
    const GF_WachlarzProjekt& p = *e.Project;
    PdfLibrary& pdf = *e.Pdf;
    const QString text = TrimBlanks(SchemaGenerationCaption(generation));
    if (BookTrace::SchemaPage* trace = tracePage(e))
        trace->Banners << text;
    useBookFont(e, e.SchemaCaptionFont, p.PageSchematGraficznyPokoleniaFont, p.PageSchematGraficznyPokoleniaFontColor);
    const double above = e.CmToPoints(0.3);
    // The text keeps clear of the frame on both sides: it wraps, or comes
    // down in size, within the frame less that room.
    const double pad = e.MmToPoints(kBannerPaddingMm), inner = std::max(1.0, width - 2 * pad);
    // A narrow column's banner is set smaller, down to 5 pt, until its
    // widest word fits and its lines stay in the band under the boxes.
    const double band = e.CmToPoints(kBannerBandCm) - above - e.MmToPoints(1);
    const double size = pdf.TextSize();
    const double widest = GF_WachlarzDraw::WidestWord(pdf, text) / size;
    pdf.SetTextSize(GF_WachlarzDraw::FitTextSize(size, [&](double s) {
        pdf.SetTextSize(s);
        return widest * s > inner || pdf.WrappedLineCount(inner, text) * pdf.LineHeight() > band;
    }));
    const double h = pdf.WrappedLineCount(inner, text) * pdf.LineHeight();
    pdf.SetTransparency(20);
    e.SetLineAndFillColor(p.PageSchematGraficznyPokoleniaBorderColor, p.PageSchematGraficznyPokoleniaFillColor);
    pdf.SetLineWidth(e.MmToPoints(0.3));
    pdf.SetLineDash(0, 0);
    pdf.DrawRoundedBox(x, yBottom - h - above - e.MmToPoints(1), width, h + e.MmToPoints(2), e.MmToPoints(1.2), 2);
    pdf.SetTransparency(0);
    pdf.SetLineWidth(e.MmToPoints(0.5));
    pdf.SetTextAlign(1);
    e.DrawTextBox(x + pad, yBottom - h - above, inner, h, text, 1);
}

QString SchemaGenerationCaption(int generation) {
    QString caption;
    switch (generation) {
    case 1: caption = inParentheses("LABEL_PROBANT"); break;
    case 2: caption = inParentheses("LABEL_RODZICE"); break;
    case 3: caption = inParentheses("LABEL_DZIADKOWIE"); break;
    case 4: caption = inParentheses("LABEL_PRADZIADKOWIE"); break;
    default: break;
    }
    return caption + QStringLiteral("\r\n") + IntToRoman(generation, true) + QLatin1Char(' ') + upperGenerationWord();
}

QString GenerationCaption(int generation, const AncestorNumber& number, bool sibling) {
    const AncestorNumber n = number;
    auto between = [&](quint64 a, quint64 b) { return AncestorNumber(a) <= n && n <= AncestorNumber(b); };
    switch (generation) {
    case 1:
        return inParentheses(n == AncestorNumber(1) && !sibling ? "LABEL_PROBANT" : "LABEL_RODZENSTWO_PROBANT");
    case 2: return inParentheses("LABEL_RODZICE");
    case 3:
        return inParentheses(between(4, 5) ? "LABEL_DZIADKOWIE_OJCA"
                             : between(6, 7) ? "LABEL_DZIADKOWIE_MATKI"
                                             : "LABEL_DZIADKOWIE");
    case 4:
        return inParentheses(between(8, 11) ? "LABEL_PRADZIADKOWIE_OJCA"
                             : between(12, 15) ? "LABEL_PRADZIADKOWIE_MATKI"
                                               : "LABEL_PRADZIADKOWIE");
    default: return QString();
    }
}
