// The PDF tool runner of the PDF layer's tests (pdffonts, pdftotext),
// built into this test program as well.
#include "pdf/PdfTestTools.cpp"
