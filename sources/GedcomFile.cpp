// Loading a GEDCOM file into the reader's line list.
#include <QFile>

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
    Linie.clear();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        TekstBledu = QStringLiteral("Nie można otworzyć pliku %1: %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    Linie = GedcomTextToLines(DecodeGedcomBytes(bytes, &Kodowanie));

    // Every GEDCOM file begins with a level-0 record (its header); anything
    // else is some other file that happens to carry the extension.
    const QString& first = Linie.isEmpty() ? QString() : Linie.first();
    if (!first.startsWith(QLatin1String("0 ")) && !first.startsWith(QLatin1String("0\t"))) {
        TekstBledu = QStringLiteral("Plik %1 nie jest plikiem GEDCOM.").arg(path);
        Linie.clear();
        return false;
    }
    return true;
}
