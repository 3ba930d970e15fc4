/*
 * Computes the chart's page size from the laid-out tree, stores it in the view and passes the
 * view's drawing on to the PDF writer; the size has to be stored again whenever the layout or the
 * margins change.
 */
#include "relatives_tree/ChartDrawing.h"

#include <QDateTime>

#include "relatives_tree/TWidok.h"
#include "relatives_tree/TreePdfWriter.h"

double GetWidthPoints(const VKDrzewo& tree) {
    const VKDrzewoSettings& s = tree.Ustawienia;
    // The sum is in inches, at 72 points each: 8.27 inches give 595.44, which PrepareLayout stores
    // as 595.
    return (s.GetLeftOffset() + tree.Szerokosc + s.GetRightMargin()) * 72;
}

double GetHeightPoints(const VKDrzewo& tree) {
    const VKDrzewoSettings& s = tree.Ustawienia;
    return (s.GetTopMargin() + tree.Wysokosc + s.GetBottomMargin()) * 72;
}

void PrepareLayout(TWidok& view) {
    view.SzerokoscWykresu = static_cast<int>(GetWidthPoints(view.Drzewo));
    view.WysokoscWykresu = static_cast<int>(GetHeightPoints(view.Drzewo));
}

void DrawView(TWidok& view, int x, int y, double, bool) {
    if (view.Bitmapa.isNull())
        return;
    DrawToPdf(view.Drzewo, view, x + view.PrzesuniecieX, y + view.PrzesuniecieY, view.Ustawienia);
}

QString GetFooterText(const TWidok& view) {
    const TUstawiniaWidoku& u = view.Ustawienia;
    if (!u.StopkaDa)
        return u.StopkaT;
    return u.StopkaT + QLatin1Char(' ') + QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm"));
}
