#pragma once
#include <QString>
#include <QStringList>

class VKDrzewo;
class VKDrzewoFamilyLines;

// Runs dot on the graph file ("-O -Tplain -y": the plain layout is written
// beside it as graphFile + ".plain", y growing downward) and waits for it
// while the application keeps processing events, so that the tree's abort
// flag can stop it. A previous result is deleted first, so a failed run
// never leaves an old layout to be read. True when dot ended normally with
// exit status 0; otherwise the tree's message says why (empty after an
// abort).
bool RunGraphvizDot(VKDrzewo& tree, const QString& graphFile, const QString& dotPath);

// The fields of one line of a plain layout: split at every single blank; a
// field in quotation marks may hold blanks and loses its marks.
QStringList SplitPlainLine(const QString& line);

// Finds the probant's level in the person level table (levels sorted by
// key) and replaces the two limits (-1 or any negative: none) by the level
// keys that bound the boxes to keep: ancestorLimit becomes the key of the
// highest kept level (0 for no limit), descendantLimit the key of the first
// level below the kept ones (9999999 for no limit). Returns the key of the
// probant's level, or -1 when the probant has no box; then every box is kept.
int FindGenerationBounds(const VKDrzewoFamilyLines& levels, int probantId, int& ancestorLimit, int& descendantLimit);
