#pragma once
#include <QImage>
#include <QString>

class GF_WachlarzDraw;
class GF_WachlarzProjekt;
class YV_Baza;
class YV_Osoba;

// The drawing page of the ancestors chart: a run of the publication engine
// with the chart's fonts and one page of the project's size (padded to the
// inner frame's proportions) with its background, on which the boxes and
// links are drawn; and the picture the screen view shows of it.

// Starts the run: the screen flag (also the project's), an empty frame
// list, the chart's five text roles (header, sub-header and footer from
// their specs, the label font, the title face at 10 points and the person font
// cPageSchematGraficznyFontName) and the page with its background, washed
// with the background's mask. On screen a texture is not washed again: its
// picture is the rendered background, which holds the mask already.
void BeginChartPage(GF_WachlarzDraw& engine, GF_WachlarzProjekt& project, bool screen);

// Finishes the document and renders its page at 72 dpi times the engine's
// screen scale: the picture the screen view shows. The run stays open.
QImage RenderChartPage(GF_WachlarzDraw& engine);

// The texts of a chart person that its box may show, run together: the
// characters its font must hold.
QString ChartPersonText(const YV_Osoba& person);
QString CollectChartPersonsText(const YV_Baza& persons);
// The characters of the chart's labels: marks and digits, the chart's
// captions, the footer and header texts and the date signs.
QString ChartLabelCharacters(const GF_WachlarzProjekt& project);
