#pragma once
#include <QString>

#include "platform/Fonts.h"

// One line of a book's person descriptions: which attribute, with what
// label, for whom and whether it starts a new line.
struct GF_VKAtr {
    QString Etykieta;  // label
    QString Nazwa;     // attribute name
    int Dotyczy = 0;   // to whom the line applies
    bool NewLine = false;
};

// The drawing style of a frame or arrow.
struct GF_DaneStyl {
    int KolorA = 128;        // outline or line colour
    int Rodzaj = 1;          // 1 filled arrow shape, 0 line with arrowheads
    int KolorB = 128;        // fill, or gradient from B ...
    int KolorC = 0xFFFFFF;   // ... to C
    int StylLinii = 0;       // 0 solid, 1 long dashes, 2 short dashes
    double Grubosc = 1.5;    // line width in mm
    int Przezroczystosc = 100;  // opacity in percent
    int GrotPoczatek = 1;    // arrowhead at the start
    bool GrotKoniec = false;  // arrowhead at the end
};

// The parameters with which the book engine draws a frame or an arrow; the
// engine fills the positions, sizes and texts it needs.
struct GF_DaneItem {
    bool Zaznaczony = false;
    qint64 ID = -1;  // ancestor number (negated for a back marker)
    int ID2 = -1;
    QString Tekst1, Tekst2, Tekst3, Tekst4, Tekst5, Tekst6, Tekst7, Tekst8;
    int OsobaID = -1;
    int Rodzaj = 0;  // item kind; 5 an arrow
    int Wariant = 2;
    GF_DaneStyl Styl;
    double X1 = 0.0, Y1 = 0.0;
    int Parametr1 = 0;
    int Parametr2 = 3;
    QString Opis;
    QString FontNazwa = Fonts::TextFace();
    int FontRozmiar = 24;
    int FontStyl = 0;
    double X2 = 0.0, Y2 = 0.0;
    double SkalaX = 1.0, SkalaY = 1.0;
    int Obrot = 0;
    int KolorRamki = 0x808080;
    double Szerokosc = 0.0, Wysokosc = 0.0;
};
