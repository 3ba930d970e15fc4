#include "ancestors_chart/ChartExport.h"

#include "book/GFWachlarzDraw.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "core/SaveFailure.h"
#include "pdf/PdfLibrary.h"
#include "platform/MessageService.h"
#include "projects/GFWachlarzProjekt.h"

namespace {

constexpr int kGrey = 0x808080;
constexpr int kWhite = 0xFFFFFF;
// The page sizes of SetupPageSize: the outer frame, and the outer frame
// fitted to a plotter roll.
constexpr double kOuterFramePage = -1, kPlotterRollPage = -100;

// White strips over the edge of the outer frame and dashed cut marks where
// the roll is to be cut.
void drawCutMarks(GF_WachlarzDraw& engine, double W2, double H2, double dx, double dy) {
    PdfLibrary& pdf = *engine.Pdf;
    const double strip = engine.MmToPoints(2);
    engine.SetLineAndFillColor(kWhite, kWhite);
    pdf.DrawBox(dx, dy, W2 - dx, strip, 2);
    pdf.DrawBox(dx, H2 - dy - strip, W2 - dx, strip, 2);
    pdf.DrawBox(dx, dy, strip, H2 - dy, 2);
    pdf.DrawBox(W2 - dx - strip, dy, strip, H2 - dy, 2);
    engine.SetLineColor(kGrey);
    pdf.SetLineWidth(engine.MmToPoints(0.5));
    pdf.SetLineDash(engine.MmToPoints(2), engine.MmToPoints(1));
    if (dx > 0) {
        pdf.DrawLine(dx, 0, dx, H2);
        pdf.DrawLine(W2 - dx - 1, 0, W2 - dx - 1, H2);
    }
    if (dy > 0) {
        pdf.DrawLine(0, dy, W2, dy);
        pdf.DrawLine(0, H2 - dy, W2, H2 - dy);
    }
    pdf.SetLineDash(0, 0);
}

}  // namespace

bool WriteChartDocument(GF_WachlarzDraw& engine, const GF_WachlarzProjekt& p, const QString& path) {
    PdfLibrary& pdf = *engine.Pdf;
    pdf.SetInformation(5, GetText(QStringLiteral("PROGRAM_NAME_WWW_") + ProductCode));
    for (const int key : {1, 2, 3, 6})
        pdf.SetInformation(key, QString());
    const bool printOrder = p.EksportZlecenia;
    if (!printOrder) {
        // An empty owner password is a random one: nobody can lift the
        // permissions, and the file opens without a password.
        pdf.EncryptOnSave(QString(), QString(), 2, PdfLibrary::EncodePermissions(true, false, false, false, false,
                                                                                   false, false, true));
    }

    // The output page; the drawing page is captured and drawn onto it,
    // which leaves the output page the document's only page.
    pdf.AppendPage();
    if (!engine.SetupPageSize(printOrder ? kPlotterRollPage : kOuterFramePage)) {
        Msg::ShowMessage(GetText(QStringLiteral("YV_BRAK_DOPASOWANIA_DO_ROLKI_PLOTERA")));
        return false;
    }
    const double W2 = pdf.PageWidth(), H2 = pdf.PageHeight();
    const int drawing = pdf.CapturePage(1);
    const double fx = engine.CmToPoints(p.FrameOutW - p.FrameInW) / 2;
    const double fy = engine.CmToPoints(p.FrameOutH - p.FrameInH) / 2;
    if (printOrder) {
        const double dx = (W2 - engine.CmToPoints(p.FrameOutW)) / 2;
        const double dy = (H2 - engine.CmToPoints(p.FrameOutH)) / 2;
        pdf.DrawCapturedPage(drawing, dx + fx, dy + fy, W2 - 2 * dx - 2 * fx, H2 - 2 * dy - 2 * fy);
        drawCutMarks(engine, W2, H2, dx, dy);
    } else {
        pdf.DrawCapturedPage(drawing, fx, fy, W2 - 2 * fx, H2 - 2 * fy);
    }

    QString reason;
    int error = 0;
    if (!engine.SaveDocument(path, reason, &error)) {
        TellSaveFailed(path, error);
        return false;
    }
    return true;
}

QString PaperSizeName(int widthMm, int heightMm, bool inParentheses) {
    static const struct {
        int width, height;
        const char* name;
    } kSheets[] = {{1189, 841, "A0"}, {841, 594, "A1"}, {594, 420, "A2"}, {420, 297, "A3"}};
    for (const auto& sheet : kSheets) {
        if (sheet.width == widthMm && sheet.height == heightMm) {
            const QString name = QString::fromLatin1(sheet.name);
            return inParentheses ? '(' + name + ')' : name;
        }
    }
    return QString();
}

QString PrintOrderSizeText(const GF_WachlarzProjekt& p) {
    const auto mm = [](double cm) { return int(cm * 10 + 0.5); };
    return (FormatNumber(p.FrameOutW, 2) + QStringLiteral("cm x ") + FormatNumber(p.FrameOutH, 2) +
            QStringLiteral(" cm ") + PaperSizeName(mm(p.FrameOutW), mm(p.FrameOutH), true))
        .trimmed();
}
