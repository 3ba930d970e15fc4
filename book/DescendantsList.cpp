#include "book/DescendantsList.h"

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "book/BookMaps.h"
#include "book/BookTrace.h"
#include "book/DatePhrases.h"
#include "book/GFWachlarzDraw.h"
#include "book/LabelBand.h"
#include "core/BlankText.h"
#include "core/Globals.h"
#include "pdf/PdfLibrary.h"
#include "projects/GFWachlarzProjekt.h"
#include "sources/PersonLifeTexts.h"
#include "sources/VK_Baza.h"

namespace {

constexpr QChar kNoBreakSpace(0x00A0);
// Width argument of every connector line (in mm: 0.05 pt-inch units).
constexpr double kConnectorWidthMm = 0.05 * 72 / 25.4;
// The columns of an entry beside the generations' indents, which share what
// the page leaves beyond them, at most 1 cm each (cm); the indent of the
// union lines (mm); the least width of a text (cm).
constexpr double kEntryColumnsCm = 6, kLargestIndentCm = 1, kUnionIndentMm = 5, kLeastTextWidthCm = 1;
// The least room a page leaves the generations' indents (cm).
constexpr double kLeastIndentsCm = 0.5;
// The top of the entries below the top margin, and the band above the
// bottom margin where the connectors end with their labels (cm); the first
// entry of a page below that top (mm); the room an entry leaves below it (cm).
constexpr double kEntriesTopCm = 2, kConnectorBandCm = 1, kFirstEntryBelowTopMm = 5, kRoomBelowEntryCm = 1;
// A connector's line stands this far right of its parent's column, but no
// further than a third of the generations' step, so that it keeps clear of
// the labels of the next column where the generations stand close (cm).
constexpr double kConnectorInsetCm = 0.1;
// The labels at the top of a page keep this below the running header (mm).
constexpr double kBelowHeaderMm = 0.5;
// The dot at a labelled end of a connector (mm).
constexpr double kDotRadiusMm = 0.5;

// Each date held whole in its entry's box, a range too (LifeDateWords::Boxed).
QString lifeLine(const VK_Osoba& person) {
    const QString birth = AppendPersonBirthText(QString(), person, QString(), QStringLiteral("*"), true, false, LifeDateWords::Boxed);
    return AppendCountedDeathText(birth, person, QStringLiteral(", "), QStringLiteral("+"), true, false, LifeDateWords::Boxed);
}

// The mark ("∞ ", "ø ") stands with the date after it on its line.
QString datePlaceLine(const __VKData& date, const QString& place, const QString& prefix, const QString& fallback) {
    QString t;
    if (!date.IsEmpty())
        t += QLatin1Char(' ') + BoxDateText(date);
    if (!place.isEmpty())
        t += QLatin1Char(' ') + place;
    t = TrimBlanks(t);
    QString mark = prefix;
    if (mark.endsWith(QLatin1Char(' ')))
        mark.back() = kNoBreakSpace;
    return mark + (t.isEmpty() ? fallback : t);
}

bool unionEnded(const VK_Rodzina& family) { return family.Koniec != 0; }

// A text of an entry in its column, fitted as the schema boxes fit theirs
// (GF_WachlarzDraw::FitTextInBox) in a box of any height: smaller before a
// word (a long place, a date held whole by no-break spaces) breaks, broken
// after its commas, a phrase of no-break spaces even the smallest size cannot
// hold between its words, and a word cut with "…"; with the height its lines
// take.
struct FittedText {
    GF_WachlarzDraw::BoxText Box;
    double Height = 0;
};
FittedText fitText(GF_WachlarzDraw& e, int font, double size, const QString& text, double width) {
    FittedText fitted;
    fitted.Box.Size = size;
    if (text.isEmpty())
        return fitted;
    e.Pdf->SelectFont(font);
    fitted.Box = e.FitTextInBox(text, size, width, std::numeric_limits<double>::infinity());
    fitted.Height = double(fitted.Box.Lines.size()) * e.Pdf->LineHeight();
    return fitted;
}

// The widest "#n (children) " heading of the union lines in the selected
// font and size: the lines of every union stand right of it, so that no
// heading (a later one may be wider than the first) reaches into them.
double widestUnionHeading(PdfLibrary& pdf, const QStringList& lines) {
    double widest = 0;
    for (const QString& line : lines)
        if (line.startsWith(QLatin1Char('#')))
            widest = std::max(widest, pdf.TextWidth(line));
    return widest;
}

// A union line as it is set beside its union's header: its text and width.
struct UnionLine {
    FittedText text;
    double width = 0;
};

// The drawing of the section: measures and state shared by its steps.
class DescendantsDrawing {
public:
    explicit DescendantsDrawing(GF_WachlarzDraw& engine)
        : e(engine), p(*engine.Project), tree(p.UkladStron), pdf(*engine.Pdf) {}

    void Draw();

private:
    // The left edge of generation 0 on the selected page (the margins of a
    // two-sided book change from page to page).
    double x0() { return std::trunc(e.LeftMargin()); }
    double connectorX(int generation) { return x0() + (generation - 1) * step_ + inset_; }
    void nameStyle() { e.SetTextStyle(0, e.DescendantNameFont, e.DescendantNameSize, p.PageSchematListaPotomkowImieFontColor); }
    void descriptionStyle(double size) {
        e.SetTextStyle(0, e.DescendantDescriptionFont, size, p.PageSchematListaPotomkowOpisFontColor);
    }
    void line(double x1, double y1, double x2, double y2) {
        e.DrawLine(x1, y1, x2, y2, p.PageSchematListaPotomkowKolorLinii, kConnectorWidthMm, false, 0);
        if (e.Trace && x1 == x2)
            e.Trace->ConnectorLines.push_back({pdf.SelectedPage(), x1, std::min(y1, y2), std::max(y1, y2)});
    }
    // A label of the index-reference font (`width` its text's width) and
    // its dot for the line at x, at the top of the selected page (above the
    // entries' top) or at its foot (below the connectors' foot), in the
    // label band of that end of the page (LabelBand): centred on its line
    // where it has room, else in a row further from the line or moved along
    // a row to the nearest free place between the margins; left out only
    // where no row has room for it. The connectors crossing an end of a page
    // nest, so the walk closes the deepest first and asks for their labels
    // in falling order: each row of a band reads so. The labels of the
    // lines that start or end on the page and of those that stand apart
    // (`first`) keep their room at once; the others, the lines of a band,
    // wait and fill the room the first ones leave. Every label is drawn when
    // the walk is over (setLabels), where its band puts it.
    void labelledDot(const QString& label, double width, double x, bool top, bool first);
    LabelBand& labelBand(bool top);
    void setLabel(const QString& label, double width, double x, bool top, const LabelBand::Place& place);
    void setLabels();
    // The dots of the lines' labelled ends, drawn at the end (drawDots):
    // the dots of the touching lines of a band, which cover each other, as
    // one stroke of their width across them.
    void dot(double x, double y);
    void drawDots();
    // A connector's line over the whole height of a page it crosses. Lines
    // of neighbouring generations that touch (the generations stand closer
    // than a line is wide) make one band, drawn once across at the end
    // (drawBands) instead of line by line; each keeps its labels. Returns
    // whether the line stands apart so far (it touches no line before it).
    bool crossingLine(double x);
    void drawBands();
    void entry(const VK_Osoba& person);
    // The steps of an entry, on the entry in hand (cur_).
    void measure();
    void placeEntry(double total);
    void restyle(bool isName, double size);
    void newPage(bool isName, double size);
    void keepRoom(double height, bool isName, double size);
    void drawText(double dx, double width, const FittedText& t, bool isName);
    UnionLine unionLine(const QString& t, double headerWidth) const;
    void drawUnionLines(const QStringList& lines);
    void linkToParent(const VK_Osoba& person, double yStart, double xStart, bool onePage);
    void unionMark(const VK_Osoba& person, double xp, double level, double yStart, double xStart, bool onePage);
    // Where an entry drawn so far stands: the page and the foot of its first line.
    struct EntryPlace {
        int Page = 0;
        double Y = 0;
    };
    // The vertical line from the parent's entry down to its last child's,
    // labelled at both ends where it crosses pages.
    void connector(const VK_Osoba& parent, const EntryPlace& at, int childGeneration, double childLevel,
                   const QString& childLabel);

    GF_WachlarzDraw& e;
    const GF_WachlarzProjekt& p;
    const OV_Tree& tree;
    PdfLibrary& pdf;
    double y_ = 0, yTop_ = 0, bottomLimit_ = 0, step_ = 0, inset_ = 0, labelWidth_ = 0, lineHeight_ = 0;
    // The top of a page's first entry and the room a page gives an entry
    // from there; the union lines' indent and the least width of a text.
    double freshTop_ = 0, pageRoom_ = 0, unionIndent_ = 0, minimum_ = 0;
    // The entry in hand: its generation, its left edge and box width on the
    // current page (two-sided pages move them), and whether it flows over
    // pages.
    struct Current {
        int Generation = 0;
        double X = 0, BoxWidth = 0;
        bool Flows = false;
    };
    Current cur_;
    // Nothing stands under the section's heading yet.
    bool headingAlone_ = false;
    // The labels set at the top and at the foot of each page.
    std::map<std::pair<int, bool>, LabelBand> labelBands_;
    // The line height of the labels.
    double labelLine_ = 0;
    // The labels of the connectors that cross pages, the parent's and the
    // child's, by the connectors' ids: the connector in hand is the last.
    std::vector<std::pair<const QString*, const QString*>> connectorLabels_;
    // The lines crossing each page whole, as bands of touching lines: the
    // x of the first and the last line's middle, and how many lines.
    struct Band {
        double From = 0, To = 0;
        int Lines = 0;
    };
    std::unordered_map<int, std::vector<Band>> bands_;
    std::unordered_map<const VK_Osoba*, EntryPlace> places_;
    // The dots of each end of a page (its page and y): their x.
    std::map<std::pair<int, double>, std::vector<double>> dots_;
};

LabelBand& DescendantsDrawing::labelBand(bool top) {
    auto band = labelBands_.find({pdf.SelectedPage(), top});
    if (band == labelBands_.end()) {
        // Above the line, the band below the running header (its rule, the
        // section's caption); below it, the band down to the margin.
        const double ceiling = std::max(e.CmToPoints(p.PageMarginTop), e.HeaderFoot + e.MmToPoints(kBelowHeaderMm));
        const double room = top ? yTop_ - ceiling : e.PageHeight - e.CmToPoints(p.PageMarginBottom) - bottomLimit_;
        band = labelBands_
                   .emplace(std::pair{pdf.SelectedPage(), top},
                            LabelBand(e.LeftMargin(), e.PageWidth - e.RightMargin(),
                                      size_t(std::max(0.0, room / labelLine_)), e.MmToPoints(1)))
                   .first;
    }
    return band->second;
}

void DescendantsDrawing::labelledDot(const QString& label, double width, double x, bool top, bool first) {
    LabelBand& band = labelBand(top);
    const uint32_t id = uint32_t(connectorLabels_.size() - 1);
    if (first ? band.Take(x, width, id) : band.Wait(x, width, id))
        return;
    if (e.Trace)
        e.Trace->ConnectorMarksLeftOut.push_back({pdf.SelectedPage(), label, top, x});
}

// A label at its place, with its dot, in the index-reference style (the
// caller sets it once for all labels).
void DescendantsDrawing::setLabel(const QString& label, double width, double x, bool top,
                                  const LabelBand::Place& place) {
    const double h = labelLine_;
    const double shift = double(place.Row) * h;
    const double middle = place.Left == x - width / 2 ? x : place.Left + width / 2;
    // One line, centred on its place, from the top of its row.
    pdf.DrawText(middle, (top ? yTop_ - h - shift : bottomLimit_ + shift) + pdf.TextAscent(), label);
    dot(x, top ? yTop_ : bottomLimit_ - e.MmToPoints(kDotRadiusMm));
    if (e.Trace)
        e.Trace->ConnectorMarks.push_back({pdf.SelectedPage(), label, top, x});
}

void DescendantsDrawing::setLabels() {
    const int page = pdf.SelectedPage();
    e.SetTextStyle(1, e.IndexReferenceFont, e.IndexReferenceSize, p.PageSchematListaPotomkowIndeksyFontColor);
    for (auto& [end, band] : labelBands_) {
        const auto [onPage, top] = end;
        pdf.SelectPage(onPage);
        band.Set(
            [&](const LabelBand::Label& l, const LabelBand::Place& place) {
                const auto [parent, child] = connectorLabels_[l.Id];
                setLabel(top ? *parent : *child, l.Width, l.X, top, place);
            },
            [&](const LabelBand::Label& l) {
                const auto [parent, child] = connectorLabels_[l.Id];
                if (e.Trace)
                    e.Trace->ConnectorMarksLeftOut.push_back({onPage, top ? *parent : *child, top, l.X});
            });
    }
    connectorLabels_.clear();
    pdf.SelectPage(page);
}

void DescendantsDrawing::dot(double x, double y) { dots_[{pdf.SelectedPage(), y}].push_back(x); }

void DescendantsDrawing::drawDots() {
    const int page = pdf.SelectedPage();
    const double radius = e.MmToPoints(kDotRadiusMm), reach = e.MmToPoints(kConnectorWidthMm);
    e.SetFillColor(p.PageSchematListaPotomkowKolorLinii);
    for (auto& [at, xs] : dots_) {
        const auto [onPage, y] = at;
        pdf.SelectPage(onPage);
        std::sort(xs.begin(), xs.end());
        for (size_t first = 0, last = 0; first < xs.size(); first = ++last) {
            while (last + 1 < xs.size() && xs[last + 1] - xs[last] <= reach)
                ++last;
            if (first == last) {
                pdf.DrawCircle(xs[first], y, radius, 1);
                continue;
            }
            pdf.SetLineCap(1);
            e.DrawLine(xs[first], y, xs[last], y, p.PageSchematListaPotomkowKolorLinii, 2 * kDotRadiusMm, false, 0);
            pdf.SetLineCap(0);
        }
    }
    pdf.SelectPage(page);
}

bool DescendantsDrawing::crossingLine(double x) {
    const double reach = e.MmToPoints(kConnectorWidthMm);
    std::vector<Band>& bands = bands_[pdf.SelectedPage()];
    // The first band that does not end left of the line's reach.
    auto at = std::lower_bound(bands.begin(), bands.end(), x - reach,
                               [](const Band& b, double from) { return b.To < from; });
    if (at == bands.end() || at->From > x + reach) {
        bands.insert(at, {x, x, 1});
        line(x, yTop_, x, bottomLimit_);
        return true;
    }
    at->From = std::min(at->From, x);
    at->To = std::max(at->To, x);
    ++at->Lines;
    // The band may now touch the next one.
    if (const auto next = at + 1; next != bands.end() && next->From <= at->To + reach) {
        at->To = std::max(at->To, next->To);
        at->Lines += next->Lines;
        bands.erase(next);
    }
    if (e.Trace)
        e.Trace->ConnectorLines.push_back({pdf.SelectedPage(), x, yTop_, bottomLimit_});
    return false;
}

void DescendantsDrawing::drawBands() {
    const int page = pdf.SelectedPage();
    const double width = e.MmToPoints(kConnectorWidthMm);
    for (const auto& [onPage, bands] : bands_)
        for (const Band& band : bands)
            if (band.Lines > 1) {
                pdf.SelectPage(onPage);
                const double middle = (band.From + band.To) / 2;
                e.DrawLine(middle, yTop_, middle, bottomLimit_, p.PageSchematListaPotomkowKolorLinii,
                           10 * e.PointsToCm(band.To - band.From + width), false, 0);
            }
    pdf.SelectPage(page);
}

void DescendantsDrawing::Draw() {
    const double top = e.CmToPoints(p.PageMarginTop);
    const double contentWidth = e.PageWidth - e.LeftMargin() - e.RightMargin();
    yTop_ = top + e.CmToPoints(kEntriesTopCm);
    bottomLimit_ = e.PageHeight - (e.CmToPoints(p.PageMarginBottom) + e.CmToPoints(kConnectorBandCm));
    step_ = std::min(e.CmToPoints(kLargestIndentCm),
                     (contentWidth - e.CmToPoints(kEntryColumnsCm)) / std::max(1, tree.MaxPokolenie));
    inset_ = std::min(e.CmToPoints(kConnectorInsetCm), step_ / 3);
    freshTop_ = yTop_ + e.MmToPoints(kFirstEntryBelowTopMm);
    pageRoom_ = bottomLimit_ - freshTop_;
    unionIndent_ = e.MmToPoints(kUnionIndentMm);
    minimum_ = e.CmToPoints(kLeastTextWidthCm);
    if (e.Trace)
        e.Trace->DescendantIndent = step_;

    // Heading.
    e.SelectFontSpec(p.PageSchematListaPotomkowTitleFont, p.PageSchematListaPotomkowTitleFontColor);
    pdf.SetTextAlign(1);
    e.FitHeadingSize(p.PageSchematListaPotomkowTitle, contentWidth);
    const double headingHeight = pdf.LineHeight();
    const double headingY = top + e.CmToPoints(p.PageSchematListaPotomkowTitleSpaceY);
    e.DrawTextBox(e.LeftMargin(), headingY, contentWidth, headingHeight, p.PageSchematListaPotomkowTitle, 1);
    y_ = headingY + headingHeight + e.CmToPoints(p.PageSchematListaPotomkowSpaceY);

    headingAlone_ = true;
    nameStyle();
    double widest = 0;
    for (const VK_Osoba& person : tree.Osoby)
        widest = std::max(widest, pdf.TextWidth(person.Etykieta));
    labelWidth_ = widest + e.MmToPoints(2);
    lineHeight_ = pdf.LineHeight();
    labelLine_ = e.FontLineHeight(e.IndexReferenceFont, e.IndexReferenceSize);

    bool probantListed = false;
    for (const VK_Osoba& person : tree.Osoby) {
        if (person.KopiaMalzonka)
            continue;
        if (person.Etykieta == QLatin1String("1")) {
            if (probantListed)
                continue;
            probantListed = true;
        }
        entry(person);
    }
    setLabels();
    drawBands();
    drawDots();
}

void DescendantsDrawing::entry(const VK_Osoba& person) {
    DescendantFamilyText(e, person);
    const QStringList lines = e.SchemaWorkList;
    cur_.Generation = person.Pokolenie;
    measure();
    const double textWidth = std::max(minimum_, cur_.BoxWidth - labelWidth_);
    const FittedText name = fitText(e, e.DescendantNameFont, e.DescendantNameSize, person.SchemaName, textWidth);
    const FittedText life =
        fitText(e, e.DescendantDescriptionFont, e.DescendantDescriptionSize, person.SchemaText, textWidth);
    placeEntry(name.Height + life.Height + FamilyLinesHeight(e, e.DescendantDescriptionFont,
                                                             e.DescendantDescriptionSize, lines,
                                                             cur_.BoxWidth - labelWidth_ - unionIndent_,
                                                             e.MmToPoints(1)));

    // The label stands with the name's lines.
    keepRoom(name.Height, true, name.Box.Size);
    const int startPage = pdf.SelectedPage();
    const double yStart = y_;
    const double xStart = cur_.X;
    nameStyle();
    e.DrawTextBox(cur_.X, y_, labelWidth_, lineHeight_, person.Etykieta, 5);
    drawText(labelWidth_, textWidth, name, true);
    drawText(labelWidth_, textWidth, life, false);
    drawUnionLines(lines);

    // The entry's marks and lines stand by its first line.
    const int endPage = pdf.SelectedPage();
    if (endPage != startPage)
        pdf.SelectPage(startPage);
    places_[&person] = {startPage, yStart + lineHeight_};
    if (e.Trace)
        e.Trace->DescendantEntries.push_back({person.Etykieta, startPage, yStart, QString(), lines});
    if (cur_.Generation > 1)
        linkToParent(person, yStart, xStart, endPage == startPage);
    if (endPage != startPage)
        pdf.SelectPage(endPage);
    nameStyle();
}

// The entry's left edge and box width on the selected page.
void DescendantsDrawing::measure() {
    cur_.X = x0() + cur_.Generation * step_;
    cur_.BoxWidth = e.PageWidth - e.RightMargin() - cur_.X - labelWidth_;
}

// A new page for an entry of `total` height that does not fit with the
// room below it. The first entry goes on from under the heading where it
// does not fit there whole: the heading never stands alone on its page. An
// entry taller than a page goes on over the next pages (a prince of many
// unions on a small page), and so does the first one under the heading;
// any other stands whole on one page.
void DescendantsDrawing::placeEntry(double total) {
    const double room = e.CmToPoints(kRoomBelowEntryCm);
    const bool underHeading = std::exchange(headingAlone_, false);
    if (!(underHeading && e.NeedsNewPage(y_, total + room)) &&
        e.NewPageIfNoRoom(y_, total + room, true, true, true, true)) {
        y_ = freshTop_;
        measure();
    }
    cur_.Flows = y_ + total + room > e.PageHeight - e.CmToPoints(p.PageMarginBottom);
}

// The style of the text in hand: the header and the footer of a page
// started on the way draw in their own fonts.
void DescendantsDrawing::restyle(bool isName, double size) {
    if (isName)
        e.SetTextStyle(0, e.DescendantNameFont, size, p.PageSchematListaPotomkowImieFontColor);
    else
        descriptionStyle(size);
}

void DescendantsDrawing::newPage(bool isName, double size) {
    e.NewPageIfNoRoom(e.PageHeight, 0, true, true, true, true);
    y_ = freshTop_;
    measure();
    restyle(isName, size);
}

// In an entry that flows, a text that a page holds stands whole on one
// page (a date is never cut from its line); a taller one goes on line by
// line, never leaving its last line alone at the top of a page.
void DescendantsDrawing::keepRoom(double height, bool isName, double size) {
    if (cur_.Flows && height <= pageRoom_ && y_ + height > bottomLimit_)
        newPage(isName, size);
}

// A text at `dx` from the entry's edge: one box, or line by line when the entry flows.
void DescendantsDrawing::drawText(double dx, double width, const FittedText& t, bool isName) {
    if (t.Box.Lines.empty())
        return;
    restyle(isName, t.Box.Size);
    if (!cur_.Flows) {
        e.DrawTextBox(cur_.X + dx, y_, width, t.Height, t.Box.Joined(), 5);
        y_ += t.Height;
        return;
    }
    keepRoom(t.Height, isName, t.Box.Size);
    const double lh = pdf.LineHeight();
    const int count = int(t.Box.Lines.size());
    for (int i = 0; i < count; ++i) {
        if (t.Height > pageRoom_ &&
            e.LineStartsPage(y_, lh, lh + e.CmToPoints(kConnectorBandCm), i >= 1 && i + 2 == count))
            newPage(isName, t.Box.Size);
        e.DrawTextBox(cur_.X + dx, y_, width, lh, t.Box.Lines[size_t(i)].text, 5);
        y_ += lh;
    }
}

UnionLine DescendantsDrawing::unionLine(const QString& t, double headerWidth) const {
    UnionLine l;
    l.width = std::max(minimum_, cur_.BoxWidth - (headerWidth + labelWidth_ + unionIndent_));
    l.text = fitText(e, e.DescendantDescriptionFont, e.DescendantDescriptionSize, t, l.width);
    return l;
}

// The union lines (DescendantFamilyText): an empty line is a small gap, a
// "#" header stands beside its union's first line, on its page, and the
// union's lines stand right of the first header.
void DescendantsDrawing::drawUnionLines(const QStringList& lines) {
    const double descriptionSize = e.DescendantDescriptionSize;
    descriptionStyle(descriptionSize);
    const double descriptionLine = pdf.LineHeight();
    const double headerWidth = widestUnionHeading(pdf, lines);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& t = lines[i];
        if (t.isEmpty()) {
            y_ += e.MmToPoints(1);
        } else if (t.startsWith(QLatin1Char('#'))) {
            descriptionStyle(descriptionSize);
            const double width = pdf.TextWidth(t);
            double beside = descriptionLine;
            if (cur_.Flows && i + 1 < lines.size() && !lines[i + 1].isEmpty() &&
                !lines[i + 1].startsWith(QLatin1Char('#')))
                beside = std::max(beside, unionLine(lines[i + 1], headerWidth).text.Height);
            keepRoom(beside, false, descriptionSize);
            descriptionStyle(descriptionSize);
            e.DrawTextBox(cur_.X + labelWidth_ + unionIndent_, y_, width + 1, descriptionLine, t, 5);
        } else {
            const UnionLine l = unionLine(t, headerWidth);
            drawText(labelWidth_ + headerWidth + unionIndent_, l.width, l.text, false);
        }
    }
}

// The line from the parent's column to the entry's first line, the mark of
// the parent's union when the parent has more than one, and, at the
// parent's last child, the connector down from the parent's entry.
void DescendantsDrawing::linkToParent(const VK_Osoba& person, double yStart, double xStart, bool onePage) {
    const int generation = cur_.Generation;
    const double level = yStart + lineHeight_ / 2;
    const double xp = x0() + (generation - 1) * step_;
    line(xp + inset_, level, xStart - inset_, level);
    const VK_Osoba* parent = tree.FindPersonByLabel(person.EtykietaRodzica);
    if (parent && parent->GetUnionCount() > 1)
        unionMark(person, xp, level, yStart, xStart, onePage);
    const auto placed = parent ? places_.find(parent) : places_.end();
    if (placed != places_.end() && person.NrDziecka == parent->LiczbaDzieci)
        connector(*parent, placed->second, generation, level, person.Etykieta);
}

// "#n", the parent's union the entry comes from, above the line beside the
// parent's column.
void DescendantsDrawing::unionMark(const VK_Osoba& person, double xp, double level, double yStart, double xStart,
                                   bool onePage) {
    descriptionStyle(e.DescendantDescriptionSize - 1);
    const QString number = QLatin1Char('#') + QString::number(person.NumerZwiazkuRodzica);
    const double markLeft = xp + inset_ + e.MmToPoints(0.5), markWidth = pdf.TextWidth(number);
    const double markLine = pdf.LineHeight();
    if (markLeft + markWidth <= xStart) {
        e.DrawTextBox(markLeft, level - markLine - e.MmToPoints(0.5), markWidth + 1, markLine, number, 5);
    } else {
        // The generations stand too close for the mark beside the
        // line: it goes under the label, at the right of its column,
        // and the entry keeps the room of that line.
        pdf.SetTextAlign(2);
        e.DrawTextBox(xStart, yStart + lineHeight_, labelWidth_ - e.MmToPoints(1), markLine, number, 5);
        if (onePage)
            y_ = std::max(y_, yStart + lineHeight_ + markLine);
    }
    if (e.Trace)
        e.Trace->DescendantEntries.back().UnionMark = number;
}

void DescendantsDrawing::connector(const VK_Osoba& parent, const EntryPlace& at, int childGeneration,
                                   double childLevel, const QString& childLabel) {
    const int childPage = pdf.SelectedPage();
    const int parentPage = at.Page;
    if (parentPage == childPage) {
        const double xc = connectorX(childGeneration);
        line(xc, at.Y, xc, childLevel);
        return;
    }
    // The labels' widths, measured once for all the pages the line crosses.
    e.SetTextStyle(1, e.IndexReferenceFont, e.IndexReferenceSize, p.PageSchematListaPotomkowIndeksyFontColor);
    const double parentWidth = pdf.TextWidth(parent.Etykieta), childWidth = pdf.TextWidth(childLabel);
    connectorLabels_.push_back({&parent.Etykieta, &childLabel});
    for (int page = childPage; page >= parentPage; --page) {
        pdf.SelectPage(page);
        const double xc = connectorX(childGeneration);
        // The line starts or ends on the page, or stands apart.
        bool first = true;
        if (page == parentPage)
            line(xc, at.Y, xc, bottomLimit_);
        else if (page == childPage)
            line(xc, yTop_, xc, childLevel);
        else
            first = crossingLine(xc);
        if (page != parentPage)
            labelledDot(parent.Etykieta, parentWidth, xc, true, first);
        if (page != childPage)
            labelledDot(childLabel, childWidth, xc, false, first);
    }
    pdf.SelectPage(childPage);
}

}  // namespace

void DescendantFamilyText(GF_WachlarzDraw& engine, const VK_Osoba& person) {
    const GF_WachlarzProjekt& p = *engine.Project;
    const VK_Baza& model = GenealogyModel();
    QStringList& lines = engine.SchemaWorkList;
    lines.clear();
    const int unions = person.GetUnionCount();
    for (int i = 0; i < unions; ++i) {
        const VK_Rodzina* family = model.FindFamily(person.GetUnionId(i));
        if (!family)
            continue;
        const int spouseId = family->GetPartnerId(person.ID);
        const VK_Osoba* spouse = spouseId == -1 ? nullptr : model.FindPerson(spouseId);
        QString reference;
        if (spouse && IsEditionQJ())
            if (const VK_Osoba* entry = BookMapsOf(engine).SpouseEntry(spouseId, family->ID))
                if (!entry->Etykieta.isEmpty())
                    reference = QStringLiteral(" [") + entry->Etykieta + QLatin1Char(']');
        lines << QString();
        if (unions > 1)
            lines << QLatin1Char('#') + QString::number(i + 1) + QStringLiteral(" (") +
                         QString::number(family->GetChildCount()) + QStringLiteral(") ");
        QString prefix = QString(QChar(0x221E)) + QLatin1Char(' ');
        if (!family->DataSlubu.IsEmpty() || !family->MiejsceSlubu.isEmpty()) {
            lines << UnionMarriageLine(*family, prefix, QStringLiteral("?"));
            prefix.clear();
        }
        if (p.PageDanePokazInfoORozwodach && unionEnded(*family)) {
            lines << UnionEndLine(*family, QString(QChar(0x00F8)) + QLatin1Char(' '), QStringLiteral("?"));
            prefix.clear();
        }
        if (spouse) {
            lines << prefix + spouse->FormatName(VK_Osoba::NameForBooks) + reference;
            const QString life = lifeLine(*spouse);
            if (!life.isEmpty())
                lines << life;
        } else if (!prefix.isEmpty()) {
            lines << prefix;
        }
    }
    if (unions >= 1)
        lines << QString();
}

QString UnionMarriageLine(const VK_Rodzina& family, const QString& prefix, const QString& fallback) {
    return datePlaceLine(family.DataSlubu, family.MiejsceSlubu, prefix, fallback);
}

QString UnionEndLine(const VK_Rodzina& family, const QString& prefix, const QString& fallback) {
    return datePlaceLine(family.DataKonca, family.MiejsceKonca, prefix, fallback);
}

double FamilyLinesHeight(GF_WachlarzDraw& engine, int fontId, double size, const QStringList& lines, double width,
                         double emptyLineHeight) {
    PdfLibrary& pdf = *engine.Pdf;
    pdf.SelectFont(fontId);
    pdf.SetTextSize(size);
    const double minimum = engine.CmToPoints(1);
    const double heading = widestUnionHeading(pdf, lines);
    double w = std::max(minimum, width);
    double height = 0;
    for (const QString& line : lines) {
        if (line.isEmpty()) {
            height += emptyLineHeight;
        } else if (line.startsWith(QLatin1Char('#'))) {
            w = std::max(minimum, std::max(minimum, width) - heading);
        } else {
            height += fitText(engine, fontId, size, line, w).Height;
        }
    }
    return height;
}

void DrawDescendantSchema(GF_WachlarzDraw& engine) { DescendantsDrawing(engine).Draw(); }

SectionRoom DescendantSchemaRoom(GF_WachlarzDraw& e) {
    const GF_WachlarzProjekt& p = *e.Project;
    e.SelectFontSpec(p.PageSchematListaPotomkowNazImieFont, 0);
    const double nameLine = e.Pdf->LineHeight();
    SectionRoom room;
    room.Width = e.CmToPoints(kEntryColumnsCm + kLeastIndentsCm);
    room.Height = e.CmToPoints(kEntriesTopCm + kConnectorBandCm) + e.MmToPoints(kFirstEntryBelowTopMm) + nameLine;
    return room;
}
