// Page set-up of the publication engine: page size and plotter-roll fit,
// margins, page breaks, sections, the probant's name, lines and template
// pictures.
#include "book/GFWachlarzDraw.h"

#include <QDate>
#include <QRegularExpression>
#include <cmath>

#include "core/DateTime.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "pdf/PdfLibrary.h"
#include "projects/FileTemplates.h"
#include "projects/GFWachlarzProjekt.h"
#include "sources/VK_Baza.h"

namespace {

// The widths of the plotter rolls, in the order they are tried.
constexpr double kPlotterRollsCm[] = {42.0, 84.1, 91.4};
// The paper of a project whose page size is damaged.
constexpr double kA4WidthCm = 21.0, kA4HeightCm = 29.7;
// The chart page's padding keeps this much of the inner frame's margin.
constexpr double kChartPaddingAllowanceCm = 4.0;

void SetUpPage(PdfLibrary& pdf, double width, double height) {
    pdf.SetPageSize(width, height);
    pdf.SetOrigin(1);
    pdf.SetViewerPreference(3, 1);
    pdf.SetViewerPreference(10, 2);
    pdf.SetViewerPreference(12, 2);
}

// A side pair of 0 or less is A4.
void PaperOrA4(double& width, double& height) {
    if (!(width > 0) || !(height > 0)) {
        width = kA4WidthCm;
        height = kA4HeightCm;
    }
}

}  // namespace

bool GF_WachlarzDraw::SetupPageSize(double scale) {
    const GF_WachlarzProjekt& p = *Project;
    Pdf->SetMeasurementUnits(0);
    double paperW = p.Szerokosc, paperH = p.Wysokosc;
    PaperOrA4(paperW, paperH);
    if (IsEditionYV() && (scale == -1 || scale == -100)) {
        double frameW = p.FrameOutW, frameH = p.FrameOutH;
        if (!(frameW > 0) || !(frameH > 0)) {
            frameW = paperW;
            frameH = paperH;
        }
        double w = CmToPoints(frameW), h = CmToPoints(frameH);
        if (scale == -100) {
            PrintLength = std::max(frameW, frameH);
            bool fits = false;
            for (const double roll : kPlotterRollsCm)
                fits = FitPageToPlotterRoll(fits, roll, w, h);
            if (!fits)
                return false;
        }
        SetUpPage(*Pdf, w, h);
        return true;
    }
    if (!(scale > 0))
        scale = 1.0;
    ExtraWidth = ExtraHeight = 0;
    // The chart's paper is padded to the proportions of its inner frame; a
    // frame without a side gives no padding.
    if (IsEditionYV() && p.FrameInW > 0 && p.FrameInH > 0) {
        const double pageRatio = paperH / paperW;
        const double frameRatio = p.FrameInH / p.FrameInW;
        if (pageRatio > frameRatio)
            ExtraWidth = paperH * (p.FrameInW / p.FrameInH) - paperW;
        else if (pageRatio < frameRatio)
            ExtraHeight = paperW * (p.FrameInH / p.FrameInW) - paperH;
    }
    SetUpPage(*Pdf, CmToPoints((paperW + ExtraWidth) / scale), CmToPoints((paperH + ExtraHeight) / scale));
    PageWidth = Pdf->PageWidth();
    PageHeight = Pdf->PageHeight();
    if (IsEditionYV()) {
        ExtraHeight = std::max(0.0, ExtraHeight - kChartPaddingAllowanceCm);
        ExtraWidth = std::max(0.0, ExtraWidth - kChartPaddingAllowanceCm);
    }
    return true;
}

bool GF_WachlarzDraw::FitPageToPlotterRoll(bool done, double rollCm, double& width, double& height) {
    if (done)
        return true;
    // Whole centimetres of the order: a length of 100 cm comes back from
    // points as 99.99999..., which must not truncate to 99.
    const auto toCm = [this](double points) { return std::round(PointsToCm(points) * 1e6) / 1e6; };
    const double roll = CmToPoints(rollCm);
    if (roll == width) {
        PrintLength = toCm(height);
        return true;
    }
    if (roll == height) {
        PrintLength = toCm(width);
        return true;
    }
    if (roll >= height) {  // the chart's height runs across the roll
        height = roll;
        PrintLength = toCm(width);
        return true;
    }
    if (roll >= width) {  // the chart's width runs across the roll
        width = roll;
        PrintLength = toCm(height);
        return true;
    }
    return false;
}

// ---- Margins and page breaks ----------------------------------------------------------

bool GF_WachlarzDraw::MarginsExchanged() {
    if (LeftMarginPt < 0 || RightMarginPt < 0) {
        LeftMarginPt = CmToPoints(Project->PageMarginLeft);
        RightMarginPt = CmToPoints(Project->PageMarginRight);
    }
    // The library's blank page 1 goes before saving: its odd pages are the
    // book's even ones, whose binding edge is on the right.
    return Project->WydrukDwustronny && Pdf->SelectedPage() % 2 == 1;
}

double GF_WachlarzDraw::LeftMargin() { return MarginsExchanged() ? RightMarginPt : LeftMarginPt; }

double GF_WachlarzDraw::RightMargin() { return MarginsExchanged() ? LeftMarginPt : RightMarginPt; }

bool GF_WachlarzDraw::NewPageIfNoRoom(double y, double needed, bool footer, bool header, bool background,
                                      bool forPrint) {
    const double bottom = CmToPoints(Project->PageMarginBottom);
    const double top = CmToPoints(Project->PageMarginTop);
    if (PageHeight - (bottom + needed) >= y)
        return false;
    Pdf->AppendPage();
    SetupPageSize(1.0);
    if (background)
        DrawPageBackground(forPrint);
    const int number = Pdf->PageCount() - 1 - FrontPageCount;
    if (footer)
        DrawPageFooter(number, LeftMargin(), PageWidth - RightMargin(), PageHeight - bottom);
    if (header)
        DrawPageHeader(number, LeftMargin(), PageWidth - RightMargin(), top);
    if (PageStarted)
        PageStarted();
    return true;
}

bool GF_WachlarzDraw::StartNewPage(double y, double neededMm, bool footer, bool header) {
    return NewPageIfNoRoom(y, MmToPoints(neededMm), footer, header, true, true);
}

bool GF_WachlarzDraw::NeedsNewPage(double y, double needed) const {
    return y + needed > PageHeight - CmToPoints(Project->PageMarginBottom);
}

bool GF_WachlarzDraw::LineStartsPage(double top, double step, double room, bool lastFollows) const {
    return NeedsNewPage(top, room) || (lastFollows && NeedsNewPage(top + step, room));
}

// ---- Sections and placeholders -----------------------------------------------------------

QString GF_WachlarzDraw::SectionCaption() const {
    const GF_WachlarzProjekt& p = *Project;
    if (!p.HeaderAddSectionName)
        return QString();
    QString caption;
    if (SectionCode == 5)
        caption += GetText(QStringLiteral("SEKCJA_SCHEMAT_GRAFICZNY"));
    if (SectionCode == 6)
        caption += GetText(QStringLiteral("PDF_WYKAZ_OSOB"));
    // The narrative and the index show their title on the first page.
    if (SectionCode == 7 && SectionPageCounter > 0)
        caption += p.PageSchematNarracyjnyTitle;
    if (SectionCode == 9 && SectionPageCounter > 0)
        caption += p.PageIndeksTitle;
    return caption;
}

QString GF_WachlarzDraw::ProbantDisplayName(const QString& coupleJoint) const {
    const GF_WachlarzProjekt& p = *Project;
    if (p.DanePrzodkowTypKsiegi != 0)
        return p.DanePrzodkowPustaKsiegaProbant;
    QString name = p.ProbantText;
    if (IsEditionQJ() && p.ProbanKsiegaMalzenska) {
        QString spouseName;
        const VK_Baza& model = GenealogyModel();
        const VK_Osoba* probant = model.FindPerson(p.ProbantID);
        const VK_Rodzina* family = probant ? model.FindFamily(p.WybranyZwiazekID) : nullptr;
        const int spouseId = family ? family->GetPartnerId(probant->ID) : -1;
        if (const VK_Osoba* spouse = spouseId >= 0 ? model.FindPerson(spouseId) : nullptr)
            spouseName = spouse->FormatName(NameMode);
        const QString marker = QStringLiteral("#IMIE_NAZWISKO_MALZONKA/I#");
        name.replace(QStringLiteral(" & ") + marker, coupleJoint + marker, Qt::CaseInsensitive);
        name.replace(marker, spouseName, Qt::CaseInsensitive);
    }
    return name;
}

QString GF_WachlarzDraw::ReplacePagePlaceholders(const QString& text, int pageNumber) const {
    QString out = text;
    const QString nameMark = QStringLiteral("#IMIE_NAZWISKO_PROBANTA#");
    if (out.contains(nameMark, Qt::CaseInsensitive)) {
        QString name = ProbantDisplayName();
        if (name.trimmed().isEmpty()) {
            // A book from the data names a probant without a name as its
            // sentences name any such person; the empty book's name left
            // blank takes the dash that would stand before (or after) it.
            name = Project->DanePrzodkowTypKsiegi == 0 ? QStringLiteral("?") : QString();
            if (name.isEmpty()) {
                static const QRegularExpression joined(QStringLiteral("\\s*[-\u2013\u2014]\\s*#IMIE_NAZWISKO_PROBANTA#|"
                                                                      "#IMIE_NAZWISKO_PROBANTA#\\s*[-\u2013\u2014]\\s*"),
                                                       QRegularExpression::CaseInsensitiveOption);
                out.replace(joined, QString());
            }
        }
        out.replace(nameMark, name, Qt::CaseInsensitive);
    }
    if (out.contains(QLatin1String("#DATA#"), Qt::CaseInsensitive))
        out.replace(QStringLiteral("#DATA#"), FormatDatePattern(FormatDatyGlobal, Today()),
                    Qt::CaseInsensitive);
    out.replace(QStringLiteral("#NR_STRONY#"), QString::number(pageNumber), Qt::CaseInsensitive);
    return out;
}

// ---- Lines and templates --------------------------------------------------------------------

void GF_WachlarzDraw::DrawLine(double x1, double y1, double x2, double y2, int colour, double widthMm,
                               bool dashed, double dashLength) {
    SetLineColor(colour);
    Pdf->SetLineWidth(MmToPoints(widthMm));
    if (dashed)
        Pdf->SetLineDash(dashLength, dashLength);
    else
        Pdf->SetLineDash(0, 0);
    Pdf->DrawLine(x1, y1, x2, y2);
}

int GF_WachlarzDraw::LoadTemplateToBuffer(const QString& templateName) {
    const GF_FileTemplate* entry = FileTemplates().Get(templateName, true);
    if (!entry || entry->Rozmiar <= 0)
        return 0;
    const int buffer = Pdf->CreateBuffer(entry->Rozmiar);
    Pdf->CopyToBuffer(buffer, entry->Dane);
    return buffer;
}

int GF_WachlarzDraw::TemplateImageId(const QString& templateName) {
    const auto known = TemplateImages.constFind(templateName);
    if (known != TemplateImages.constEnd())
        return known.value();
    int id = 0;
    if (const int buffer = LoadTemplateToBuffer(templateName)) {
        id = std::max(0, Pdf->AddImageFromBuffer(buffer, 6));
        Pdf->ReleaseBuffer(buffer);
    }
    TemplateImages.insert(templateName, id);
    return id;
}
