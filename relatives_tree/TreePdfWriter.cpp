/*
 * Draws a laid-out relatives tree into the session's PDF in layers: title panel, relation lines,
 * person boxes, family boxes. What comes later covers what came before, so the lines end beneath
 * the boxes. DrawToPdf reads the box settings once, then ForEachItem goes through each layer,
 * reporting progress and stopping on an abort, which leaves the page partly drawn. Tree positions
 * become page positions by subtracting the origin x0, y0, and are cut to whole points only when
 * handed to the drawing calls.
 */
#include "relatives_tree/TreePdfWriter.h"

#include <cmath>

#include "core/Miniatury.h"
#include "database/DatabaseGlobals.h"
#include "database/TDaneOsoby.h"
#include "database/TZdjecie.h"
#include "platform/Fonts.h"
#include "relatives_tree/ChartFonts.h"
#include "relatives_tree/PdfDrawingSession.h"
#include "relatives_tree/RelationLines.h"
#include "relatives_tree/TWidok.h"
#include "relatives_tree/TitlePanel.h"
#include "relatives_tree/TreeImages.h"
#include "relatives_tree/TreePictureSettings.h"
#include "relatives_tree/TreePrimitives.h"
#include "relatives_tree/TreeSettingsKeys.h"

namespace {

double MmToPoints(double mm) { return mm * 72 / 25.4; }
// Chart lengths reach the primitives as whole points, truncated.
int Whole(double points) { return static_cast<int>(points); }

// 0.4 mm is about 1.13 points.
const double kFrameWidth = MmToPoints(0.4);
const int kHighlightGap = 3;
const int kPictureOutline = 0x808080;

// The settings of the person boxes, read once per drawing.
struct PersonBoxSettings {
    int KolorWyroznienia = 255;
    TreePictureSettings Zdjecia;
    double MarginesY = 0;  // "FrameMarginY", points
    int WyrownanieH = 1;
    int WyrownanieV = 1;
    FontInfo Czcionka;
    bool PogrubionaPierwsza = false;
    double Margines = MmToPoints(VKDrzewoSettings::MarginesRamki);

    explicit PersonBoxSettings(const VKDrzewoSettings& s) {
        KolorWyroznienia = s.GetInt(QStringLiteral("RamkaSelectPersonColor"), 255);
        Zdjecia = TreePictureSettings::Read(s);
        MarginesY = MmToPoints(s.GetNumber(QStringLiteral("FrameMarginY"), 0.5, 100));
        WyrownanieH = s.GetInt(QStringLiteral("RamkiOsobAlignmentH"), 1);
        WyrownanieV = s.GetInt(QStringLiteral("RamkiOsobAlignmentV"), 1);
        QString spec;
        // The fallback font comes from the key table, whose entry is used without a null test, so
        // "RamkiFontName" has to stay in that table.
        s.GetTextTo(spec, QStringLiteral("RamkiFontName"), TreeKeyDefaultText(*FindTreeKey(QStringLiteral("RamkiFontName"))));
        Czcionka = ParseChartFont(spec, s.GetInt(QStringLiteral("RamkiFontColor"), 0));
        PogrubionaPierwsza = s.GetBool(QStringLiteral("RamkiFontNameBoldOnlyFirstLinex"), false);
    }
};

// Takes the bold part out of a style number: 1 becomes 0 and 3 becomes 2, while 0 and 2 stay as
// they are.
int WithoutBold(int style) { return style == 2 || style == 3 ? 2 : 0; }

// The box's rectangle on the page, in points.
struct PageBox {
    double Left, Top, Width, Height;
};

PageBox BoxOnPage(const VKDrzewo& tree, const VKDrzewoItem& item, int x0, int y0) {
    return {tree.GetItemX(item) - x0, tree.GetItemY(item) - y0, tree.GetItemWidth(item), tree.GetItemHeight(item)};
}

void DrawBoxFrame(const PageBox& b, const VKDrzewoFrameStyle& style) {
    PdfDrawingSession& session = DrawingSession();
    // Right and bottom are truncated from the full sum, not from a truncated width: left 10.6 and
    // width 20.6 end at 31, where adding truncated values would give 30. The counter moves on for
    // each frame, giving it a number of its own, gradient or not.
    DrawFrame(Whole(b.Left), Whole(b.Top), Whole(b.Left + b.Width), Whole(b.Top + b.Height), kFrameWidth,
              style.KolorKrawedzi, style.Kolor1, style.Wypelnienie == 1, session.GradientCounter++, style.Kolor2);
}

// The photo thumbnail of the person's main photo, "" when there is none.
QString PhotoThumbnail(const TDaneOsoby& person) {
    if (!gAktualnaBaza)
        return QString();
    const TZdjecie* photo = gAktualnaBaza->FindPhotoById(person.IdZdjecieDomyslne);
    if (!photo)
        return QString();
    return Miniatury().GetThumbnail(gAktualnaBaza->ResolveMultimediaPath(photo->GetPlikPath(true)));
}

// The label in the text area; with a bold font and the first-line switch,
// the first line in bold and the rest regular.
void DrawLabel(const PersonBoxSettings& s, const QString& label, double x, double y, double width, double height) {
    PdfDrawingSession& session = DrawingSession();
    const FontInfo& f = s.Czcionka;
    const int vertical = s.WyrownanieV == 1 ? 10 : 0;
    // One block is enough unless the switch is on and the font is bold; without bold both parts
    // would look the same.
    if (!(s.PogrubionaPierwsza && f.Pogrubienie)) {
        session.DrawTextBlock(Whole(x), Whole(y + s.MarginesY), s.WyrownanieH, vertical, f.GetStyle(), f.Kolor,
                              f.Rozmiar, label, f.Nazwa, Whole(width), Whole(height), true);
        return;
    }
    UTILfunStringParts parts = SplitFirstLine(label, QStringLiteral("\r\n"));
    // Spaces and line ends left at the split would otherwise count in the measured heights and
    // shift the text.
    parts.Pierwsza = parts.Pierwsza.trimmed();
    parts.Druga = parts.Druga.trimmed();
    const int rest = WithoutBold(f.GetStyle());
    auto block = [&](double top, int style, const QString& text, bool draw) {
        return session.DrawTextBlock(Whole(x), Whole(top), s.WyrownanieH, 0, style, f.Kolor, f.Rozmiar, text,
                                     f.Nazwa, Whole(width), Whole(height), draw);
    };
    // Both parts are first measured without drawing, because centring needs their total height.
    // With a height of 60 and parts of 12 and 24, dy is 12, and the second part starts 12 below
    // the first.
    const double h1 = block(y, f.GetStyle(), parts.Pierwsza, false);
    const double h2 = block(y, rest, parts.Druga, false);
    const double dy = s.WyrownanieV == 1 ? (Whole(height) - (h1 + h2)) / 2 : 0.0;
    block(y + dy + s.MarginesY, f.GetStyle(), parts.Pierwsza, true);
    block(y + dy + h1 + s.MarginesY, rest, parts.Druga, true);
}

// The picture of a person box: the photo thumbnail or the sex's avatar, as
// the picture choice says; an empty path draws nothing.
void DrawPersonPicture(const PersonBoxSettings& s, const TDaneOsoby& person, const TreeRect& rect) {
    const TreePictureSettings& p = s.Zdjecia;
    // Any other sex value becomes 2, since DrawImage keeps avatars for the digits 0 to 2 only.
    const int sex = person.Plec == 0 || person.Plec == 1 ? person.Plec : 2;
    QString path = QStringLiteral("ZT_") + QString::number(sex) + DefaultSilhouettePath(person.Plec, false);
    bool avatar = true;
    // With Tak the avatar is dropped as a fallback, so a person without a thumbnail gets no
    // picture.
    if (p.Tak) {
        path.clear();
        avatar = false;
    }
    // With TylkoAvatar the photo is not even looked up. Otherwise a thumbnail replaces the avatar,
    // and clearing the avatar flag lets it have the clip shape that tree mode denies to avatars.
    if (!p.TylkoAvatar) {
        const QString thumbnail = PhotoThumbnail(person);
        if (!thumbnail.isEmpty()) {
            path = thumbnail;
            avatar = false;
        }
    }
    // The vertical choice counts only for a picture left of the text; above the text the picture
    // stands at the top of its area.
    const int vertical = p.ZLewej ? p.Wyrownanie : 0;
    DrawImage(path, rect, 1, vertical, p.Styl, kPictureOutline, avatar);
}

void DrawPersonBox(const VKDrzewo& tree, const PersonBoxSettings& s, const VKDrzewoItem& item, int x0, int y0) {
    const VKDrzewoSettings& ts = tree.Ustawienia;
    const TDaneOsoby* person = gAktualnaBaza ? gAktualnaBaza->FindPersonById(item.IdOsoby) : nullptr;
    // A box whose person is not in the database gets the male frame, like anyone not marked
    // female.
    const VKDrzewoFrameStyle& style = person && person->IsFemale() ? ts.RamkaK : ts.RamkaM;
    const PageBox b = BoxOnPage(tree, item, x0, y0);
    const double right = b.Left + b.Width, bottom = b.Top + b.Height;
    const double m = s.Margines;
    const TreePictureSettings& p = s.Zdjecia;
    const bool room = !p.Nie && p.HasRoom(person && person->IdZdjecieDomyslne != -1);
    // The strip set aside for the picture, at the left or the top. It is 0 when there is no room,
    // and the text area below then spans the box inside its margins. Example: width 200, P = 60
    // and m = 5 put the picture at 5 to 55 and the text at 65, 130 wide.
    const double P = room ? MmToPoints(p.RoomMm()) : 0.0;

    TreeRect picture;
    double textX, textY, textW, textH;
    if (p.ZLewej) {
        picture = {Whole(b.Left + m), Whole(b.Top + m), Whole(b.Left + P - m), Whole(bottom - m)};
        textX = b.Left + P + m;
        textY = b.Top + m;
        textW = b.Width - P - 2 * m;
        textH = b.Height - 2 * m;
    } else {
        picture = {Whole(b.Left + m), Whole(b.Top + m), Whole(right - m), Whole(b.Top + P - m)};
        textX = b.Left + m;
        textY = b.Top + P + m;
        textW = b.Width - 2 * m;
        textH = b.Height - P - 2 * m;
    }

    PdfDrawingSession& session = DrawingSession();
    // The highlight stands 3 points outside the box on each side and is drawn first, so that the
    // box's own frame lies on top of it.
    if (item.Wyrozniona)
        DrawFrame(Whole(b.Left) - kHighlightGap, Whole(b.Top) - kHighlightGap, Whole(right) + kHighlightGap,
                  Whole(bottom) + kHighlightGap, kFrameWidth, s.KolorWyroznienia, -1, false,
                  session.GradientCounter++, style.Kolor2);
    // The frame has to precede label and picture, as its fill would cover them.
    DrawBoxFrame(b, style);
    DrawLabel(s, item.Opis, textX, textY, textW, textH);
    if (person && P > 0 && (p.Tak || p.TakAvatar || p.TylkoAvatar))
        DrawPersonPicture(s, *person, picture);
}

void DrawFamilyBox(const VKDrzewo& tree, const VKDrzewoItem& item, int x0, int y0) {
    const PageBox b = BoxOnPage(tree, item, x0, y0);
    DrawBoxFrame(b, tree.Ustawienia.RamkaZ);
    // Size 10 and the text face are fixed here; the font chosen for person boxes does not apply to
    // family boxes.
    DrawingSession().DrawTextBlock(Whole(b.Left), Whole(b.Top), 1, 1, 0, 0, 10, item.Opis, Fonts::TextFace(),
                                   Whole(b.Width), Whole(b.Height), true);
}

// Runs `draw` for each of n items with the step's progress; false when the
// tree was aborted on the way.
template <typename Draw>
bool ForEachItem(const VKDrzewo& tree, int n, const QString& step, Draw draw) {
    PdfDrawingSession& session = DrawingSession();
    for (int i = 0; i < n; ++i) {
        // Asked before each item, so an abort takes effect after at most one more box or line. An
        // empty layer returns true without asking.
        if (tree.IsAborted())
            return false;
        session.ShowProgress(step, i + 1, n);
        draw(i);
    }
    return true;
}

}  // namespace

void DrawToPdf(VKDrzewo& tree, const TWidok& view, int x0, int y0, const TUstawiniaWidoku&) {
    PdfDrawingSession& session = DrawingSession();
    session.ShowProgress(QStringLiteral("Tworzenie pliku PDF"), 0, 0);
    SetImageTreeMode(true);
    if (tree.IsAborted())
        return;
    const double pageHeight = session.PageHeight;
    VKDrzewoSettings& s = tree.Ustawienia;
    // Must precede the boxes, which take their frame styles from these settings while drawing.
    s.LoadFrameStyles();
    ResetAvatarCache();

    const PersonBoxSettings boxes(s);
    const TitlePanel panel = TitlePanel::Read(s);
    if (panel.Pokaz)
        panel.Draw(x0, y0, pageHeight, view.WysokoscWykresu);

    const RelationLines lines(tree);
    // An abort in the relations or the persons returns here and leaves out the later layers; the
    // result for the families is not needed, as nothing follows them.
    if (!ForEachItem(tree, tree.GetRelationCount(), QStringLiteral("Wstawianie do pliku PDF [Relacje]:"),
                     [&](int i) { lines.Draw(tree.GetRelation(i), x0, y0); }))
        return;
    if (!ForEachItem(tree, tree.GetPersonCount(), QStringLiteral("Wstawianie do pliku PDF [Osoby]"),
                     [&](int i) { DrawPersonBox(tree, boxes, tree.GetPerson(i), x0, y0); }))
        return;
    ForEachItem(tree, tree.GetFamilyCount(), QStringLiteral("Wstawianie do pliku PDF [Rodziny]"),
                [&](int i) { DrawFamilyBox(tree, tree.GetFamily(i), x0, y0); });
}
