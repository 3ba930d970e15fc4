#pragma once
#include <QHash>
#include <QString>
#include <vector>

// Level tables of the relatives tree. A level groups named entries by a
// vertical key (the truncation of 10 × y, y in inches); each entry merges
// the x values given for its name into one horizontal span. The family-line
// routing gives the entries of a level tracks on which their spans do not
// overlap; the generation limits use a table of person boxes by level.

// The horizontal extent of one family's lines (or one person box) in a level.
struct VKDrzewoFamilyLineItem {
    QString Nazwa;             // node name ("f_" + family ID, or a person's ID)
    int Tor = 0;               // track from 0, set by AssignTracks
    double Prawa = -999999999; // largest x, inches
    double Lewa = 999999999;   // smallest x, inches
    int Liczba = 0;            // x pairs merged into the entry
};

// One level.
struct VKDrzewoFamilyLine {
    int Klucz = 0;        // truncation of 10 × y
    int NajwyzszyTor = 0; // largest track of the entries after AssignTracks
    std::vector<VKDrzewoFamilyLineItem> Pozycje;

    // Merges (x1, x2) into the named entry, or appends a new entry.
    void AddSegment(const QString& name, double x1, double x2);
    // The named entry, or null.
    const VKDrzewoFamilyLineItem* Find(const QString& name) const;

    // Entry positions by name: a level holds a line for each union of a
    // person in many unions, and each of their relations names one. Built
    // again when the entries were added to or reordered behind its back.
    mutable QHash<QString, int> miejsca_ = {};

private:
    int findPlace(const QString& name) const;
};

// A table of levels.
class VKDrzewoFamilyLines {
public:
    std::vector<VKDrzewoFamilyLine> Poziomy;
    bool Wypelniona = false;  // set by the first addition

    // Removes every level and clears the filled flag.
    void Clear();
    // Adds the named pair to the level with the key (appended when new).
    void AddToLevel(int key, const QString& name, double x1, double x2);
    // Sorts the levels by key and, in each level, gives every entry the
    // lowest track on which it overlaps no entry placed before it; entries
    // are placed shortest span first, and spans that only touch share a track.
    void AssignTracks();
    // The room the tracks need above a vertical position: the sum of
    // highest track × spacing over the levels whose key is below `value`.
    double GetOffsetAbove(double spacing, double value) const;
    // The level with the key, or null.
    const VKDrzewoFamilyLine* FindLevel(int key) const;
    int GetLevelCount() const { return static_cast<int>(Poziomy.size()); }
};
