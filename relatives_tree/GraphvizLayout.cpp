#include "relatives_tree/GraphvizLayout.h"

#include "core/Globals.h"
#include "platform/Paths.h"
#include "relatives_tree/GraphFolder.h"
#include "relatives_tree/TreeTextMeasurer.h"
#include "relatives_tree/VKDrzewo.h"

namespace {
// One graph-writing pass inside a measuring session.
bool measuredPass(VKDrzewo& tree) {
    TreeTextMeasurer& measurer = tree.Measurer();
    measurer.Start();
    const bool ok = tree.CreateTree();
    measurer.Stop();
    return ok;
}

// Both passes, dot and the reading of its layout, in the graph folder the
// tree's settings name.
bool layOut(VKDrzewo& tree, const GraphFolder& folder, const QString& dot) {
    VKDrzewoSettings& s = tree.Ustawienia;
    // The first pass finds the tallest person box; the second writes every
    // person box at that height, so that generations line up.
    s.PrzebiegPomiarowy = true;
    s.NajwyzszaRamkaOsoby = 0;
    const bool measured = measuredPass(tree);
    s.PrzebiegPomiarowy = false;
    if (!measured)
        return false;
    tree.Clear();
    if (!measuredPass(tree))
        return false;
    if (tree.IsAborted())
        return false;
    if (!RunGraphvizDot(tree, s.PlikGrafu, dot))
        return false;
    return tree.ReadPlainLayout(folder.PathOf(folder.Name() + ".plain"), s.PlikGrafu + QStringLiteral(".plain"));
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
    const int given = s.FolderGrafu;
    s.FolderGrafu = folder.Handle();
    const bool laidOut = layOut(*this, folder, dot);
    s.FolderGrafu = given;
    return laidOut;
}
