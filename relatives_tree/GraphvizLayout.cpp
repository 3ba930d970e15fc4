#include "relatives_tree/GraphvizLayout.h"

#include "core/Globals.h"
#include "platform/Paths.h"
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
    return ReadPlainLayout(s.PlikGrafu + QStringLiteral(".plain"));
}
