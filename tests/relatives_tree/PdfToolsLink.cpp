// The PDF tool runner of the PDF layer's tests (pdfinfo, pdffonts,
// pdftotext, pdfimages, qpdf), built into this test program as well.
#include "pdf/PdfTestTools.cpp"
