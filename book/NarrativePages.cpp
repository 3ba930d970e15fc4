#include "book/NarrativePages.h"

#include <QFileInfo>
#include <algorithm>
#include <limits>
#include <optional>

#include "book/BookMaps.h"
#include "book/BookSentences.h"
#include "book/BookTrace.h"
#include "book/GFWachlarzDraw.h"
#include "book/NumberLines.h"
#include "core/DateSettings.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "core/Miniatury.h"
#include "pdf/PdfLibrary.h"
#include "projects/FontSpecText.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/IntToRoman.h"
#include "sources/VK_Baza.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kPlaceholder = QStringLiteral("#");
constexpr int kGrey = 0x808080;
// The date style of the narrative: day, month name and year apart.
constexpr int kNarrativeDateStyle = 3;
// A caption or label box is this high; y moves by the text's own height.
constexpr double kTextBoxHeight = 100;
// The lines of a paragraph's end that go on to the next page together
// with what must follow them (the rich text keeps the last two together).
constexpr size_t kLinesCarried = 2;

bool isPlaceholder(const VK_Osoba& p) { return p.ID == -1 && p.PowtorzonyPrzodek == 0 && p.Pokolenie > 1; }

QString captionText(const GF_WachlarzProjekt& p, int g, bool continued) {
    QString caption = GetText(QStringLiteral("LABEL_POKOLENIE")).toUpper() + ' ' +
                      IntToRoman(g, p.PageSchematNarracyjnyPokoleniaInfoType != 0);
    if (continued)
        caption += ' ' + GetText(QStringLiteral("LABEL_CIAG_DALSZY"));
    return caption;
}


}  // namespace

// ---- Attribute lines -----------------------------------------------------------------------------

QString PersonAttributeValue(const VK_Osoba& person, const QString& name) {
    for (const VK_PersonAtrValue& a : person.Atrybuty)
        if (a.Nazwa.compare(name, Qt::CaseInsensitive) == 0)
            return a.Wartosc.trimmed();
    return QString();
}

bool HasAttributeLines(const GF_WachlarzProjekt& project) {
    for (const GF_VKAtr& line : project.VKAtr)
        if (line.Nazwa != QLatin1String("-1") && !line.Nazwa.isEmpty())
            return true;
    return false;
}

QString AttributeLinesText(const GF_WachlarzProjekt& project, const VK_Osoba& person, bool leadingBreak) {
    if (!HasAttributeLines(project))
        return QString();
    const QString& setting = project.VKAtrSeperator;
    const bool twoLines = setting.startsWith(QLatin1String("2NL"));
    QString separator = setting;
    if (twoLines)
        separator = kCrLf + kCrLf;
    else if (setting.startsWith(QLatin1String("NL")))
        separator = kCrLf;
    const VK_Baza& model = GenealogyModel();
    const QString fields[] = {model.Pole1, model.Pole2, model.Pole3, model.Pole4};

    QString result;
    for (const GF_VKAtr& line : project.VKAtr) {
        if (line.Nazwa == QLatin1String("-1") || line.Nazwa.isEmpty())
            continue;
        const bool applies = line.Dotyczy == 0 || (line.Dotyczy == 1 && !person.CountsAsDeceased()) ||
                             (line.Dotyczy == 2 && person.CountsAsDeceased());
        if (!applies)
            continue;
        QString label = line.Etykieta;
        for (int i = 0; i < 4; ++i)
            label.replace(QStringLiteral("[#POLE_%1#]").arg(i + 1), fields[i]);
        if (project.VKAtrNameBold && !label.isEmpty())
            label = QStringLiteral("<b>") + label + QStringLiteral("</b>");
        if (line.NewLine && setting.contains(QLatin1String("NL")))
            label += kCrLf;
        result = JoinNonEmptyPair(result, separator, label, PersonAttributeValue(person, line.Nazwa));
    }
    if (result.isEmpty())
        return QString();
    if (project.VKAtrStartEnd.size() == 2)
        result = project.VKAtrStartEnd[0] + result + project.VKAtrStartEnd[1];
    if (!leadingBreak)
        return result;
    return (twoLines ? kCrLf + kCrLf : kCrLf) + result;
}

void DrawDottedLine(GF_WachlarzDraw& e, double x1, double y1, double x2, double y2, int colour, bool solid) {
    PdfLibrary& pdf = *e.Pdf;
    e.SetLineColor(colour);
    pdf.SetLineWidth(e.MmToPoints(1.0 / 6));
    const double dash = e.MmToPoints(2.0 / 3);
    pdf.SetLineDash(solid ? 0 : dash, solid ? 0 : dash);
    pdf.DrawLine(x1, y1, x2, y2);
    pdf.SetLineWidth(e.MmToPoints(0.5));
    pdf.SetLineDash(0, 0);
}

// ---- Preparation -----------------------------------------------------------------------------------

std::vector<QString> PrepareNarrativeTexts(GF_WachlarzDraw& e) {
    const GF_WachlarzProjekt& p = *e.Project;
    const OV_Tree& tree = p.UkladStron;
    const bool ancestors = IsEditionUQ();
    BookSentences sentences(e, GenealogyModel(), &tree.Osoby, ancestors);
    std::vector<QString> texts;
    texts.reserve(tree.Osoby.size());
    for (const VK_Osoba& person : tree.Osoby) {
        QString t;
        if (person.KopiaMalzonka) {
            t = person.Etykieta + kCrLf + QStringLiteral("<b>") + sentences.Name(person) + QStringLiteral("</b>");
        } else if (ancestors && isPlaceholder(person)) {
            texts.push_back(kPlaceholder);
            continue;
        } else {
            t = sentences.PersonLifeDescription(person, true, ancestors);
            const QString unions = sentences.UnionsText(person, ancestors, ancestors);
            if (!unions.isEmpty())
                t += ' ' + unions;
        }
        t.replace(QLatin1String("\r\n\r\n"), kCrLf);
        t = t.trimmed() + AttributeLinesText(p, person, true);
        texts.push_back(t);
    }
    return texts;
}

// ---- The section -----------------------------------------------------------------------------------

NarrativeLabelFields::NarrativeLabelFields(const std::vector<double>& widths, double gap, double textWidth)
    : gap_(gap) {
    double widest = 0;
    for (double w : widths)
        widest = std::max(widest, w + gap);
    common_ = std::max(gap / 2, std::min(widest, textWidth / 6));
    widest_ = std::max(common_, textWidth / 3);
}

double NarrativeLabelFields::Field(double labelWidth) const { return std::clamp(labelWidth + gap_, common_, widest_); }

namespace {

// The photo box of an entry: whether it has one, and the picture in it
// ("" for an empty frame).
struct EntryPhoto {
    bool Box = false;
    QString File;
};

// The section drawn step by step from the page the book opened: the title,
// the fonts, then generation after generation its entries, each a label
// field, an optional photo box and a paragraph. Lengths are points.
class NarrativeSection {
public:
    explicit NarrativeSection(GF_WachlarzDraw& engine)
        : e(engine), p(*engine.Project), pdf(*engine.Pdf), tree(p.UkladStron), model(GenealogyModel()),
          ancestors(IsEditionUQ()) {}

    NarrativeDrawing Draw() {
        drawn_.FirstPage = pdf.SelectedPage();
        DateDisplayScope dates;
        DateFormatKind = kNarrativeDateStyle;
        drawTitle();
        selectCaptionAndLabelFonts();
        texts_ = PrepareNarrativeTexts(e);
        measureLabels();
        selectParagraphFonts();
        readPhotoSettings();
        for (int generation = 1; generation <= tree.MaxPokolenie; ++generation)
            drawGeneration(generation);
        drawn_.LastPage = pdf.SelectedPage();
        drawn_.Texts = texts_;
        traceCaptions();
        return drawn_;
    }

private:
    // The section's title on one line under the top margin; the entries
    // start the generation spacing below it, and on every later page the
    // same spacing below the top margin.
    void drawTitle() {
        mm_ = e.MmToPoints(1);
        const double topMargin = e.CmToPoints(p.PageMarginTop);
        textWidth_ = e.PageWidth - e.LeftMargin() - e.RightMargin();
        const double spacing = e.CmToPoints(p.PageSchematNarracyjnyPokoleniaSpaceY);
        const double titleTop = topMargin + e.CmToPoints(p.PageSchematNarracyjnyTitleSpaceY);
        e.SelectFontSpec(p.PageSchematNarracyjnyTitleFont, p.PageSchematNarracyjnyTitleFontColor);
        pdf.SetTextAlign(1);
        e.FitHeadingSize(p.PageSchematNarracyjnyTitle, textWidth_);
        const double titleHeight = pdf.LineHeight();
        e.DrawTextBox(e.LeftMargin(), titleTop, textWidth_, titleHeight, p.PageSchematNarracyjnyTitle, 1);
        nextTop_ = titleTop + titleHeight + spacing;
        restartTop_ = topMargin + spacing;
    }

    void selectCaptionAndLabelFonts() {
        captionColour_ = p.PageSchematNarracyjnyPokoleniaFontColor;
        captionFont_ = e.SelectFontSpec(p.PageSchematNarracyjnyPokoleniaFont, captionColour_);
        captionSize_ = e.SelectedSpec.Points();
        textColour_ = p.PageSchematNarracyjnyOpisFontColor;
        labelFont_ = e.SelectFontSpec(p.PageSchematNarracyjnyOpisFont, textColour_);
        labelSize_ = e.SelectedSpec.Points();
    }

    // Each entry's label (the ancestor number, or the descendant label of an
    // entry that is no spouse entry) and its width as written (a number in
    // groups: WrittenNumber), and from the widths the label fields (2 mm
    // after a number, 4 mm after a descendant label).
    void measureLabels() {
        labels_.assign(texts_.size(), QString());
        labelWidths_.assign(texts_.size(), 0.0);
        for (size_t i = 0; i < texts_.size(); ++i) {
            const VK_Osoba& person = tree.Osoby[i];
            labels_[i] = ancestors ? person.ExactNumber().ToString()
                                   : (person.KopiaMalzonka ? QString() : person.Etykieta);
            if (!labels_[i].isEmpty())
                labelWidths_[i] =
                    e.TextWidth(labelFont_, ancestors ? WrittenNumber(labels_[i]) : labels_[i], labelSize_);
        }
        fields_ = NarrativeLabelFields(labelWidths_, (ancestors ? 2 : 4) * mm_, textWidth_);
    }

    // The paragraphs' fonts for the rich-text layout, all of the description
    // spec: bold (italic too when the spec is) and regular, and the italic
    // faces only for an italic spec.
    void selectParagraphFonts() {
        const FontSpecParts body = DrawnFontSpec(p.PageSchematNarracyjnyOpisFont);
        const QString& face = body.Nazwa;
        const bool italic = body.Pochylenie;
        bodySize_ = body.Points();
        GF_WachlarzDraw::RichTextStyle& style = e.RichText;
        style.BoldFont = e.SelectFont(face, true, italic);
        style.RegularFont = e.SelectFont(face, false, false);
        style.ItalicFont = italic ? e.SelectFont(face, false, true) : -1;
        style.BoldItalicFont = italic ? e.SelectFont(face, true, true) : style.BoldFont;
        style.BodySize = int(bodySize_);
        style.Colour = textColour_;
        pdf.SelectFont(style.RegularFont);
        pdf.SetTextSize(bodySize_);
        bodyLineHeight_ = pdf.LineHeight();
        bodyAscent_ = pdf.TextAscent();
        bodyDescent_ = pdf.TextDescent();
    }

    void readPhotoSettings() {
        photos_ = p.PageSchematNarracyjnyPokazZdjeciaInt > 0;
        photoWidth_ = e.CmToPoints(p.PageSchematNarracyjnyPokazZdjeciaW);
        photoHeight_ = e.CmToPoints(p.PageSchematNarracyjnyPokazZdjeciaH);
        photoColumn_ = photos_ ? photoWidth_ + 2 * mm_ : 0;
        photoShown_.assign(tree.Osoby.size(), 0);
    }

    // A separator line before every generation but the first, a new page
    // when not even 20 mm are left, then the generation's entries in list
    // order; its caption comes with its first entry. An entry and the
    // spouse entries after it are placed as one (a unit): a spouse entry
    // stands where its person's entry ends. The last unit never stands
    // alone under the continued caption (placeBeforeTheLast).
    void drawGeneration(int generation) {
        if (generation > 1) {
            e.DrawLine(e.LeftMargin(), nextTop_ + 2 * mm_, e.LeftMargin() + textWidth_, nextTop_ + 2 * mm_,
                       p.PageSchematNarracyjnyPokoleniaLiniaRozdzielajacaColor, 0.1, false, 0);
            nextTop_ += 4 * mm_;
        }
        if (e.NewPageIfNoRoom(nextTop_, 20 * mm_, true, true, true, true))
            nextTop_ = restartTop_;
        const std::vector<std::vector<size_t>> units = unitsOf(generation);
        bool captionPending = true;
        std::optional<Unit> next;
        for (size_t k = 0; k < units.size(); ++k) {
            Unit unit = next ? std::move(*next) : planUnit(units[k], generation);
            next.reset();
            const bool last = k + 1 == units.size();
            Placing placing;
            placing.NewPage = unitStartsPage(unit, nextTop_, last, captionPending);
            placing.EndRoom = roomBelow(unit, nullptr);
            if (k + 2 == units.size()) {
                next = planUnit(units[k + 1], generation);
                placeBeforeTheLast(unit, *next, captionPending, placing);
            }
            makeRoomForEntry(placing.NewPage, generation, captionPending);
            drawEntry(unit.front(), placing.EndRoom);
            for (size_t i = 1; i < unit.size(); ++i) {
                if (placing.LastSpouseMoves && i + 1 == unit.size()) {
                    makeRoomForEntry(true, generation, captionPending);
                } else if (!standsWhole(unit[i], nextTop_)) {
                    // Only spouse entries taller than a page with their
                    // person's end run over: they go on as the entry's
                    // paragraph does, without a caption.
                    e.NewPageIfNoRoom(std::numeric_limits<double>::max(), 0, true, true, true, true);
                    nextTop_ = restartTop_;
                }
                drawEntry(unit[i], 0);
            }
        }
    }

    // What an entry is drawn with, laid out once before it is placed.
    struct EntryPlan {
        size_t index = 0;
        EntryPhoto photo;
        QString shownLabel;
        double field = 0, labelHeight = 0, textLeft = 0, textSize = 0;
        GF_WachlarzDraw::RichTextLayout paragraph;
    };

    // An entry and the spouse entries after it.
    using Unit = std::vector<EntryPlan>;

    // The list positions of a generation's entries (repeated ancestors left
    // out), each entry with the spouse entries after it.
    std::vector<std::vector<size_t>> unitsOf(int generation) const {
        std::vector<std::vector<size_t>> units;
        for (const int entry : BookMapsOf(e).EntriesOfGeneration(generation)) {
            const VK_Osoba& person = tree.Osoby[size_t(entry)];
            if (person.PowtorzonyPrzodek != 0)
                continue;
            if (person.KopiaMalzonka && !units.empty() &&
                tree.Osoby[units.back().front()].Etykieta == person.EtykietaRodzica)
                units.back().push_back(size_t(entry));
            else
                units.push_back({size_t(entry)});
        }
        return units;
    }

    // How a unit is placed: on a new page or not, the room its person's
    // paragraph keeps below its end, and whether its last spouse entry
    // starts a new page (with the generation's last unit).
    struct Placing {
        bool NewPage = false;
        double EndRoom = 0;
        bool LastSpouseMoves = false;
    };

    // The unit before the last when the last would start the next page
    // alone after it: it goes there with the last when the two stand whole
    // there (an entry without spouses in any case, unless it starts its
    // page already: the next one has no more room and this one would stay
    // empty), or else the end of its person's paragraph goes on there with
    // its spouse entries and the last; where even that leaves no room, its
    // last spouse entry goes.
    void placeBeforeTheLast(const Unit& unit, const Unit& last, bool captionPending, Placing& placing) {
        const double top =
            placing.NewPage ? freshTop() : nextTop_ + (captionPending ? captionHeight() + 4 * mm_ : 0.0);
        if (!standWhole(plansOf(unit), top) || !lastWouldStandAlone(unit, last, top))
            return;
        const double withLast = roomBelow(unit, &last);
        const bool startsItsPage = placing.NewPage || holdsNoEntry();
        if (standWhole(plansOf(unit, &last), freshTop()) || (unit.size() == 1 && !startsItsPage))
            placing.NewPage = true;
        else if (!e.NeedsNewPage(restartTop_, kLinesCarried * bodyLineHeight_ + withLast))
            placing.EndRoom = withLast;
        else
            placing.LastSpouseMoves = true;
    }

    Unit planUnit(const std::vector<size_t>& indexes, int generation) {
        Unit unit;
        for (const size_t index : indexes)
            unit.push_back(planEntry(index, generation));
        return unit;
    }

    EntryPlan planEntry(size_t index, int generation) {
        const VK_Osoba& person = tree.Osoby[index];
        const QString& text = texts_[index];
        EntryPlan plan;
        plan.index = index;
        plan.photo = choosePhoto(person, generation);
        // A spouse entry's room beside its partner's photo reads this.
        if (plan.photo.Box)
            photoShown_[index] = 1;
        const QString& label = labels_[index];
        plan.field = fields_.Field(labelWidths_[index]);
        e.SetTextStyle(0, labelFont_, labelSize_, textColour_);
        plan.shownLabel = labelLines(label, plan.field);
        plan.labelHeight = label.isEmpty() ? 0
                                           : pdf.WrappedLineCount(fields_.LabelWidth(plan.field), plan.shownLabel) *
                                                 pdf.LineHeight();
        plan.textLeft = paragraphLeft(person, plan.field, plan.photo.Box, true);
        plan.textSize = bodySize_;
        plan.paragraph = layOutParagraph(text.isEmpty() ? QStringLiteral("1") : text, person, plan.field,
                                         plan.photo.Box, plan.textLeft, plan.textSize);
        return plan;
    }

    // How far down from `top` the entry reaches when it stands on one
    // page: its label, its photo box, its paragraph (a placeholder's line).
    double entryHeight(const EntryPlan& plan, double top) const {
        double height = std::max(plan.labelHeight, plan.paragraph.Height(top));
        if (plan.photo.Box)
            height = std::max(height, photoHeight_ + 2 * mm_);
        if (texts_[plan.index] == kPlaceholder)
            height = std::max(height, bodyLineHeight_ + mm_);
        return height;
    }

    // The room the entry takes on one page from its top: its height, and
    // the room the rich text asks below its paragraph's last line.
    double roomToStandWhole(const EntryPlan& plan) const {
        const GF_WachlarzDraw::RichTextLayout& paragraph = plan.paragraph;
        double room = entryHeight(plan, 0);
        if (texts_[plan.index] != kPlaceholder && paragraph.Lines.size() > 1) {
            // Where the paint asks for its last line's room: a line below the
            // one before, that one's "<hr>" marks under it.
            double lastLine = 0;
            for (size_t i = 0; i + 1 < paragraph.Lines.size(); ++i)
                lastLine += paragraph.LineHeight + paragraph.Lines[i].Rules * paragraph.RuleSpace;
            room = std::max(room, lastLine + e.MmToPoints(GF_WachlarzDraw::kRichTextLineRoomMm));
        }
        return room;
    }

    // Whether the entry stands whole on the page from `top`: its paragraph
    // breaks no page (its last line has the room the rich text asks) and
    // the rest fits above the bottom margin.
    bool standsWhole(const EntryPlan& plan, double top) const { return !e.NeedsNewPage(top, roomToStandWhole(plan)); }

    // The room entries take one below the other from a top, each 3 mm below
    // the one before; and the height down to where the next entry starts.
    double roomOf(const std::vector<const EntryPlan*>& plans, double* height = nullptr) const {
        double room = 0, top = 0;
        for (const EntryPlan* plan : plans) {
            room = std::max(room, top + roomToStandWhole(*plan));
            top += entryHeight(*plan, 0) + 3 * mm_;
        }
        if (height)
            *height = top;
        return room;
    }
    // The entries of units, in order; `from` leaves out the first entries of the first unit.
    static std::vector<const EntryPlan*> plansOf(const Unit& unit, const Unit* following = nullptr, size_t from = 0) {
        std::vector<const EntryPlan*> plans;
        for (size_t i = from; i < unit.size(); ++i)
            plans.push_back(&unit[i]);
        if (following)
            for (const EntryPlan& plan : *following)
                plans.push_back(&plan);
        return plans;
    }
    bool standWhole(const std::vector<const EntryPlan*>& plans, double top) const {
        return !e.NeedsNewPage(top, roomOf(plans));
    }
    // The room below a unit's person's paragraph for what must follow it on
    // its page: its spouse entries, and the units that follow (0 for none).
    double roomBelow(const Unit& unit, const Unit* following) const {
        const std::vector<const EntryPlan*> plans = plansOf(unit, following, 1);
        return plans.empty() ? 0 : 3 * mm_ + roomOf(plans);
    }
    // The top of the first entry on a new page, under the continued caption.
    double freshTop() { return restartTop_ + captionHeight() + 4 * mm_; }
    // Whether the page in hand, a later one than the section's first (with
    // its title), holds no entry yet, nor the end of one.
    bool holdsNoEntry() const {
        const int page = pdf.SelectedPage();
        return page != drawn_.FirstPage && (drawn_.Entries.empty() || drawn_.Entries.back().LastPage != page);
    }

    // Whether the entry starts a new page at `top`: when its kept part (a
    // pending caption above it) and 10 mm more do not fit, unless it is its
    // generation's last entry and stands whole on the page.
    bool startsPage(const EntryPlan& plan, double top, bool last, bool captionPending) {
        const double caption = captionPending ? captionHeight() + 4 * mm_ : 0.0;
        const double keep = keepTogetherHeight(plan.photo.Box, plan.paragraph.Height(top), plan.labelHeight);
        if (!e.NeedsNewPage(top, caption + keep + 10 * mm_))
            return false;
        return !last || !standsWhole(plan, top + caption);
    }

    // Whether a unit starts a new page at `top`: as its person's entry
    // does (its generation's last unit stays when it stands whole). Where
    // its spouse entries would not stand whole after its person's on this
    // page, the end of the person's paragraph goes on with them on the next
    // (drawEntry's endRoom); a paragraph of fewer lines than that takes
    // along goes there whole with them, when the unit stands whole there.
    bool unitStartsPage(const Unit& unit, double top, bool last, bool captionPending) {
        const double caption = captionPending ? captionHeight() + 4 * mm_ : 0.0;
        const std::vector<const EntryPlan*> plans = plansOf(unit);
        if (startsPage(unit.front(), top, false, captionPending))
            return !last || !standWhole(plans, top + caption);
        if (unit.size() == 1 || unit.front().paragraph.Lines.size() > kLinesCarried ||
            !standsWhole(unit.front(), top + caption) || standWhole(plans, top + caption))
            return false;
        return standWhole(plans, freshTop());
    }

    // Whether the last unit would start the next page alone after the unit
    // before it, which stands whole from `top`.
    bool lastWouldStandAlone(const Unit& before, const Unit& last, double top) {
        double height = 0;
        roomOf(plansOf(before), &height);
        return unitStartsPage(last, top + height, true, false);
    }

    // One entry from the next top: the label, the photo box and the
    // paragraph drawn from the same top, its last line with `endRoom` below
    // it on its page (for what must follow it there). The next entry starts
    // 3 mm below the lowest of them.
    void drawEntry(const EntryPlan& plan, double endRoom) {
        const size_t index = plan.index;
        const VK_Osoba& person = tree.Osoby[index];
        const QString& text = texts_[index];
        const QString& label = labels_[index];
        const double leftMargin = e.LeftMargin();
        const int entryPage = pdf.SelectedPage();
        double bottom = nextTop_;
        if (text == kPlaceholder)
            bottom = drawPlaceholderLine(leftMargin, plan.textLeft);
        bottom = std::max(bottom, drawLabel(leftMargin, plan.shownLabel, plan.field, plan.labelHeight));
        if (plan.photo.Box)
            bottom = std::max(bottom, drawPhotoBox(person, plan.photo.File, leftMargin + plan.textLeft));
        bool pageBroken = false;
        const double paragraphHeight =
            text != kPlaceholder
                ? e.PaintRichText(plan.paragraph, true, plan.textLeft, nextTop_, restartTop_, pageBroken, endRoom)
                : plan.paragraph.Height(nextTop_);
        drawn_.Entries.push_back({int(index), label, entryPage, nextTop_, pdf.SelectedPage(),
                                  leftMargin + plan.textLeft, plan.field, plan.textSize});
        bottom = pageBroken ? restartTop_ + paragraphHeight : std::max(bottom, nextTop_ + paragraphHeight);
        nextTop_ = bottom + 3 * mm_;
    }

    // With photos on, a box for the person's photo when it is found, or an
    // empty one when the project keeps room for a photo to be pasted in
    // (only for the generations the limit names); the sex avatar fills an
    // empty box when the project asks for it.
    EntryPhoto choosePhoto(const VK_Osoba& person, int generation) const {
        EntryPhoto photo;
        if (photos_ && person.IdZdjecieDomyslne != -1) {
            const QString file = model.ResolveMediaPath(model.GetPhotoFile(person.IdZdjecieDomyslne, true));
            if (!file.isEmpty() && QFileInfo::exists(file))
                photo.File = file;
        }
        photo.Box = !photo.File.isEmpty() || (photos_ && p.PageSchematNarracyjnyPokazZdjeciaAlways);
        const int limit = p.PageSchematNarracyjnyZdjeciaPokoleniaOgraniczLiczbaPok;
        if (photo.Box && photo.File.isEmpty() && limit > 0) {
            const int kept = tree.MaxPokolenie - limit;
            if (ancestors ? generation > limit : (kept > 0 && generation <= kept))
                photo.Box = false;
        }
        if (photo.Box && photo.File.isEmpty() && p.PageSchematNarracyjnyPokazZdjeciaShowAvatar)
            photo.File = SexAvatarPath(person.Plec);
        return photo;
    }

    // The paragraph laid out at the body size where paragraphLeft puts it,
    // unless a word of it would break between its characters in that
    // column: then a spouse entry's box leaves the room beside its
    // partner's photo for the photo column (under the partner's box), its
    // text starting where the partner's does, and a word still too wide
    // makes the paragraph come down in size, 1 pt at a time down to
    // GF_WachlarzDraw::kSmallestFittedSize, before it breaks. Sets where the
    // paragraph starts and its size.
    GF_WachlarzDraw::RichTextLayout layOutParagraph(const QString& text, const VK_Osoba& person, double field,
                                                    bool box, double& left, double& size) {
        GF_WachlarzDraw::RichTextLayout paragraph = e.LayOutRichText(text, size, textWidth_ - left);
        if (!paragraph.WordBroken)
            return paragraph;
        const double beside = paragraphLeft(person, field, box, false);
        if (beside < left) {
            left = beside;
            paragraph = e.LayOutRichText(text, size, textWidth_ - left);
        }
        if (!paragraph.WordBroken)
            return paragraph;
        // Bold and superscript runs take the style's body size.
        const int body = e.RichText.BodySize;
        double laidOut = size;
        size = GF_WachlarzDraw::FitTextSize(size, [&](double s) {
            if (s != laidOut) {
                e.RichText.BodySize = int(s);
                paragraph = e.LayOutRichText(text, s, textWidth_ - left);
                laidOut = s;
            }
            return paragraph.WordBroken;
        });
        if (size != laidOut) {
            e.RichText.BodySize = int(size);
            paragraph = e.LayOutRichText(text, size, textWidth_ - left);
        }
        e.RichText.BodySize = body;
        return paragraph;
    }

    // Where the paragraph starts, from the left margin: after the label
    // field and the photo column; a spouse entry whose partner shows a
    // photo leaves room for one more box (when `spouseRoom`), and an entry
    // without a box takes the photo column for its text.
    double paragraphLeft(const VK_Osoba& person, double field, bool box, bool spouseRoom) const {
        const double labelColumn = field + photoColumn_;
        double left = labelColumn;
        if (person.KopiaMalzonka && spouseRoom) {
            const VK_Osoba* partner = tree.FindPersonByLabel(person.EtykietaRodzica);
            if (partner && partner->IndeksNaLiscie >= 0 && size_t(partner->IndeksNaLiscie) < photoShown_.size() &&
                photoShown_[size_t(partner->IndeksNaLiscie)])
                left = labelColumn + photoWidth_ + 2 * mm_;
        }
        if (photos_ && !box)
            left -= photoWidth_ + 2 * mm_;
        return left;
    }

    // What of the entry must stand on the page it starts on: its photo
    // box, else its first 10 mm of text; a wrapped label whole (as far as a
    // page holds it).
    double keepTogetherHeight(bool box, double paragraphHeight, double labelHeight) const {
        const double keep = box ? photoHeight_ + 2 * mm_ : std::min(10 * mm_, paragraphHeight);
        return std::max(keep, std::min(labelHeight, e.PageHeight - restartTop_ - e.CmToPoints(p.PageMarginBottom) -
                                                        10 * mm_));
    }

    // A new page when the entry starts one (startsPage): it starts with the
    // generation's caption, "continued" when the caption stood on an
    // earlier page. A pending caption is drawn in any case.
    void makeRoomForEntry(bool newPage, int generation, bool& captionPending) {
        if (newPage) {
            e.NewPageIfNoRoom(std::numeric_limits<double>::max(), 0, true, true, true, true);
            nextTop_ = restartTop_;
            nextTop_ += drawCaption(captionText(p, generation, !captionPending)) + 4 * mm_;
            captionPending = false;
        }
        if (captionPending) {
            nextTop_ += drawCaption(captionText(p, generation, false)) + 4 * mm_;
            captionPending = false;
        }
    }

    double captionHeight() { return e.FontLineHeight(captionFont_, captionSize_); }

    // The caption centred at the next top; returns its height.
    double drawCaption(const QString& caption) {
        e.SetTextStyle(1, captionFont_, captionSize_, captionColour_);
        const int lines = e.DrawTextBox(e.LeftMargin(), nextTop_, textWidth_, kTextBoxHeight, caption, 1);
        drawn_.Captions.push_back({pdf.SelectedPage(), caption, nextTop_});
        return std::max(lines, 1) * pdf.LineHeight();
    }

    // A placeholder ancestor's dashed line to be written on, where its
    // paragraph would stand, one line down; returns the entry's bottom
    // below it.
    double drawPlaceholderLine(double leftMargin, double textLeft) {
        const double y = nextTop_ + bodyLineHeight_;
        DrawDottedLine(e, leftMargin + textLeft, y, leftMargin + textWidth_, y, kGrey, false);
        return y + mm_;
    }

    // An ancestor number as written (WrittenNumber), on the lines it needs
    // when wider than its field (it is never set smaller: FitNumberLines);
    // a descendant label as it is, to wrap in the field.
    QString labelLines(const QString& label, double field) {
        if (!ancestors || label.isEmpty())
            return label;
        const QString lines = FitNumberLines(pdf, label, labelSize_, labelSize_, fields_.LabelWidth(field)).Joined();
        pdf.SetTextSize(labelSize_);
        return lines;
    }

    // The label in its field, a wrapped number down to the page's bottom
    // margin at most; returns the bottom of its lines.
    double drawLabel(double leftMargin, const QString& label, double field, double labelHeight) {
        e.SetTextStyle(0, labelFont_, labelSize_, textColour_);
        const double room =
            std::max(kTextBoxHeight, std::min(labelHeight, e.PageHeight - e.CmToPoints(p.PageMarginBottom) - nextTop_));
        const int lines = e.DrawTextBox(leftMargin, nextTop_, fields_.LabelWidth(field), room, label, 1);
        return nextTop_ + lines * pdf.LineHeight();
    }

    // How far below the entry's top its photo box starts: level with the
    // paragraph's first line.
    double photoOffset() const { return std::max(0.0, bodyLineHeight_ - (bodyAscent_ - bodyDescent_) - 2); }

    // The photo box in the photo column before the paragraph (which starts
    // at textX), level with the paragraph's first line, matted and framed
    // in the schema colours of the person's sex: the picture, or the empty
    // frame when the project draws one. Returns the bottom of the box.
    double drawPhotoBox(const VK_Osoba& person, const QString& file, double textX) {
        pdf.SelectFont(e.RichText.RegularFont);
        pdf.SetTextSize(bodySize_);
        const double offset = photoOffset();
        const int left = int(textX - photoWidth_ - 2 * mm_), right = int(textX - 2 * mm_);
        const int top = int(nextTop_ + offset), bottom = int(nextTop_ + offset + photoHeight_);
        const bool woman = person.IsFemale();
        const int mat = p.PageSchematGraficznyKolory[woman ? 0 : 5];
        const int outline = p.PageSchematGraficznyKolory[woman ? 1 : 6];
        const int shape = p.PageSchematNarracyjnyPokazZdjeciaInt;
        double used = 0;
        if (!file.isEmpty()) {
            QString copy =
                Miniatury().MakeScaledCopy(-1, file, QString(), TempFolder, right - left, bottom - top, 3.0);
            if (copy.isEmpty())
                copy = file;
            used = e.DrawImageInFrame(copy, left, top, right, bottom, 1.0, 1, 0, shape, true, outline, mat, false);
        } else {
            used = photoHeight_;
            if (p.PageSchematNarracyjnyPokazZdjeciaPokazRamke)
                used = e.DrawImageInFrame(QString(), left, top, right, bottom, 1.0, 1, 0, shape, true, outline, mat,
                                          true);
        }
        return nextTop_ + (used > 0 ? used : photoHeight_ + 2 * mm_);
    }

    void traceCaptions() const {
        BookTrace* trace = e.Trace;
        if (!trace)
            return;
        trace->NarrativeCaptions.clear();
        for (const NarrativeDrawing::Caption& caption : drawn_.Captions)
            trace->NarrativeCaptions.push_back({caption.Page, caption.Text});
    }

    GF_WachlarzDraw& e;
    const GF_WachlarzProjekt& p;
    PdfLibrary& pdf;
    const OV_Tree& tree;
    VK_Baza& model;
    const bool ancestors;

    double mm_ = 0;          // one millimetre
    double textWidth_ = 0;   // between the margins
    double nextTop_ = 0;     // where the next caption or entry starts on the page in hand
    double restartTop_ = 0;  // where the entries go on after a page break
    int captionFont_ = 0, labelFont_ = 0;
    double captionSize_ = 0, labelSize_ = 0;
    int captionColour_ = 0, textColour_ = 0;  // the labels and paragraphs share one colour
    // The paragraphs' size and the line metrics of their regular font.
    double bodySize_ = 0, bodyLineHeight_ = 0, bodyAscent_ = 0, bodyDescent_ = 0;
    bool photos_ = false;
    double photoWidth_ = 0, photoHeight_ = 0;
    double photoColumn_ = 0;  // the photo box and its 2 mm gap, beside every label field; 0 without photos

    std::vector<QString> texts_;      // each book person's paragraph, list order
    std::vector<QString> labels_;     // each book person's label ("" for none)
    std::vector<double> labelWidths_;
    NarrativeLabelFields fields_{{}, 0, 0};
    std::vector<char> photoShown_;    // the entries drawn with a photo box, by list position
    NarrativeDrawing drawn_;
};

}  // namespace

NarrativeDrawing DrawNarrative(GF_WachlarzDraw& engine) { return NarrativeSection(engine).Draw(); }
