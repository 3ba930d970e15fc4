#pragma once
#include <QString>

class PdfLibrary;

// The program stores a colour as Windows does (0x00BBGGRR; -1, no colour,
// is white; system colours by index: RGBColor, core/ImageHelpers.h), the
// library takes red, green and blue from 0 to 1. The books, the charts and
// the relatives tree give the library their stored colours through these.
namespace PdfColours {

struct Parts {
    double Red = 1, Green = 1, Blue = 1;
};

// The stored colour's parts, each its byte over 255.
Parts Of(int storedColour);

void SetLine(PdfLibrary& pdf, int storedColour);
void SetFill(PdfLibrary& pdf, int storedColour);
void SetText(PdfLibrary& pdf, int storedColour);

// PdfLibrary's named gradients between two stored colours; they return what
// the library's do.
int DefineLinearGradient(PdfLibrary& pdf, const QString& name, double x1, double y1, int colour1, double x2,
                         double y2, int colour2);
int DefineRadialGradient(PdfLibrary& pdf, const QString& name, double cx, double cy, int colour1, double radius,
                         int colour2);

}  // namespace PdfColours
