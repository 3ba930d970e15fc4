#include "relatives_tree/GraphvizLayout.h"

#include "core/Globals.h"
#include "platform/Paths.h"
#include "relatives_tree/GraphFolder.h"
#include "relatives_tree/TreeTextMeasurer.h"
#include "relatives_tree/VKDrzewo.h"

namespace {
// The tree's graph folder is the one given for the object's lifetime.
class GraphFolderGiven {
public:
    GraphFolderGiven(VKDrzewoSettings& settings, int folder) : settings_(settings), before_(settings.FolderGrafu) {
        settings_.FolderGrafu = folder;
    }
    ~GraphFolderGiven() { settings_.FolderGrafu = before_; }
    GraphFolderGiven(const GraphFolderGiven&) = delete;
    GraphFolderGiven& operator=(const GraphFolderGiven&) = delete;

private:
    VKDrzewoSettings& settings_;
    int before_;
};

// One graph-writing pass inside a measuring session.
bool measuredPass(VKDrzewo& tree) {
    TreeTextMeasurer& measurer = tree.Measurer();
    measurer.Start();
    const bool ok = tree.CreateTree();
    measurer.Stop();
    return ok;
}
}  // namespace

bool VKDrzewo::BuildWithGraphviz(const VKDrzewoProgress& progress) {
    VKDrzewoSettings& s = Ustawienia;
    if (progress)
        progress_ = progress;
    Clear();
    const QString dot = ProgramDot.isEmpty() ? ResolveDotProgram() : ProgramDot;
    if (dot.isEmpty() || !Platform::FileExists(dot)) {
        s.Komunikat = QStringLiteral("Nie znaleziono programu Graphviz (dot).");
        return false;
    }

    // The graph file's folder is found once: both passes write into it, dot
    // works in it and its layout is read from it, through its handle (-1
    // where it was not found: the first pass tells why).
    const GraphFolder folder(s.PlikGrafu, s.FolderGrafu);
    const GraphFolderGiven given(s, folder.Handle());

    // The first pass finds the tallest person box; the second writes every
    // person box at that height, so that generations line up.
    s.PrzebiegPomiarowy = true;
    s.NajwyzszaRamkaOsoby = 0;
    const bool measured = measuredPass(*this);
    s.PrzebiegPomiarowy = false;
    if (!measured)
        return false;
    Clear();
    if (!measuredPass(*this))
        return false;
    if (IsAborted())
        return false;
    if (!RunGraphvizDot(*this, s.PlikGrafu, dot))
        return false;
    return ReadPlainLayout(folder.PathOf(folder.Name() + ".plain"), s.PlikGrafu + QStringLiteral(".plain"));
}
