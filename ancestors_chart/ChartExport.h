#pragma once
#include <QString>

class GF_WachlarzDraw;
class GF_WachlarzProjekt;

// The output page of an exported ancestors chart. The chart's drawing page
// (page 1 of the engine's document) is captured and drawn onto a page of
// the project's outer frame, scaled into the inner frame; a print order
// (the project's EksportZlecenia) gets the outer frame fitted to a plotter
// roll instead, with white strips over the frame's edge and dashed cut
// marks, and no encryption. Every other export is encrypted: it opens
// without a password and allows printing only.

// Finishes and writes the document to `path`. False after telling the user
// when no plotter roll fits the print order or the file cannot be written.
bool WriteChartDocument(GF_WachlarzDraw& engine, const GF_WachlarzProjekt& project, const QString& path);

// "A0" ... "A3" for the landscape sheets 1189 × 841, 841 × 594, 594 × 420
// and 420 × 297 mm, in parentheses when asked; "" for any other size.
QString PaperSizeName(int widthMm, int heightMm, bool inParentheses);

// The size of a print order as the print-order window shows it: the outer
// frame's width and height in centimetres with two decimals in the user's
// number format and the sheet's name ("84,10cm x 59,40 cm (A1)").
QString PrintOrderSizeText(const GF_WachlarzProjekt& project);
