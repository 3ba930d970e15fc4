/*
 * Passes text measuring on to the shared drawing session, with Start and Stop marking the ends of
 * a pass.
 */
#include "relatives_tree/SessionTextMeasurer.h"

#include "relatives_tree/PdfDrawingSession.h"

void SessionTextMeasurer::Start() { DrawingSession().PdfStartMeasuring(); }

void SessionTextMeasurer::Stop() { DrawingSession().PdfStopMeasuring(); }

void SessionTextMeasurer::MeasureText(int style, double size, const QString& text, const QString& fontName,
                                      double& width, double& height) {
    // A pass begun here is not ended here; Stop has to be called for that.
    PdfDrawingSession& session = DrawingSession();
    // Measuring outside a pass (a caller that skipped Start) still works.
    if (!session.Pdf)
        session.PdfStartMeasuring();
    session.MeasureText(style, size, text, fontName, width, height);
}
