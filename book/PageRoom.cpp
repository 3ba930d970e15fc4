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
// The sizes tried for the title page, and how close the search comes (cm).
constexpr double kLargestPageCm = 500.0, kSearchStepCm = 0.05;
// How many times the width is sought again at the height found.
constexpr int kNarrowingRounds = 4;
// How many hundredths of a centimetre a side named is taken in at most.
constexpr int kTighteningSteps = 8;
// The margins a refusal tries on the page asked for (cm).
constexpr double kSmallMarginsCm = 1.0;

QString cm(double value) { return FormatNumber(value, 2).remove(QLocale().groupSeparator()); }

struct Heading {
    QString font, text;
    double spaceAbove = 0, spaceBelow = 0;  // cm
};

// The parts of a book whose room the rule measures, as a refusal names
// them (the key of each one's name), and what of them does not fit a page.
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

class Measure {
public:
    explicit Measure(GF_WachlarzProjekt& project) : p(project) {
        e.BeginRun(p);
        e.Pdf->AppendPage();  // the title page: the second page of the library's document
        if (IsEditionUQ() && p.ShowPageWykazOsob)
            personList.emplace(e, p.UkladStron.MaxPokolenie);
        if (IsEditionUQ() && p.ShowPageSchematGraficzny)
            schemaNumbers.emplace(e);
    }
    ~Measure() { e.EndRun(); }

    // The printable width and height the fixed parts need (cm).
    double Width() {
        double need = 0;
        for (const PartRoom& r : partRooms())
            need = std::max(need, points(r.room.Width));
        return need;
    }
    double Height() {
        double need = 0;
        for (const PartRoom& r : partRooms())
            need = std::max(need, points(r.room.Height));
        return need;
    }
    // Whether the parts whose room depends on both sides of the page fit a
    // page of this size (cm): the title page, the person list's entries,
    // drawn smaller on a smaller page, with their texts, and the ancestor
    // numbers in the schema's boxes.
    bool Fits(double width, double height) { return failing(width, height, true).empty(); }
    // The parts that find no room on a page of this size (cm).
    std::vector<Part> Short(double width, double height) {
        std::vector<Part> parts;
        const double printableWidth = width - p.PageMarginLeft - p.PageMarginRight;
        const double printableHeight = height - p.PageMarginTop - p.PageMarginBottom;
        const auto add = [&](Part part) {
            if (std::find(parts.begin(), parts.end(), part) == parts.end())
                parts.push_back(part);
        };
        for (const PartRoom& r : partRooms())
            if (points(r.room.Width) > printableWidth + 1e-6 || points(r.room.Height) > printableHeight + 1e-6)
                add(r.part);
        for (Part part : failing(width, height, false))
            add(part);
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
        std::vector<PartRoom> rooms{{Part::Footers, {footerWidth() * cmPoints, 0}}};
        for (const Heading& h : headings())
            rooms.push_back({Part::Headings,
                             {headingWidth(h) * cmPoints,
                              (h.spaceAbove + lineHeight(h, e.kSmallestHeadingShare) + h.spaceBelow + kSectionBodyCm) *
                                  cmPoints}});
        if (IsEditionQJ() && p.ShowPageSchematGraficzny)
            rooms.push_back({Part::Schema, DescendantSchemaRoom(e)});
        if (IsEditionUQ() && p.ShowPageSchematGraficzny)
            rooms.push_back({Part::Schema, AncestorSchemaRoom(e)});
        if (p.ShowPageStatystyka)
            rooms.push_back({Part::Statistics, StatisticsRoom(e)});
        return rooms;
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
};

// The page size the message shows: rounded up to its hundredth of a centimetre.
double shown(double cm) { return std::ceil(cm * 100 - 1e-6) / 100; }

// The smallest value in [low, high] at which `fits` holds (fitting grows
// with the value), within `step`; none when it does not hold at `high`.
template <class Fits>
std::optional<double> smallestFitting(double low, double high, double step, Fits fits) {
    if (low > high || !fits(high))
        return std::nullopt;
    if (fits(low))
        return low;
    while (high - low > step) {
        const double mid = (low + high) / 2;
        (fits(mid) ? high : low) = mid;
    }
    return high;
}

// The search for the pages a book is made on, at the project's margins.
class PageSearch {
public:
    explicit PageSearch(GF_WachlarzProjekt& project)
        : p(project), m(project), leastWidth(p.PageMarginLeft + p.PageMarginRight + m.Width()),
          leastHeight(p.PageMarginTop + p.PageMarginBottom + m.Height()) {}

    // Whether the book is made on a page of this size (cm).
    bool Made(double w, double h) {
        return w >= leastWidth - 1e-6 && h >= leastHeight - 1e-6 && m.Fits(w, h);
    }
    std::vector<Part> Short(double w, double h) { return m.Short(w, h); }

    // The narrowest page, and the height the book needs at that width, as
    // the message shows them: the book is made on the page named. A taller
    // page is not always roomier (the person list's entries grow with it,
    // captions and all, until they reach their A4 size), so the width is
    // sought again at the height found, until it is the narrowest there.
    BookPageRoom Smallest() {
        BookPageRoom room{0, 0, false};
        room.Width = shown(smallestFitting(leastWidth, kLargestPageCm, kSearchStepCm, [&](double w) {
                               return m.Fits(w, kLargestPageCm);
                           }).value_or(kLargestPageCm));
        room.Height = lowest(room.Width, kLargestPageCm);
        for (int round = 0; round < kNarrowingRounds; ++round) {
            const auto narrower = smallestFitting(leastWidth, room.Width, kSearchStepCm,
                                                  [&](double w) { return m.Fits(w, room.Height); });
            if (!narrower || shown(*narrower) >= room.Width || !m.Fits(shown(*narrower), room.Height))
                break;
            room.Width = shown(*narrower);
            room.Height = lowest(room.Width, room.Height);
        }
        tighten(room.Width, room.Height, true);
        tighten(room.Width, room.Height, false);
        return room;
    }
    // The lowest page of width w (cm) the book is made on, as shown; none
    // when no page of that width makes it.
    std::optional<double> LowestAt(double w) {
        if (w < leastWidth - 1e-6 || !m.Fits(w, kLargestPageCm))
            return std::nullopt;
        double h = lowest(w, kLargestPageCm);
        tighten(w, h, false);
        return h;
    }
    // The narrowest page of height h (cm) the book is made on, as shown.
    std::optional<double> NarrowestAt(double h) {
        if (h < leastHeight - 1e-6)
            return std::nullopt;
        const auto w = smallestFitting(leastWidth, kLargestPageCm, kSearchStepCm, [&](double w) {
            return m.Fits(w, h);
        });
        if (!w)
            return std::nullopt;
        double width = shown(*w);
        for (double step = 0.01; !m.Fits(width, h) && *w + step < kLargestPageCm; step *= 2)
            width = shown(*w + step);
        if (!m.Fits(width, h))
            return std::nullopt;
        tighten(width, h, true);
        return width;
    }

private:
    // The lowest height at width w up to one it is known to fit.
    double lowest(double w, double fits) {
        const double h = smallestFitting(std::min(leastHeight, fits), fits, kSearchStepCm, [&](double h) {
                             return m.Fits(w, h);
                         }).value_or(fits);
        // Grown a little where the height as shown does not fit.
        double named = shown(h);
        for (double step = 0.01; !m.Fits(w, named) && h + step < fits; step *= 2)
            named = shown(h + step);
        return m.Fits(w, named) ? named : fits;
    }
    // The page named at its precision: a hundredth of a centimetre less on
    // the side asked (the width, else the height) while the book is still
    // made there. The search comes within kSearchStepCm, so a few steps.
    void tighten(double& w, double& h, bool width) {
        double& side = width ? w : h;
        for (int step = 0; step < kTighteningSteps; ++step) {
            const double less = std::round(side * 100 - 1) / 100;
            if (!(width ? Made(less, h) : Made(w, less)))
                break;
            side = less;
        }
    }

    GF_WachlarzProjekt& p;
    Measure m;
    double leastWidth, leastHeight;
};

QString pageText(double width, double height) { return QStringLiteral("%1 × %2").arg(cm(width), cm(height)); }

}  // namespace

BookPageRoom MeasureBookPageRoom(GF_WachlarzProjekt& p) {
    PageSearch search(p);
    if (search.Made(p.Szerokosc, p.Wysokosc))
        return {p.Szerokosc, p.Wysokosc, true};
    return search.Smallest();
}

QString BookPageRoomProblem(GF_WachlarzProjekt& p) {
    const double width = p.Szerokosc, height = p.Wysokosc;
    std::optional<double> lowest, narrowest;
    BookPageRoom least;
    std::vector<Part> parts;
    {
        PageSearch search(p);
        if (search.Made(width, height))
            return QString();
        parts = search.Short(width, height);
        least = search.Smallest();
        lowest = search.LowestAt(width);
        narrowest = search.NarrowestAt(height);
    }
    XJ_LangManager& lang = LangManager();
    QStringList t;
    const QString page = lang.FormatText(
        QStringLiteral("MSG_KSIEGA_STRONA_ROZMIAR"), pageText(width, height),
        QStringLiteral("%1, %2, %3, %4").arg(cm(p.PageMarginLeft), cm(p.PageMarginRight), cm(p.PageMarginTop),
                                             cm(p.PageMarginBottom)));
    t << lang.FormatText(QStringLiteral("MSG_KSIEGA_STRONA_ZA_MALA"), page);
    // What does not fit, and which side is short: the height when a taller
    // page of this width makes the book, the width when a wider page of
    // this height does (either, when both do).
    QStringList names;
    for (Part part : parts)
        names << lang.GetText(QString::fromLatin1(partKey(part)));
    const char* side = lowest && narrowest ? "MSG_KSIEGA_STRONA_ZA_WASKA_LUB_NISKA"
                       : lowest            ? "MSG_KSIEGA_STRONA_ZA_NISKA"
                       : narrowest         ? "MSG_KSIEGA_STRONA_ZA_WASKA"
                                           : "MSG_KSIEGA_STRONA_ZA_WASKA_I_NISKA";
    QString what = lang.FormatText(QStringLiteral("MSG_KSIEGA_STRONA_BRAK_MIEJSCA"), names.join(QStringLiteral(", ")),
                                   lang.GetText(QString::fromLatin1(side)));
    if (lowest)
        what += QLatin1Char(' ') +
                lang.FormatText(QStringLiteral("MSG_KSIEGA_STRONA_TA_SZEROKOSC"), pageText(width, *lowest));
    if (narrowest)
        what += QLatin1Char(' ') +
                lang.FormatText(QStringLiteral("MSG_KSIEGA_STRONA_TA_WYSOKOSC"), pageText(*narrowest, height));
    t << what;
    // Smaller margins, where they leave this page room: all four at 1 cm.
    const double margins[] = {p.PageMarginLeft, p.PageMarginRight, p.PageMarginTop, p.PageMarginBottom};
    if (*std::max_element(std::begin(margins), std::end(margins)) > kSmallMarginsCm) {
        for (double* margin : {&p.PageMarginLeft, &p.PageMarginRight, &p.PageMarginTop, &p.PageMarginBottom})
            *margin = std::min(*margin, kSmallMarginsCm);
        const bool made = PageSearch(p).Made(width, height);
        p.PageMarginLeft = margins[0];
        p.PageMarginRight = margins[1];
        p.PageMarginTop = margins[2];
        p.PageMarginBottom = margins[3];
        if (made)
            t << lang.FormatText(QStringLiteral("MSG_KSIEGA_STRONA_MARGINESY"), cm(kSmallMarginsCm));
    }
    t << lang.FormatText(QStringLiteral("MSG_KSIEGA_STRONA_NAJMNIEJSZA"), pageText(least.Width, least.Height));
    return t.join(QStringLiteral("\n\n"));
}
