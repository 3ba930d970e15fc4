#pragma once
#include <QHash>
#include <QString>
#include <vector>

// One person of the book's index of surnames.
struct KR_IndeksPozycja {
    QString Imiona;          // given names with the book's suffix; "?" when empty
    QString Nazwisko;        // "?" when empty
    QString Etykieta;        // the book number text as passed ("12 [3]", "2.1 [1]")
    QString EtykietaGlowa;   // its text before the first blank, trimmed; "" without a blank
    QString EtykietaNawias;  // from after the first "[" (the whole label without one), "]" removed
    int OsobaID = -1;
    int Pokolenie = -1;
    QString UrTekst;         // short birth text
    QString ZgTekst;         // short death text
    double DataWartosc = 0;  // sort value of the birth date
    double Szerokosc = 0;    // written by the index drawing (measured name width)
};

// The entries of one surname group; the key joins the masculine and the
// feminine form ("Lipski/ska").
struct KR_IndeksItem {
    QString Klucz;
    std::vector<KR_IndeksPozycja> Wpisy;
};

// The book's index of surnames: the book builder clears it, adds one entry
// per person and name form, sorts it and draws it.
class KR_Indeks {
public:
    void Clear();
    int Count() const { return int(Grupy.size()); }
    const KR_IndeksItem& Item(int i) const { return Grupy.at(size_t(i)); }
    KR_IndeksItem& Item(int i) { return Grupy.at(size_t(i)); }

    // Adds an entry to the group of the surname's folded key, making the
    // group when it is new.
    void AddEntry(const QString& surname, const QString& givenNames, int personId, const QString& label,
                  int generation, const QString& birthText, const QString& deathText, double dateValue);
    // Groups by key, entries by surname followed directly by given names,
    // both in the user's letter order (case-sensitive); equal names by date
    // value, smaller first.
    void Sort();

    // The label's two parts as the index shows them.
    static QString LabelHead(const QString& label);
    static QString LabelBracketPart(const QString& label);

    std::vector<KR_IndeksItem> Grupy;

private:
    void indexGroups();

    QHash<QString, int> groups_;  // key -> position in Grupy + 1
};

// The program's one book index.
KR_Indeks& Indeks();
