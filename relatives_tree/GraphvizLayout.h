#pragma once
#include <QString>
#include <QStringList>

class VKDrzewo;

// Runs dot on the graph file ("-O -Tplain -y": the plain layout is written
// beside it as graphFile + ".plain", y growing downward), given to dot
// through the handle of its folder (the tree's run folder where it has one,
// VKDrzewoSettings::FolderGrafu, else the folder the path names:
// relatives_tree/GraphFolder.h), which must be this user's and closed to
// others (a run folder: no one else can put a link there for dot to write
// through, nor swap it meanwhile; any other is refused as a failed save),
// and waits for it
// while the application keeps processing events, so that the tree's abort
// flag can stop it. A previous result is deleted first, so a failed run
// never leaves an old layout to be read. True when dot ended normally with
// exit status 0; otherwise the tree's message says why (empty after an
// abort).
bool RunGraphvizDot(VKDrzewo& tree, const QString& graphFile, const QString& dotPath);

// The fields of one line of a plain layout: split at every single blank; a
// field in quotation marks may hold blanks and loses its marks.
QStringList SplitPlainLine(const QString& line);
