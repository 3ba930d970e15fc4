#include "projects/GFTlo.h"

#include <QFile>
#include <algorithm>

#include "core/Globals.h"
#include "platform/Paths.h"
#include "projects/FieldLimits.h"
#include "projects/XJSettings.h"

QString ProgramImgPath(const QString& name) {
    const QString folder = Platform::ExcludeTrailingSeparator(ProgramFolder);
    return (folder.isEmpty() ? QString() : folder + '/') + QStringLiteral("IMG/") + name;
}

GF_Tlo::GF_Tlo() { Reset(); }

GF_Tlo::~GF_Tlo() { ResetTempFile(false); }

void GF_Tlo::Reset() {
    ColorFrom = 0xFFFFFF;
    ColorTo = 0xE0EEF8;
    GradientType = 1;
    Type = 2;
    Texture = 23;
    TextureCustomFile =
        IsEditionZT() ? ProgramImgPath(QStringLiteral("tree.jpg")) : ProgramImgPath(QStringLiteral("Backgrounds/background_01.png"));
    Maska = 30;
    MaskaColor = 0xFFFFFF;
    ColorTla = 0xBFE4FF;
    ResetTempFile(false);
}

void GF_Tlo::NewTempFile() {
    PlikTymczasowy = TempFolder + QStringLiteral("file_temp_unique_") + CreateGuidText() + QStringLiteral(".jpg");
}

void GF_Tlo::ResetTempFile(bool newName) {
    if (!PlikTymczasowy.isEmpty() && QFile::exists(PlikTymczasowy))
        QFile::remove(PlikTymczasowy);
    PlikTymczasowy.clear();
    if (newName)
        NewTempFile();
}

void ExchangeBackgroundSection(XJ_Settings& settings, bool load, GF_Tlo& tlo) {
    const QString section = QStringLiteral("GF_Background");
    settings.ExchangeColorDefault(load, section, "ColorFrom", tlo.ColorFrom, tlo.ColorFrom);
    settings.ExchangeColorDefault(load, section, "ColorTo", tlo.ColorTo, tlo.ColorTo);
    settings.ExchangeIntDefault(load, section, "GradientType", tlo.GradientType, tlo.GradientType);
    settings.ExchangeIntDefault(load, section, "Type", tlo.Type, tlo.Type);
    settings.ExchangeIntDefault(load, section, "Texture", tlo.Texture, tlo.Texture);
    settings.ExchangeTextDefault(load, section, "TextureCustomFile", tlo.TextureCustomFile, tlo.TextureCustomFile);
    settings.ExchangeIntDefault(load, section, "Maska", tlo.Maska, tlo.Maska);
    settings.ExchangeColorDefault(load, section, "MaskaColor", tlo.MaskaColor, tlo.MaskaColor);
    settings.ExchangeColorDefault(load, section, "ColorTla", tlo.ColorTla, tlo.ColorTla);
    if (!load)
        return;
    // The ranges of the background's controls.
    using namespace FieldLimits;
    for (int* colour : {&tlo.ColorFrom, &tlo.ColorTo, &tlo.MaskaColor, &tlo.ColorTla})
        *colour = std::clamp(*colour, LeastColour, MostColour);
    tlo.GradientType = std::clamp(tlo.GradientType, 0, MostGradient);
    tlo.Type = std::clamp(tlo.Type, 0, MostBackgroundKind);
    tlo.Texture = std::clamp(tlo.Texture, 0, MostTexture);
    tlo.Maska = std::clamp(tlo.Maska, LeastPercent, MostPercent);
}
