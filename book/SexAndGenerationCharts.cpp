// The statistics section's page of the sex circle and the generation bars
// (declared in book/StatisticsSection.h).
#include <QRectF>
#include <algorithm>
#include <cmath>

#include "book/BarCounts.h"
#include "book/GenerationBars.h"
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
// The bars' title stands this far above their height (mm); a bar's total
// keeps this far below the title (mm).
constexpr double kTitleAboveBarsMm = 25, kTotalBelowTitleMm = 2;
// A segment of anyone counted is at least this high, to hold its count
// (mm); on bars too narrow for any count, at least as high as its outline
// is wide (mm). The gap between a bar's two segments and below it (mm).
constexpr double kLeastSegmentMm = 5, kSegmentOutlineMm = 0.3, kSegmentGapMm = 1;
// A count moved beside its segment keeps this far from the bars (mm).
constexpr double kBesideBarMm = 0.5;
// Totals turned along their bars: apart side by side (their line boxes
// hold the digits' own room) and one above the other, so that two never
// read as one number (mm).
constexpr double kTurnedApartMm = 0.1, kTurnedAboveMm = 1;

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
int nextStep(int k) {
    int magnitude = 1;
    while (magnitude * 10 <= k)
        magnitude *= 10;
    return k / magnitude == 2 ? magnitude * 5 : k * 2;
}

// Of `generations` (in order), the first and every k-th one.
std::vector<int> firstAndEveryKth(const std::vector<int>& generations, int k) {
    std::vector<int> out;
    for (int g : generations)
        if (out.empty() || g % k == 0)
            out.push_back(g);
    return out;
}

// The generations whose labels are drawn under the bars, given each one's
// centre and width: all of them where they fit side by side, else the first
// and every k-th one, k the first step with which no two on a line come
// closer than `gap` (at the latest the first alone). With `twoRows` the
// labels drawn alternate between two lines.
std::vector<int> labelledGenerations(const std::vector<double>& centres, const std::vector<double>& widths,
                                     double gap, bool twoRows) {
    const size_t lines = twoRows ? 2 : 1;
    std::vector<int> all(centres.size());
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = int(i) + 1;
    const auto apart = [&](int left, int right) {
        const size_t a = size_t(left - 1), b = size_t(right - 1);
        return centres[b] - widths[b] / 2 - (centres[a] + widths[a] / 2) >= gap;
    };
    for (int k = 1;; k = nextStep(k)) {
        const std::vector<int> shown = firstAndEveryKth(all, k);
        bool fits = true;
        for (size_t j = lines; j < shown.size() && fits; ++j)
            fits = apart(shown[j - lines], shown[j]);
        if (fits || k > all.back())
            return fits ? shown : std::vector<int>{1};
    }
}

// The page of the sex circle and the generation bars, drawn step by step
// from a fresh page: the circle with its legends (when shown), then the
// bars' frame, their sizes and labels, the bar of every generation and the
// bars' title. Lengths are points.
class SexAndGenerationPage {
public:
    SexAndGenerationPage(GF_WachlarzDraw& engine, const StatisticsContext& context, StatisticsDrawing& drawn)
        : e(engine), c(context), drawn_(drawn), p(*engine.Project), pdf(*engine.Pdf), s(p.UkladStron.Statystyki) {}

    void Draw() {
        e.StartNewPage(e.PageHeight, 100, true, true);
        drawn_.ChartsPage = pdf.SelectedPage();
        layOutCircle();
        if (p.ShowStat1)
            drawSexCircle();
        if (!p.ShowStat2)
            return;
        // Generations of nobody at the end have no bar: the row ends with the
        // last one of anyone.
        G_ = std::min(s.Generations, int(s.PersonsPerGeneration.size()) - 1);
        while (G_ > 1 && persons(G_) == 0)
            --G_;
        if (G_ < 1)
            return;
        drawAxis();
        sizeBars();
        placeTotals();
        scaleBars();
        placeLabels();
        placeTotalBoxes();
        for (int g = 1; g <= G_; ++g)
            drawGeneration(g);
        e.SetTextColor(c.HeaderColour);
        e.DrawFittedText(c.HeaderFont, p.PageStatystykaTitleWykresPlecTabela, 1, L_, yB_ - H_ - kTitleAboveBarsMm * mm_,
                         QString(), c.HeaderSize, CW_, c.R, false, 1, false);
    }

private:
    // On a small page the circle and the distances of its legends shrink
    // alike: the side legends (2 rM either side of the centre) stay between
    // the margins, the total's legend under the title, and the circle above
    // the bars' title (half the page less 5 mm) or the bottom margin.
    void layOutCircle() {
        L_ = e.LeftMargin();
        Rr_ = e.RightMargin();
        CW_ = e.PageWidth - (L_ + Rr_);
        PH_ = e.PageHeight;
        PW_ = e.PageWidth;
        const double U = PH_ - (c.T + c.B);
        f_ = SexCircle(s);
        h14_ = e.FontLineHeight(c.HeaderFont, kLegendSize);
        const double titleLine = e.FontLineHeight(c.HeaderFont, c.HeaderSize);
        mm_ = e.MmToPoints(1);
        const double bottom = p.ShowStat2 ? PH_ / 2 - kCircleAboveMiddleMm * mm_ : PH_ - c.B;
        const double rMen = f_.RadiusMenMm * mm_, rBig = std::max(f_.RadiusWomenMm, f_.RadiusMenMm) * mm_;
        const double room = bottom - c.T - titleLine - h14_;
        double fit = std::min(CW_ / (4 * rMen), room / (kOuterRingMm * mm_ + rMen + rBig));
        // The legend of unknown sex reaches half a row below the men's radius.
        if (f_.Unknown > 0)
            fit = std::min(fit, (room - c.R / 2) / (kOuterRingMm * mm_ + 2 * rMen));
        k_ = std::clamp(fit, kSmallestCircleShare, 1.0);
        rW_ = k_ * f_.RadiusWomenMm * mm_;
        rM_ = k_ * rMen;
        rO_ = k_ * kOuterRingMm * mm_;
        titleTop_ = c.T + k_ * 15 * mm_;
        cx_ = L_ + CW_ / 2;
        cy_ = std::max(c.T + U / 4 + k_ * 10 * mm_, titleTop_ + titleLine + k_ * 15 * mm_ + h14_ + rM_);
        colourM_ = p.PageStatystykaWykresColorM;
        colourK_ = p.PageStatystykaWykresColorK;
    }

    // The title, the sectors of men, women and persons of unknown sex, and
    // the legends. Both side legends stand rM from the centre,
    // symmetrically; the unknown's, only when there are any, below the
    // women's, beside its sector that ends the circle.
    void drawSexCircle() {
        e.SetTextColor(c.HeaderColour);
        e.DrawFittedText(c.HeaderFont, p.PageStatystykaTitleWykresPlecKolo, 1, L_, titleTop_, QString(), c.HeaderSize,
                         CW_, c.R, false, 1, false);
        const int border = p.PageStatystykaWykresColorLinia;
        if (f_.Total() > 0) {
            drawSector(e, cx_, cy_, rM_, f_.Angle, f_.UnknownFrom, colourM_, border, QStringLiteral("grad_stat_men"),
                       rO_);
            drawSector(e, cx_, cy_, rW_, 0, f_.Angle, colourK_, border, QStringLiteral("grad_stat_kob"), rO_);
            drawSector(e, cx_, cy_, std::min(rW_, rM_), f_.UnknownFrom, 360, kUnknownSexColour, border,
                       QStringLiteral("grad_stat_nieznana"), rO_);
        }
        drawLegend(e, c, cx_ - 2 * rM_, cy_ - rM_, rM_, colourM_, c.Header[13], f_.Men, h14_);
        drawLegend(e, c, cx_ + rM_, cy_ - rM_, rM_, colourK_, c.Header[14], f_.Women, h14_);
        if (f_.Unknown > 0)
            drawLegend(e, c, cx_ + rM_, cy_ + rM_, rM_, kUnknownSexColour, GetText(QStringLiteral("STAT_PLEC_NIEZNANA")),
                       f_.Unknown, h14_);
        drawLegend(e, c, cx_ - rM_ / 2, cy_ - rM_ - k_ * 15 * mm_, rM_, kGrey, c.Header[1], f_.Total(), h14_);
    }

    // The bars' base line and height: under the circle in the lower half
    // of the page, alone from below the top margin; many generations take
    // the whole width.
    void drawAxis() {
        pad_ = G_ > 10 ? 0 : 10 * mm_;
        const double side = G_ > 15 ? 0 : 10 * mm_;
        yB_ = p.ShowStat1 ? PH_ - c.B - kBarsBaseMm * mm_ : PH_ / 2;
        H_ = p.ShowStat1 ? yB_ - PH_ / 2 - kBarsBelowMiddleMm * mm_ : yB_ - c.T - kBarsBelowTopMm * mm_;
        xL_ = L_ + side;
        const double xR = PW_ - Rr_ - side;
        A2_ = xR - xL_;
        e.DrawLine(xL_, yB_, xR, yB_, kGrey, 0.1, false, 0);
    }

    // A bar 14 mm wide with a fifth of that either side, narrower where the
    // generations' slots are; the bars centred on the axis, and how high
    // their totals may reach: a little under the bars' title.
    void sizeBars() {
        w_ = 14 * mm_;
        gap_ = w_ * 0.2;
        pitch_ = w_ + 2 * gap_;
        const double slot = (A2_ - 2 * pad_) / G_;
        if (slot <= pitch_) {
            gap_ = slot * 0.2;
            w_ = slot - 2 * gap_;
            pitch_ = w_ + 2 * gap_;
        }
        drawn_.BarWidth = w_;
        x_ = firstX_ = xL_ + pad_ + (A2_ - (2 * pad_ + G_ * pitch_)) / 2;
        largest_ = s.LargestGeneration >= 1 && s.LargestGeneration <= G_
                       ? s.PersonsPerGeneration[size_t(s.LargestGeneration)]
                       : 0;
        h8_ = e.FontLineHeight(c.HeaderFont, 8);
        const double titleFoot = yB_ - H_ - kTitleAboveBarsMm * mm_ + e.FontLineHeight(c.HeaderFont, c.HeaderSize);
        ceiling_ = titleFoot + kTotalBelowTitleMm * mm_;
    }

    // The height of one person: the largest generation's bar fills the
    // bars' height, lower where a bar with the room of its total above it
    // would reach into the bars' title. Nobody counted: the labels alone.
    // Bars narrower than a count of one digit hold no count: their segments
    // need no room for one and stay in proportion down to a sliver.
    void scaleBars() {
        leastSegment_ = (countSize(QStringLiteral("1"), w_) > 0 ? kLeastSegmentMm : kSegmentOutlineMm) * mm_;
        scale_ = largest_ > 0 ? H_ / largest_ : 0;
        const double room = yB_ - ceiling_ - totalsRoom();
        for (int g = 1; g <= G_ && scale_ > 0; ++g)
            scale_ = std::min(scale_, LargestBarScale(women(g), men(g), room, barRule()));
    }

    CountGaps turnedGaps() const { return {kSegmentGapMm * mm_, kTurnedApartMm * mm_, kTurnedAboveMm * mm_}; }

    // The room a bar keeps above it for its total: set across, from its
    // bar's top to its own; turned, the longest total, and a line of them
    // more (the longest and the gap over it) where they touch their
    // neighbours' and may stand one above the other.
    double totalsRoom() const {
        if (!turned_)
            return totalAbove();
        return turnedGaps().AboveBars + longestTurned_ + (twoLines_ ? turnedLine() : 0);
    }

    // How far above its bar a generation's total starts, set across.
    double totalAbove() const { return 2 * h8_; }

    // Every generation's total stands centred over its own bar, legible:
    // set across, each as large as its bar's slot holds it, where every one
    // fits so; else turned along their bars, as large as the slots hold
    // their lines, down to the smallest size. The first and the last then
    // stand between the margins (keepEndTotalsInside), and the totals
    // thicker than a slot touch their neighbours'.
    void placeTotals() {
        bool across = true;
        for (int g = 1; g <= G_; ++g) {
            const double size = countSize(totalText(g), pitch_ - mm_);
            totalSizes_.push_back(size);
            across = across && size > 0;
        }
        if (across)
            return;
        turned_ = drawn_.TotalsTurned = true;
        const double apart = kTurnedApartMm * mm_;
        turnedSize_ = GF_WachlarzDraw::FitTextSize(
            c.RowSize, [&](double size) { return e.FontLineHeight(c.RowFont, size) + apart > pitch_; });
        thickness_ = e.FontLineHeight(c.RowFont, turnedSize_);
        keepEndTotalsInside();
        twoLines_ = thickness_ + apart > pitch_;
        for (int g = 1; g <= G_; ++g)
            longestTurned_ = std::max(longestTurned_, widthAt(totalText(g), turnedSize_));
    }

    // Turned totals thicker than a bar's slot would reach past the margins
    // from the first and the last bar: the row of bars narrows about its
    // middle, keeping its pitch even, until they stand between the margins.
    void keepEndTotalsInside() {
        const double mid = firstX_ + G_ * pitch_ / 2;
        // The first and the last bar's middles stand G - 1 pitches apart about the row's middle.
        const double half = (G_ - 1) * pitch_ / 2;
        const double room = std::min(mid - L_, PW_ - Rr_ - mid) - thickness_ / 2;
        if (G_ < 2 || room >= half || room <= 0)  // room <= 0: a page narrower than a total, left as it was
            return;
        const double k = room / half;
        pitch_ *= k;
        w_ *= k;
        gap_ *= k;
        x_ = firstX_ = mid - G_ * pitch_ / 2;
        drawn_.BarWidth = w_;
    }

    // The turned totals drawn. A total stands centred over its own bar,
    // clear of the bars under it (CountOnBars); where a bar beside its own
    // that it reaches over is taller by more than a line of totals, it would
    // read as that one's and is left out, but for the first and the last
    // bar's, always drawn. Of the others the chart draws every one where they
    // all stand together (CountBottoms: of two touching ones, one a line up),
    // else the first, every k-th and the last, k the first step of nextStep
    // at which they do, a k-th one touching the last giving way to it where
    // that lets them.
    void placeTurnedTotals() {
        std::vector<BarColumn> bars;
        for (int g = 1; g <= G_; ++g)
            bars.push_back({barLeft(g), barLeft(g) + w_, yB_ - barAt(g).Stack});
        const auto nearItsBar = [&](int g) {
            return bars[size_t(g - 1)].Top - CountOnBars(bars, turnedTotal(g), turnedGaps()) <=
                   turnedGaps().AboveBars + turnedLine();
        };
        std::vector<int> drawable;
        for (int g = 1; g <= G_; ++g)
            if (persons(g) > 0 && (drawable.empty() || g == G_ || nearItsBar(g)))
                drawable.push_back(g);
        if (drawable.empty())
            return;
        for (int k = 1;; k = nextStep(k)) {
            std::vector<int> shown = firstAndEveryKth(drawable, k);
            const bool lastAdded = shown.back() != drawable.back();
            if (lastAdded)
                shown.push_back(drawable.back());
            if (stand(bars, shown))
                return;
            const int beside = shown.size() > 2 ? shown[shown.size() - 2] : 0;
            if (lastAdded && beside > 0 && (shown.back() - beside) * pitch_ < thickness_ + kTurnedApartMm * mm_) {
                shown.erase(shown.end() - 2);
                if (stand(bars, shown))
                    return;
            }
            if (shown.size() <= 2) {
                for (int g : shown)
                    setTurnedBox(g, CountOnBars(bars, turnedTotal(g), turnedGaps()));
                return;
            }
        }
    }

    // One line of turned totals: the longest and the gap over it.
    double turnedLine() const { return longestTurned_ + turnedGaps().Along; }

    // Whether the totals of `shown` stand together over their bars, and
    // where they do, their boxes.
    bool stand(const std::vector<BarColumn>& bars, const std::vector<int>& shown) {
        std::vector<CountOverBar> totals;
        for (int g : shown)
            totals.push_back(turnedTotal(g));
        const std::vector<double> bottoms = CountBottoms(bars, totals, turnedGaps(), turnedLine());
        if (bottoms.size() != shown.size())
            return false;
        for (size_t i = 0; i < shown.size(); ++i)
            setTurnedBox(shown[i], bottoms[i]);
        return true;
    }

    CountOverBar turnedTotal(int g) const {
        return {size_t(g - 1), barLeft(g) + w_ / 2, thickness_, widthAt(totalText(g), turnedSize_)};
    }
    void setTurnedBox(int g, double bottom) {
        const CountOverBar total = turnedTotal(g);
        totalBoxes_[size_t(g - 1)] =
            QRectF(total.Centre - total.Across / 2, bottom - total.Along, total.Across, total.Along);
    }

    int persons(int g) const { return s.PersonsPerGeneration[size_t(g)]; }
    QString totalText(int g) const { return QString::number(persons(g)); }
    // Where generation g's slot and its bar start along the axis.
    double slotLeft(int g) const { return firstX_ + (g - 1) * pitch_; }
    double barLeft(int g) const { return slotLeft(g) + gap_; }
    int women(int g) const { return s.WomenPerGeneration[size_t(g)]; }
    int men(int g) const { return s.MenPerGeneration[size_t(g)]; }

    BarRule barRule() const { return {leastSegment_, kSegmentGapMm * mm_, kSegmentGapMm * mm_}; }
    // A generation's bar at the scale found.
    BarHeights barAt(int g) const { return GenerationBar(women(g), men(g), scale_, barRule()); }

    // The size at which a count stands in `room` across: the row size, or
    // smaller down to the smallest size a text comes down to; 0 when even
    // that is too wide.
    double countSize(const QString& count, double room) const {
        const double size = GF_WachlarzDraw::FitTextSize(c.RowSize, [&](double s) { return widthAt(count, s) > room; });
        return widthAt(count, size) <= room ? size : 0;
    }

    // Labels and counts never print over each other or past the margins:
    // a count is drawn only where its bar (inside) or its bar's slot (the
    // total above) is wide enough for it, and the labels are thinned out
    // to every k-th generation when they do not all fit. One kind of label
    // along the axis: Roman numerals while every generation has one, else
    // digits throughout.
    void placeLabels() {
        labelSize_ = G_ > 20 ? 8 : c.RowSize;
        drawn_.BarLabelSize = labelSize_;
        const double left = e.LeftMargin(), right = PW_ - Rr_;
        roman_ = G_ <= kLargestRomanNumber;
        std::vector<double> widths;
        for (int g = 1; g <= G_; ++g) {
            const double width = widthAt(IntToRoman(g, roman_), labelSize_);
            const double centre = slotLeft(g) + pitch_ / 2;
            widths.push_back(width);
            centres_.push_back(std::clamp(centre, left + width / 2, std::max(left + width / 2, right - width / 2)));
        }
        // Many generations: alternate labels one line lower, the lines never touching.
        twoRows_ = G_ > 15;
        lowerLine_ = std::max(c.RowSize, e.FontLineHeight(c.RowFont, labelSize_));
        drawn_.LabelledGenerations = labelledGenerations(centres_, widths, mm_, twoRows_);
    }

    double widthAt(const QString& text, double size) const { return e.TextWidth(c.RowFont, text, size); }

    // Where each generation's total is drawn, before any bar, so that a
    // count moved beside its segment keeps clear of them: across, smaller
    // where the slot is narrow; or turned, reading upwards from its bottom,
    // when it is one of those drawn. An empty box for one left out and for
    // a generation of nobody.
    void placeTotalBoxes() {
        totalBoxes_.assign(size_t(G_), QRectF());
        if (turned_) {
            placeTurnedTotals();
            return;
        }
        for (int g = 1; g <= G_; ++g) {
            const size_t i = size_t(g - 1);
            const double size = totalSizes_[i], width = widthAt(totalText(g), size);
            const double centre = slotLeft(g) + pitch_ / 2, top = yB_ - barAt(g).Stack - totalAbove();
            if (persons(g) > 0)
                totalBoxes_[i] = QRectF(centre - width / 2, top, width, e.FontLineHeight(c.RowFont, size));
        }
    }

    // A generation's bar: the women's segment above the men's, each n ×
    // scale high for its n persons and at least 5 mm, with its label under
    // the axis and its total above it.
    void drawGeneration(int g) {
        const QString i = QString::number(g - 1);
        const BarHeights bar = barAt(g);
        const double hW = bar.Women, hM = bar.Men;
        const double top = yB_ - bar.Stack;
        x_ = slotLeft(g);
        drawn_.Bars.push_back({x_ + gap_, top, x_ + gap_ + w_, yB_, hW, hM});
        pdf.SetLineWidth(e.MmToPoints(kSegmentOutlineMm));
        if (hW > 0)
            drawSegment(g, colourK_, top, top, hW, QStringLiteral("grad_stat_kob_wykr") + i, women(g));
        if (hM > 0)
            drawSegment(g, colourM_, top + hW, top + hW + (hW > 0 ? kSegmentGapMm * mm_ : 0), hM,
                        QStringLiteral("grad_stat_men_wykr") + i, men(g));
        if (hW > 0 || hM > 0)
            ++drawn_.BarsDrawn;
        e.SetTextColor(c.RowColour);
        drawLabel(g);
        drawTotal(g);
    }

    // The generation's total where placeTotalBoxes put it.
    void drawTotal(int g) {
        const QString text = totalText(g);
        const QRectF& box = totalBoxes_[size_t(g - 1)];
        StatisticsDrawing::Count& drawn = drawn_.Totals.emplace_back();
        drawn.Text = text;
        if (box.isNull())
            return;
        if (!turned_) {
            e.DrawFittedText(c.RowFont, text, 1, box.center().x() - 50, box.top(), QString(),
                             totalSizes_[size_t(g - 1)], 100, c.R, false, 3, false);
        } else {
            e.SetTextStyle(0, c.RowFont, turnedSize_, c.RowColour);
            pdf.DrawRotatedTextBox(box.left(), box.bottom(), box.height() + 1, box.width(), 90, text, 5);
        }
        drawn = {text, box.left(), box.top(), box.right(), box.bottom()};
        ++drawn_.TotalsDrawn;
    }

    // One segment of the bar, its gradient over the bar's slot from
    // `gradientTop`, and its count: inside it, smaller where the bar is
    // narrow; beside the bar where the segment is too low to hold it.
    void drawSegment(int g, int colour, double gradientTop, double boxTop, double height, const QString& gradient,
                     int count) {
        e.SetLineColor(colour);
        pdf.SetLineWidth(e.MmToPoints(kSegmentOutlineMm));
        e.DefineGradient(colour, kWhite, std::trunc(x_), std::trunc(gradientTop), std::trunc(x_ + pitch_), gradient);
        pdf.DrawBox(x_ + gap_, boxTop, w_, height, 2);
        const QString text = QString::number(count);
        const double size = countSize(text, w_);
        if (size == 0)
            return;
        if (e.FontLineHeight(c.RowFont, size) > height) {
            drawBeside(g, text, boxTop + height / 2);
            return;
        }
        ++drawn_.SegmentCountsDrawn;
        e.SetTextColor(c.RowColour);
        e.DrawFittedText(c.RowFont, text, 1, x_ + pitch_ / 2 - 50, boxTop, QString(), size, 100, height, false, 3,
                         false);
    }

    // A segment's count beside its bar, level with the segment's middle and
    // above the axis: right of the bar, else left of it, in the room up to
    // the next bar or the margin, clear of the totals and of the counts
    // already beside; left out where it finds no such room.
    void drawBeside(int g, const QString& text, double middle) {
        const double keep = kBesideBarMm * mm_, left = barLeft(g), right = left + w_;
        const double rightEnd = g < G_ ? barLeft(g + 1) : PW_ - Rr_, leftEnd = g > 1 ? barLeft(g - 1) + w_ : L_;
        for (const bool onTheRight : {true, false}) {
            const double room = (onTheRight ? rightEnd - right : left - leftEnd) - 2 * keep;
            const double size = room > 0 ? countSize(text, room) : 0;
            if (size == 0)
                continue;
            const double width = widthAt(text, size), height = e.FontLineHeight(c.RowFont, size);
            const double x = onTheRight ? right + keep : left - keep - width;
            const QRectF box(x, std::min(middle - height / 2, yB_ - height), width, height);
            const auto over = [&](const QRectF& other) { return !other.isNull() && other.intersects(box); };
            if (std::any_of(totalBoxes_.begin(), totalBoxes_.end(), over) ||
                std::any_of(besideBoxes_.begin(), besideBoxes_.end(), over))
                continue;
            besideBoxes_.push_back(box);
            ++drawn_.SegmentCountsDrawn;
            drawn_.CountsBeside.push_back({text, box.left(), box.top(), box.right(), box.bottom()});
            e.SetTextColor(c.RowColour);
            e.DrawFittedText(c.RowFont, text, 1, box.center().x() - 50, box.top(), QString(), size, 100, height,
                             false, 3, false);
            return;
        }
    }

    // The generation's label, when it is one of those drawn; every other
    // one a line lower on two rows.
    void drawLabel(int g) {
        if (labelIndex_ >= drawn_.LabelledGenerations.size() || drawn_.LabelledGenerations[labelIndex_] != g)
            return;
        const double dy = twoRows_ && labelIndex_ % 2 == 1 ? lowerLine_ : 0;
        e.DrawFittedText(c.RowFont, IntToRoman(g, roman_), 1, centres_[size_t(g - 1)] - 50, yB_ + dy, QString(),
                         labelSize_, 100, c.R, false, 3, false);
        ++labelIndex_;
    }

    GF_WachlarzDraw& e;
    const StatisticsContext& c;
    StatisticsDrawing& drawn_;
    const GF_WachlarzProjekt& p;
    PdfLibrary& pdf;
    const GenerationStatistics& s;
    // The page and the circle.
    double mm_ = 0, L_ = 0, Rr_ = 0, CW_ = 0, PH_ = 0, PW_ = 0;
    SexCircleFigures f_;
    double h14_ = 0, k_ = 0, rW_ = 0, rM_ = 0, rO_ = 0, titleTop_ = 0, cx_ = 0, cy_ = 0;
    int colourM_ = 0, colourK_ = 0;
    // The bars: G generations, the axis, the bar, its gaps and pitch, the
    // next bar's x, the scale of a person, and the labels.
    int G_ = 0, largest_ = 0;
    double pad_ = 0, yB_ = 0, H_ = 0, xL_ = 0, A2_ = 0;
    double w_ = 0, gap_ = 0, pitch_ = 0, firstX_ = 0, x_ = 0, scale_ = 0, leastSegment_ = 0;
    // The totals: how high they may reach, each one's size across (0 none
    // fits there), or turned at one size and thickness, the longest of them,
    // whether they touch their neighbours' (and keep room for two lines),
    // and where each is drawn.
    double ceiling_ = 0;
    std::vector<double> totalSizes_;
    bool turned_ = false, twoLines_ = false;
    double turnedSize_ = 0, thickness_ = 0, longestTurned_ = 0;
    std::vector<QRectF> totalBoxes_;
    // The segments' counts drawn beside their bars.
    std::vector<QRectF> besideBoxes_;
    double h8_ = 0, labelSize_ = 0, lowerLine_ = 0;
    bool roman_ = true, twoRows_ = false;
    std::vector<double> centres_;
    size_t labelIndex_ = 0;
};

}  // namespace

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

void DrawSexAndGenerationCharts(GF_WachlarzDraw& e, const StatisticsContext& c, StatisticsDrawing& drawn) {
    SexAndGenerationPage(e, c, drawn).Draw();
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
