#pragma once
#include <QString>

// Fills the ancestors chart's persons from a genealogy data file (a
// Kinmara database or a GEDCOM file) and a chosen probant, by the
// project's view:
// - the couple view: the probant's union (asked when there are several),
//   the husband's ancestors on side 1, the wife's on side 2 (a woman chosen
//   as probant changes places with her husband) and the union's children;
// - the probant view: the probant's ancestors and the children of the
//   union chosen (or of all unions, or none);
// - the siblings view: the probant's ancestors and the children of the
//   parents' family in its order, the probant among them in a box marked
//   as his.
// The row takes at most 7 children or 6 siblings (the probant and the five
// nearest him); the user is told when more were left out. Children and
// siblings carry no union data. The ancestors are read as deep as a chart
// of 32 slots shows them, whatever the slots now, so that the column that
// "Pokaż dodatkowe pokolenie" adds is filled from the data file.
//
// Works on the program's project, genealogy model and person-set builder
// (whose union question tests replace). False when nothing or only part was
// imported, after the message that says why (or a cancelled choice).
bool ImportChartPersons(const QString& dataFile, int probantId);

// The generation count the chart's person set is built to: as many as the
// chart of that view and slots draws.
int ChartImportGenerationCount(bool marital, bool thirtyTwoSlots);
