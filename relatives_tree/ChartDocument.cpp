/*
 * Turns a laid-out view into a one-page PDF held by the shared drawing session, then writes it to
 * a path. A successful drawing leaves the document open in the session and the saving step picks
 * it up there, so the two run in that order with no other drawing between them. A cancelled or
 * aborted drawing releases the document instead.
 */
#include "relatives_tree/ChartDocument.h"

#include <QCoreApplication>
#include <algorithm>

#include "pdf/PdfLibrary.h"
#include "relatives_tree/ChartDrawing.h"
#include "relatives_tree/PdfDrawingSession.h"
#include "relatives_tree/PlotterRolls.h"
#include "relatives_tree/TWidok.h"
#include "relatives_tree/TreePdfWriter.h"

bool DrawingRunActive = false;
bool DrawingCancelRequested = false;

namespace {

// The largest page side PDF viewers accept, in PDF units.
constexpr double kMaxPageSide = 14400;

// A request counts only while a run is active, so a flag left set does not stop a drawing made
// outside a run.
bool Cancelled() { return DrawingRunActive && DrawingCancelRequested; }

}  // namespace

QString RollPageName(int rollMm) { return QStringLiteral("Ploter_") + QString::number(rollMm); }

bool DrawChartDocument(TWidok& view, const ProgressReport& progress, double scale, const QString& pageName) {
    PdfDrawingSession& session = DrawingSession();
    session.Progress = progress;
    session.Ostrzezenia.clear();
    const double W = view.SzerokoscWykresu, H = view.WysokoscWykresu;

    // A page beyond the viewers' limit is drawn smaller by f and magnified
    // back by the page's user unit.
    double f = 1;
    // With W = 20000, H = 5000 and scale 1, f is min(0.72, 2.88) = 0.72 and the user unit set
    // below is 1 / 0.72, about 1.39.
    if (W * scale > kMaxPageSide || H * scale > kMaxPageSide)
        f = std::min(kMaxPageSide / (W * scale), kMaxPageSide / (H * scale));
    const double k = scale * f;

    double pageWidth = W, pageHeight = H;
    if (pageName != QLatin1String(kOnePageName) && pageName.contains(QLatin1String("Ploter"))) {
        int roll = UTILfunRolkiPloter::RollFromPageName(pageName);
        if (roll == 0)
            roll = UTILfunRolkiPloter::DefaultRoll();
        // Divided by scale because the page size is given in chart units: at scale 0.5 the page is
        // twice as many units high as the roll has points.
        pageHeight = UTILfunRolkiPloter::MmToPoints(roll) / scale;
    }

    PdfLibrary& pdf = session.StartInstance(k);
    pdf.SetInformation(0, QStringLiteral("1.6"));
    if (f != 1)
        pdf.SetPageUserUnit(1 / f);
    session.PageWidth = pageWidth;
    session.PageHeight = pageHeight;
    pdf.SetPageSize(pageWidth, pageHeight);
    pdf.SetOrigin(1);
    pdf.SetViewerPreference(3, 1);
    pdf.SetViewerPreference(10, 2);
    pdf.SetViewerPreference(12, 2);
    session.BeginPdfOutput();
    const int offsetX = view.PrzesuniecieX, offsetY = view.PrzesuniecieY;

    view.Ustawienia.RysujWszystko = true;

    // DrawView adds these offsets to its position, so they are zeroed to start the page at the
    // chart's corner and put back below, after a cancel too.
    view.PrzesuniecieX = 0;
    view.PrzesuniecieY = 0;
    if (!Cancelled()) {
        if (DrawingRunActive)
            QCoreApplication::processEvents();
        DrawView(view, 0, 0, 1.0, true);
    }
    view.PrzesuniecieX = offsetX;
    view.PrzesuniecieY = offsetY;
    view.Ustawienia.RysujWszystko = false;
    session.EndPdfOutput();

    // A page the user stopped half-way is never saved.
    if (Cancelled() || view.Drzewo.IsAborted()) {
        session.ReleaseInstance();
        return false;
    }
    return true;
}

bool SaveChartDocument(const QString& path, QString* error, int* systemError) {
    PdfDrawingSession& session = DrawingSession();
    if (systemError)
        *systemError = 0;
    if (!session.Pdf)
        return false;
    const bool saved = session.Pdf->SaveToFile(path);
    if (!saved && error)
        *error = session.Pdf->LastError();
    if (!saved && systemError)
        *systemError = session.Pdf->LastSystemError();
    // Released only after the error text and code have been read from the document, and after a
    // failed save as well.
    session.ReleaseInstance();
    return saved;
}

bool SaveAsPdf(TWidok& view, const ProgressReport& progress, const QString& path, double scale, const QString& pageName,
               QString* error, int* systemError) {
    // Cleared here too, since a cancelled drawing never reaches SaveChartDocument.
    if (systemError)
        *systemError = 0;
    return DrawChartDocument(view, progress, scale, pageName) && SaveChartDocument(path, error, systemError);
}
