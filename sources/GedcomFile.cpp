// Loading a GEDCOM file into the reader's line list.
#include <QFile>
#include <QFileInfo>

#include "core/FileBytes.h"
#include "core/LangManager.h"
#include "sources/DataFile.h"
#include "sources/GedcomReader.h"
#include "sources/GedcomText.h"

bool GedcomReader::LoadFile(const QString& path) {
    NazwaPliku = path;
    LiczbaLinii = 0;
    FazaPostepu = 0;
    PozycjaPostepu = 0;
    AgelongTree = false;
    TekstBledu.clear();
    Kodowanie.clear();
    StronaKodowaZLiter.reset();
    Linie.clear();
    splitLines_.clear();  // the previous file's lines go before this one is read
    split_ = std::vector<Line>();
    datedRecordDates_.clear();
    datedRecordTexts_.clear();
    folderExists_.clear();
    fileFolder_ = QFileInfo(path).absolutePath();
    workingFolder_.clear();

    // Only a regular file within its bound is opened: a pipe would wait for
    // ever, a device or a file larger than memory would end the program.
    QFile file;
    TekstBledu = OpenDataFile(path, file);
    if (!TekstBledu.isEmpty())
        return false;
    QByteArray bytes;
    if (!ReadWholeFile(file, bytes)) {
        TekstBledu = LangManager().FormatText(QStringLiteral("MSG_NIE_MOZNA_ODCZYTAC_PLIKU_BLAD"), path, file.errorString());
        return false;
    }
    file.close();
    QString text = DecodeGedcomBytes(bytes, &Kodowanie, &StronaKodowaZLiter);
    bytes = QByteArray();
    Linie = GedcomTextToLines(std::move(text));

    // Every GEDCOM file begins with a level-0 record (its header); anything
    // else is some other file that happens to carry the extension.
    if (!Linie.view(0).startsWith(QLatin1String("0 "))) {
        TekstBledu = LangManager().FormatText(QStringLiteral("MSG_PLIK_NIE_JEST_GEDCOM"), path);
        Linie.clear();
        return false;
    }
    return true;
}
