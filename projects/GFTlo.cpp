/*
 * Holds a page background's settings and manages its temporary picture on disk. NewTempFile picks
 * a name in a run folder, WriteTempFile creates the file there, TempFileReadPath gives readers a
 * path to it and ResetTempFile removes it, with tempRun_ and tempName_ as their shared state. A
 * name has to be picked before each write, since an existing file is not overwritten.
 * ExchangeBackgroundSection carries the settings to and from a project file.
 */
#include "projects/GFTlo.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "core/Globals.h"
#include "platform/DescriptorPath.h"
#include "platform/Paths.h"
#include "platform/RunFolder.h"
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
    // A valid run folder is reused, so successive names share it; only a missing or invalid one is
    // replaced.
    if (!tempRun_ || !tempRun_->isValid())
        tempRun_ = std::make_unique<Platform::RunFolder>(TempFolder, Platform::RunFolder::Privacy::Required);
    const QString name = QStringLiteral("file_temp_unique_") + CreateGuidText() + QStringLiteral(".jpg");
    tempName_ = QFile::encodeName(name);
    PlikTymczasowy = tempRun_->isValid() ? tempRun_->filePath(name) : TempFolder + name;
}

void GF_Tlo::ResetTempFile(bool newName) {
    // The file must go first: unlinkat needs both the name and the open folder handle, which are
    // dropped below.
    if (tempRun_ && !tempName_.isEmpty())
        unlinkat(tempRun_->Handle(), tempName_.constData(), 0);
    tempName_.clear();
    PlikTymczasowy.clear();
    if (newName)
        NewTempFile();
    else
        tempRun_.reset();
}

bool GF_Tlo::WriteTempFile(const QByteArray& bytes) {
    if (!tempRun_ || !tempRun_->isValid() || tempName_.isEmpty())
        return false;
    // O_EXCL makes the call fail when the name already exists, even as a symbolic link; mode 0600
    // leaves the file to its owner.
    const int fd = openat(tempRun_->Handle(), tempName_.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than offered: if 4096 of 10000 are taken, the next round
        // offers the remaining 5904.
        const ssize_t written = write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        done += written;
    }
    // close stands first in the condition so that the descriptor is released even after a short
    // write, and because it can itself report a write error.
    const bool whole = close(fd) == 0 && done == bytes.size();
    if (!whole)
        unlinkat(tempRun_->Handle(), tempName_.constData(), 0);
    return whole;
}

QString GF_Tlo::TempFileReadPath() const {
    if (!tempRun_ || !tempRun_->isValid() || tempName_.isEmpty())
        return PlikTymczasowy;
    return QFile::decodeName(
        Platform::HandlePath(tempRun_->Handle(), tempName_, QFile::encodeName(PlikTymczasowy)));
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
    // LeastColour is negative as an int, so -1 and the system colours pass, while 0x01000000
    // becomes 0xFFFFFF.
    for (int* colour : {&tlo.ColorFrom, &tlo.ColorTo, &tlo.MaskaColor, &tlo.ColorTla})
        *colour = std::clamp(*colour, LeastColour, MostColour);
    tlo.GradientType = std::clamp(tlo.GradientType, 0, MostGradient);
    tlo.Type = std::clamp(tlo.Type, 0, MostBackgroundKind);
    tlo.Texture = std::clamp(tlo.Texture, 0, MostTexture);
    // A stored 250 becomes 100 and -5 becomes 0.
    tlo.Maska = std::clamp(tlo.Maska, LeastPercent, MostPercent);
}
