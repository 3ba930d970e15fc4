#include "book/NarrativePages.h"

#include <QFileInfo>
#include <algorithm>

#include "book/BookMaps.h"
#include "book/BookSentences.h"
#include "book/BookTrace.h"
#include "book/GFWachlarzDraw.h"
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

namespace {

struct NarrativeLayout {
    double T = 0, R = 0, W = 0;  // top margin, restart y, usable width
    double Fw = 0, Fh = 0;       // photo box
    double Photo = 0;            // the photo column beside the label field (Fw + 2 mm with photos)
    double mm = 0;
    int CaptionFont = 0, LabelFont = 0;
    double CaptionSize = 0, LabelSize = 0;
    int CaptionColour = 0, TextColour = 0;
};

// The caption at y; returns its height.
double drawCaption(GF_WachlarzDraw& e, const NarrativeLayout& l, const QString& caption, double y,
                   NarrativeDrawing& drawn) {
    e.SetTextStyle(1, l.CaptionFont, l.CaptionSize, l.CaptionColour);
    const int lines = e.DrawTextBox(e.LeftMargin(), y, l.W, kTextBoxHeight, caption, 1);
    drawn.Captions.push_back({e.Pdf->SelectedPage(), caption, y});
    return std::max(lines, 1) * e.Pdf->LineHeight();
}

}  // namespace

NarrativeLabelFields::NarrativeLabelFields(const std::vector<double>& widths, double gap, double textWidth)
    : gap_(gap) {
    double widest = 0;
    for (double w : widths)
        widest = std::max(widest, w + gap);
    common_ = std::max(gap / 2, std::min(widest, textWidth / 6));
    widest_ = std::max(common_, textWidth / 3);
}

double NarrativeLabelFields::Field(double labelWidth) const { return std::clamp(labelWidth + gap_, common_, widest_); }

NarrativeDrawing DrawNarrative(GF_WachlarzDraw& e) {
    const GF_WachlarzProjekt& p = *e.Project;
    PdfLibrary& pdf = *e.Pdf;
    const OV_Tree& tree = p.UkladStron;
    VK_Baza& model = GenealogyModel();
    const bool ancestors = IsEditionUQ();
    NarrativeDrawing drawn;
    drawn.FirstPage = pdf.SelectedPage();
    DateDisplayScope dates;
    DateFormatKind = kNarrativeDateStyle;

    NarrativeLayout l;
    l.mm = e.MmToPoints(1);
    l.T = e.CmToPoints(p.PageMarginTop);
    l.W = e.PageWidth - e.LeftMargin() - e.RightMargin();
    const double spacing = e.CmToPoints(p.PageSchematNarracyjnyPokoleniaSpaceY);
    const double titleTop = l.T + e.CmToPoints(p.PageSchematNarracyjnyTitleSpaceY);
    e.SelectFontSpec(p.PageSchematNarracyjnyTitleFont, p.PageSchematNarracyjnyTitleFontColor);
    pdf.SetTextAlign(1);
    e.FitHeadingSize(p.PageSchematNarracyjnyTitle, l.W);
    const double titleHeight = pdf.LineHeight();
    e.DrawTextBox(e.LeftMargin(), titleTop, l.W, titleHeight, p.PageSchematNarracyjnyTitle, 1);
    double y = titleTop + titleHeight + spacing;
    l.R = l.T + spacing;

    // Fonts of captions, labels and paragraphs.
    l.CaptionColour = p.PageSchematNarracyjnyPokoleniaFontColor;
    l.CaptionFont = e.SelectFontSpec(p.PageSchematNarracyjnyPokoleniaFont, l.CaptionColour);
    l.CaptionSize = e.SelectedSpec.Points();
    l.TextColour = p.PageSchematNarracyjnyOpisFontColor;
    l.LabelFont = e.SelectFontSpec(p.PageSchematNarracyjnyOpisFont, l.TextColour);
    l.LabelSize = e.SelectedSpec.Points();

    const std::vector<QString> texts = PrepareNarrativeTexts(e);
    // Each entry's label (the number, or the label of an entry that is no
    // spouse entry) and its width.
    std::vector<QString> labels(texts.size());
    std::vector<double> labelWidths(texts.size(), 0.0);
    for (size_t i = 0; i < texts.size(); ++i) {
        const VK_Osoba& person = tree.Osoby[i];
        labels[i] = ancestors ? person.ExactNumber().ToString() : (person.KopiaMalzonka ? QString() : person.Etykieta);
        if (!labels[i].isEmpty())
            labelWidths[i] = e.TextWidth(l.LabelFont, labels[i], l.LabelSize);
    }
    const NarrativeLabelFields fields(labelWidths, (ancestors ? 2 : 4) * l.mm, l.W);
    const FontSpecParts body = DrawnFontSpec(p.PageSchematNarracyjnyOpisFont);
    const QString& face = body.Nazwa;
    const bool italic = body.Pochylenie;
    const double size = body.Points();
    GF_WachlarzDraw::RichTextStyle& style = e.RichText;
    style.BoldFont = e.SelectFont(face, true, italic);
    style.RegularFont = e.SelectFont(face, false, false);
    style.ItalicFont = italic ? e.SelectFont(face, false, true) : -1;
    style.BoldItalicFont = italic ? e.SelectFont(face, true, true) : style.BoldFont;
    style.BodySize = int(size);
    style.Colour = l.TextColour;
    pdf.SelectFont(style.RegularFont);
    pdf.SetTextSize(size);
    const double lineHeight = pdf.LineHeight();
    const double ascent = pdf.TextAscent(), descent = pdf.TextDescent();

    const bool photos = p.PageSchematNarracyjnyPokazZdjeciaInt > 0;
    l.Fw = e.CmToPoints(p.PageSchematNarracyjnyPokazZdjeciaW);
    l.Fh = e.CmToPoints(p.PageSchematNarracyjnyPokazZdjeciaH);
    l.Photo = photos ? l.Fw + 2 * l.mm : 0;
    const int limit = p.PageSchematNarracyjnyZdjeciaPokoleniaOgraniczLiczbaPok;
    const int G = tree.MaxPokolenie;
    std::vector<char> photoShown(tree.Osoby.size(), 0);

    for (int g = 1; g <= G; ++g) {
        if (g > 1) {
            e.DrawLine(e.LeftMargin(), y + 2 * l.mm, e.LeftMargin() + l.W, y + 2 * l.mm,
                       p.PageSchematNarracyjnyPokoleniaLiniaRozdzielajacaColor, 0.1, false, 0);
            y += 4 * l.mm;
        }
        if (e.NewPageIfNoRoom(y, 20 * l.mm, true, true, true, true))
            y = l.R;
        bool captionPending = true;
        for (const int entry : BookMapsOf(e).EntriesOfGeneration(g)) {
            const size_t i = size_t(entry);
            const VK_Osoba& person = tree.Osoby[i];
            if (person.PowtorzonyPrzodek != 0)
                continue;
            const QString& text = texts[i];

            // Photo box.
            QString photo;
            if (photos && person.IdZdjecieDomyslne != -1) {
                const QString file = model.ResolveMediaPath(model.GetPhotoFile(person.IdZdjecieDomyslne, true));
                if (!file.isEmpty() && QFileInfo::exists(file))
                    photo = file;
            }
            bool box = !photo.isEmpty() || (photos && p.PageSchematNarracyjnyPokazZdjeciaAlways);
            if (box && photo.isEmpty() && limit > 0) {
                const int kept = G - limit;
                if (ancestors ? g > limit : (kept > 0 && g <= kept))
                    box = false;
            }
            if (box && photo.isEmpty() && p.PageSchematNarracyjnyPokazZdjeciaShowAvatar)
                photo = SexAvatarPath(person.Plec);

            // The label field, the number wrapping inside it when it is too wide.
            const QString& label = labels[i];
            const double field = fields.Field(labelWidths[i]);
            e.SetTextStyle(0, l.LabelFont, l.LabelSize, l.TextColour);
            const double labelHeight =
                label.isEmpty() ? 0 : pdf.WrappedLineCount(fields.LabelWidth(field), label) * pdf.LineHeight();
            const double A = field + l.Photo;
            double r = A;
            if (person.KopiaMalzonka) {
                const VK_Osoba* partner = tree.FindPersonByLabel(person.EtykietaRodzica);
                if (partner && partner->IndeksNaLiscie >= 0 && size_t(partner->IndeksNaLiscie) < photoShown.size() &&
                    photoShown[size_t(partner->IndeksNaLiscie)])
                    r = A + l.Fw + 2 * l.mm;
            }
            if (photos && !box)
                r -= l.Fw + 2 * l.mm;

            const GF_WachlarzDraw::RichTextLayout paragraph =
                e.LayOutRichText(text.isEmpty() ? QStringLiteral("1") : text, size, l.W - r);
            const double measured = paragraph.Height(y);
            double keep = box ? l.Fh + 2 * l.mm : std::min(10 * l.mm, measured);
            // A wrapped number stays whole on its page (as far as a page holds it).
            keep = std::max(keep, std::min(labelHeight, e.PageHeight - l.R - e.CmToPoints(p.PageMarginBottom) - 10 * l.mm));
            if (captionPending)
                keep += e.FontLineHeight(l.CaptionFont, l.CaptionSize) + 4 * l.mm;
            if (e.NewPageIfNoRoom(y, keep + 10 * l.mm, true, true, true, true)) {
                y = l.R;
                y += drawCaption(e, l, captionText(p, g, !captionPending), y, drawn) + 4 * l.mm;
                captionPending = false;
            }
            if (captionPending) {
                y += drawCaption(e, l, captionText(p, g, false), y, drawn) + 4 * l.mm;
                captionPending = false;
            }
            const double Lm = e.LeftMargin();
            const int entryPage = pdf.SelectedPage();
            double b = y;

            if (text == kPlaceholder) {
                DrawDottedLine(e, Lm + r, y + lineHeight, Lm + l.W, y + lineHeight, kGrey, false);
                b = y + lineHeight + l.mm;
            }
            // Label field: the number, or the label of an entry that is no
            // spouse entry; a wrapped number down to the page's bottom margin at most.
            e.SetTextStyle(0, l.LabelFont, l.LabelSize, l.TextColour);
            const double labelRoom =
                std::max(kTextBoxHeight, std::min(labelHeight, e.PageHeight - e.CmToPoints(p.PageMarginBottom) - y));
            const int labelLines = e.DrawTextBox(Lm, y, fields.LabelWidth(field), labelRoom, label, 1);
            b = std::max(b, y + labelLines * pdf.LineHeight());

            if (box) {
                photoShown[i] = 1;
                pdf.SelectFont(style.RegularFont);
                pdf.SetTextSize(size);
                const double offset = std::max(0.0, lineHeight - (ascent - descent) - 2);
                const int left = int(Lm + r - l.Fw - 2 * l.mm), right = int(Lm + r - 2 * l.mm);
                const int top = int(y + offset), bottom = int(y + offset + l.Fh);
                const bool woman = person.IsFemale();
                const int mat = p.PageSchematGraficznyKolory[woman ? 0 : 5];
                const int outline = p.PageSchematGraficznyKolory[woman ? 1 : 6];
                double used = 0;
                if (!photo.isEmpty()) {
                    QString copy = Miniatury().MakeScaledCopy(-1, photo, QString(), TempFolder, right - left,
                                                              bottom - top, 3.0);
                    if (copy.isEmpty())
                        copy = photo;
                    used = e.DrawImageInFrame(copy, left, top, right, bottom, 1.0, 1, 0,
                                              p.PageSchematNarracyjnyPokazZdjeciaInt, true, outline, mat, false);
                } else {
                    used = l.Fh;
                    if (p.PageSchematNarracyjnyPokazZdjeciaPokazRamke)
                        used = e.DrawImageInFrame(QString(), left, top, right, bottom, 1.0, 1, 0,
                                                  p.PageSchematNarracyjnyPokazZdjeciaInt, true, outline, mat, true);
                }
                b = std::max(b, y + (used > 0 ? used : l.Fh + 2 * l.mm));
            }

            bool broken = false;
            const double height =
                text != kPlaceholder ? e.PaintRichText(paragraph, true, r, y, l.R, broken) : paragraph.Height(y);
            drawn.Entries.push_back({int(i), label, entryPage, y, pdf.SelectedPage(), Lm + r, field});
            b = broken ? l.R + height : std::max(b, y + height);
            y = b + 3 * l.mm;
        }
    }
    drawn.LastPage = pdf.SelectedPage();
    drawn.Texts = texts;
    if (BookTrace* trace = e.Trace) {
        trace->NarrativeCaptions.clear();
        for (const NarrativeDrawing::Caption& caption : drawn.Captions)
            trace->NarrativeCaptions.push_back({caption.Page, caption.Text});
    }
    return drawn;
}
