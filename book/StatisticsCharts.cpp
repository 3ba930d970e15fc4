// The charts of the statistics section: the sex circle and the bars of the
// generations on one page, then the ranked charts of surnames, given names
// and birth places.
#include <algorithm>
#include <QSet>
#include <cmath>

#include "book/GFWachlarzDraw.h"
#include "book/StatisticsSection.h"
#include "core/LangManager.h"
#include "pdf/PdfLibrary.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/IntToRoman.h"

namespace {

constexpr int kWhite = 0xFFFFFF;
constexpr int kGrey = 0x808080;
// The circle's sector of persons of unknown sex.
constexpr int kUnknownSexColour = 0xB0B0B0;
// Most given names a value of the chart takes after the first one.
constexpr int kGivenNamesLimit = 200;
// The sex circle: the larger part's radius (the smaller one's is 25 mm) and
// the outer ring's, and the least share of those sizes it comes down to on
// a small page (mm). The legends' size (pt).
constexpr double kLargerRadiusMm = 30, kOuterRingMm = 30, kSmallestCircleShare = 0.25, kLegendSize = 14;
// The circle keeps above the page's middle less this, when the bars are shown (mm).
constexpr double kCircleAboveMiddleMm = 5;
// The generation bars: their base above the bottom margin and their top
// below the page's middle when the circle is shown, or below the top margin
// when they stand alone; the least height the page leaves them (mm).
constexpr double kBarsBaseMm = 20, kBarsBelowMiddleMm = 20, kBarsBelowTopMm = 40, kLeastBarsMm = 10;
// The ranked charts: their inset from the margins, the count column's
// width and the rows' pitch; the names end this far left of the count
// column, and a count column narrowed for the names keeps this either side
// of its numbers (mm). The widest count the others row's name is kept whole
// for.
constexpr double kChartInsetMm = 10, kCountColumnMm = 14, kRowPitchMm = 9, kNameGapMm = 3, kCountMarginMm = 1;
constexpr int kWidestOthersCount = 99999;
// The widest content the page rule looks for the charts' room in (cm).
constexpr double kWidestChartCm = 500;

// The names' column of a ranked chart as wide as `chartWidth`: half of it
// less half the count column, which stands in the middle.
double nameColumnWidth(const GF_WachlarzDraw& e, double chartWidth) {
    return chartWidth / 2 - e.MmToPoints(kCountColumnMm) / 2;
}

}  // namespace

// ---- Filling the ranked charts ------------------------------------------------------------

void FillStatisticsCharts(GF_WachlarzProjekt& p) {
    OV_Tree& tree = p.UkladStron;
    tree.Wykresy.clear();
    // Each person once, the first entry of an ID winning; spouse entries
    // count, repeat markers and empty slots (ID -1) do not.
    std::vector<const VK_Osoba*> persons;
    QSet<int> seen;
    for (const VK_Osoba& entry : tree.Osoby)
        if (entry.ID != -1 && !seen.contains(entry.ID)) {
            seen.insert(entry.ID);
            persons.push_back(&entry);
        }

    KR_StatWykres chart;
    if (p.ShowStat3) {
        chart.Reset(p.PageStatystykaTitleWykresNazwiska, true);
        for (const VK_Osoba* person : persons) {
            const QString& name = !person->Rodowe.isEmpty() ? person->Rodowe : person->Nazwisko;
            if (!name.isEmpty())
                chart.AddValue(name, 1);
        }
        chart.SortItems();
        tree.Wykresy.push_back(chart);
    }
    if (p.ShowStat4) {
        chart.Reset(p.PageStatystykaTitleWykresImiona, false);
        for (const VK_Osoba* person : persons) {
            const QString& given = person->Imie;
            if (given.isEmpty())
                continue;
            const int blank = given.indexOf(QLatin1Char(' '));
            if (blank < 0) {
                chart.AddValue(given, 1);
                continue;
            }
            // The first name, and the others as one value.
            for (const QString& part : {given.left(blank + 1).trimmed(), given.mid(blank, kGivenNamesLimit).trimmed()})
                if (!part.isEmpty())
                    chart.AddValue(part, 1);
        }
        chart.SortItems();
        tree.Wykresy.push_back(chart);
    }
    if (p.ShowStat5) {
        chart.Reset(p.PageStatystykaTitleWykresMscurodzenia, false);
        for (const VK_Osoba* person : persons)
            if (!person->MiejsceUr.isEmpty())
                chart.AddValue(person->MiejsceUr, 1);
        chart.SortItems();
        tree.Wykresy.push_back(chart);
    }
}

int ChartRowsPerChart(int setting) { return setting == 0 ? 20 : setting == 2 ? 5 : 10; }

std::vector<ShownBar> ChartRows(const KR_StatWykres& chart, int rowsPerChart) {
    std::vector<ShownBar> rows;
    const int count = chart.GetItemCount();
    int rest = 0;
    for (int k = 0; k < count; ++k) {
        // A single bar left beyond the limit is drawn as itself.
        if (k >= rowsPerChart && count > rowsPerChart && count - k >= 2) {
            const int remaining = chart.Total - rest;
            rows.push_back({LangManager().FormatText(QStringLiteral("STAT_LAST_ROW_RANGE"), remaining), remaining, true});
            break;
        }
        const KR_StatWykresItem& item = chart.GetItem(k);
        rows.push_back({chart.SurnameWithFeminineForm(item.Name), item.Count, false});
        rest += item.Count;
    }
    return rows;
}

SexCircleFigures SexCircle(const GenerationStatistics& s) {
    SexCircleFigures f;
    if (s.WomenPerGeneration.size() > 1) {
        f.Women = s.WomenPerGeneration[1] + s.CountedWomen;
        f.Men = s.MenPerGeneration[1] + s.CountedMen;
    }
    if (s.PersonsPerGeneration.size() > 1)
        f.Unknown = std::max(0, s.PersonsPerGeneration[1] + s.CountedPersons - f.Women - f.Men);
    if (f.Total() > 0) {
        f.Angle = int(qint64(f.Women) * 360 / f.Total());
        if (f.Unknown > 0)
            f.UnknownFrom = 360 - std::max(1, int(qint64(f.Unknown) * 360 / f.Total()));
    }
    if (f.Men > f.Women)
        f.RadiusMenMm = kLargerRadiusMm;
    else if (f.Men < f.Women)
        f.RadiusWomenMm = kLargerRadiusMm;
    return f;
}

// ---- The sex circle and the generation bars --------------------------------------------------

namespace {

// One sector: filled with the gradient and bordered by the wide line, then
// outlined thinly in its own colour. A sector without extent draws nothing.
void drawSector(GF_WachlarzDraw& e, double cx, double cy, double radius, double from, double to, int colour,
                int borderColour, const QString& gradient, double rO) {
    if (to - from <= 0)
        return;
    PdfLibrary& pdf = *e.Pdf;
    pdf.SetLineWidth(e.MmToPoints(2));
    e.SetLineColor(borderColour);
    e.DefineGradient(colour, kWhite, cx - rO, cy - rO, cx + rO, gradient);
    pdf.DrawPie(cx, cy, radius, from, to, 1, 3);
    e.SetLineColor(colour);
    pdf.SetLineWidth(e.MmToPoints(2) / 6);
    pdf.DrawPie(cx, cy, radius, from, to, 1, 0);
}

// A legend: the coloured line, the caption at 7 pt under it and the count
// at 14 pt above it, in boxes `width` wide from x.
void drawLegend(GF_WachlarzDraw& e, const StatisticsContext& c, double x, double y, double width, int lineColour,
                const QString& caption, int count, double h14) {
    e.DrawLine(x, y, x + width, y, lineColour, 0.8, false, 0);
    e.SetTextColor(c.RowColour);
    // A caption or count wider than the legend is set smaller.
    e.DrawFittedText(c.RowFont, caption, 1, x, y, QString(), 7, width, c.R / 2, false, 3, true);
    e.DrawFittedText(c.RowFont, QString::number(count), 1, x, y - h14, QString(), 14, width, c.R / 2, false, 3, true);
}

// The step after k among 1, 2, 5, 10, 20, 50, 100, ...
int nextLabelStep(int k) {
    int magnitude = 1;
    while (magnitude * 10 <= k)
        magnitude *= 10;
    return k / magnitude == 2 ? magnitude * 5 : k * 2;
}

// The generations whose labels are drawn under the bars, given each label's
// centre and width. When they do not all fit side by side, only the first
// generation's and every k-th one's are drawn, k the first step with which
// no two labels on a line come closer than `gap`. With `twoRows` the labels
// drawn alternate between two lines.
std::vector<int> labelledGenerations(const std::vector<double>& centres, const std::vector<double>& widths,
                                     double gap, bool twoRows) {
    const int G = int(centres.size());
    const size_t neighbour = twoRows ? 2 : 1;
    for (int k = 1;; k = nextLabelStep(k)) {
        std::vector<int> shown;
        for (int g = 1; g <= G; ++g)
            if (g == 1 || g % k == 0)
                shown.push_back(g);
        bool fits = true;
        for (size_t j = neighbour; j < shown.size() && fits; ++j) {
            const size_t a = size_t(shown[j - neighbour] - 1), b = size_t(shown[j] - 1);
            fits = centres[b] - widths[b] / 2 - (centres[a] + widths[a] / 2) >= gap;
        }
        if (fits)  // at the latest with k > G: the first label alone
            return shown;
    }
}

}  // namespace

void DrawSexAndGenerationCharts(GF_WachlarzDraw& e, const StatisticsContext& c, StatisticsDrawing& drawn) {
    const GF_WachlarzProjekt& p = *e.Project;
    PdfLibrary& pdf = *e.Pdf;
    const GenerationStatistics& s = p.UkladStron.Statystyki;
    e.StartNewPage(e.PageHeight, 100, true, true);
    drawn.ChartsPage = pdf.SelectedPage();
    const double L = e.LeftMargin(), Rr = e.RightMargin(), CW = e.PageWidth - (L + Rr);
    const double PH = e.PageHeight, PW = e.PageWidth;
    const double U = PH - (c.T + c.B);
    const SexCircleFigures f = SexCircle(s);
    const double h14 = e.FontLineHeight(c.HeaderFont, kLegendSize);
    const double titleLine = e.FontLineHeight(c.HeaderFont, c.HeaderSize);
    // On a small page the circle and the distances of its legends shrink
    // alike: the side legends (2 rM either side of the centre) stay between
    // the margins, the total's legend under the title, and the circle above
    // the bars' title (half the page less 5 mm) or the bottom margin.
    const double mm = e.MmToPoints(1);
    const double bottom = p.ShowStat2 ? PH / 2 - kCircleAboveMiddleMm * mm : PH - c.B;
    const double rMen = f.RadiusMenMm * mm, rBig = std::max(f.RadiusWomenMm, f.RadiusMenMm) * mm;
    const double room = bottom - c.T - titleLine - h14;
    double fit = std::min(CW / (4 * rMen), room / (kOuterRingMm * mm + rMen + rBig));
    // The legend of unknown sex reaches half a row below the men's radius.
    if (f.Unknown > 0)
        fit = std::min(fit, (room - c.R / 2) / (kOuterRingMm * mm + 2 * rMen));
    const double k = std::clamp(fit, kSmallestCircleShare, 1.0);
    const double rW = k * f.RadiusWomenMm * mm, rM = k * rMen, rO = k * kOuterRingMm * mm;
    const double titleTop = c.T + k * 15 * mm;
    const double cx = L + CW / 2,
                 cy = std::max(c.T + U / 4 + k * 10 * mm, titleTop + titleLine + k * 15 * mm + h14 + rM);
    const int colourM = p.PageStatystykaWykresColorM, colourK = p.PageStatystykaWykresColorK;

    if (p.ShowStat1) {
        e.SetTextColor(c.HeaderColour);
        e.DrawFittedText(c.HeaderFont, p.PageStatystykaTitleWykresPlecKolo, 1, L, titleTop, QString(),
                         c.HeaderSize, CW, c.R, false, 1, false);
        if (f.Total() > 0) {
            drawSector(e, cx, cy, rM, f.Angle, f.UnknownFrom, colourM, p.PageStatystykaWykresColorLinia,
                       QStringLiteral("grad_stat_men"), rO);
            drawSector(e, cx, cy, rW, 0, f.Angle, colourK, p.PageStatystykaWykresColorLinia,
                       QStringLiteral("grad_stat_kob"), rO);
            drawSector(e, cx, cy, std::min(rW, rM), f.UnknownFrom, 360, kUnknownSexColour,
                       p.PageStatystykaWykresColorLinia, QStringLiteral("grad_stat_nieznana"), rO);
        }
        // Both side legends stand rM from the centre, symmetrically; the
        // unknown's, only when there are any, below the women's, beside
        // its sector that ends the circle.
        drawLegend(e, c, cx - 2 * rM, cy - rM, rM, colourM, c.Header[13], f.Men, h14);
        drawLegend(e, c, cx + rM, cy - rM, rM, colourK, c.Header[14], f.Women, h14);
        if (f.Unknown > 0)
            drawLegend(e, c, cx + rM, cy + rM, rM, kUnknownSexColour, GetText(QStringLiteral("STAT_PLEC_NIEZNANA")),
                       f.Unknown, h14);
        drawLegend(e, c, cx - rM / 2, cy - rM - k * 15 * mm, rM, kGrey, c.Header[1], f.Total(), h14);
    }

    if (!p.ShowStat2)
        return;
    const int G = std::min(s.Generations, int(s.PersonsPerGeneration.size()) - 1);
    if (G < 1)
        return;
    const double pad = G > 10 ? 0 : 10 * mm, side = G > 15 ? 0 : 10 * mm;
    const double yB = p.ShowStat1 ? PH - c.B - kBarsBaseMm * mm : PH / 2;
    const double H = p.ShowStat1 ? yB - PH / 2 - kBarsBelowMiddleMm * mm : yB - c.T - kBarsBelowTopMm * mm;
    const double xL = L + side, xR = PW - Rr - side, A2 = xR - xL;
    e.DrawLine(xL, yB, xR, yB, kGrey, 0.1, false, 0);

    double w = 14 * mm, gap = w * 0.2, pitch = w + 2 * gap;
    const double slot = (A2 - 2 * pad) / G;
    if (slot <= pitch) {
        gap = slot * 0.2;
        w = slot - 2 * gap;
        pitch = w + 2 * gap;
    }
    drawn.BarWidth = w;
    double x = xL + pad + (A2 - (2 * pad + G * pitch)) / 2;
    const int largest = s.LargestGeneration >= 1 && s.LargestGeneration <= G
                            ? s.PersonsPerGeneration[size_t(s.LargestGeneration)]
                            : 0;
    // Nobody counted: the labels and totals alone.
    const double scale = largest > 0 ? H / largest : 0;
    const double h8 = e.FontLineHeight(c.HeaderFont, 8);
    const double labelSize = G > 20 ? 8 : c.RowSize;
    drawn.BarLabelSize = labelSize;
    // Labels and counts never print over each other or past the margins:
    // a count is drawn only where its bar (inside) or its bar's slot (the
    // total above) is wide enough for it, and the labels are thinned out
    // to every k-th generation when they do not all fit.
    const double left = e.LeftMargin(), right = PW - Rr;
    const auto widthAt = [&](const QString& text, double size) { return e.TextWidth(c.RowFont, text, size); };
    // One kind of label along the axis: Roman numerals while every
    // generation has one, else digits throughout.
    const bool roman = G <= kLargestRomanNumber;
    std::vector<double> centres, widths;
    for (int g = 1; g <= G; ++g) {
        const double width = widthAt(IntToRoman(g, roman), labelSize);
        const double centre = x + (g - 1) * pitch + pitch / 2;
        widths.push_back(width);
        centres.push_back(std::clamp(centre, left + width / 2, std::max(left + width / 2, right - width / 2)));
    }
    // Many generations: alternate labels one line lower, the lines never touching.
    const bool twoRows = G > 15;
    const double lowerLine = std::max(c.RowSize, e.FontLineHeight(c.RowFont, labelSize));
    drawn.LabelledGenerations = labelledGenerations(centres, widths, mm, twoRows);
    const double countRoom = pitch - mm;
    const auto countText = [&](int count, double top, double height) {
        const QString text = QString::number(count);
        if (widthAt(text, c.RowSize) > w || e.FontLineHeight(c.RowFont, c.RowSize) > height)
            return;
        ++drawn.SegmentCountsDrawn;
        e.SetTextColor(c.RowColour);
        e.DrawFittedText(c.RowFont, text, 1, x + pitch / 2 - 50, top, QString(), c.RowSize, 100, height, false, 3,
                         false);
    };
    size_t labelIndex = 0;
    for (int g = 1; g <= G; ++g) {
        const QString i = QString::number(g - 1);
        const int women = s.WomenPerGeneration[size_t(g)], men = s.MenPerGeneration[size_t(g)];
        double hW = 0, hM = 0, sep = 2 * mm;
        if (largest > 0) {
            if (women > 0)
                hW = (women - 1) * scale + 5 * mm;
            else
                sep = mm;
            if (men > 0)
                hM = (men - 1) * scale + 5 * mm;
            else
                sep = mm;
        }
        const double top = yB - (hW + hM + sep);
        pdf.SetLineWidth(e.MmToPoints(0.3));
        if (hW > 0) {
            e.SetLineColor(colourK);
            e.DefineGradient(colourK, kWhite, std::trunc(x), std::trunc(top), std::trunc(x + pitch),
                             QStringLiteral("grad_stat_kob_wykr") + i);
            pdf.DrawBox(x + gap, top, w, hW, 2);
            countText(women, top, hW);
        }
        if (hM > 0) {
            const double d = hW > 0 ? mm : 0;
            e.SetLineColor(colourM);
            pdf.SetLineWidth(e.MmToPoints(0.3));
            e.DefineGradient(colourM, kWhite, std::trunc(x), std::trunc(top + hW), std::trunc(x + pitch),
                             QStringLiteral("grad_stat_men_wykr") + i);
            pdf.DrawBox(x + gap, top + hW + d, w, hM, 2);
            countText(men, top + hW + d, hM);
        }
        if (hW > 0 || hM > 0)
            ++drawn.BarsDrawn;
        e.SetTextColor(c.RowColour);
        if (labelIndex < drawn.LabelledGenerations.size() && drawn.LabelledGenerations[labelIndex] == g) {
            const double dy = twoRows && labelIndex % 2 == 1 ? lowerLine : 0;
            e.DrawFittedText(c.RowFont, IntToRoman(g, roman), 1, centres[size_t(g - 1)] - 50, yB + dy, QString(),
                             labelSize, 100, c.R, false, 3, false);
            ++labelIndex;
        }
        const QString total = QString::number(s.PersonsPerGeneration[size_t(g)]);
        if (widthAt(total, c.RowSize) <= countRoom) {
            ++drawn.TotalsDrawn;
            e.DrawFittedText(c.RowFont, total, 1, x + pitch / 2 - 50, top - 2 * h8, QString(), c.RowSize, 100, c.R,
                             false, 3, false);
        }
        x += pitch;
    }
    e.SetTextColor(c.HeaderColour);
    e.DrawFittedText(c.HeaderFont, p.PageStatystykaTitleWykresPlecTabela, 1, L, yB - H - 25 * mm, QString(),
                     c.HeaderSize, CW, c.R, false, 1, false);
}

SectionRoom SexAndGenerationChartsRoom(GF_WachlarzDraw& e, int headerFont, double headerSize, double rowHeight) {
    const GF_WachlarzProjekt& p = *e.Project;
    SectionRoom room;
    if (!p.ShowStat1 && !p.ShowStat2)
        return room;
    const double mm = e.MmToPoints(1);
    const double T = e.CmToPoints(p.PageMarginTop), B = e.CmToPoints(p.PageMarginBottom);
    // The circle at its smallest share of the larger radius: its side
    // legends 2 radii either side of the centre, under its title and the
    // total's legend, and the legend of unknown sex half a row below it;
    // the bars of their least height.
    const double circle = e.FontLineHeight(headerFont, headerSize) + e.FontLineHeight(headerFont, kLegendSize) +
                          kSmallestCircleShare * (kOuterRingMm + 2 * kLargerRadiusMm) * mm + rowHeight / 2;
    if (p.ShowStat1)
        room.Width = kSmallestCircleShare * 4 * kLargerRadiusMm * mm;
    // The page's middle lies at half the printable height plus (T + B) / 2:
    // the circle keeps above it less its gap, the bars between it (or the
    // top margin) and their base.
    if (!p.ShowStat2)
        room.Height = circle;
    else if (!p.ShowStat1)
        room.Height = 2 * (kBarsBelowTopMm + kLeastBarsMm) * mm + T - B;
    else
        room.Height = std::max(2 * (kBarsBaseMm + kBarsBelowMiddleMm + kLeastBarsMm) * mm + B - T,
                               2 * (kCircleAboveMiddleMm * mm + circle) + T - B);
    return room;
}

// ---- The ranked charts ---------------------------------------------------------------------------

namespace {

// A name of a ranked chart in its column, right-aligned at the top of its
// row, fitted as the sections' boxes fit their texts: it wraps between its
// words or after a comma, comes down in size only before a word of it would
// break, and what its row cannot hold ends with "…". The others row and the
// total row may come down further to take fewer lines: the page rule keeps
// them whole (StatisticsRoom).
StatisticsDrawing::Block::Name drawRowName(GF_WachlarzDraw& e, const StatisticsContext& c, const QString& text,
                                           double x, double y, double width, double height, bool whole) {
    e.Pdf->SelectFont(c.RowFont);
    const GF_WachlarzDraw::BoxText fitted =
        e.FitTextInBox(text, c.RowSize, width, height, whole ? GF_WachlarzDraw::kSmallestFittedSize : c.RowSize);
    e.Pdf->SetTextAlign(2);
    e.DrawTextBox(x, y, width, height, fitted.Joined(), 5);
    StatisticsDrawing::Block::Name name{text, {}, fitted.Size};
    for (const PdfTextLine& line : fitted.Lines)
        name.Lines << line.text;
    return name;
}

// The names' column of a chart: `nameColumn`, or, when a name is wider than
// it on one line, that and the room the count column leaves beside its
// widest number.
double rankedNameColumn(GF_WachlarzDraw& e, const StatisticsContext& c, const std::vector<ShownBar>& rows, int total,
                        const QString& totalName, double nameColumn) {
    double widestName = e.TextWidth(c.RowFont, totalName, c.RowSize);
    double widestCount = e.TextWidth(c.RowFont, QString::number(total), c.RowSize);
    for (const ShownBar& row : rows) {
        widestName = std::max(widestName, e.TextWidth(c.RowFont, row.Name, c.RowSize));
        widestCount = std::max(widestCount, e.TextWidth(c.RowFont, QString::number(row.Count), c.RowSize));
    }
    if (widestName <= nameColumn - e.MmToPoints(kNameGapMm))
        return nameColumn;
    const double spare = e.MmToPoints(kCountColumnMm) - (widestCount + 2 * e.MmToPoints(kCountMarginMm));
    return nameColumn + std::max(0.0, spare);
}

}  // namespace

double RankedChartsWidthNeeded(GF_WachlarzDraw& e, int rowFont) {
    const QStringList whole = {LangManager().FormatText(QStringLiteral("STAT_LAST_ROW_RANGE"), kWidestOthersCount),
                               GetText(QStringLiteral("STAT_RAZEM"))};
    PdfLibrary& pdf = *e.Pdf;
    pdf.SelectFont(rowFont);
    pdf.SetTextSize(GF_WachlarzDraw::kSmallestFittedSize);
    const int lines = int(std::floor(e.MmToPoints(kRowPitchMm) / pdf.LineHeight() + 1e-6));
    // The names' room of a content width, the count column not narrowed.
    const auto holds = [&](double contentWidth) {
        const double width = nameColumnWidth(e, contentWidth - 2 * e.MmToPoints(kChartInsetMm)) -
                             e.MmToPoints(kNameGapMm);
        for (const QString& name : whole)
            if (GF_WachlarzDraw::WidestWord(pdf, name) > width || pdf.WrappedLineCount(width, name, lines + 1) > lines)
                return false;
        return true;
    };
    double low = 0, high = e.CmToPoints(kWidestChartCm);
    while (high - low > 0.01) {
        const double mid = (low + high) / 2;
        (holds(mid) ? high : low) = mid;
    }
    return high;
}

void DrawRankedCharts(GF_WachlarzDraw& e, const StatisticsContext& c, StatisticsDrawing& drawn) {
    const GF_WachlarzProjekt& p = *e.Project;
    PdfLibrary& pdf = *e.Pdf;
    const OV_Tree& tree = p.UkladStron;
    const int setting = p.PageStatystykaStatNumPerPage;
    const int N = ChartRowsPerChart(setting);
    const double mm = e.MmToPoints(1);
    const double U = e.PageHeight - (c.T + c.B);
    const double H = setting == 0 ? U : setting == 1 ? U / 2 : U / 3;
    const double P = kRowPitchMm * mm;

    e.StartNewPage(e.PageHeight, 100, true, true);
    double y = c.T + 15 * mm;
    for (int ci = 0; ci < tree.GetChartCount(); ++ci) {
        const KR_StatWykres& chart = tree.GetChart(ci);
        const std::vector<ShownBar> rows = ChartRows(chart, N);
        const bool others = !rows.empty() && rows.back().Others;
        // Title, rows and total row; the block starts a page when it would
        // pass the bottom margin (pages shorter than A4).
        const double height = 1.2 * P + (int(rows.size()) + 1) * P;
        const bool pageBySetting = (setting == 1 && ci == 2) || (setting == 0 && ci > 0);
        if (pageBySetting || (ci > 0 && e.NeedsNewPage(y, height))) {
            e.StartNewPage(e.PageHeight, 100, true, true);
            y = c.T + 15 * mm;
        }
        // Margins of the page the block stands on (two-sided books).
        const double L = e.LeftMargin(), Rr = e.RightMargin(), CW = e.PageWidth - (L + Rr);
        const double xL = L + kChartInsetMm * mm, xR = e.PageWidth - Rr - kChartInsetMm * mm, A = xR - xL;
        const double LW = nameColumnWidth(e, A), BX = xL + LW + kCountColumnMm * mm, BW = A - (LW + kCountColumnMm * mm);
        const QString total = GetText(QStringLiteral("STAT_RAZEM"));
        const double nameColumn = rankedNameColumn(e, c, rows, chart.Total, total, LW);
        const double countX = xL + nameColumn, countWidth = BX - countX;

        StatisticsDrawing::Block block{chart.Title, pdf.SelectedPage(), y, 0, nameColumn - kNameGapMm * mm, {}};
        e.SetTextColor(c.HeaderColour);
        e.DrawFittedText(c.HeaderFont, chart.Title, 1, L, y, QString(), c.HeaderSize, CW, c.R, false, 1, false);
        const double yb = y + 1.2 * P;
        double yc = yb;
        int colour = tree.GetBarColor(0);
        for (size_t k = 0; k < rows.size(); ++k) {
            const ShownBar& row = rows[k];
            // Bars of equal count share the colour of the first of them.
            if (row.Others || (k > 0 && row.Count != rows[k - 1].Count))
                colour = tree.GetBarColor(int(k));
            e.DrawLine(xL, yc, xR, yc, kGrey, 0.1, false, 0);
            e.SetTextColor(c.RowColour);
            block.Names.push_back(drawRowName(e, c, row.Name, xL, yc, block.NameWidth, P, row.Others));
            e.DrawFittedText(c.RowFont, QString::number(row.Count), 1, countX, yc, QString(), c.RowSize, countWidth, P,
                             false, 3, false);
            e.SetLineColor(colour);
            e.DefineGradient(colour, kWhite, std::trunc(BX), std::trunc(yc), std::trunc(BX + BW),
                             QStringLiteral("grad_stat_stat_wykr") + QString::number(ci) + QString::number(k));
            if (!row.Others && chart.MaxCount > 0)
                pdf.DrawBox(BX + 3 * mm, yc + 0.2 * P, BW * 0.9 * row.Count / chart.MaxCount, 0.6 * P, 2);
            yc += P;
        }
        e.DrawLine(xL, yc, others ? xR - BW : xR, yc, kGrey, 0.1, false, 0);
        e.SetTextColor(c.RowColour);
        block.Names.push_back(drawRowName(e, c, total, xL, yc, block.NameWidth, P, true));
        e.DrawFittedText(c.RowFont, QString::number(chart.Total), 1, countX, yc, QString(), c.RowSize, countWidth, P,
                         false, 3, false);
        yc += P;
        e.DrawLine(xL, yc, xR - BW, yc, kGrey, 0.1, false, 0);
        e.DrawLine(countX, yb, countX, yc, kGrey, 0.1, false, 0);
        e.DrawLine(BX, yb, BX, yc, kGrey, 0.1, false, 0);
        block.Bottom = yc;
        drawn.Charts.push_back(block);
        // The next block: H below this one, but never over this one's end.
        y = std::max(y + H - 10 * mm, yc + 3 * mm);
    }
}
