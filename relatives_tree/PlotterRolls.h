#pragma once
#include <QString>
#include <vector>

// One choice of the chart height: 0 the chart's actual size, 1 the nearest
// plotter roll, otherwise a roll width in millimetres.
struct UTILfunRolkaPloter {
    int Wartosc = 0;
    QString Opis;  // caption in the settings window
};

// The height choices of a relatives-tree print, in their fixed order; the
// entries from index 2 on are the supported plotter rolls, narrowest first.
class UTILfunRolkiPloter {
public:
    UTILfunRolkiPloter();

    void FillOptions();
    void AddRoll(int value, const QString& caption);
    int Count() const { return static_cast<int>(opcje_.size()); }
    const UTILfunRolkaPloter& operator[](int i) const { return opcje_[static_cast<size_t>(i)]; }
    const std::vector<UTILfunRolkaPloter>& Options() const { return opcje_; }

    // The roll whose width the page name ("Ploter_" + width) contains; 0
    // when it names none of the supported rolls.
    static int RollFromPageName(const QString& pageName);
    // The roll of a roll page whose name names none: 914 mm.
    static int DefaultRoll() { return 914; }
    // The widest supported roll, in millimetres.
    static int WidestRoll();
    static double MmToPoints(double mm) { return mm / 25.4 * 72; }

private:
    std::vector<UTILfunRolkaPloter> opcje_;
};
