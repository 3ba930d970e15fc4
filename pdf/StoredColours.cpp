/*
 * Splits stored colour numbers into the library's parts and hands them straight on: every setter
 * and gradient here goes through Of, so a number means the same colour in each, and nothing is
 * kept between calls.
 */
#include "pdf/StoredColours.h"

#include "core/ImageHelpers.h"
#include "pdf/PdfLibrary.h"

namespace PdfColours {

Parts Of(int storedColour) {
    const RGBColor c(storedColour);
    // The divisor is a double to keep the fraction: 0x000080FF gives red 1, green 128 / 255 (about
    // 0.502) and blue 0.
    return {c.red / 255.0, c.green / 255.0, c.blue / 255.0};
}

void SetLine(PdfLibrary& pdf, int storedColour) {
    const Parts c = Of(storedColour);
    pdf.SetLineColor(c.Red, c.Green, c.Blue);
}

void SetFill(PdfLibrary& pdf, int storedColour) {
    const Parts c = Of(storedColour);
    pdf.SetFillColor(c.Red, c.Green, c.Blue);
}

void SetText(PdfLibrary& pdf, int storedColour) {
    const Parts c = Of(storedColour);
    pdf.SetTextColor(c.Red, c.Green, c.Blue);
}

int DefineLinearGradient(PdfLibrary& pdf, const QString& name, double x1, double y1, int colour1, double x2,
                         double y2, int colour2) {
    const Parts a = Of(colour1), b = Of(colour2);
    return pdf.DefineLinearGradient(name, x1, y1, a.Red, a.Green, a.Blue, x2, y2, b.Red, b.Green, b.Blue);
}

int DefineRadialGradient(PdfLibrary& pdf, const QString& name, double cx, double cy, int colour1, double radius,
                         int colour2) {
    const Parts a = Of(colour1), b = Of(colour2);
    // One centre serves both colours, so the radius stands where the linear call has its second
    // point.
    return pdf.DefineRadialGradient(name, cx, cy, a.Red, a.Green, a.Blue, radius, b.Red, b.Green, b.Blue);
}

}  // namespace PdfColours
