#pragma once
#include <QTemporaryDir>

#include "TestSupport.h"
#include "TreeTestSupport.h"
#include "core/Globals.h"
#include "relatives_tree/ChartDrawing.h"
#include "relatives_tree/TWidok.h"

// A laid-out chart made by hand: boxes placed where Graphviz could have put
// them (inches from the tree's top-left corner), with their labels, over a
// family database of the test. The program folder is the source tree's, so
// the sex avatars are found.
class ChartFixture {
public:
    ChartFixture() : savedProgramFolder_(ProgramFolder) {
        ProgramFolder = SourcePath("resources/program");
        view.SetCanvasSize(100, 100);
    }
    ~ChartFixture() { ProgramFolder = savedProgramFolder_; }

    void Set(const QString& key, const QString& value) { Tree().Ustawienia.Atrybuty.push_back({key, value}); }
    VKDrzewo& Tree() { return view.Drzewo; }

    VKDrzewoItem& PersonBox(int id, int sex, const QString& label, double x, double y, double w = 1.5,
                            double h = 0.6) {
        TDaneOsoby* person = data.db.FindPersonById(id);
        if (!person)
            person = data.Person(id, sex);
        return Place(Tree().AddPersonItem(*person), label, x, y, w, h);
    }
    VKDrzewoItem& FamilyBox(int id, int husband, int wife, std::initializer_list<int> children,
                            const QString& label, double x, double y, double w = 0.6, double h = 0.3) {
        return Place(Tree().AddFamilyItem(*data.Family(id, husband, wife, children)), label, x, y, w, h);
    }
    void Relation(const QString& tail, const QString& head) { Tree().AddRelation(tail, head); }
    // The tree's size from its boxes, and the chart size from it.
    void Finish() {
        double w = 0, h = 0;
        for (int i = 0; i < Tree().GetPersonCount(); ++i) {
            w = std::max(w, Tree().GetPerson(i).X + Tree().GetPerson(i).Szerokosc);
            h = std::max(h, Tree().GetPerson(i).Y + Tree().GetPerson(i).Wysokosc);
        }
        Tree().Szerokosc = w;
        Tree().Wysokosc = h;
        PrepareLayout(view);
    }

    TreeDatabase data;
    TWidok view;

private:
    static VKDrzewoItem& Place(VKDrzewoItem& item, const QString& label, double x, double y, double w, double h) {
        item.Opis = label;
        item.X = x;
        item.Y = y;
        item.BazoweY = y;
        item.Szerokosc = w;
        item.Wysokosc = h;
        return item;
    }
    QString savedProgramFolder_;
};
