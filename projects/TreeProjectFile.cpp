/*
 * Exchanges the relatives tree's project with its file in either direction, driven by one table of
 * fields. The full project file and the settings-only file share one routine and differ only in
 * whether the table's keys take part; the attribute lines are exchanged in both cases.
 */
#include "projects/FieldLimits.h"
#include "projects/ProjectFields.h"
#include "projects/ProjectFiles.h"

// The project file of the relatives tree (ZT): the data source and the
// generation limits, then the tree's settings as attribute lines.

namespace {

// Each macro makes the key in the file and the member pointer from the same word, so renaming a
// member also changes the key under which existing files hold its value.
#define F(name) ProjectField{#name, &GF_WachlarzProjekt::name}
#define NAME(name) ProjectField{#name, &GF_WachlarzProjekt::name, false, FieldCheck::FileName}
#define R(name, least, most) ProjectField{#name, &GF_WachlarzProjekt::name, false, FieldCheck::Range, least, most}

const ProjectField kTreeFields[] = {
    NAME(KsiegaFileName),
    R(ProbantID, FieldLimits::LeastId, FieldLimits::MostId),
    F(ProbantText),
    F(ProbantOriginalTxt),
    F(VKGEDCOMFileName),
    F(GEDCOM_ID),
    R(TypDrzewa, 0, FieldLimits::MostTreeType),
    F(ProbantRodzenstwo),
    R(OgraniczPokoleniaPrzodkow, -1, FieldLimits::MostGenerations),
    R(OgraniczPokoleniaPotomkow, -1, FieldLimits::MostGenerations),
};

#undef F
#undef NAME
#undef R

bool exchangeTreeFile(GF_WachlarzProjekt& project, bool load, const QString& fileName, bool withProjectKeys) {
    return ExchangeProjectSettings(project, load, fileName, [&](XJ_Settings& s, QStringList& refused) {
        if (withProjectKeys)
            ExchangeProjectFields(s, load, project, kTreeFields, true, &refused);
        // The attributes work on the raw list of lines and not through single keys, hence
        // ActiveList.
        ExchangeAttributeList(project.Atrybuty, load, s.ActiveList());
    });
}

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const ProjectField> TreeProjectFields() { return kTreeFields; }

bool ExchangeTreeProjectFile(GF_WachlarzProjekt& project, bool load, const QString& fileName) {
    return exchangeTreeFile(project, load, fileName, true);
}

bool ExchangeTreeSettingsFile(GF_WachlarzProjekt& project, bool load, const QString& fileName) {
    return exchangeTreeFile(project, load, fileName, false);
}
