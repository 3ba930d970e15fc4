#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/Progress.h"

class GF_WachlarzProjekt;
class TWidok;
class VKDrzewoSettings;
class VK_Osoba;

// The generation run of a relatives tree: the project's data source loaded
// into the family database (unless it is loaded already), the chart view
// laid out by Graphviz, the family lines routed, the chart fitted to a
// plotter roll when the project asks for it, the title placeholders filled
// and the PDF drawn into the PDF folder. The generation window drives it
// from its timer and shows its summary; relavo-dev and the benchmark run
// the same code.

// The name of a tree type (TypDrzewa 0..4); "" for any other value.
QString TreeTypeName(int typDrzewa);
// The PDF folder's file of a project: "<type name> - <project name>.pdf".
QString TreeOutputPath(const GF_WachlarzProjekt& project);

// The roll a chart of height H points is printed on, for a fit mode
// (PageDopasujWysokosc): 0 actual size; 1 the narrowest roll whose width
// holds the height, else the widest; a roll width in mm otherwise.
// `Fits` when that roll's width holds the height: the margins then take the
// spare points and the chart is printed at its own size.
struct TreeRollChoice {
    int Roll = 0;        // mm, 0 for actual size
    bool Fits = false;
    int RollPoints = 0;  // trunc(roll in points)
};
TreeRollChoice ChooseTreeRoll(int fitMode, int chartHeight);

// A chart that fits its roll: half the roll's spare height (points) is
// added to the top margin and half to the bottom one, in the tree's key
// list; a list without the margin keys gets them, so the fit always holds.
void AddRollMargins(VKDrzewoSettings& settings, int sparePoints);

// The print of a chart of width × height points: at its own size (roll 0)
// or reduced so that its height is the roll's width.
struct TreePrintSize {
    double Skala = 1.0;
    QString Szerokosc;    // "176,39 cm"
    QString Wysokosc;
    QString SkalaTekst;   // "86 %"
    int DlugoscCm = 0;    // print length: the width at print scale, whole cm
    QString PageName;     // "onepage" or "Ploter_<mm>"
};
TreePrintSize ComputeTreePrintSize(int rollMm, int widthPoints, int heightPoints);

// "Liczba przejść między pokoleniami": the family lines the routing left
// out, followed by the relations that run upwards when there are any.
QString TransitionCountText(int outsideTracks, int upward);

// Every occurrence of the placeholder, whatever its letter case.
QString ReplacePlaceholder(const QString& text, const QString& placeholder, const QString& value);

// A person of the family database as a read-only person record for the
// summary texts; null when the database has no such person.
std::unique_ptr<VK_Osoba> PersonForText(int personId);
// "name, birth, death" of a person of the family database; "" when absent.
QString TreePersonText(int personId);

// What the summary of a run shows.
struct TreeRunSummary {
    QString Probant;
    QString Najstarsza = QStringLiteral("{brak danych}");
    QString Najmlodsza = QStringLiteral("{brak danych}");
    QString Szerokosc;  // "123,45 cm"
    QString Wysokosc;
    QString Skala;      // "86 %"
    int LiczbaOsob = 0;
    int LiczbaKobiet = 0;
    int LiczbaMezczyzn = 0;
    int LiczbaZyjacych = 0;
    QString MinimalnyRok = QStringLiteral("?");
    int LiczbaPrzejsc = 0;     // family lines the routing left out
    int LiczbaRelacjiWGore = 0;  // relations running upwards on the chart
    QString TypDrzewa;
    int LiczbaPokolen = 0;
    QString NazwaPlikuPdf;
    QString PageName;          // "onepage" or "Ploter_<mm>"
    int Rolka = 0;
    double SkalaDruku = 1.0;
    qint64 LoadMs = 0;         // data load (0 when the data was loaded already)
    qint64 LayoutMs = 0;       // graph passes, dot, routing, statistics
    qint64 DrawMs = 0;         // drawing and saving
    // What the drawing could not do but went on without (a title picture
    // without room): the window shows it when the run ends.
    QStringList Ostrzezenia;
};

class TreeGeneration {
public:
    // The window's hooks: the step line (0 none, 1 loading, 2 drawing) with
    // pending events processed, and where the layout and the drawing
    // report their progress (may be empty).
    std::function<void(int step)> ShowStep;
    ProgressReport Progress;

    // Runs for the global project. True when the run reached the end of the
    // drawing without being aborted and the PDF exists.
    bool Generate();
    // "Przerwij": stops the loader, the layout and the drawing at their next
    // progress point.
    void Abort();

    bool Aborted = false;
    QString PdfPath;        // the PDF written, "" until a run has drawn
    int DlugoscWydruku = 0; // print length, whole centimetres
    int TrybDopasowania = 1;
    TreeRunSummary Summary;
    // The view of the run in progress; null before and after.
    TWidok* CurrentView = nullptr;
    // Where the graph file and its layout are copied (as given and with
    // ".plain") before the run's work folder goes; empty: nowhere. The
    // probe keeps them so.
    QString GraphCopy;

private:
    bool loadData(const GF_WachlarzProjekt& project);
    bool layOut(TWidok& view, const GF_WachlarzProjekt& project);
    void fitToRoll(TWidok& view);
    void fillDescription(TWidok& view, const GF_WachlarzProjekt& project, int probantId);
    bool draw(TWidok& view, const QString& output);
    void step(int n) const;
};
