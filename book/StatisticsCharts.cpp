// The ranked charts of the statistics section: surnames, given names and
// birth places, filled from the book's persons and drawn after the page of
// the sex circle and the generation bars (book/SexAndGenerationCharts.cpp).
#include <algorithm>
#include <QSet>
#include <cmath>

#include "book/GFWachlarzDraw.h"
#include "book/StatisticsSection.h"
#include "core/LangManager.h"
#include "pdf/PdfLibrary.h"
#include "projects/GFWachlarzProjekt.h"

namespace {

constexpr int kWhite = 0xFFFFFF;
constexpr int kGrey = 0x808080;
// Most given names a value of the chart takes after the first one.
constexpr int kGivenNamesLimit = 200;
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

// ---- The ranked charts ---------------------------------------------------------------------------

namespace {

// A name of a ranked chart in its column, right-aligned at the top of its
// row, fitted as the sections' boxes fit their texts: it wraps between its
// words or after a comma, comes down in size before a word of it would
// break or its lines would be more than its row holds, and what its row
// cannot hold even at the smallest size ends with "…". The page rule keeps
// the others row and the total row whole (StatisticsRoom).
StatisticsDrawing::Block::Name drawRowName(GF_WachlarzDraw& e, const StatisticsContext& c, const QString& text,
                                           double x, double y, double width, double height) {
    e.Pdf->SelectFont(c.RowFont);
    const GF_WachlarzDraw::BoxText fitted = e.FitTextInBox(text, c.RowSize, width, height);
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
            block.Names.push_back(drawRowName(e, c, row.Name, xL, yc, block.NameWidth, P));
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
        block.Names.push_back(drawRowName(e, c, total, xL, yc, block.NameWidth, P));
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
