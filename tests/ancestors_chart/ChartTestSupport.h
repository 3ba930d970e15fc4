#pragma once
#include <QString>

#include "TestSupport.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "projects/GFWachlarzProjekt.h"

// Runs a test as the ancestors-chart edition with the Polish texts, a fresh
// home and data root, the program folder of the build and the program's
// project at the chart defaults; puts everything back afterwards.
class ChartScope {
public:
    ChartScope()
        : code_(ProductCode), extension_(ProjectExtension), root_(DataRoot), program_(ProgramFolder),
          temp_(TempFolder) {
        LangManager().Load(BuiltInLanguageTable(), QStringLiteral("PL"));
        ProductCode = QStringLiteral("YV");
        ProjectExtension = QStringLiteral("qvx");
        DataRoot = home.Path() + "/Dane/";
        TempFolder = DataRoot + "Temp/";
        ProgramFolder = QStringLiteral(RELAVO_BUILD_DIR);
        Projekt().SetChartDefaults(true);
    }
    ~ChartScope() {
        Projekt().SetChartDefaults(true);
        ProductCode = code_;
        ProjectExtension = extension_;
        DataRoot = root_;
        ProgramFolder = program_;
        TempFolder = temp_;
    }
    QString Path(const QString& name) const { return home.Path() + "/" + name; }

    TempHome home;

private:
    QString code_, extension_, root_, program_, temp_;
};

// A chart person of a box.
inline YV_Osoba ChartPerson(qint64 number, int kind, const QString& surname, int sex = 2) {
    YV_Osoba p;
    p.Numer = number;
    p.Type = kind;
    p.Nazwisko = surname;
    p.Plec = sex;
    return p;
}

#include <QImage>
#include <memory>

#include "ancestors_chart/ChartPage.h"
#include "book/GFWachlarzDraw.h"

// A chart page being drawn by an engine of the test's own; the project's
// options are set by the test before Begin.
struct ChartDrawing {
    ChartScope scope;
    GF_WachlarzDraw engine;
    GF_WachlarzProjekt& project = Projekt();

    void Begin(bool screen = true) {
        BeginChartPage(engine, project, screen);
        engine.SmallestFontSize = 999999;
        engine.StartFontSize = 0;
    }
    QImage Render() { return RenderChartPage(engine); }
    void AddPerson(const YV_Osoba& person) { project.OsobyWykresu.Add(person); }
};
