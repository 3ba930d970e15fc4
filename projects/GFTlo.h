#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

class XJ_Settings;
namespace Platform {
class RunFolder;
}

// The page background of a book or chart project, with the temporary
// picture of its last rendering (deleted when the background goes). The
// picture lies in a run folder of its own, closed to others (under the
// Temp folder, or in the system's private place where the data folder's
// disk cannot keep a folder closed), and is written, read and removed
// through that folder's handle.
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
    // A new temporary picture name ("file_temp_unique_{GUID}.jpg") in the
    // picture's run folder, made when there is none.
    void NewTempFile();
    // Deletes the temporary picture when there is one; with newName picks a
    // new name, else its run folder goes too.
    void ResetTempFile(bool newName);
    // Writes the picture's bytes as the temporary picture of the name
    // picked last, a new file its maker's alone. False when it could not
    // be written (nothing is left of it then).
    bool WriteTempFile(const QByteArray& bytes);
    // The temporary picture as its readers open it: through its folder's
    // handle, whatever the path above that folder names meanwhile.
    QString TempFileReadPath() const;

private:
    std::unique_ptr<Platform::RunFolder> tempRun_;
    QByteArray tempName_;
};

// The "GF_Background" section of book and chart project files; each key
// defaults to the field's current value.
void ExchangeBackgroundSection(XJ_Settings& settings, bool load, GF_Tlo& tlo);

// A file of the program's IMG folder: ProgramFolder + "/IMG/" + name.
QString ProgramImgPath(const QString& name);
