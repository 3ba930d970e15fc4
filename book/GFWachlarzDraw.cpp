/*
 * Opens and closes the document run and gives the drawing parts their colour setters and a lookup
 * over the chart frames. BeginRun must come before any colour call, since those dereference Pdf
 * unchecked; SaveDocument works only until EndRun drops the library.
 */
#include "book/GFWachlarzDraw.h"

#include "pdf/PdfLibrary.h"
#include "pdf/StoredColours.h"
#include "projects/GFWachlarzProjekt.h"

// Defined here because destroying the unique_ptr needs PdfLibrary complete, and the header only
// forward-declares it.
GF_WachlarzDraw::GF_WachlarzDraw() = default;
GF_WachlarzDraw::~GF_WachlarzDraw() = default;

GF_WachlarzDraw& WachlarzDraw() {
    static GF_WachlarzDraw engine;
    return engine;
}

// ---- Run ----------------------------------------------------------------------------

PdfLibrary& GF_WachlarzDraw::BeginRun(GF_WachlarzProjekt& project) {
    Project = &project;
    // This destroys the previous run's library, so references BeginRun returned earlier dangle.
    Pdf = std::make_unique<PdfLibrary>();
    // Font and image ids belong to the library instance that returned them.
    FontCache.clear();
    // Only the ids are reset; the role sizes keep their values from the previous run.
    for (int* font : {&FrameHeaderFont, &FrameDescriptionFont, &DescendantNameFont, &DescendantDescriptionFont,
                      &IndexReferenceFont, &PersonListFont, &GenerationCaptionFont, &SchemaPageNumberFont,
                      &HeaderFont, &FooterFont, &SchemaCaptionFont, &ChartHeaderFont, &ChartSubHeaderFont,
                      &ChartFooterFont, &ChartLabelFont, &ChartPersonFont})
        *font = -1;
    LeftMarginPt = RightMarginPt = -1.0;
    TextureImageId = -1;
    TemplateImages.clear();
    HeaderTextSize = -1;
    HeaderFoot = 0;
    FrontPageCount = 0;
    Maps.reset();
    return *Pdf;
}

bool GF_WachlarzDraw::SaveDocument(const QString& path, QString& reason, int* systemError) {
    reason.clear();
    if (systemError)
        *systemError = 0;
    if (!Pdf) {
        reason = QStringLiteral("No document is being written.");
        return false;
    }
    // A failed save leaves the run open, so the caller can try another path.
    if (Pdf->SaveToFile(path))
        return true;
    reason = Pdf->LastError();
    if (systemError)
        *systemError = Pdf->LastSystemError();
    return false;
}

void GF_WachlarzDraw::EndRun() { Pdf.reset(); }

// ---- Colours ----------------------------------------------------------------------------

void GF_WachlarzDraw::SetTextColor(int colour) { PdfColours::SetText(*Pdf, colour); }

void GF_WachlarzDraw::SetLineColor(int colour) { PdfColours::SetLine(*Pdf, colour); }

void GF_WachlarzDraw::SetFillColor(int colour) { PdfColours::SetFill(*Pdf, colour); }

void GF_WachlarzDraw::SetLineAndFillColor(int lineColour, int fillColour) {
    SetLineColor(lineColour);
    SetFillColor(fillColour);
}

void GF_WachlarzDraw::DefineLinearGradient(const QString& name, double x1, double y1, int colour1, double x2,
                                           double y2, int colour2) {
    // The gradient is selected by name, so it has to be defined first.
    PdfColours::DefineLinearGradient(*Pdf, name, x1, y1, colour1, x2, y2, colour2);
    Pdf->SetFillGradient(name);
}

// ---- Frames ------------------------------------------------------------------------------

const FrameObject* GF_WachlarzDraw::GetFrame(int index) const {
    // Testing the sign before the cast matters: -1 as size_t would be a huge index. The pointer is
    // valid only until Frames changes.
    return index >= 0 && index < FrameCount() ? &Frames[size_t(index)] : nullptr;
}

// The -1 for no match can go straight to GetFrame, which answers null.
int GF_WachlarzDraw::FindFrameIndex(int kind, int number) const {
    for (int i = 0; i < FrameCount(); ++i)
        if (Frames[size_t(i)].Kind == kind && Frames[size_t(i)].Number == number)
            return i;
    return -1;
}
