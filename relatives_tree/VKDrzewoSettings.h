#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <set>
#include <unordered_set>
#include <vector>

#include "projects/ProjectAttributes.h"
#include "relatives_tree/VKDrzewoFamilyLines.h"

// Integer IDs in the order they were added, with a fast membership test:
// the walk asks "written already?" for every person and family it meets.
class VKIdList {
public:
    void Add(int id);
    bool Contains(int id) const { return set_.count(id) != 0; }
    void Clear();
    const std::vector<int>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }

private:
    std::vector<int> items_;
    std::unordered_set<int> set_;
};

// How the boxes of one kind (women, men, families) are filled and outlined.
struct VKDrzewoFrameStyle {
    int Wypelnienie = 0;        // 0 solid colour 1, 1 vertical gradient (colour 2 at the top)
    int KolorKrawedzi = 0x808080;  // outline, -1 none
    int Kolor1 = 0xFFD9FF;      // fill, or gradient bottom; -1 none
    int Kolor2 = 0xFFFFFF;      // gradient top; -1 none
    int Przezroczystosc = 5;    // kept for the settings window only
};

// The millimetre-to-inch factor of the whole tree.
inline double MillimetresToInches(double mm) { return mm * 0.03937007874015748; }

// The settings and the build state of one relatives tree: a private copy of
// the project's relatives-tree keys read through typed getters (each caller
// gives its own default), the parameters of the run, fixed layout constants
// in millimetres, the lists the walk and the graph writer fill, the level
// tables of the routing and the palette of the family lines.
class VKDrzewoSettings {
public:
    VKDrzewoSettings();

    // --- Run parameters (set by the generation run)
    int Tryb = 2;                        // 2: build from the family database; other values build nothing
    int TypDrzewa = 3;                   // 0 ancestors, 1 ancestors and descendants, 2 descendants, 3 relatives, 4 with in-laws
    int OgraniczPokoleniaPotomkow = -1;  // generations kept below the probant, -1 no limit
    int OgraniczPokoleniaPrzodkow = -1;  // generations kept above the probant, -1 no limit
    bool ProbantRodzenstwo = false;      // add the probant's siblings
    int Probant = -1;                    // person ID
    QString PlikGrafu;                   // full path of the graph file ("vk.dot" in the run's folder)
    // The run's folder that holds the graph file, open (RunFolder::Handle):
    // the graph file is written, given to dot and its layout read in it,
    // whatever its path names meanwhile; -1: in the folder PlikGrafu names,
    // found as a save finds its folder (relatives_tree/GraphFolder.h).
    int FolderGrafu = -1;
    XJ_AtrList Atrybuty;                 // copy of the project's relatives-tree keys

    // --- Frame styles (LoadFrameStyles)
    VKDrzewoFrameStyle RamkaK;  // women
    VKDrzewoFrameStyle RamkaM;  // men, unknown sex and boxes without a person
    VKDrzewoFrameStyle RamkaZ;  // family boxes

    // --- Texts of the title panel, filled by the run
    QString TekstOpisu;
    QString TekstNaglowka1;
    QString TekstNaglowka2;

    // --- Fixed layout constants, millimetres
    static constexpr double MarginesRamki = 1.0;         // inner margin of a drawn box
    static constexpr double MinSzerokoscRodziny = 10.0;  // family box minimum width
    static constexpr double MinWysokoscRodziny = 6.0;    // family box minimum height
    static constexpr double MarginesPomiaru = 2.0;       // added twice to measured widths, once to heights
    static constexpr double OdstepTorow = 2.0;           // between two tracks of family lines
    static constexpr double ProgKrotkiejLinii = 2.0;     // the line drawing straightens shorter offsets
    static constexpr double OdsuniecieLinii = 2.0;       // line end below or above its box
    static constexpr double RozstawRodzin = 2.0;         // between the line ends of one person's families

    // --- Build state
    bool Przerwane = false;             // the user stopped the generation
    int LiczbaLiniiPozaTorami = 0;      // person-to-family lines the routing left out
    int LiczbaRelacjiWGore = 0;         // relations whose head box lies above their tail box
    VKIdList WyroznioneOsoby;           // persons drawn with the highlight frame
    VKDrzewoFamilyLines LinieRodzin;    // routing table of the family lines
    VKDrzewoFamilyLines PoziomyOsob;    // generation levels of the person boxes
    double NajwyzszaRamkaOsoby = 0;     // tallest person box of the measuring pass, inches
    bool PrzebiegPomiarowy = false;     // the first of the two graph-writing passes
    QString Komunikat;                  // failure text of the last build, "" when none
    QStringList LinieGrafu;             // the graph text being written
    QStringList GrupyRang;              // child IDs joined by ";", one entry per family
    VKIdList ZapisaneRodziny;           // families whose node was written
    VKIdList ZapisaneOsoby;             // persons whose node was written
    VKIdList Malzonkowie;               // husbands and wives written (and the probant)
    std::array<int, 16> Paleta;         // family-line colours by track, 0x00BBGGRR

    // --- Typed getters over the key list. A missing key gives the default;
    // a number whose text is no integer gives the default too, and the user
    // is told once per key.
    const XJ_ATR* FindKey(const QString& key) const;
    // The stored integer divided by `divisor`; the default is not divided.
    double GetNumber(const QString& key, double def, int divisor) const;
    int GetInt(const QString& key, int def) const;
    void GetTextTo(QString& result, const QString& key, const QString& def) const;
    // Exactly "Y" is true.
    bool GetBool(const QString& key, bool def) const;
    // Stores trunc(value × multiplier) under a key that is present; an
    // absent key stays absent.
    void SetNumber(const QString& key, double value, int multiplier);

    // --- Page offsets of the tree, inches
    double GetLeftOffset() const;  // left margin, plus the title panel when shown
    double GetTopMargin() const;
    double GetRightMargin() const;
    double GetBottomMargin() const;

    // Reads the three frame styles from the "RamkaK", "RamkaM" and "RamkaZ"
    // keys; fill style 2 becomes a box without fill and outline.
    void LoadFrameStyles();

    // Empties what one graph-writing pass fills; keys, run parameters,
    // constants, the tallest box and the measuring flag stay.
    void ResetBuildState();
    bool IsPersonWritten(int personId) const { return ZapisaneOsoby.Contains(personId); }

private:
    bool readInteger(const QString& key, int& value) const;
    mutable std::set<QString> reportedKeys_;
};
