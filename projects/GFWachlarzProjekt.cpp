/*
 * Sets up the one shared project on first use and picks box colours by sex.
 */
#include "projects/GFWachlarzProjekt.h"

GF_WachlarzProjekt::GF_WachlarzProjekt() {
    TwardaSpacja = QString(QChar(0x00A0));
    TwardaSpacja2 = TwardaSpacja;
}

GF_WachlarzProjekt& Projekt() {
    static GF_WachlarzProjekt project;
    return project;
}

int GF_WachlarzProjekt::ChartColor(int part, int sex) const {
    if (part < 0 || part > 4)
        return 0;
    switch (sex) {
    case -1:
        // Part 3 of an unrecorded sex reads entry 13; the range check above keeps the index within
        // the array.
        return PageSchematGraficznyKolory[10 + part];
    case 1:
        return PageSchematGraficznyKolory[5 + part];
    case 0:
        return PageSchematGraficznyKolory[part];
    default:
        return 0;
    }
}
