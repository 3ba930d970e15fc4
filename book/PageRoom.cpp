#include "book/PageRoom.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <optional>

#include "book/DescendantsList.h"
#include "book/FrontPages.h"
#include "book/GFWachlarzDraw.h"
#include "book/PersonList.h"
#include "book/SchemaPages.h"
#include "book/StatisticsSection.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "pdf/PdfLibrary.h"
#include "projects/GFWachlarzProjekt.h"

namespace {

// Room a section needs under its heading and the space after it (cm).
constexpr double kSectionBodyCm = 3.0;
// The largest page the rule looks at, in hundredths of a centimetre: the
// pages it names are whole hundredths.
constexpr int kLargestPage = 50000;
// How many pages the search for the least area looks at, at most.
constexpr int kAreaSearchPages = 400;
// The margins a refusal tries on the page asked for (cm).
constexpr double kSmallMarginsCm = 1.0;

QString cm(double value) { return FormatNumber(value, 2).remove(QLocale().groupSeparator()); }

struct Heading {
    QString font, text;
    double spaceAbove = 0, spaceBelow = 0;  // cm
};

// The parts of a book whose room the rule measures, as a refusal names
// them (the key of each one's name), in the order the book shows them.
enum class Part { TitlePage, Headings, Footers, Schema, PersonList, Statistics };
const char* partKey(Part part) {
    switch (part) {
    case Part::TitlePage: return "MSG_KSIEGA_CZESC_STRONA_TYTULOWA";
    case Part::Headings: return "MSG_KSIEGA_CZESC_TYTULY";
    case Part::Footers: return "MSG_KSIEGA_CZESC_STOPKI";
    case Part::Schema: return "MSG_KSIEGA_CZESC_SCHEMAT";
    case Part::PersonList: return "MSG_KSIEGA_CZESC_WYKAZ_OSOB";
    case Part::Statistics: return "MSG_KSIEGA_CZESC_STATYSTYKI";
    }
    return "";
}
struct PartRoom {
    Part part;
    SectionRoom room;  // the printable room it needs (points)
};

// What of a book does not fit a page. Every part finds at least as much
// room on a page at least as wide and as tall: the fixed parts' printable
// room; the title page, drawn at the largest of a fixed ladder of scales
// at which it fits; the schema's boxes, which grow with the page, holding
// the longest number at 5 pt; and the person list's entries, each kind at
// the page's own scale or a smaller step of its ladder (PersonListRoom).
class Measure {
public:
    explicit Measure(GF_WachlarzProjekt& project) : p(project) {
        e.BeginRun(p);
        e.Pdf->AppendPage();  // the title page: the second page of the library's document
        if (IsEditionUQ() && p.ShowPageWykazOsob)
            personList.emplace(e, p.UkladStron.MaxPokolenie);
        if (IsEditionUQ() && p.ShowPageSchematGraficzny)
            schemaNumbers.emplace(e);
        rooms = partRooms();
    }
    ~Measure() { e.EndRun(); }

    // The printable width and height the fixed parts need (cm).
    double Width() const {
        double need = 0;
        for (const PartRoom& r : rooms)
            need = std::max(need, points(r.room.Width));
        return need;
    }
    double Height() const {
        double need = 0;
        for (const PartRoom& r : rooms)
            need = std::max(need, points(r.room.Height));
        return need;
    }
    // Whether the parts whose room depends on both sides of the page fit a
    // page of this size (cm).
    bool Fits(double width, double height) { return failing(width, height, true).empty(); }
    // The parts that find no room on a page of this size (cm), in the book's order.
    std::vector<Part> Short(double width, double height) {
        const double printableWidth = width - p.PageMarginLeft - p.PageMarginRight;
        const double printableHeight = height - p.PageMarginTop - p.PageMarginBottom;
        std::vector<Part> parts = failing(width, height, false);
        for (const PartRoom& r : rooms)
            if (points(r.room.Width) > printableWidth + 1e-6 || points(r.room.Height) > printableHeight + 1e-6)
                parts.push_back(r.part);
        std::sort(parts.begin(), parts.end());
        parts.erase(std::unique(parts.begin(), parts.end()), parts.end());
        return parts;
    }

private:
    std::vector<Heading> headings() const {
        std::vector<Heading> h;
        if (p.ShowPageWprowadzenie)
            h.push_back({p.PageCoverTitleFont, p.PageCoverTitle, p.PageCoverTitleSpaceY, p.PageCoverInfoSpaceY});
        if (IsEditionQJ() && p.ShowPageSchematGraficzny)
            h.push_back({p.PageSchematListaPotomkowTitleFont, p.PageSchematListaPotomkowTitle,
                         p.PageSchematListaPotomkowTitleSpaceY, p.PageSchematListaPotomkowSpaceY});
        if (p.ShowPageSchematNarracyjny)
            h.push_back({p.PageSchematNarracyjnyTitleFont, p.PageSchematNarracyjnyTitle,
                         p.PageSchematNarracyjnyTitleSpaceY, p.PageSchematNarracyjnyPokoleniaSpaceY});
        if (p.ShowPageStatystyka)
            h.push_back({p.PageStatystykaTitleFont, p.PageStatystykaTitle, p.PageStatystykaTitleSpaceY,
                         p.PageStatystykaTableSpaceY});
        if (p.ShowPageIndeks)
            h.push_back({p.PageIndeksFont, p.PageIndeksTitle, p.PageIndeksTitleSpaceY, p.PageIndeksHeaderSpaceY});
        if (p.ShowPageDodatkoweStrony) {
            if (p.PageDodatkoweStronyNum > 0)
                h.push_back({p.PageDodatkoweStronyFont, p.PageDodatkoweStronyTitle, p.PageDodatkoweStronySpaceY, 0});
            for (const QString& title : p.PageDodatkoweStronyPlikiNameItem)
                h.push_back({p.PageDodatkoweStronyFont, title, p.PageDodatkoweStronySpaceY, 0});
        }
        return h;
    }
    double points(double pt) const { return pt / e.CmToPoints(1); }
    double headingWidth(const Heading& h) {
        e.SelectFontSpec(h.font, 0);
        e.Pdf->SetTextSize(e.Pdf->TextSize() * e.kSmallestHeadingShare);
        return points(e.Pdf->TextWidth(h.text));
    }
    double lineHeight(const Heading& h, double share) {
        e.SelectFontSpec(h.font, 0);
        e.Pdf->SetTextSize(e.Pdf->TextSize() * share);
        return points(e.Pdf->LineHeight());
    }
    // The printable room of the footers, of the headings and the room under
    // them, and what the sections the project shows report of their own.
    std::vector<PartRoom> partRooms() {
        const double cmPoints = e.CmToPoints(1);
        std::vector<PartRoom> found{{Part::Footers, {footerWidth() * cmPoints, 0}}};
        for (const Heading& h : headings())
            found.push_back({Part::Headings,
                             {headingWidth(h) * cmPoints,
                              (h.spaceAbove + lineHeight(h, e.kSmallestHeadingShare) + h.spaceBelow + kSectionBodyCm) *
                                  cmPoints}});
        if (IsEditionQJ() && p.ShowPageSchematGraficzny)
            found.push_back({Part::Schema, DescendantSchemaRoom(e)});
        if (IsEditionUQ() && p.ShowPageSchematGraficzny)
            found.push_back({Part::Schema, AncestorSchemaRoom(e)});
        if (p.ShowPageStatystyka)
            found.push_back({Part::Statistics, StatisticsRoom(e)});
        return found;
    }
    // The parts whose room depends on both sides that find none on a page
    // of this size (cm); `first`: the first such part alone.
    std::vector<Part> failing(double width, double height, bool first) {
        e.PageWidth = e.CmToPoints(width);
        e.PageHeight = e.CmToPoints(height);
        std::vector<Part> parts;
        if (p.ShowPageStronaGlowna && !::TitlePageFits(e))
            parts.push_back(Part::TitlePage);
        if ((parts.empty() || !first) && schemaNumbers && !schemaNumbers->Holds(e.PageWidth, e.PageHeight))
            parts.push_back(Part::Schema);
        if ((parts.empty() || !first) && personList && !personList->Holds(e.PageWidth, e.PageHeight))
            parts.push_back(Part::PersonList);
        return parts;
    }
    double footerWidth() {
        e.SelectFontSpec(p.FooterFont, 0);
        e.Pdf->SetTextSize(e.Pdf->TextSize() * e.kSmallestHeadingShare);
        return points(e.FooterWidthNeeded());
    }

    GF_WachlarzProjekt& p;
    GF_WachlarzDraw e;
    std::optional<PersonListRoom> personList;
    std::optional<SchemaNumbersRoom> schemaNumbers;
    std::vector<PartRoom> rooms;  // of the fixed parts
};

// A page size in hundredths of a centimetre, as the rule names pages.
double centimetres(int hundredths) { return hundredths / 100.0; }
int hundredthsAbove(double cmValue) { return int(std::floor(cmValue * 100 + 1e-6)); }

// The least n in (`fails`, `limit`] at which `made` holds, where it holds
// from some n on (the rule goes one way); none when it fails at `limit`.
// It steps up by doubling from `fails` first: the page asked for is
// often near the one named.
template <class Made>
std::optional<int> leastMade(int fails, int limit, Made made, bool madeAtLimit = false) {
    if (fails >= limit || (!madeAtLimit && !made(limit)))
        return std::nullopt;
    int holds = limit;
    for (int step = 8; fails + step < limit; step *= 2) {
        if (made(fails + step)) {
            holds = fails + step;
            break;
        }
        fails += step;
    }
    while (holds - fails > 1) {
        const int mid = fails + (holds - fails) / 2;
        (made(mid) ? holds : fails) = mid;
    }
    return holds;
}

// The search for the pages a book is made on, at the project's margins.
// A page at least as wide and as tall as one the book is made on makes it
// too (each part finds as much room there), so each side is one search.
class PageSearch {
public:
    explicit PageSearch(GF_WachlarzProjekt& project)
        : p(project), m(project), leastWidth(p.PageMarginLeft + p.PageMarginRight + m.Width()),
          leastHeight(p.PageMarginTop + p.PageMarginBottom + m.Height()) {}

    // Whether the book is made on a page of this size (cm).
    bool Made(double w, double h) {
        ++looked;
        return w >= leastWidth - 1e-6 && h >= leastHeight - 1e-6 && m.Fits(w, h);
    }
    std::vector<Part> Short(double w, double h) { return m.Short(w, h); }

    // The lowest page of width w (cm) the book is made on, in hundredths;
    // none when no page of that width makes it.
    std::optional<int> LowestAt(double w, int fails = 0) {
        return leastMade(std::max(fails, hundredthsAbove(leastHeight - 0.01)), kLargestPage,
                         [&](int h) { return Made(w, centimetres(h)); });
    }
    // The narrowest page of height h (cm) the book is made on, in hundredths.
    std::optional<int> NarrowestAt(double h, int fails = 0) {
        return leastMade(std::max(fails, hundredthsAbove(leastWidth - 0.01)), kLargestPage,
                         [&](int w) { return Made(centimetres(w), h); });
    }
    // The page of least area the book is made on (to its hundredth); the
    // largest page looked at when none makes it.
    BookPageRoom Smallest() {
        const std::optional<int> narrowest = NarrowestAt(centimetres(kLargestPage));
        const std::optional<int> lowest = LowestAt(centimetres(kLargestPage));
        if (!narrowest || !lowest)
            return {centimetres(kLargestPage), centimetres(kLargestPage), false};
        // The lowest height falls as the width grows, from the narrowest
        // page's to the lowest page's at the narrowest width it has.
        const Corner left{*narrowest, *LowestAt(centimetres(*narrowest))};
        const Corner right{*NarrowestAt(centimetres(*lowest)), *lowest};
        best = left.Area() <= right.Area() ? left : right;
        lookedBefore = looked;
        leastAreaBetween(left, right);
        return {centimetres(best.w), centimetres(best.h), false};
    }

private:
    // A page on the edge of those that make the book: the lowest at its width.
    struct Corner {
        int w = 0, h = 0;
        qint64 Area() const { return qint64(w) * h; }
    };
    // Looks between two pages of the edge for one of less area than the
    // best so far: none stands there where the narrower one's width with
    // the wider one's height is no less, nor where the height stays.
    void leastAreaBetween(const Corner& a, const Corner& b) {
        if (b.w - a.w <= 1 || a.h == b.h || qint64(a.w + 1) * b.h >= best.Area() ||
            looked - lookedBefore >= kAreaSearchPages)
            return;
        const int w = a.w + (b.w - a.w) / 2;
        const Corner mid{w, *leastMade(b.h - 1, a.h, [&](int h) { return Made(centimetres(w), centimetres(h)); }, true)};
        if (mid.Area() < best.Area())
            best = mid;
        leastAreaBetween(a, mid);
        leastAreaBetween(mid, b);
    }

    GF_WachlarzProjekt& p;
    Measure m;
    double leastWidth, leastHeight;
    Corner best;
    int looked = 0, lookedBefore = 0;  // pages looked at
};

QString pageText(double width, double height) { return QStringLiteral("%1 × %2").arg(cm(width), cm(height)); }

// What a refusal tells, gathered on the page asked for.
struct Refusal {
    std::vector<Part> parts;               // that find no room there
    std::optional<int> lowest, narrowest;  // at its width, at its height (hundredths)
    BookPageRoom least;                    // of least area
};

Refusal refusalOf(PageSearch& search, double width, double height) {
    Refusal r;
    r.parts = search.Short(width, height);
    r.lowest = search.LowestAt(width, hundredthsAbove(height));
    r.narrowest = search.NarrowestAt(height, hundredthsAbove(width));
    r.least = search.Smallest();
    return r;
}

// The parts as the language lists them: "a, b i c".
QString listedParts(const std::vector<Part>& parts) {
    XJ_LangManager& lang = LangManager();
    QStringList names;
    for (Part part : parts)
        names << lang.GetText(QString::fromLatin1(partKey(part)));
    if (names.size() < 2)
        return names.join(QString());
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QLatin1Char(' ') + lang.GetText(QStringLiteral("LABEL_SPOJNIK_I")) +
           QLatin1Char(' ') + last;
}

// What does not fit, and which side is short: the height when a taller
// page of this width makes the book, the width when a wider page of this
// height does (either, when both do); and those pages.
QString shortSideText(const Refusal& r, double width, double height) {
    XJ_LangManager& lang = LangManager();
    const char* side = r.lowest && r.narrowest ? "MSG_KSIEGA_STRONA_ZA_WASKA_LUB_NISKA"
                       : r.lowest              ? "MSG_KSIEGA_STRONA_ZA_NISKA"
                       : r.narrowest           ? "MSG_KSIEGA_STRONA_ZA_WASKA"
                                               : "MSG_KSIEGA_STRONA_ZA_WASKA_I_NISKA";
    QString text = lang.FormatText(QStringLiteral("MSG_KSIEGA_STRONA_BRAK_MIEJSCA"), listedParts(r.parts),
                                   lang.GetText(QString::fromLatin1(side)));
    if (r.lowest)
        text += QLatin1Char(' ') + lang.FormatText(QStringLiteral("MSG_KSIEGA_STRONA_TA_SZEROKOSC"),
                                                   pageText(width, centimetres(*r.lowest)));
    if (r.narrowest)
        text += QLatin1Char(' ') + lang.FormatText(QStringLiteral("MSG_KSIEGA_STRONA_TA_WYSOKOSC"),
                                                   pageText(centimetres(*r.narrowest), height));
    return text;
}

// Whether margins of 1 cm (each one no wider than it is) make the book on
// the project's page.
bool smallMarginsMake(GF_WachlarzProjekt& p) {
    double* const margins[] = {&p.PageMarginLeft, &p.PageMarginRight, &p.PageMarginTop, &p.PageMarginBottom};
    double kept[4];
    bool wider = false;
    for (int i = 0; i < 4; ++i) {
        kept[i] = *margins[i];
        wider = wider || kept[i] > kSmallMarginsCm;
        *margins[i] = std::min(kept[i], kSmallMarginsCm);
    }
    const bool made = wider && PageSearch(p).Made(p.Szerokosc, p.Wysokosc);
    for (int i = 0; i < 4; ++i)
        *margins[i] = kept[i];
    return made;
}

}  // namespace

BookPageRoom MeasureBookPageRoom(GF_WachlarzProjekt& p) {
    PageSearch search(p);
    if (search.Made(p.Szerokosc, p.Wysokosc))
        return {p.Szerokosc, p.Wysokosc, true};
    return search.Smallest();
}

QString BookPageRoomProblem(GF_WachlarzProjekt& p) {
    const double width = p.Szerokosc, height = p.Wysokosc;
    Refusal r;
    {
        PageSearch search(p);
        if (search.Made(width, height))
            return QString();
        r = refusalOf(search, width, height);
    }
    XJ_LangManager& lang = LangManager();
    const QString margins = QStringLiteral("%1, %2, %3, %4").arg(cm(p.PageMarginLeft), cm(p.PageMarginRight),
                                                                 cm(p.PageMarginTop), cm(p.PageMarginBottom));
    QStringList t;
    t << lang.FormatText(QStringLiteral("MSG_KSIEGA_STRONA_ZA_MALA"),
                         lang.FormatText(QStringLiteral("MSG_KSIEGA_STRONA_ROZMIAR"), pageText(width, height), margins));
    t << shortSideText(r, width, height);
    if (smallMarginsMake(p))
        t << lang.FormatText(QStringLiteral("MSG_KSIEGA_STRONA_MARGINESY"), cm(kSmallMarginsCm));
    t << lang.FormatText(QStringLiteral("MSG_KSIEGA_STRONA_NAJMNIEJSZA"), pageText(r.least.Width, r.least.Height));
    return t.join(QStringLiteral("\n\n"));
}

struct BookPageRule::Search : PageSearch {
    using PageSearch::PageSearch;
};

BookPageRule::BookPageRule(GF_WachlarzProjekt& project) : search_(std::make_unique<Search>(project)) {}
BookPageRule::~BookPageRule() = default;
bool BookPageRule::Made(double width, double height) { return search_->Made(width, height); }
