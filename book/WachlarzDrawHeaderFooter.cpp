// The running header and footer of the publication engine.
#include "book/GFWachlarzDraw.h"

#include <algorithm>
#include <cmath>

#include "pdf/PdfLibrary.h"
#include "projects/GFWachlarzProjekt.h"

namespace {
// Header and footer lines, whatever line width was set before.
constexpr double kRuleWidth = 0.5;
// The header is fitted down to this size at most.
constexpr int kHeaderFitFloor = 5;
// The widest page number a footer is fitted for, and the least room
// between its two texts.
constexpr int kWidestPageNumber = 9999;
constexpr double kFooterGapMm = 3;

// Left and right exchange on the even pages of a two-sided book; centred
// stays.
int MirroredAlignment(int alignment) { return alignment == 0 ? 2 : alignment == 2 ? 0 : alignment; }
}  // namespace

void GF_WachlarzDraw::DrawPageHeader(int pageNumber, double x1, double x2, double y) {
    const GF_WachlarzProjekt& p = *Project;
    ++SectionPageCounter;
    const QString text = ReplacePagePlaceholders(p.HeaderText, pageNumber);
    const QString caption = SectionCaption();
    if (HeaderFont == -1) {
        HeaderFont = SelectFontSpec(p.HeaderFont, p.HeaderFontColor);
        HeaderSize = SelectedSpec.Points();
    } else {
        Pdf->SelectFont(HeaderFont);
    }
    const double width = x2 - x1;
    if (HeaderTextSize == -1) {
        // Fitted once, on the first header of the document.
        int size = HeaderSize;
        Pdf->SetTextSize(size);
        while (size > kHeaderFitFloor && Pdf->TextWidth(text) > width) {
            --size;
            Pdf->SetTextSize(size);
        }
        HeaderTextSize = size;
    }
    Pdf->SetTextSize(HeaderTextSize);
    const double lh = Pdf->LineHeight();
    SetTextColor(p.HeaderFontColor);
    Pdf->SetTextAlign(p.HeaderAlign);
    // A text that takes more lines even at the smallest size (a probant's
    // long name on a narrow page) rises so that its last line, too, stands
    // above the line, on as many lines as the top margin holds; what even
    // they cannot hold is cut with "…".
    const double above = MmToPoints(0.5);
    const int room = std::max(1, int(std::floor((y - above) / lh + 1e-6)));
    QStringList lines;
    for (const PdfTextLine& line : Pdf->WrapTextToLineList(width, room, text, QString(QChar(0x2026))))
        lines << line.text;
    DrawTextBox(x1, y - lines.size() * lh - above, width, lines.size() * lh, lines.join(QLatin1Char('\n')), 5);
    HeaderFoot = y + kRuleWidth / 2;
    if (!caption.isEmpty()) {
        Pdf->SetTextSize(HeaderSize - 1);
        Pdf->SetTextAlign(1);
        const double top = y + MmToPoints(0.5);
        HeaderFoot = std::max(HeaderFoot, top + DrawTextBox(x1, top, width, 3 * lh, caption, 1) * Pdf->LineHeight());
    }

    SetLineColor(p.HeaderLineColor);
    Pdf->SetLineWidth(kRuleWidth);
    Pdf->SetLineDash(0, 0);
    if (p.HeaderLineStyle == 0) {
        Pdf->DrawLine(x1, y, x2, y);
    } else if (p.HeaderLineStyle == 1) {
        Pdf->StartPath(x1, y + lh / 2);
        Pdf->AddCurveToPath(x1 + width / 4, y, x1 + 3 * width / 4, y, x2, y + lh / 2);
        Pdf->DrawPath(0);
        HeaderFoot = std::max(HeaderFoot, y + lh / 2 + kRuleWidth / 2);
    } else if (p.HeaderLineStyle >= 2) {
        const int image =
            TemplateImageId(QStringLiteral("Lines\\line_%1.shp").arg(p.HeaderLineStyle - 1));
        if (image > 0 && Pdf->SelectImage(image) && Pdf->ImageWidth() > 0) {
            const double h = width * Pdf->ImageHeight() / Pdf->ImageWidth();
            Pdf->DrawImage(x1, y - h / 2, width, h);
            HeaderFoot = std::max(HeaderFoot, y + h / 2);
        }
    }
}

double GF_WachlarzDraw::FooterWidthNeeded() const {
    const GF_WachlarzProjekt& p = *Project;
    const QString t1 = ReplacePagePlaceholders(p.Footer1Text, kWidestPageNumber);
    const QString t2 = ReplacePagePlaceholders(p.Footer2Text, kWidestPageNumber);
    if (p.Footer1Align == p.Footer2Align)
        return Pdf->TextWidth(t1 + ' ' + t2);
    const double gap = t1.isEmpty() || t2.isEmpty() ? 0 : MmToPoints(kFooterGapMm);
    // A centred text beside a side one keeps its half clear of it.
    if (p.Footer1Align == 1 || p.Footer2Align == 1)
        return 2 * (std::max(Pdf->TextWidth(t1), Pdf->TextWidth(t2)) + gap);
    return Pdf->TextWidth(t1) + Pdf->TextWidth(t2) + gap;
}

void GF_WachlarzDraw::DrawPageFooter(int pageNumber, double x1, double x2, double y) {
    const GF_WachlarzProjekt& p = *Project;
    const QString t1 = ReplacePagePlaceholders(p.Footer1Text, pageNumber);
    const QString t2 = ReplacePagePlaceholders(p.Footer2Text, pageNumber);
    if (FooterFont == -1) {
        FooterFont = SelectFontSpec(p.FooterFont, p.FooterFontColor);
        FooterSize = SelectedSpec.Points();
        // Fitted once, on the first footer of the document, so that its
        // texts never meet whatever the page number.
        const double smallest = FooterSize * kSmallestHeadingShare;
        while (FooterSize - 1 >= smallest && FooterWidthNeeded() > x2 - x1) {
            --FooterSize;
            Pdf->SetTextSize(FooterSize);
        }
    } else {
        Pdf->SelectFont(FooterFont);
    }
    Pdf->SetTextSize(FooterSize);
    const double lh = Pdf->LineHeight();
    SetTextColor(p.FooterFontColor);
    int a1 = p.Footer1Align, a2 = p.Footer2Align;
    if (p.WydrukDwustronny && pageNumber % 2 == 0) {
        a1 = MirroredAlignment(a1);
        a2 = MirroredAlignment(a2);
    }
    const double top = y + MmToPoints(0.5), width = x2 - x1;
    if (a1 == a2) {
        Pdf->SetTextAlign(a1);
        DrawTextBox(x1, top, width, 3 * lh, t1 + ' ' + t2, 1);
    } else {
        Pdf->SetTextAlign(a1);
        DrawTextBox(x1, top, width, 3 * lh, t1, 1);
        Pdf->SetTextAlign(a2);
        DrawTextBox(x1, top, width, 3 * lh, t2, 1);
    }
    SetLineColor(p.FooterLineColor);
    Pdf->SetLineWidth(kRuleWidth);
    Pdf->SetLineDash(0, 0);
    Pdf->DrawLine(x1, y, x2, y);
}
