#include "book/PageRoom.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "book/DescendantsList.h"
#include "book/FrontPages.h"
#include "book/GFWachlarzDraw.h"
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
    // Whether the title page fits a page of this size (cm).
    bool TitlePageFits(double width, double height) {
        if (!p.ShowPageStronaGlowna)
            return true;
        e.PageWidth = e.CmToPoints(width);
        e.PageHeight = e.CmToPoints(height);
        return ::TitlePageFits(e);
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
};

// The smallest size in [low, kLargestPageCm] at which `fits` holds, when it
// holds at the largest (fitting grows with the size).
// The result is rounded up to the hundredth of a centimetre the message shows.
template <class Fits>
double smallest(double low, Fits fits) {
    const auto shown = [](double cm) { return std::ceil(cm * 100 - 1e-6) / 100; };
    if (fits(low))
        return shown(low);
    double high = kLargestPageCm;
    while (high - low > kSearchStepCm) {
        const double mid = (low + high) / 2;
        (fits(mid) ? high : low) = mid;
    }
    return shown(high);
}

}  // namespace

BookPageRoom MeasureBookPageRoom(GF_WachlarzProjekt& p) {
    Measure m(p);
    const double sideMargins = p.PageMarginLeft + p.PageMarginRight;
    const double endMargins = p.PageMarginTop + p.PageMarginBottom;
    BookPageRoom room;
    const double tall = std::max(p.Wysokosc, kLargestPageCm);
    room.Width = smallest(sideMargins + m.Width(), [&](double w) { return m.TitlePageFits(w, tall); });
    room.Height = smallest(endMargins + m.Height(), [&](double h) {
        return m.TitlePageFits(std::max(room.Width, p.Szerokosc), h);
    });
    room.Fits = p.Szerokosc - sideMargins >= room.Width - sideMargins - 1e-6 &&
                p.Wysokosc - endMargins >= room.Height - endMargins - 1e-6 &&
                m.TitlePageFits(p.Szerokosc, p.Wysokosc);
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
