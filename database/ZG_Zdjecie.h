#pragma once
#include <QString>
#include <vector>

#include "core/VKData.h"

// One marker of a group photo: a rectangle around one person with a label
// attached to one side group of the picture.
struct ZG_Element {
    QString Kod;  // marker number as text; the numbering replaces it
    QString Tytul;
    int IdOsoby = -1;
    int X = -1;  // left edge in picture pixels
    int Y = -1;  // top edge
    int W = -1;  // -1 when not given
    int H = -1;
    int AttachTo = -1;  // side group of the label, 1 to 4
    int AttachAlign = -1;
    QString Opis;
    int Index = -1;  // the photo's next marker number when the marker was added
};

// A picture of several people, each marked by a ZG_Element.
class ZG_Zdjecie {
public:
    ZG_Zdjecie();

    QString Plik;  // stored path; may begin with "[#]"
    int ID = -1;
    bool Zaznaczony = true;
    int Prywatne = 0;
    QString Kategoria;
    QString Nazwa;
    QString Opis;
    QString Rodzina;
    int Szerokosc = -1;
    int Wysokosc = -1;
    int NastepnyNumer = 1;  // number AddElement gives the next marker
    QString Hash;
    __VKData Data;
    int SzerokoscEksport = 800;
    int KolorLinii = 0xFF0000;  // Windows colour value

    void SetPlik(const QString& path) { Plik = path; }
    // Appends a copy of the marker with the next marker number as its Index
    // (and as its Kod when that is empty); returns the number.
    int AddElement(ZG_Element marker);
    // Numbers the markers in reading order: by the side group of their label
    // (top, left, bottom, right: AttachTo 1, 4, 2, 3), along it by the
    // marker's centre; markers without a side group first. The markers are
    // then kept in number order.
    void NumberElements();
    int ElementCount() const { return static_cast<int>(Elementy.size()); }
    const ZG_Element& ElementAt(int index) const { return Elementy[static_cast<size_t>(index)]; }
    const std::vector<ZG_Element>& Elements() const { return Elementy; }
    // raw: the stored path; otherwise a "[#]" path resolved into the open
    // database's media folder.
    QString GetFilePath(bool raw) const;

private:
    std::vector<ZG_Element> Elementy;
};

// The first number text is smaller than the second; a text that is not an
// integer counts as -1.
bool CompareElementNumbers(const QString& a, const QString& b);
