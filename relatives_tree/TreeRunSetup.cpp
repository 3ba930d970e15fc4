/*
 * Readies the database and the view for a tree run: links persons to their parents' families,
 * finds a person by GEDCOM reference and loads the project's settings into the view. The links are
 * rebuilt from the families' child lists.
 */
#include "relatives_tree/TreeRunSetup.h"

#include "database/TDaneOsoby.h"
#include "database/TRodzina.h"
#include "database/VKBaza.h"
#include "projects/GFWachlarzProjekt.h"
#include "relatives_tree/TWidok.h"
#include "relatives_tree/TreeSettingsKeys.h"

void LinkChildrenToParentFamilies(VKBaza& database) {
    // Clearing comes first, so a link from an earlier run cannot survive for someone no family
    // lists now.
    for (const auto& person : database.Osoby)
        if (person)
            person->IdRodzinyRodzicow = -1;
    for (const auto& family : database.Rodziny) {
        if (!family)
            continue;
        family->DrzewoTryb = 0;
        family->DrzewoOdOsoby = 0;
        for (const TDziecko& child : family->Dzieci) {
            if (child.Adopcja == 1)
                continue;
            // A child ID without a person is passed over; a later family overwrites the link of an
            // earlier one.
            if (TDaneOsoby* person = database.FindPersonById(child.IdDziecka))
                person->IdRodzinyRodzicow = family->ID;
        }
    }
}

int FindPersonByGedcomId(const VKBaza& database, const QString& xref) {
    // Imported persons keep the cross-reference without its "@" marks;
    // projects and command lines may carry them.
    QString plain = xref.trimmed();
    plain.remove(QLatin1Char('@'));
    for (const auto& person : database.Osoby)
        if (person && person->GedcomRef == plain)
            return person->ID;
    return -1;
}

void PrepareTreeView(TWidok& view, const GF_WachlarzProjekt& project, int probantId, const QString& graphFile) {
    view.Ustawienia.Tryb = 5;
    view.cIdOsoby = probantId;
    VKDrzewoSettings& s = view.Drzewo.Ustawienia;
    s.Tryb = 2;
    s.Probant = probantId;
    s.PlikGrafu = graphFile;
    s.TypDrzewa = project.TypDrzewa;
    s.ProbantRodzenstwo = project.ProbantRodzenstwo;
    s.OgraniczPokoleniaPrzodkow = project.OgraniczPokoleniaPrzodkow;
    s.OgraniczPokoleniaPotomkow = project.OgraniczPokoleniaPotomkow;
    s.Atrybuty = project.Atrybuty;
    // Bounding works on the view's copy, so the project keeps its values as they were loaded.
    BoundTreeSettings(s.Atrybuty);
}
