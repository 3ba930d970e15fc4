#include "book/PersonList.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include "book/BookMaps.h"
#include "book/BookPhotos.h"
#include "book/BookSentences.h"
#include "book/BookTrace.h"
#include "book/BookTexts.h"
#include "book/GFWachlarzDraw.h"
#include "book/NumberLines.h"
#include "book/SchemaPages.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "pdf/PdfLibrary.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/IntToRoman.h"
#include "sources/PersonLifeTexts.h"
#include "sources/VK_Baza.h"

namespace {

constexpr int kUpperHalf = -1, kLowerHalf = 0;
constexpr double kSmallestNumberSize = 5.0;

// Fixed sizes of the sheets (cm and mm), drawn whole on A4.
constexpr double kPhotoWidthCm = 4, kPhotoHeightCm = 5;
constexpr double kCaptionBandMm = 20, kNumberFieldMm = 8, kNumberFieldWidthMm = 14;
// From an entry's line to its last writing line, by kind (mm).
constexpr double kSingleEntryMm = 15 + 50 + 2.5 + 36, kLargeCoupleMm = 15 + 50 + 2.5 + 45, kCompactCoupleMm = 15 + 36;
// A couple's rows are 9 mm high; a compact couple's first row's box starts
// this far below its line, its writing line 15 mm below (mm).
constexpr double kCoupleRowMm = 9, kCompactRowsMm = 15 - kCoupleRowMm;
// A number field with the parents' numbers beside it, either end of the line (mm).
constexpr double kNumberFieldsMm = 2 * (kNumberFieldWidthMm + 2 + 2 * kNumberFieldWidthMm);

// A font's size in an entry drawn at `scale`: smaller with the entry, but
// never under 5 pt (a font set smaller than that keeps its own size).
double textSize(double size, double scale) {
    return std::max(size * scale, std::min(size, GF_WachlarzDraw::kSmallestFittedSize));
}

struct Geometry {
    double top, bottom, left, right, pageWidth, pageHeight, width, height;
    double scale = 1;  // of the entry's sizes, fonts and offsets (entryScale)
    double size(double fontSize) const { return textSize(fontSize, scale); }
};

Geometry geometry(GF_WachlarzDraw& e, double pageWidth, double pageHeight) {
    const GF_WachlarzProjekt& p = *e.Project;
    Geometry g;
    g.top = e.CmToPoints(p.PageMarginTop);
    g.bottom = e.CmToPoints(p.PageMarginBottom);
    g.left = e.LeftMargin();
    g.right = e.RightMargin();
    g.pageWidth = pageWidth;
    g.pageHeight = pageHeight;
    g.width = g.pageWidth - g.left - g.right;
    g.height = g.pageHeight - g.top - g.bottom;
    return g;
}

// A font's size in an entry: smaller with the entry, and no larger than a
// line `room` high holds, but not under 5 pt.
double fittedSize(GF_WachlarzDraw& e, int font, double fontSize, const Geometry& g, double room) {
    const double size = g.size(fontSize);
    return std::max(std::min(size, GF_WachlarzDraw::kSmallestFittedSize),
                    std::min(size, room / e.FontLineHeight(font, 1)));
}

const VK_Osoba* entryOf(const OV_Tree& tree, const AncestorNumber& n) { return tree.FindPersonByNumber(n); }

AncestorNumber firstOccurrence(const VK_Osoba& entry) {
    return entry.NumerPierwszegoWystapieniaDokladny ? entry.NumerPierwszegoWystapieniaDokladny
                                                    : AncestorNumber::FromInt64(entry.NumerPierwszegoWystapienia);
}

// The person a couple's field stands for: a repeat marker is the person of
// its first number.
const VK_Osoba* personOf(const OV_Tree& tree, const AncestorNumber& n) {
    const VK_Osoba* entry = entryOf(tree, n);
    if (entry && entry->PowtorzonyPrzodek)
        return entryOf(tree, firstOccurrence(*entry));
    return entry;
}

// A dashed writing line.
void writingLine(GF_WachlarzDraw& e, double x1, double x2, double y) {
    e.DrawLine(x1, y, x2, y, e.Project->PageWykazOsobLiniaPrzerywanaColor, 0.1, true, e.MmToPoints(2));
}

// From an entry's line to its last writing line (mm).
double entryMm(int kind) {
    return kind == PersonListSingle        ? kSingleEntryMm
           : kind == PersonListLargeCouple ? kLargeCoupleMm
                                           : kCompactCoupleMm;
}

// The sizes are those of an A4 sheet; a smaller page draws each entry
// smaller as a whole, so that it keeps to its slot above the next entry's
// number field (or the footer), its photos to their half of the line, and
// its number fields with the parents' numbers to the line.

double entryScale(GF_WachlarzDraw& e, const Geometry& g, int kind) {
    const double band = e.MmToPoints(kCaptionBandMm);
    const double slot = (g.height - band) / (kind == PersonListCompactCouple ? 4 : 2);
    const double scale = std::min({slot / e.MmToPoints(entryMm(kind) + kNumberFieldMm),
                                   g.width / 2 / e.CmToPoints(kPhotoWidthCm), g.width / e.MmToPoints(kNumberFieldsMm)});
    return scale < 1 ? std::max(scale, 0.01) : 1.0;
}

// A row text standing on its writing line, in its own column: a text wider
// than the row is set smaller, 1 pt at a time down to kSmallestRowShare of
// its size, while that keeps it on one line; a longer one (a royal name, a
// death place of many parts) wraps onto the lines the row's box holds as
// the sections' boxes wrap theirs (FitTextInBox: at the largest size where
// it fits them, down to 5 pt), and only what even that size leaves without
// room is cut with an ellipsis.
constexpr double kSmallestRowShare = 0.7;

// A row's text as rowText sets it: its lines, their size, and how far
// above the writing line they reach.
struct RowFit {
    QString lines;
    double size = 0, reach = 0;
};

RowFit fitRow(GF_WachlarzDraw& e, const Geometry& g, const QString& text, double width, double height) {
    RowFit fit;
    if (text.isEmpty())
        return fit;
    PdfLibrary& pdf = *e.Pdf;
    const double size = fittedSize(e, e.PersonListFont, e.PersonListSize, g, height);
    const double smallest = std::min(size, std::max(GF_WachlarzDraw::kSmallestFittedSize, size * kSmallestRowShare));
    pdf.SelectFont(e.PersonListFont);
    auto oneLine = [&](double s) {
        pdf.SetTextSize(s);
        return pdf.TextWidth(text) <= width;
    };
    fit.size = size;
    while (fit.size > smallest && !oneLine(fit.size))
        fit.size = std::max(smallest, fit.size - 1);
    // A text that fits the row is set as one line, as measured whole (the
    // wrapping measures word by word and may differ by a hair).
    fit.lines = text;
    qsizetype lines = 1;
    if (!oneLine(fit.size)) {
        const GF_WachlarzDraw::BoxText fitted = e.FitTextInBox(text, size, width, height);
        fit.lines = fitted.Joined();
        fit.size = fitted.Size;
        lines = qsizetype(fitted.Lines.size());
    }
    fit.reach = double(std::max<qsizetype>(lines, 1)) * e.FontLineHeight(e.PersonListFont, fit.size);
    return fit;
}

void rowText(GF_WachlarzDraw& e, const Geometry& g, const QString& text, int alignment, double x, double y,
             double width, double height) {
    const RowFit fit = fitRow(e, g, text, width, height);
    if (fit.lines.isEmpty())
        return;
    PdfLibrary& pdf = *e.Pdf;
    pdf.SelectFont(e.PersonListFont);
    pdf.SetTextSize(fit.size);
    e.SetTextColor(e.Project->PageWykazOsobTextyFontColor);
    pdf.SetTextAlign(alignment);
    e.DrawTextBox(x, y, width, height, fit.lines, 6);
}

// A photo box, or its empty outline when no picture was drawn.
void photoBox(GF_WachlarzDraw& e, const Geometry& g, int photoId, const VK_Osoba* person, double x, double y) {
    const double w = e.CmToPoints(kPhotoWidthCm) * g.scale, h = e.CmToPoints(kPhotoHeightCm) * g.scale;
    if (DrawPersonListPhoto(e, photoId, person, x, y, w, h))
        return;
    e.SetLineColor(e.Project->PageWykazOsobLiniaPrzerywanaColor);
    e.Pdf->SetLineWidth(e.MmToPoints(0.1));
    e.Pdf->SetLineDash(0, 0);
    e.Pdf->DrawBox(x, y, w, h, 0);
}

// Whether a couple's entry is listed at the father's number n: the
// father's place holds a person, or it holds a repeat marker (or nothing)
// while the mother's place holds a person.
bool listedCouple(const OV_Tree& tree, const VK_Osoba& candidate, const AncestorNumber& n) {
    if (!candidate.PowtorzonyPrzodek)
        return true;
    const VK_Osoba* mother = entryOf(tree, n.Plus(1));
    return mother && !mother->PowtorzonyPrzodek;
}

// Calls `f(father's number)` for each couple the list holds
// in generation `g`, in the list's order.
template <class F>
void forEachCouple(GF_WachlarzDraw& e, int g, F f) {
    const OV_Tree& tree = e.Project->UkladStron;
    for (int i : BookMapsOf(e).EntriesOfGeneration(g)) {
        const VK_Osoba& person = tree.Osoby[size_t(i)];
        const AncestorNumber n = person.ExactNumber();
        if (n && !n.IsOdd() && listedCouple(tree, person, n))
            f(n);
    }
}

// Draws the entries of the list in their slots, starting pages as they are needed.
class PersonListDrawing {
public:
    explicit PersonListDrawing(GF_WachlarzDraw& engine) : e(engine), p(*engine.Project), tree(p.UkladStron) {}
    void Draw();

private:
    void entry(int generation, const AncestorNumber& first, const AncestorNumber& second, int slot, int kind,
               int personId, bool sibling) {
        if (pagePending_) {
            e.NewPageIfNoRoom(std::numeric_limits<double>::max(), 0, true, true, true, true);
            pagePending_ = false;
            // Every page of the book is as large: the scales of the first serve all.
            if (!scales_)
                scales_ = PersonListRoom(e, tree.MaxPokolenie).Scales(e.PageWidth, e.PageHeight)
                              .value_or(PersonListScales{0, 0, 0});
        }
        DrawPersonListEntry(e, generation, first, second, slot, kind, personId, sibling, scales_->Of(kind));
    }
    GF_WachlarzDraw& e;
    const GF_WachlarzProjekt& p;
    const OV_Tree& tree;
    bool pagePending_ = true;
    // The scale of each kind as the page rule measures it (the page's own
    // on a page the rule refuses).
    std::optional<PersonListScales> scales_;
};

void PersonListDrawing::Draw() {
    BookMaps& maps = BookMapsOf(e);
    // The probant first, then the siblings: two to a page.
    int singles = 0;
    for (int i : maps.EntriesOfGeneration(1)) {
        const VK_Osoba& person = tree.Osoby[size_t(i)];
        if (singles > 0 && singles % 2 == 0)
            pagePending_ = true;
        const bool sibling = singles > 0;
        entry(1, AncestorNumber(1), AncestorNumber(1), singles % 2 == 0 ? kUpperHalf : kLowerHalf,
              PersonListSingle, person.ID, sibling);
        ++singles;
    }
    const int maxGeneration = tree.MaxPokolenie;
    if (maxGeneration > 1) {
        // The parents below the last single entry, or atop a new page.
        const bool lower = singles % 2 == 1;
        if (!lower)
            pagePending_ = true;
        entry(2, AncestorNumber(2), AncestorNumber(3), lower ? kLowerHalf : kUpperHalf, PersonListLargeCouple, -1,
              false);
    }
    const int lastLarge = p.PageWykazOsobZdjeciaPokoleniaIndex + 4;
    int largeSlot = 0, compactSlot = 0;
    for (int g = 3; g <= maxGeneration; ++g) {
        forEachCouple(e, g, [&](const AncestorNumber& n) {
            if (g <= lastLarge) {
                if (largeSlot == 0)
                    pagePending_ = true;
                largeSlot = largeSlot % 2 + 1;
                entry(g, n, n.Plus(1), largeSlot, PersonListLargeCouple, -1, false);
                largeSlot %= 2;
            } else {
                if (compactSlot == 0)
                    pagePending_ = true;
                compactSlot = compactSlot % 4 + 1;
                entry(g, n, n.Plus(1), compactSlot, PersonListCompactCouple, -1, false);
                compactSlot %= 4;
            }
        });
    }
}

// The entry's top line.
double entryTop(GF_WachlarzDraw& e, const Geometry& g, int kind, int slot) {
    const double band = e.MmToPoints(kCaptionBandMm);
    if (kind == PersonListCompactCouple)
        return g.top + band + (slot - 1) * (g.height - band) / 4;
    const bool upper = slot == kUpperHalf || slot == 1;
    return g.top + band + (upper ? 0 : (g.height - band) / 2);
}

// Lengths of the entry at its scale.
double mm(GF_WachlarzDraw& e, const Geometry& g, double value) { return e.MmToPoints(value) * g.scale; }
double cm(GF_WachlarzDraw& e, const Geometry& g, double value) { return e.CmToPoints(value) * g.scale; }

void singleEntry(GF_WachlarzDraw& e, const Geometry& g, const VK_Osoba* person, double y) {
    const GF_WachlarzProjekt& p = *e.Project;
    const bool empty = p.IsEmptyBook();
    y += mm(e, g, 15);
    const double photoX = g.left + (g.width / 2 - cm(e, g, kPhotoWidthCm)) / 2;
    photoBox(e, g, -1, person, photoX, y);
    const double textX = photoX + cm(e, g, kPhotoWidthCm) + mm(e, g, 10);
    const double rightEdge = g.pageWidth - g.right;
    const double row = cm(e, g, 1);
    for (int i = 1; i <= 5; ++i) {
        writingLine(e, textX, rightEdge, y + i * row);
        if (person)
            rowText(e, g, PersonListRowText(*person, i, FormatPrefiksDataUrGlobal, FormatPrefiksDataZgGlobal, empty),
                    0, textX, y + (i - 1) * row, rightEdge - textX, row);
    }
    y += cm(e, g, kPhotoHeightCm) + mm(e, g, 2.5);
    for (int n : {9, 18, 27, 36})
        writingLine(e, g.left, rightEdge, y + mm(e, g, n));
}

// Name, birth and death rows of one column of a couple: row k's box from
// rowsTop + (k - 1) * 9 mm, its writing line 9 mm lower.
void coupleRows(GF_WachlarzDraw& e, const Geometry& g, const VK_Osoba* person, double x1, double x2,
                double rowsTop) {
    const bool empty = e.Project->IsEmptyBook();
    const double row = mm(e, g, kCoupleRowMm);
    for (int k = 1; k <= 3; ++k) {
        writingLine(e, x1, x2, rowsTop + k * row);
        if (person)
            rowText(e, g,
                    PersonListRowText(*person, k, FormatPrefiksDataUrGlobal, FormatPrefiksDataZgGlobal, empty),
                    k == 1 ? 1 : 0, x1, rowsTop + (k - 1) * row, x2 - x1, row);
    }
}

void coupleEntry(GF_WachlarzDraw& e, const Geometry& g, const AncestorNumber& first, bool large, double y) {
    const GF_WachlarzProjekt& p = *e.Project;
    const OV_Tree& tree = p.UkladStron;
    const VK_Osoba* fatherEntry = entryOf(tree, first);
    const VK_Osoba* motherEntry = entryOf(tree, first.Plus(1));
    const VK_Osoba* father = personOf(tree, first);
    const VK_Osoba* mother = personOf(tree, first.Plus(1));
    const double half = g.width / 2;
    const double mm5 = mm(e, g, 5);
    double rowsTop;
    if (large) {
        const double photoY = y + mm(e, g, 15);
        bool unionPhoto = false;
        if (p.PageWykazOsobShowFamilyPicture && fatherEntry)
            if (const VK_Rodzina* family = GenealogyModel().FindFamily(fatherEntry->IdRodzinyPotomka))
                if (family->IdZdjecieDomyslne != -1)
                    unionPhoto = DrawPersonListPhoto(e, family->IdZdjecieDomyslne, nullptr,
                                                     g.left + half - cm(e, g, kPhotoWidthCm / 2), photoY,
                                                     cm(e, g, kPhotoWidthCm), cm(e, g, kPhotoHeightCm));
        if (!unionPhoto) {
            const double inset = (half - cm(e, g, kPhotoWidthCm)) / 2;
            photoBox(e, g, -1, father, g.left + inset, photoY);
            photoBox(e, g, -1, mother, g.left + half + inset, photoY);
        }
        rowsTop = photoY + cm(e, g, kPhotoHeightCm) + mm(e, g, 2.5);
    } else {
        // Compact: the rows start a row above a = y + 15 mm.
        rowsTop = y + mm(e, g, kCompactRowsMm);
    }
    coupleRows(e, g, father, g.left + mm5, g.left + half - mm5, rowsTop);
    coupleRows(e, g, mother, g.left + half + mm5, g.left + g.width - mm5, rowsTop);

    // The union and its end across the page, from the family of this couple.
    const VK_Osoba* unionEntry = fatherEntry ? fatherEntry : motherEntry;
    QString unionMark, endMark;
    if (unionEntry && !p.IsEmptyBook()) {
        BookSentences sentences(e, GenealogyModel(), &tree.Osoby, true);
        unionMark = sentences.PersonUnionMark(unionEntry);
        endMark = sentences.PersonUnionEndMark(unionEntry);
    }
    const double row = mm(e, g, kCoupleRowMm);
    const double rightEdge = g.pageWidth - g.right;
    const double unionTop = rowsTop + 3 * row;
    writingLine(e, g.left, rightEdge, unionTop + row);
    rowText(e, g, unionMark, 1, g.left, unionTop, rightEdge - g.left, row);
    writingLine(e, g.left, rightEdge, unionTop + 2 * row);
    rowText(e, g, endMark, 1, g.left, unionTop + row, rightEdge - g.left, row);
}

// The text of a parent's number beside a field: the parent's number (a
// repeat marker's first number), "" when the book has no such parent.
QString parentNumberText(const OV_Tree& tree, const AncestorNumber& n) {
    const VK_Osoba* entry = entryOf(tree, n);
    if (!entry)
        return QString();
    return entry->PowtorzonyPrzodek ? firstOccurrence(*entry).ToString() : n.ToString();
}

// The texts of one end's numbers: the field's own ("1" for a sibling) and
// its parents' ("" for a parent the book does not hold). A repeat
// marker's line goes on at its first number.
struct EndTexts {
    QString own, father, mother;
};
EndTexts endTexts(const OV_Tree& tree, const AncestorNumber& number) {
    EndTexts t{number ? number.ToString() : QStringLiteral("1"), QString(), QString()};
    if (AncestorNumber(2) <= number) {
        const VK_Osoba* self = entryOf(tree, number);
        const AncestorNumber base = self && self->PowtorzonyPrzodek ? firstOccurrence(*self) : number;
        t.father = parentNumberText(tree, base.Father());
        t.mother = parentNumberText(tree, base.Mother());
    }
    return t;
}

// The width of the captions over the middle of an entry's line: the
// generation caption above it and the relation below it.
double captionsWidth(GF_WachlarzDraw& e, double size, const QString& caption, const QString& relation) {
    return std::max(e.TextWidth(e.GenerationCaptionFont, caption, size),
                    relation.isEmpty() ? 0.0 : e.TextWidth(e.GenerationCaptionFont, relation, size));
}

// The gap between the line of an entry in a lower slot and the last
// writing line of the entry above it, one of its kind. (The parents' large
// couple under the probant's single entry has more: the single entry is
// shorter at the larger scale its kind is drawn at.)
double gapAboveLowerSlot(GF_WachlarzDraw& e, const Geometry& g, int kind) {
    const double band = e.MmToPoints(kCaptionBandMm);
    const double slotHeight = (g.height - band) / (kind == PersonListCompactCouple ? 4 : 2);
    return slotHeight - mm(e, g, entryMm(kind));
}

// The most a row's text may take of its box: the lines the box holds at the
// size the text is set at, any of those rowText tries (its row's size, 1 pt
// at a time down to 5 pt), standing on the writing line.
double rowTextReach(GF_WachlarzDraw& e, const Geometry& g, double rowHeight) {
    double size = fittedSize(e, e.PersonListFont, e.PersonListSize, g, rowHeight), reach = 0;
    for (;;) {
        const double line = e.FontLineHeight(e.PersonListFont, size);
        reach = std::max(reach, std::max(1.0, std::floor(rowHeight / line + 1e-6)) * line);
        if (size <= GF_WachlarzDraw::kSmallestFittedSize)
            return reach;
        size = std::max(GF_WachlarzDraw::kSmallestFittedSize, size - 1);
    }
}

// The room under an entry's line, a millimetre clear of what stands below:
// the photos 15 mm down, or a compact couple's first row, whose text stands
// on its writing line 15 mm down and reaches `rowReach` above it.
double roomBelowLine(GF_WachlarzDraw& e, const Geometry& g, int kind, double rowReach) {
    double room = mm(e, g, 15) - mm(e, g, 1);
    if (kind == PersonListCompactCouple)
        room -= rowReach;
    return room;
}

// The most any compact couple's first row may take: a wrapped name's all
// of its lines.
double anyRowReach(GF_WachlarzDraw& e, const Geometry& g) { return rowTextReach(e, g, mm(e, g, kCoupleRowMm)); }

// A compact couple's name as drawn in its column (its first row's text,
// centred on the column, whose middle stands a quarter of the usable width
// from the line's end): the width of each of its lines, from the one on
// the writing line up.
struct NameShape {
    std::vector<double> widths;
    double lineHeight = 0;
};

NameShape nameShape(GF_WachlarzDraw& e, const Geometry& g, const QString& name) {
    const RowFit fit = fitRow(e, g, name, g.width / 2 - 2 * mm(e, g, 5), mm(e, g, kCoupleRowMm));
    NameShape shape;
    if (fit.lines.isEmpty())
        return shape;
    const QStringList lines = fit.lines.split(QLatin1Char('\n'));
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        shape.widths.push_back(e.TextWidth(e.PersonListFont, *line, fit.size));
    shape.lineHeight = fit.reach / double(lines.size());
    return shape;
}

// Any name's most lines, across its whole column: where the names are not known.
NameShape anyName(GF_WachlarzDraw& e, const Geometry& g) { return {{g.width}, anyRowReach(e, g)}; }

// How far below a compact couple's line the numbers of one end may reach
// over the first `span` of the line from that end, clear of the name in
// the column there: down to the highest of its lines that stands under
// the span, or a millimetre above the writing line when none does. (The
// numbers' lines and the name's are line boxes, whose leading keeps their
// letters apart; beside each other they keep a millimetre.)
double clearBelow(GF_WachlarzDraw& e, const Geometry& g, const NameShape& name, double span) {
    const double gap = mm(e, g, 1), writingLine = mm(e, g, 15), middle = g.width / 4;
    double clear = writingLine - gap;
    for (size_t k = 0; k < name.widths.size(); ++k)
        if (middle - name.widths[k] / 2 < span + gap)
            clear = std::min(clear, writingLine - double(k + 1) * name.lineHeight);
    return clear;
}

// The name row of a couple's person ("" for none).
QString nameRow(const GF_WachlarzProjekt& p, const VK_Osoba* person) {
    return person ? PersonListRowText(*person, 1, FormatPrefiksDataUrGlobal, FormatPrefiksDataZgGlobal,
                                      p.IsEmptyBook())
                  : QString();
}

// The texts of an entry of a kind in a slot: the size of its rows' texts
// (the rows of a single entry are 1 cm high, a couple's 9 mm), and of its
// captions: the generation caption stands in the gap above the line (the
// caption band on a page's first entry), the relation (when it has one)
// under the line above the first row or the photos.
struct EntryTexts {
    double rowHeight = 0, rowSize = 0, rowLine = 0;
    double captionRoom = 0, captionSize = 0, captionLine = 0;
};

EntryTexts entryTexts(GF_WachlarzDraw& e, const Geometry& g, int kind, int slot, bool relation) {
    EntryTexts t;
    t.rowHeight = kind == PersonListSingle ? cm(e, g, 1) : mm(e, g, kCoupleRowMm);
    t.rowSize = fittedSize(e, e.PersonListFont, e.PersonListSize, g, t.rowHeight);
    t.rowLine = e.FontLineHeight(e.PersonListFont, t.rowSize);
    const bool firstSlot = slot == kUpperHalf || slot == 1;
    const double band = e.MmToPoints(kCaptionBandMm);
    t.captionRoom = firstSlot ? band : gapAboveLowerSlot(e, g, kind);
    // The captions' size is the entry's own, whatever the page: sized in
    // the least gap any page leaves above a lower entry at this scale (a
    // number field's height), a taller page never sets them larger, so
    // that they never take the numbers' room beside them.
    double sizingRoom = firstSlot ? band : mm(e, g, kNumberFieldMm);
    if (relation) {  // centred over both columns' names
        const double below = roomBelowLine(e, g, kind, anyRowReach(e, g));
        t.captionRoom = std::min(t.captionRoom, below);
        sizingRoom = std::min(sizingRoom, below);
    }
    t.captionSize = fittedSize(e, e.GenerationCaptionFont, e.GenerationCaptionSize, g, sizingRoom);
    t.captionLine = e.FontLineHeight(e.GenerationCaptionFont, t.captionSize);
    return t;
}

// The room of one end's number fields: the line beside the wider of the
// generation caption above it and the relation below it, up to the previous
// entry's last writing line (or the page's top margin) and down to the
// entry's photos or its first row's writing line, a millimetre clear of
// each (a compact couple's numbers keep clear of the name above that line
// too: clearBelow).
AncestorNumberRoom numberRoom(GF_WachlarzDraw& e, const Geometry& g, int kind, int slot, const QString& caption,
                              const QString& relation, const EntryTexts& texts) {
    const double gap = mm(e, g, 1);
    AncestorNumberRoom room;
    room.side = std::max(0.0, (g.width - captionsWidth(e, texts.captionSize, caption, relation)) / 2 - 2 * gap);
    const bool firstSlot = slot == kUpperHalf || slot == 1;
    room.above = (firstSlot ? e.MmToPoints(kCaptionBandMm) : gapAboveLowerSlot(e, g, kind)) - gap;
    room.below = roomBelowLine(e, g, kind, 0);
    room.above = std::max(room.above, gap);
    room.below = std::max(room.below, gap);
    return room;
}
AncestorNumberRoom numberRoom(GF_WachlarzDraw& e, const Geometry& g, int kind, int slot, const QString& caption,
                              const QString& relation) {
    return numberRoom(e, g, kind, slot, caption, relation, entryTexts(e, g, kind, slot, !relation.isEmpty()));
}

// The number fields at one end of an entry's line, laid out in the end's
// room (FitNumberLines): the field's own number, whose field reaches as far
// above the line as below it, is as wide as its lines (14 mm at least) and
// takes up to half the end's share while parents' numbers stand beside it;
// the parents' numbers take the rest of the share, the father's lines
// above the line, the mother's below.
struct EndNumbers {
    double width = 0, height = 0;  // of the field
    double parentsWidth = 0;       // of the parents' boxes
    double gap = 0;                // between the field and the parents' boxes
    bool parents = false;
    NumberLines own, father, mother;
    // How far from their end the numbers below the line reach (the field
    // and the mother's lines beside it), and how far down.
    double SpanBelow() const { return mother.Lines.isEmpty() ? width : width + gap + mother.Width; }
    double DepthBelow() const { return std::max(height / 2, mother.Height()); }
    // Every number whole inside the end's share.
    bool Whole(const AncestorNumberRoom& room) const {
        const double parentsUsed = std::max(father.Width, mother.Width);
        return own.Whole && father.Whole && mother.Whole &&
               width + (parents ? gap + parentsUsed : 0.0) <= room.side + 1e-6;
    }
};

EndNumbers layOutEnd(GF_WachlarzDraw& e, const QString& own, const QString& father, const QString& mother,
                     double scale, const AncestorNumberRoom& room) {
    PdfLibrary& pdf = *e.Pdf;
    pdf.SelectFont(e.GenerationCaptionFont);
    EndNumbers end;
    end.gap = e.MmToPoints(2) * scale;
    end.parents = !father.isEmpty() || !mother.isEmpty();
    const double usual = e.MmToPoints(kNumberFieldWidthMm) * scale;
    const double limit = std::max(usual, end.parents ? (room.side - end.gap) / 2 : room.side);
    const double ownSize = textSize(e.GenerationCaptionSize + 1, scale);
    end.own = FitNumberLines(pdf, own, ownSize, std::min(ownSize, GF_WachlarzDraw::kSmallestFittedSize),
                             limit - end.gap, 2 * std::min(room.above, room.below) - end.gap);
    // A number in groups takes the field's whole share: how many digits its
    // lines hold leaves the parents no less room.
    end.width = std::max(usual, end.own.Lines.size() > 1 ? limit : end.own.Width + end.gap);
    end.height = std::max(e.MmToPoints(kNumberFieldMm) * scale, end.own.Height() + end.gap);
    end.parentsWidth = std::max(0.0, room.side - end.width - end.gap);
    const double parentSize = textSize(e.GenerationCaptionSize, scale);
    const double least = std::min(parentSize, GF_WachlarzDraw::kSmallestFittedSize);
    if (!father.isEmpty())
        end.father = FitNumberLines(pdf, father, parentSize, least, end.parentsWidth, room.above);
    if (!mother.isEmpty())
        end.mother = FitNumberLines(pdf, mother, parentSize, least, end.parentsWidth, room.below);
    return end;
}

// A number's lines centred in their box (no wrapping: the lines are made).
void drawNumber(GF_WachlarzDraw& e, const NumberLines& n, double x, double y, double width, double height) {
    if (n.Lines.isEmpty())
        return;
    e.Pdf->SetTextSize(n.Size);
    e.DrawTextBox(x, y, width, std::max(height, n.Height() + 0.01), n.Joined(), 4);
}

}  // namespace

void DrawPersonList(GF_WachlarzDraw& engine) { PersonListDrawing(engine).Draw(); }

void DrawPersonListEntry(GF_WachlarzDraw& e, int generation, const AncestorNumber& first,
                         const AncestorNumber& second, int slot, int kind, int personId, bool sibling, double scale) {
    const GF_WachlarzProjekt& p = *e.Project;
    Geometry g = geometry(e, e.PageWidth, e.PageHeight);
    g.scale = scale > 0 ? scale : entryScale(e, g, kind);
    const double y = entryTop(e, g, kind, slot);
    const double band = e.MmToPoints(kCaptionBandMm);
    const QString caption = GetText(QStringLiteral("LABEL_POKOLENIE")).toUpper() + QLatin1Char(' ') +
                            IntToRoman(generation, p.PageWykazOsobPokoleniaInfoType > 0);
    const QString relation = GenerationCaption(generation, first, sibling);
    if (e.Trace)
        e.Trace->ListEntries.push_back({e.Pdf->SelectedPage(), kind, slot, generation, first.ToString(),
                                        second.ToString(), relation});

    e.DrawLine(g.left, y, g.pageWidth - g.right, y, p.PageWykazOsobLiniaRozdzielajacaColor, 0.2, false, 0);
    // A compact couple's numbers at each end keep clear of the name in its column.
    const auto endRoom = [&](const AncestorNumber& n) {
        AncestorNumberRoom room = numberRoom(e, g, kind, slot, caption, relation);
        if (kind == PersonListCompactCouple) {
            const EndTexts t = endTexts(p.UkladStron, n);
            const double span = layOutEnd(e, t.own, t.father, t.mother, g.scale, room).SpanBelow();
            const NameShape name = nameShape(e, g, nameRow(p, personOf(p.UkladStron, n)));
            room.below = std::max(mm(e, g, 1), std::min(room.below, clearBelow(e, g, name, span)));
        }
        return room;
    };
    DrawAncestorNumberField(e, first, g.left, y, true, g.scale, endRoom(first));
    DrawAncestorNumberField(e, second, g.pageWidth - g.right, y, false, g.scale, endRoom(second));
    const double captionSize = entryTexts(e, g, kind, slot, !relation.isEmpty()).captionSize;
    e.SetTextStyle(1, e.GenerationCaptionFont, captionSize, p.PageWykazOsobPokoleniaFontColor);
    e.DrawTextBox(g.left, y - band, g.width, band, caption, 2);
    e.DrawTextBox(g.left, y + mm(e, g, 1), g.width, band, relation, 1);

    if (kind == PersonListSingle) {
        const OV_Tree& tree = p.UkladStron;
        const VK_Osoba* person = personId == -1 ? nullptr : GenealogyModel().FindPerson(personId);
        if (!person)
            person = personId == -1 ? tree.FindPersonByNumber(first) : tree.FindPersonById(personId);
        singleEntry(e, g, person, y);
    } else {
        coupleEntry(e, g, first, kind == PersonListLargeCouple, y);
    }
}

void DrawAncestorNumberField(GF_WachlarzDraw& e, const AncestorNumber& number, double x, double y,
                             bool leftAnchored, double scale, const AncestorNumberRoom& room) {
    const GF_WachlarzProjekt& p = *e.Project;
    PdfLibrary& pdf = *e.Pdf;
    const EndTexts texts = endTexts(p.UkladStron, number);
    const EndNumbers end = layOutEnd(e, texts.own, texts.father, texts.mother, scale, room);
    const double left = leftAnchored ? x : x - end.width;

    e.SetLineAndFillColor(p.PageWykazOsobLiniaRozdzielajacaColor, p.PageWykazOsobPoleNumerPrzodkaColor);
    pdf.SetLineWidth(e.MmToPoints(0.2));
    pdf.SetLineDash(0, 0);
    pdf.DrawRoundedBox(left, y - end.height / 2, end.width, end.height, e.MmToPoints(1) * scale, 2);
    e.SetTextColor(p.PageWykazOsobPokoleniaFontColor);
    pdf.SetTextAlign(1);
    drawNumber(e, end.own, left, y - end.height / 2, end.width, end.height);

    // Beside the field, each in a box as high as the field (or as its
    // lines) that ends at the line (the father's) or starts there (the
    // mother's), as far as the room reaches.
    const double boxLeft = leftAnchored ? left + end.width + end.gap : left - end.gap - end.parentsWidth;
    pdf.SetTextAlign(leftAnchored ? 0 : 2);
    const double fatherBox = std::max(end.father.Height(), std::min(end.height, room.above));
    const double motherBox = std::max(end.mother.Height(), std::min(end.height, room.below));
    drawNumber(e, end.father, boxLeft, y - fatherBox, end.parentsWidth, fatherBox);
    drawNumber(e, end.mother, boxLeft, y, end.parentsWidth, motherBox);
}

bool DrawPersonListPhoto(GF_WachlarzDraw& e, int photoId, const VK_Osoba* person, double x, double y, double width,
                         double height) {
    const GF_WachlarzProjekt& p = *e.Project;
    if (p.PageWykazOsobZdjeciaType == 0)
        return false;
    const int media = photoId != -1 ? photoId : person ? person->IdZdjecieDomyslne : -1;
    const int avatar = p.PageWykazOsobZdjeciaTypeShowAvatar && person ? person->Plec : -1;
    const QString file = BookPhotoFile(media, avatar);
    return DrawBookPhoto(e, file, QRectF(std::trunc(x), std::trunc(y), std::trunc(width), std::trunc(height)),
                         p.PageWykazOsobZdjeciaType, 0x808080, 0xFFFFFF) > 0;
}

QString PersonListRowText(const VK_Osoba& person, int row, const QString& birthPrefix, const QString& deathPrefix,
                          bool emptyBook) {
    if (emptyBook)
        return QString();
    switch (row) {
    case 1: return person.FormatName(VK_Osoba::NameGivenSurnameMaiden);
    case 2: return AppendPersonBirthText(QString(), person, QString(), birthPrefix + QLatin1Char(' '), true, true,
                                         LifeDateWords::Unbroken);
    case 3: return AppendCountedDeathText(QString(), person, QString(), deathPrefix + QLatin1Char(' '), true, false,
                                          LifeDateWords::Unbroken);
    default: return QString();
    }
}

namespace {

// As long as the longest number of the generation (2^g - 1), in the
// widest digit of the selected font.
QString longestNumber(PdfLibrary& pdf, int generation) {
    return WidestDigits(pdf, AncestorNumber::PowerOfTwo(generation).ToString().size());
}

// The wider of two texts in the selected font.
QString wider(PdfLibrary& pdf, const QString& a, const QString& b) {
    return pdf.TextWidth(b) > pdf.TextWidth(a) ? b : a;
}

}  // namespace

PersonListRoom::PersonListRoom(GF_WachlarzDraw& engine, int generations) : e(engine) {
    const GF_WachlarzProjekt& p = *e.Project;
    SelectGenerationCaptionFont(e);
    SelectBookRoleFonts(e);
    PdfLibrary& pdf = *e.Pdf;
    pdf.SelectFont(e.GenerationCaptionFont);
    pdf.SetTextSize(e.GenerationCaptionSize);
    const int lastLarge = p.PageWykazOsobZdjeciaPokoleniaIndex + 4;
    const int depth = generations > 0 ? generations : lastLarge + 1;
    const auto add = [&](int kind, int from, int to) {
        if (from > to)
            return;
        Kind k;
        k.kind = kind;
        for (int g = from; g <= to; ++g) {
            k.caption = wider(pdf, k.caption,
                              GetText(QStringLiteral("LABEL_POKOLENIE")).toUpper() + QLatin1Char(' ') +
                                  IntToRoman(g, p.PageWykazOsobPokoleniaInfoType > 0));
            if (g == 1)
                k.relation = wider(pdf, GenerationCaption(1, AncestorNumber(1), false),
                                   GenerationCaption(1, AncestorNumber(1), true));
            else if (g <= 4)
                for (quint64 n = quint64(1) << (g - 1); n < quint64(1) << g; ++n)
                    k.relation = wider(pdf, k.relation, GenerationCaption(g, AncestorNumber(n), false));
        }
        // The deepest generation of the kind, with its parents' numbers
        // when the book goes on; at the book's end, the one before it too.
        const auto numbers = [&](int g) {
            const bool parents = g < depth;
            k.numbers.push_back({longestNumber(pdf, g), parents ? longestNumber(pdf, g + 1) : QString(),
                                 parents ? longestNumber(pdf, g + 1) : QString()});
        };
        if (kind == PersonListSingle) {
            k.numbers.push_back({QStringLiteral("1"), QString(), QString()});
        } else if (kind == PersonListCompactCouple && generations > 0) {
            k.ends = compactEnds(from, to);
        } else {
            numbers(to);
            if (to == depth && to > from)
                numbers(to - 1);
        }
        kinds_.push_back(k);
    };
    add(PersonListSingle, 1, 1);
    add(PersonListLargeCouple, 2, std::min(lastLarge, depth));
    add(PersonListCompactCouple, lastLarge + 1, depth);
}

std::vector<PersonListRoom::End> PersonListRoom::compactEnds(int from, int to) {
    const GF_WachlarzProjekt& p = *e.Project;
    const OV_Tree& tree = p.UkladStron;
    PdfLibrary& pdf = *e.Pdf;
    const auto widest = [&](const QString& number) {
        return number.isEmpty() ? number : WidestDigits(pdf, number.size());
    };
    std::vector<End> ends;
    std::map<std::tuple<qsizetype, qsizetype, qsizetype>, size_t> byLengths;
    std::vector<QSet<QString>> names;
    const auto add = [&](const AncestorNumber& n) {
        const EndTexts t = endTexts(tree, n);
        const auto key = std::make_tuple(t.own.size(), t.father.size(), t.mother.size());
        auto [at, added] = byLengths.try_emplace(key, ends.size());
        if (added) {
            ends.push_back({{widest(t.own), widest(t.father), widest(t.mother)}, {}});
            names.emplace_back();
        }
        names[at->second].insert(nameRow(p, personOf(tree, n)));
    };
    for (int g = from; g <= to; ++g)
        forEachCouple(e, g, [&](const AncestorNumber& n) {
            add(n);
            add(n.Plus(1));
        });
    for (size_t i = 0; i < ends.size(); ++i)
        ends[i].names = QStringList(names[i].begin(), names[i].end());
    // The longest numbers first: a page too small for some finds it at once.
    std::stable_sort(ends.begin(), ends.end(), [](const End& a, const End& b) {
        const auto length = [](const Numbers& n) { return n.own.size() + std::max(n.father.size(), n.mother.size()); };
        return length(a.numbers) > length(b.numbers);
    });
    return ends;
}

double PersonListScales::Of(int kind) const {
    return kind == PersonListSingle ? single : kind == PersonListLargeCouple ? largeCouple : compactCouple;
}

namespace {

// The ladder a kind of entry comes down by where the page's own scale
// leaves its texts no room: steps of a 200th of its A4 sizes.
constexpr int kScaleSteps = 200;
// A page larger than any book's: where a kind's ladder is measured (cm).
constexpr double kLargestPageCm = 500;

}  // namespace

std::optional<PersonListScales> PersonListRoom::Scales(double pageWidth, double pageHeight) {
    const Geometry g = geometry(e, pageWidth, pageHeight);
    PersonListScales scales;
    std::optional<double> large;
    // The large couples first: the probant's single entry stands above the
    // parents' couple, so that it is drawn no taller than a couple (whose
    // caption has the room a couple above it leaves).
    for (Kind& k : kinds_)
        if (k.kind == PersonListLargeCouple) {
            large = scaleOf(k, pageWidth, pageHeight, entryScale(e, g, k.kind));
            if (!large)
                return std::nullopt;
            scales.largeCouple = *large;
        }
    for (Kind& k : kinds_) {
        if (k.kind == PersonListLargeCouple)
            continue;
        double most = entryScale(e, g, k.kind);
        if (k.kind == PersonListSingle && large)
            most = std::min(most, *large * entryMm(PersonListLargeCouple) / entryMm(PersonListSingle));
        const std::optional<double> scale = scaleOf(k, pageWidth, pageHeight, most);
        if (!scale)
            return std::nullopt;
        (k.kind == PersonListSingle ? scales.single : scales.compactCouple) = *scale;
    }
    return scales;
}

namespace {

constexpr double kHair = 1e-6;

// An entry of a kind, at a scale, in its lower slot: the one with the
// least room above its line.
struct SlotAtScale {
    Geometry g;
    int slot;
};
SlotAtScale lowerSlotAt(GF_WachlarzDraw& e, int kind, double pageWidth, double pageHeight, double scale) {
    SlotAtScale at{geometry(e, pageWidth, pageHeight), kind == PersonListSingle ? kLowerHalf : 2};
    at.g.scale = scale;
    return at;
}

}  // namespace

// The page's own scale, `most`, where the kind holds its texts there; else
// the highest step of its ladder below it at which it does.
std::optional<double> PersonListRoom::scaleOf(Kind& k, double pageWidth, double pageHeight, double most) {
    if (fits(k, pageWidth, pageHeight, most))
        return most;
    if (k.lowestStep == 0) {
        // Below it no page holds the rows' texts at 5 pt.
        k.lowestStep = kScaleSteps + 1;
        while (k.lowestStep > 1 && rowsHold(k, double(k.lowestStep - 1) / kScaleSteps))
            --k.lowestStep;
    }
    if (k.holds.empty()) {
        k.holds.resize(kScaleSteps + 1);
        k.misses.resize(kScaleSteps + 1);
    }
    for (int step = int(std::ceil(most * kScaleSteps)) - 1; step >= k.lowestStep; --step)
        if (fitsAtStep(k, pageWidth, pageHeight, step))
            return double(step) / kScaleSteps;
    return std::nullopt;
}

bool PersonListRoom::rowsHold(const Kind& k, double scale) {
    const double largest = e.CmToPoints(kLargestPageCm);
    const SlotAtScale at = lowerSlotAt(e, k.kind, largest, largest, scale);
    const EntryTexts texts = entryTexts(e, at.g, k.kind, at.slot, !k.relation.isEmpty());
    return texts.rowLine <= texts.rowHeight + kHair;
}

// A kind's entry in its lower slot at a scale, and its texts' sizes there.
struct PersonListRoom::Measured {
    SlotAtScale at;
    EntryTexts texts;
};

bool PersonListRoom::fits(const Kind& k, double pageWidth, double pageHeight, double scale) {
    const SlotAtScale at = lowerSlotAt(e, k.kind, pageWidth, pageHeight, scale);
    const Measured m{at, entryTexts(e, at.g, k.kind, at.slot, !k.relation.isEmpty())};
    return textsFit(k, m) && numbersFit(k, m);
}

// At a step of its ladder, as at any one scale, a kind that holds its
// texts on a page holds them on every page at least as wide and as tall,
// and one that does not holds them on no smaller page: the pages measured
// so far answer for those.
bool PersonListRoom::fitsAtStep(Kind& k, double pageWidth, double pageHeight, int step) {
    std::vector<Kind::Page>& holds = k.holds[size_t(step)];
    std::vector<Kind::Page>& misses = k.misses[size_t(step)];
    for (const Kind::Page& page : holds)
        if (page.width <= pageWidth && page.height <= pageHeight)
            return true;
    for (const Kind::Page& page : misses)
        if (page.width >= pageWidth && page.height >= pageHeight)
            return false;
    const bool fit = fits(k, pageWidth, pageHeight, double(step) / kScaleSteps);
    (fit ? holds : misses).push_back({pageWidth, pageHeight});
    return fit;
}


// Each row holds a line of its text, and the captions their room and the
// line's width, at 5 pt at the least.
bool PersonListRoom::textsFit(const Kind& k, const Measured& m) {
    const EntryTexts& texts = m.texts;
    if (texts.rowLine > texts.rowHeight + kHair || texts.captionLine > texts.captionRoom + kHair)
        return false;
    return captionsWidth(e, texts.captionSize, k.caption, k.relation) <= m.at.g.width + kHair;
}

// The numbers whole in their end's room; a compact couple's clear of the
// names in their column: of any name's most lines where the book's names
// are not known, else of the lines of each name that stands there.
bool PersonListRoom::numbersFit(const Kind& k, const Measured& m) {
    const Geometry& g = m.at.g;
    const AncestorNumberRoom room = numberRoom(e, g, k.kind, m.at.slot, k.caption, k.relation, m.texts);
    const bool compact = k.kind == PersonListCompactCouple;
    const NameShape any = compact ? anyName(e, g) : NameShape();
    const auto clear = [&](const EndNumbers& end, const NameShape& name) {
        return end.DepthBelow() <= clearBelow(e, g, name, end.SpanBelow()) + kHair;
    };
    for (const Numbers& n : k.numbers) {
        const EndNumbers end = layOutEnd(e, n.own, n.father, n.mother, g.scale, room);
        if (!end.Whole(room) || (compact && !clear(end, any)))
            return false;
    }
    for (const End& ends : k.ends) {
        const EndNumbers end = layOutEnd(e, ends.numbers.own, ends.numbers.father, ends.numbers.mother, g.scale, room);
        if (!end.Whole(room))
            return false;
        if (clear(end, any))
            continue;
        for (const QString& name : ends.names)
            if (!clear(end, nameShape(e, g, name)))
                return false;
    }
    return true;
}
