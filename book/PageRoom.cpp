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

QString cm(double value) { return FormatNumber(value, 2).remove(QLocale().groupSeparator()); }

struct Heading {
    QString font, text;
    double spaceAbove = 0, spaceBelow = 0;  // cm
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
        double need = footerWidth();
        for (const Heading& h : headings())
            need = std::max(need, headingWidth(h));
        for (const SectionRoom& room : sectionRooms())
            need = std::max(need, points(room.Width));
        return need;
    }
    double Height() {
        double need = 0;
        for (const Heading& h : headings())
            need = std::max(need, h.spaceAbove + lineHeight(h, e.kSmallestHeadingShare) + h.spaceBelow + kSectionBodyCm);
        for (const SectionRoom& room : sectionRooms())
            need = std::max(need, points(room.Height));
        return need;
    }
    // Whether the parts whose room depends on both sides of the page fit a
    // page of this size (cm): the title page, the person list's entries,
    // drawn smaller on a smaller page, with their texts, and the ancestor
    // numbers in the schema's boxes.
    bool Fits(double width, double height) {
        e.PageWidth = e.CmToPoints(width);
        e.PageHeight = e.CmToPoints(height);
        if (p.ShowPageStronaGlowna && !::TitlePageFits(e))
            return false;
        if (schemaNumbers && !schemaNumbers->Holds(e.PageWidth, e.PageHeight))
            return false;
        return !personList || personList->Holds(e.PageWidth, e.PageHeight);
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
    // What the sections the project shows report of their own room.
    std::vector<SectionRoom> sectionRooms() {
        std::vector<SectionRoom> rooms;
        if (IsEditionQJ() && p.ShowPageSchematGraficzny)
            rooms.push_back(DescendantSchemaRoom(e));
        if (IsEditionUQ() && p.ShowPageSchematGraficzny)
            rooms.push_back(AncestorSchemaRoom(e));
        if (p.ShowPageStatystyka)
            rooms.push_back(StatisticsRoom(e));
        return rooms;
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

}  // namespace

BookPageRoom MeasureBookPageRoom(GF_WachlarzProjekt& p) {
    Measure m(p);
    const double width = p.Szerokosc, height = p.Wysokosc;
    const double leastWidth = p.PageMarginLeft + p.PageMarginRight + m.Width();
    const double leastHeight = p.PageMarginTop + p.PageMarginBottom + m.Height();
    BookPageRoom room{width, height, true};
    room.Fits = width >= leastWidth - 1e-6 && height >= leastHeight - 1e-6 && m.Fits(width, height);
    if (room.Fits)
        return room;
    // The narrowest page, and the height the book needs at that width, as
    // the message shows them: the book is made on the page named. A taller
    // page is not always roomier (the person list's entries grow with it,
    // captions and all, until they reach their A4 size), so the width is
    // sought again at the height found, until it is the narrowest there.
    // The lowest height at width w up to one it is known to fit.
    const auto lowest = [&](double w, double fits) {
        const double h = smallestFitting(std::min(leastHeight, fits), fits, kSearchStepCm, [&](double h) {
                             return m.Fits(w, h);
                         }).value_or(fits);
        // Grown a little where the height as shown does not fit.
        double named = shown(h);
        for (double step = 0.01; !m.Fits(w, named) && h + step < fits; step *= 2)
            named = shown(h + step);
        return m.Fits(w, named) ? named : fits;
    };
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
    return room;
}

QString BookPageRoomProblem(GF_WachlarzProjekt& p) {
    const BookPageRoom room = MeasureBookPageRoom(p);
    if (room.Fits)
        return QString();
    const QString page = LangManager().FormatText(
        QStringLiteral("MSG_KSIEGA_STRONA_ROZMIAR"), QStringLiteral("%1 × %2").arg(cm(p.Szerokosc), cm(p.Wysokosc)),
        QStringLiteral("%1, %2, %3, %4").arg(cm(p.PageMarginLeft), cm(p.PageMarginRight), cm(p.PageMarginTop),
                                             cm(p.PageMarginBottom)));
    const QString least = QStringLiteral("%1 × %2").arg(cm(room.Width), cm(room.Height));
    return LangManager().FormatText(QStringLiteral("MSG_KSIEGA_STRONA_ZA_MALA"), page, least);
}
