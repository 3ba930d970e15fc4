#pragma once
#include <QString>

class XJ_Settings;

// The page background of a book or chart project, with the temporary
// picture of its last rendering (deleted when the background goes).
class GF_Tlo {
public:
    GF_Tlo();
    ~GF_Tlo();
    GF_Tlo(const GF_Tlo&) = delete;
    GF_Tlo& operator=(const GF_Tlo&) = delete;

    // Colours are 0x00BBGGRR.
    int ColorFrom = 0xFFFFFF;
    int ColorTo = 0xE0EEF8;
    int GradientType = 1;
    int Type = 2;
    int Texture = 23;  // 23: the own picture file TextureCustomFile
    QString TextureCustomFile;
    int Maska = 30;
    int MaskaColor = 0xFFFFFF;
    int ColorTla = 0xBFE4FF;
    QString PlikTymczasowy;  // not stored in project files

    void Reset();
    // A new temporary picture name in the Temp folder.
    void NewTempFile();
    // Deletes the temporary picture when there is one; with newName picks a
    // new name.
    void ResetTempFile(bool newName);
};

// The "GF_Background" section of book and chart project files; each key
// defaults to the field's current value.
void ExchangeBackgroundSection(XJ_Settings& settings, bool load, GF_Tlo& tlo);

// A file of the program's IMG folder: ProgramFolder + "/IMG/" + name.
QString ProgramImgPath(const QString& name);
