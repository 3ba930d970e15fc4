#pragma once
#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

// One template read from the IMG folder: its deciphered bytes. An entry of
// size 0 stands for a template that is missing or could not be read.
struct GF_FileTemplate {
    QByteArray Dane;
    int Rozmiar = 0;
    QString Nazwa;  // the name it was asked for
};

// The template files (header lines "Lines/line_N.shp", ornaments
// "Ornaments/ornament_N.shp"), deciphered on first request and kept for the
// rest of the run.
class GF_FileTemplates {
public:
    QString Folder;  // ProgramFolder + "/IMG/"
    QString Haslo;   // pass phrase of the template files

    // The entry asked for by exactly this name (case-sensitive); with load,
    // a name not asked for before is read from Folder + name (a "\" in the
    // name counts as "/"). A file that cannot be read gives an entry of
    // size 0, which is kept, so the file is not tried again.
    const GF_FileTemplate* Get(const QString& name, bool load);
    int Count() const { return int(Pliki.size()); }
    void Clear() { Pliki.clear(); }

    std::vector<std::unique_ptr<GF_FileTemplate>> Pliki;
};

// The program's one template store.
GF_FileTemplates& FileTemplates();

// The pass phrase under which the program's template files are enciphered.
QByteArray TemplatePassPhrase();
