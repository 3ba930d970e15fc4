/*
 * Turns a relation between two boxes into a drawn line. ComputeGeometry looks up both boxes, works
 * out the ends and the bend and stores them in the relation; Draw calls it first, then shifts the
 * result by the page's corner. TorLinii doubles as the mark of finished geometry, so boxes moved
 * afterwards do not move a line already computed. Box positions are in inches and are multiplied
 * by 72, while the settings in millimetres go through MmToPoints.
 */
#include "relatives_tree/RelationLines.h"

#include <cmath>

#include "database/DatabaseGlobals.h"
#include "database/TDaneOsoby.h"
#include "relatives_tree/PdfDrawingSession.h"
#include "relatives_tree/TreePrimitives.h"
#include "relatives_tree/VKDrzewo.h"

namespace {

double MmToPoints(double mm) { return mm * 72 / 25.4; }

}  // namespace

int FindTrack(const VKDrzewoFamilyLines& table, int levelKey, const QString& nodeName) {
    const VKDrzewoFamilyLine* level = table.FindLevel(levelKey);
    if (!level)
        return -1;
    const VKDrzewoFamilyLineItem* entry = level->Find(nodeName);
    return entry ? entry->Tor : -1;
}

RelationLines::RelationLines(VKDrzewo& tree) : tree_(tree), miejscaRodzin_(tree) {
    const VKDrzewoSettings& s = tree.Ustawienia;
    odstepPokolenia_ = MmToPoints(s.GetNumber(QStringLiteral("OdstepPokolenia"), 5, 10));
    szerokosc_ = static_cast<int>(MmToPoints(s.GetNumber(QStringLiteral("LiniaGrubosc"), 1.0, 100)));
    proste_ = s.GetBool(QStringLiteral("LinieProste"), true);
}

int RelationLines::TrackColour(int track) const {
    const auto& palette = tree_.Ustawienia.Paleta;
    if (track < 0)
        return 0;
    return palette[static_cast<size_t>(std::min<int>(track, static_cast<int>(palette.size()) - 1))];
}

bool RelationLines::ComputeGeometry(VKDrzewoRelation& r) const {
    if (r.TorLinii != -1)
        return true;
    const VKDrzewoItem* tail = tree_.FindItem(r.NazwaPoczatku);
    const VKDrzewoItem* head = tree_.FindItem(r.NazwaKonca);
    if (!tail || !head)
        return false;

    // One connection point out of one is the case for a line to a child; only a line from a person
    // to a union asks for its place among that person's unions.
    int index = 1, count = 1;
    bool direct = false;
    if (head->IsFamily()) {
        // The free height between the two boxes, in points. Above two generation gaps the line
        // goes straight to the union and uses no track.
        const double gap = 72 * (head->BazoweY - (tail->BazoweY + tail->Wysokosc));
        direct = gap > 2 * odstepPokolenia_;
        const TDaneOsoby* person = gAktualnaBaza ? gAktualnaBaza->FindPersonById(tail->IdOsoby) : nullptr;
        if (person)
            miejscaRodzin_.GetFamilyIndex(*person, head->IdRodziny, index, count);
    }
    const VKDrzewoSettings& s = tree_.Ustawienia;
    const double left = s.GetLeftOffset(), top = s.GetTopMargin();
    const VKDrzewoPoint a = tree_.GetConnectionPoint(*tail, true, index, count);
    const VKDrzewoPoint b = tree_.GetConnectionPoint(*head, false, 1, 1);
    double x1 = 72 * (left + a.X), y1 = 72 * (top + a.Y);
    double x2 = 72 * (left + b.X), y2 = 72 * (top + b.Y);
    // The middle between the two box tops in tenths of an inch, cut to a whole number: tops at 1.0
    // and 2.5 give 17. The routing table must be keyed the same way, or no track is found.
    const int levelKey = static_cast<int>(std::trunc(10 * (tail->BazoweY + (head->BazoweY - tail->BazoweY) / 2)));

    if (direct) {
        r.TorLinii = 0;
        r.Y3 = y1;
    } else {
        const VKDrzewoItem* family = tail->IsFamily() ? tail : head;
        const int track = FindTrack(s.LinieRodzin, levelKey, family->Nazwa);
        // A union the routing did not register stays uncomputed (it is
        // looked up again next time) and runs on the first track.
        const double stub = MmToPoints(VKDrzewoSettings::OdsuniecieLinii);
        const double spacing = MmToPoints(VKDrzewoSettings::OdstepTorow);
        // The first track lies half the gap less one stub below the start, and each further track
        // one spacing lower. With a gap of 28 and a stub of 4 points, track 0 is 10 points down.
        r.Y3 = y1 + (odstepPokolenia_ - 2 * stub) / 2 + std::max(track, 0) * spacing;
        const double offset = std::abs(x2 - x1);
        const bool straighten = offset < MmToPoints(VKDrzewoSettings::ProgKrotkiejLinii);
        if (straighten) {
            // The union's end stays in place and the person's end is moved onto it, whichever of
            // the two is the upper box.
            if (head->IsFamily())
                x1 = x2;
            else
                x2 = x1;
        }
        r.PrawiePionowa = straighten && offset > 5;
        r.TorLinii = track;
    }
    r.Bezposrednia = direct;
    r.X1 = x1;
    r.Y1 = y1;
    r.X2 = x2;
    r.Y2 = y2;
    return true;
}

void RelationLines::Draw(VKDrzewoRelation& r, int x0, int y0) const {
    if (!ComputeGeometry(r))
        return;
    const int colour = TrackColour(r.TorLinii);
    PdfDrawingSession& session = DrawingSession();
    // The call for a track line carries just its last leg, down from the bend's height at X2, so
    // the start and the bend are handed to the session beforehand.
    session.ConnectorStart = {r.X1 - x0, r.Y1 - y0};
    session.ConnectorBend = {r.X1 - x0, r.Y3 - y0};
    if (r.Bezposrednia)
        DrawLine(r.X1 - x0, r.Y1 - y0, r.X2 - x0, r.Y2 - y0, colour, szerokosc_, kLineDotAndArrow, false, false);
    else
        DrawLine(r.X2 - x0, r.Y3 - y0, r.X2 - x0, r.Y2 - y0, colour, szerokosc_, kLineDotAndArrow, !proste_,
                 proste_);
}
