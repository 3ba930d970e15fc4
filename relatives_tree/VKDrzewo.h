#pragma once
#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "relatives_tree/FontSpec.h"
#include "relatives_tree/TreePictureSettings.h"
#include "relatives_tree/VKDrzewoSettings.h"

class TDaneOsoby;
class TRodzina;
class TreeTextMeasurer;

// One box of the laid-out tree. All lengths in inches, origin at the top
// left of the tree, y downward.
struct VKDrzewoItem {
    QString Nazwa;           // node name: the person ID, or "f_" + the family ID
    double X = 0;            // left edge
    double Y = 0;            // top edge; the routing moves it down
    double Szerokosc = 0;
    double Wysokosc = 0;
    double BazoweY = 0;      // the top as the layout gave it
    QString Opis;            // box text, lines separated by CR LF
    int IdOsoby = -1;        // person of a person box
    int IdRodziny = -1;      // family of a family box
    bool Wyrozniona = false; // drawn with the highlight outline

    bool IsFamily() const { return Nazwa.startsWith(QLatin1Char('f')); }
};

// A line between two boxes: person to family, or family to child.
struct VKDrzewoRelation {
    QString NazwaPoczatku;  // upper end
    QString NazwaKonca;     // lower end
    // Geometry in points, computed and kept by the line drawing.
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, Y3 = 0;
    int TorLinii = -1;      // -1: geometry not computed yet
    bool Bezposrednia = false;
    bool PrawiePionowa = false;
};

// The places from the left (1-based) of a person's union boxes, by union
// ID, and how many union boxes he has.
struct VKFamilyPlaces {
    std::unordered_map<int, int> place;
    int count = 0;
};

struct VKDrzewoPoint {
    double X = 0;
    double Y = 0;
};

// Progress of the long passes: a step text, a position and a maximum
// (position 0 shows no bar). The generation window shows it and lets the
// user press "Przerwij" meanwhile.
using VKDrzewoProgress = std::function<void(const QString& text, int position, int maximum)>;

// The relatives tree of one chart view: the person and family boxes that
// Graphviz placed, the relations between them, the tree size, and the
// settings with the build state. Boxes name their records by ID; the
// records stay in the family database (gAktualnaBaza), which the tree reads
// and never changes apart from the walk marks of the families.
class VKDrzewo {
public:
    VKDrzewo();
    ~VKDrzewo();
    VKDrzewo(const VKDrzewo&) = delete;
    VKDrzewo& operator=(const VKDrzewo&) = delete;

    double Szerokosc = 0;  // inches
    double Wysokosc = 0;   // inches; the run adds the routing's extra height
    VKDrzewoSettings Ustawienia;
    std::vector<int> KolejkaRodzin;  // families waiting for the walk's next wave
    // The dot program; empty: ResolveDotProgram() at the time of the layout.
    QString ProgramDot;

    // --- Model. Box names are fixed once a box is added: the finders index them.
    // Empties boxes and relations, resets the build state and the size; the
    // run's parameters and the family queue stay.
    void Clear();
    VKDrzewoItem& AddPersonItem(const TDaneOsoby& person);
    VKDrzewoItem& AddFamilyItem(const TRodzina& family);
    VKDrzewoRelation& AddRelation(const QString& tailName, const QString& headName);
    int GetPersonCount() const { return static_cast<int>(osoby_.size()); }
    int GetFamilyCount() const { return static_cast<int>(rodziny_.size()); }
    int GetRelationCount() const { return static_cast<int>(relacje_.size()); }
    VKDrzewoItem& GetPerson(int i) { return osoby_[static_cast<size_t>(i)]; }
    const VKDrzewoItem& GetPerson(int i) const { return osoby_[static_cast<size_t>(i)]; }
    VKDrzewoItem& GetFamily(int i) { return rodziny_[static_cast<size_t>(i)]; }
    const VKDrzewoItem& GetFamily(int i) const { return rodziny_[static_cast<size_t>(i)]; }
    VKDrzewoRelation& GetRelation(int i) { return relacje_[static_cast<size_t>(i)]; }
    const VKDrzewoRelation& GetRelation(int i) const { return relacje_[static_cast<size_t>(i)]; }
    void DeletePersonItem(int i);
    void DeleteFamilyItem(int i);
    void DeleteRelation(int i);
    // A name starting with "f" is looked up among the family boxes, any other
    // among the person boxes; null when there is none.
    const VKDrzewoItem* FindItem(const QString& name) const;
    const VKDrzewoItem* FindFamilyItem(int familyId) const;
    const VKDrzewoItem* FindPersonItem(int personId) const;
    VKDrzewoItem* FindPersonItem(int personId);
    bool IsAborted() const { return Ustawienia.Przerwane; }
    void ClearAbort() { Ustawienia.Przerwane = false; }

    // --- Geometry in chart points: page offset plus the box's place
    double GetItemX(const VKDrzewoItem& item) const;
    double GetItemY(const VKDrzewoItem& item) const;
    double GetItemBaseY(const VKDrzewoItem& item) const;
    double GetItemWidth(const VKDrzewoItem& item) const { return item.Szerokosc * 72; }
    double GetItemHeight(const VKDrzewoItem& item) const { return item.Wysokosc * 72; }

    // --- The walk (TreeWalk.cpp): which persons and families make the tree
    bool CollectPersons();
    // `generation`: of the family's husband and wife, counted from the
    // probant (0) upward; kept from the first time the family is queued.
    bool QueueFamily(int familyId, int kind, int origin, int generation);
    // Whether a generation lies within the project's limits. The walk
    // neither writes nor goes past a person or family beyond them.
    bool IsWithinGenerationLimits(int generation) const;
    bool AddFamily(int familyId, TRodzina* family);

    // --- The graph file (DotFile.cpp)
    // One pass: opens the graph text, walks, closes and saves it.
    bool CreateTree();
    // Opening: header lines; closing: rank lines, "}" and the file. False
    // when the file cannot be written (the message says so).
    bool WriteDotFile(bool opening);
    void AddFamilyNode(const TRodzina& family);
    void AddPersonNode(const TDaneOsoby& person);
    // Person first -> family second, or family first -> person second;
    // false when the same line is written already.
    bool AddEdge(bool personToFamily, int first, int second);

    // --- Layout (GraphvizLayout.cpp)
    // Two graph-writing passes (measuring, final), dot, and the plain result
    // read back with the generation limits applied, all in the one folder
    // of the graph file (the run's, or the one its path names, found once).
    bool BuildWithGraphviz(const VKDrzewoProgress& progress = {});
    // A message names the file as `shownAs` where given (a handle's path
    // means nothing to the user).
    bool ReadPlainLayout(const QString& path, const QString& shownAs = QString());

    // --- Family-line routing (FamilyLineRouting.cpp)
    // Tracks for the family lines; moves the boxes down and returns the
    // extra height in inches (0 when the routing ran already).
    double BuildFamilyLines();
    VKDrzewoPoint GetConnectionPoint(const VKDrzewoItem& box, bool bottom, int index, int count) const;
    // The place of the union's box among the person's union boxes from the
    // left, and their number; both left as they are for a person of one
    // union, the place also for a union without a box.
    void GetFamilyIndex(const TDaneOsoby& person, int familyId, int& index, int& count) const;
    VKFamilyPlaces GetFamilyPlaces(const TDaneOsoby& person) const;

    // --- Measuring and progress
    // The measurer of the graph passes; one from TreeTextMeasurer::Create
    // is made when none was set.
    void SetTextMeasurer(std::shared_ptr<TreeTextMeasurer> measurer);
    TreeTextMeasurer& Measurer();
    void SetProgress(VKDrzewoProgress progress) { progress_ = std::move(progress); }
    void ShowProgress(const QString& text, int position, int maximum) const;

private:
    // The keys of the box sizes, read once at the opening of each pass.
    struct NodeSettings {
        FontInfo Czcionka;
        bool DzieciWJednejLinii = true;  // "ChildSameRank"
        bool PogrubionaPierwsza = false; // "RamkiFontNameBoldOnlyFirstLinex"
        bool Grupuj = true;              // "GrupujFamily"
        double MinSzerokoscOsoby = 10;   // "FrameWidthMin", mm
        double MinWysokoscOsoby = 10;    // "FrameHeightMin", mm
        TreePictureSettings Zdjecia;
    };
    std::vector<VKDrzewoItem> osoby_;
    std::vector<VKDrzewoItem> rodziny_;
    std::vector<VKDrzewoRelation> relacje_;
    std::shared_ptr<TreeTextMeasurer> measurer_;
    VKDrzewoProgress progress_;
    NodeSettings node_;
    QSet<QString> krawedzie_;             // edge lines of the graph text, for the duplicate test
    // Box positions by name (first box of each name), rebuilt after changes.
    mutable QHash<QString, int> indeksOsob_;
    mutable QHash<QString, int> indeksRodzin_;
    mutable bool indeksAktualny_ = false;
    std::unordered_map<int, const TRodzina*> rodzinaRodzicow_;  // person -> his natural parents' family
    // Generations as the walk reached them: the probant 0, parents one
    // more, children one less, a husband or wife that of the family.
    std::unordered_map<int, int> pokolenieOsoby_;    // written persons
    std::unordered_map<int, int> pokolenieRodziny_;  // queued families
    std::unordered_set<int> wKolejce_;               // the families of KolejkaRodzin
    std::set<std::pair<int, int>> ownFamiliesWalked_;  // (child, walk kind) whose own families are queued

    // Clears the families' walk marks and indexes the parents' families.
    void prepareWalk();
    const TRodzina* parentFamily(int personId) const;
    // The walk's start: the probant's parents' family (up) and his unions
    // (down) as the tree type takes them, with the persons highlighted.
    void queueProbantFamilies(const TDaneOsoby& probant, const TRodzina* parents, const std::vector<int>& unions);
    // Wave after wave of the families queued, until none is queued; false
    // when the run was stopped.
    bool walkInWaves();
    // The generation the walk first wrote the person in, else `fallback`.
    int generationOf(int personId, int fallback) const;
    // The steps of AddFamily: a partner with his line upwards, a child with
    // his own families.
    void addSpouse(const TRodzina& family, TDaneOsoby& spouse, int generation);
    void addChild(const TRodzina& family, TDaneOsoby& child, int generation);
    void readNodeSettings();
    void rebuildIndex() const;
    // Whether the size read from the layout holds the boxes and is no
    // larger than a drawing of them can be.
    bool sizeHoldsTheBoxes() const;
    // Moves the boxes to the origin; the size becomes their extent.
    void fitToBoxes();
};

// The union places of each person, found once per person for a pass over
// the relations while the boxes stay where they are: a person in many
// unions has a relation to each, and finding his places for each of them
// would cost the square of his unions.
class VKFamilyPlaceCache {
public:
    explicit VKFamilyPlaceCache(const VKDrzewo& tree) : tree_(tree) {}
    // As VKDrzewo::GetFamilyIndex.
    void GetFamilyIndex(const TDaneOsoby& person, int familyId, int& index, int& count);

private:
    const VKDrzewo& tree_;
    std::unordered_map<int, VKFamilyPlaces> byPerson_;
};
