#pragma once
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <initializer_list>
#include <memory>

#include "database/ChartLabels.h"
#include "database/DatabaseGlobals.h"
#include "database/TDaneOsoby.h"
#include "database/TRodzina.h"
#include "relatives_tree/TreeRunSetup.h"
#include "relatives_tree/TreeTextMeasurer.h"
#include "relatives_tree/VKDrzewo.h"

// A family database made current for the test's lifetime, filled in code.
class TreeDatabase {
public:
    TreeDatabase() : previous_(gAktualnaBaza) { gAktualnaBaza = &db; }
    ~TreeDatabase() { gAktualnaBaza = previous_; }
    TreeDatabase(const TreeDatabase&) = delete;
    TreeDatabase& operator=(const TreeDatabase&) = delete;

    TDaneOsoby* Person(int id, int sex = 1, const QString& surname = QStringLiteral("Nowak")) {
        auto person = std::make_unique<TDaneOsoby>();
        person->ID = id;
        person->Plec = sex;
        person->Nazwisko = surname;
        person->ImiePierwsze = QStringLiteral("Osoba%1").arg(id);
        return db.AddOsoba(std::move(person));
    }
    // A union of husband and wife (-1 for none) with natural children; the
    // union joins the spouses' own families.
    TRodzina* Family(int id, int husband, int wife, std::initializer_list<int> children) {
        auto family = std::make_unique<TRodzina>();
        family->ID = id;
        family->IdMaz = husband;
        family->IdZona = wife;
        int order = 1;
        for (const int child : children)
            family->Dzieci.push_back({child, order++, 0, 0});
        for (const int spouse : {husband, wife})
            if (TDaneOsoby* p = db.FindPersonById(spouse))
                p->Rodziny.push_back(id);
        return db.AddRodzina(std::move(family));
    }
    // What the run does before every build.
    void Prepare() { LinkChildrenToParentFamilies(db); }

    VKBaza db;

private:
    VKBaza* previous_;
};

// Deterministic box texts: 0.1 inch per character of the widest line and
// 0.2 inch per line, bold adding 0.05 inch per line.
class FakeMeasurer : public TreeTextMeasurer {
public:
    void Start() override { ++starts; }
    void Stop() override {}
    void MeasureText(int style, double, const QString& text, const QString&, double& width,
                     double& height) override {
        width = 0;
        height = 0;
        if (text.trimmed().isEmpty())
            return;
        const QStringList lines = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split('\n');
        for (const QString& line : lines)
            width = std::max(width, 0.1 * line.size());
        const bool bold = style == 1 || style == 3;
        height = lines.size() * (bold ? 0.25 : 0.2);
    }
    int starts = 0;
};

inline QString ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The person IDs with a node line in a graph text.
inline QSet<int> DotPersons(const QString& dot) {
    QSet<int> ids;
    static const QRegularExpression node(QStringLiteral("^(\\d+) \\[shape=box"), QRegularExpression::MultilineOption);
    auto it = node.globalMatch(dot);
    while (it.hasNext())
        ids.insert(it.next().captured(1).toInt());
    return ids;
}

// A tree of the current database with a fake measurer and a graph file in
// a temporary folder.
struct TreeUnderTest {
    explicit TreeUnderTest(int probant, int type = 3) {
        tree.Ustawienia.Probant = probant;
        tree.Ustawienia.TypDrzewa = type;
        tree.Ustawienia.PlikGrafu = dir.filePath(QStringLiteral("vk.dot"));
        tree.SetTextMeasurer(measurer);
    }
    void SetKey(const QString& name, const QString& value) { tree.Ustawienia.Atrybuty.push_back({name, value}); }
    // Both graph-writing passes, as the layout runs them (without dot).
    bool WriteGraph() {
        tree.Ustawienia.PrzebiegPomiarowy = true;
        tree.Ustawienia.NajwyzszaRamkaOsoby = 0;
        const bool first = tree.CreateTree();
        tree.Ustawienia.PrzebiegPomiarowy = false;
        return first && tree.CreateTree();
    }
    QString Graph() const { return ReadWholeFile(tree.Ustawienia.PlikGrafu); }

    QTemporaryDir dir;
    std::shared_ptr<FakeMeasurer> measurer = std::make_shared<FakeMeasurer>();
    VKDrzewo tree;
};
