#pragma once
#include <QtGlobal>

class GF_WachlarzProjekt;
class YV_Osoba;

// What the ancestors chart shows where an ancestor is reached on two lines.
// His first box shows him and his line; a later box points to it
// (YV_Osoba::IsRepeat) and the boxes above that pointer hold nobody.

// The person a box shows: a pointer whose first box the chart does not draw
// (a generation beyond the chart's) shows that box's person, since a reader
// could not find the box it names; any other box shows itself.
const YV_Osoba& ChartShownPerson(const GF_WachlarzProjekt& project, const YV_Osoba& box);

// For an ancestor's box that holds nobody: the pointer whose line it
// continues, when the nearest box below it that holds somebody is a pointer
// the chart shows as one and the chart draws somebody at the same place of
// the line above the pointer's first box; null otherwise (the ancestor is
// unknown, or not on the chart).
const YV_Osoba* ChartPointerBelow(const GF_WachlarzProjekt& project, qint64 number, int kind);
