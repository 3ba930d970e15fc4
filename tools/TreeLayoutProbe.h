#pragma once
// The common part of the relatives-tree probes (layout, tree-pdf): their
// arguments, and a tree laid out from a Kinmara database as the generation
// run does it, with the settings of a new or a saved project.
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/MessageService.h"
#include "platform/RunFolder.h"

class QTextStream;
class TWidok;

class TreeLayoutProbe {
public:
    static const char* const kUsage;

    TreeLayoutProbe();
    ~TreeLayoutProbe();

    // Reads the options; arguments without "--" go to `positional` (the
    // data file first). False on a malformed option.
    bool Parse(const QStringList& args, QStringList& positional);
    // Loads the data file and lays the tree out in the view: graph passes,
    // dot, the family-line tracks and the statistics. Returns 0, or the exit
    // code after telling why on `err` (2: the arguments are incomplete).
    int Run(TWidok& view, QTextStream& err);

    QString DataFile;
    int Probant = -1;          // the probant found in the data
    qint64 LoadMs = 0;         // loading the database
    qint64 LayoutMs = 0;       // graph passes, dot and routing

private:
    QString probantText_, dotOut_, projectFile_;
    std::optional<int> type_, ancestors_, descendants_;
    bool siblings_ = false;
    Platform::RunFolder temp_;
    Msg::Answerer previous_;
};
