#pragma once
#include <QImage>
#include <QString>

#include "database/WidokBase.h"
#include "relatives_tree/TUstawiniaWidoku.h"
#include "relatives_tree/VKDrzewo.h"
#include "relatives_tree/WidokStatystyka.h"

// A chart view: the relatives tree with its view settings and statistics,
// the probant, the chart size and drawing offsets and a work bitmap. The
// generation run makes one per PDF; the database loader makes one per
// stored view of a database file (through the factory registered by
// RegisterChartViewFactory) and fills it with SetField.
class TWidok : public TWidokBase {
public:
    TWidok();
    ~TWidok() override;

    VKDrzewo Drzewo;
    TUstawiniaWidoku Ustawienia;
    QString Nazwa = QStringLiteral("Drzewo Przodków i Potomków");
    QString Oznaczenie;
    int cIdOsoby = -1;      // the probant
    int LiczbaOsob = -1;
    int LiczbaOsobV = -1;
    int LiczbaOsobZ = -1;   // persons with a default photo
    int TypZob = 1;         // 1 tree, other values a linear structure
    QString Ukryte;
    int MaxPrzodkow = 10;
    int MaxPotomkow = 10;
    int SkalaDruk = 0;
    double DataAkt = -1;    // last change of a stored view (day count), -1 not set
    double DataUtw = -1;    // creation of a stored view
    QString Rodzina;
    WidokStatystyka Statystyka;
    int SzerokoscWykresu = 0;  // chart size in points
    int WysokoscWykresu = 0;
    int PrzesuniecieX = 0;     // drawing offsets in points
    int PrzesuniecieY = 0;
    int SzerokoscPlotna = 0;   // work bitmap size in pixels
    int WysokoscPlotna = 0;
    QImage Bitmapa;            // null until SetCanvasSize

    // Stores one stored-view attribute by its field number (the numbers of
    // FillWidokFieldNames). Unreadable numbers take the attribute's
    // default, out-of-range ones are moved into range; unknown numbers and
    // 150, 151 change nothing.
    void SetField(int fieldId, const QString& text) override;
    // A new work bitmap of width × height pixels; the size goes into the
    // view and into the settings' visible area.
    void SetCanvasSize(int width, int height);
    // Counts the tree's persons and families, living persons, photos, the
    // earliest birth year and the oldest and youngest person.
    void ComputeStatistics();
};

// Installs the factory through which the database loader makes its stored
// views as chart views. Called once at start-up, by the program and by
// relavo-dev.
void RegisterChartViewFactory();
