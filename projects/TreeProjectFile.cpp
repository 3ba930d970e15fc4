#include "projects/ProjectFields.h"
#include "projects/ProjectFiles.h"

// The project file of the relatives tree (ZT): the data source and the
// generation limits, then the tree's settings as attribute lines.

namespace {

#define F(name) ProjectField{#name, &GF_WachlarzProjekt::name}

const ProjectField kTreeFields[] = {
    F(KsiegaFileName), F(ProbantID),  F(ProbantText),       F(ProbantOriginalTxt),        F(VKGEDCOMFileName),
    F(GEDCOM_ID),      F(TypDrzewa), F(ProbantRodzenstwo), F(OgraniczPokoleniaPrzodkow), F(OgraniczPokoleniaPotomkow),
};

#undef F

bool exchangeTreeFile(GF_WachlarzProjekt& project, bool load, const QString& fileName, bool withProjectKeys) {
    XJ_Settings& s = project.Ustawienia;
    s.Clear();
    if (load && !s.LoadFromFile(fileName))
        return false;
    if (withProjectKeys)
        ExchangeProjectFields(s, load, project, kTreeFields, true);
    ExchangeAttributeList(project.Atrybuty, load, s.ActiveList());
    return load ? true : s.SaveToFile(fileName);
}

}  // namespace

std::span<const ProjectField> TreeProjectFields() { return kTreeFields; }

bool ExchangeTreeProjectFile(GF_WachlarzProjekt& project, bool load, const QString& fileName) {
    return exchangeTreeFile(project, load, fileName, true);
}

bool ExchangeTreeSettingsFile(GF_WachlarzProjekt& project, bool load, const QString& fileName) {
    return exchangeTreeFile(project, load, fileName, false);
}
