/*
 * Turns persons of the genealogy model into chart boxes that hold their own copies of the data.
 * FromModel fills in the personal facts; AddFromModel adds number, kind and photo and appends the
 * box to the list.
 */
#include "core/FileBytes.h"
#include "projects/ChartPersons.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/ProjectMedia.h"
#include "sources/VK_Baza.h"

YV_Osoba YV_Osoba::FromModel(const VK_Osoba& person, const VK_Rodzina* family) {
    YV_Osoba box;
    box.OsobaID = person.ID;
    box.Nazwisko = person.Nazwisko;
    box.Imie = person.Imie;
    box.Rodowe = person.Rodowe;
    box.Sufiks = person.Sufiks;
    box.Plec = person.Plec;
    box.UrData = person.DataUr;
    box.UrMsc = person.MiejsceUr;
    box.Zg = person.IsDeceased();
    box.cZgData = person.DataZg;
    box.ZgMsc = person.MiejsceZg;
    box.MiejscePochowku = person.MiejscePochowku;
    // Without a family the wedding fields stay as Clear left them.
    if (family != nullptr) {
        box.ZwMsc = family->MiejsceSlubu;
        box.ZwData = family->DataSlubu;
    }
    return box;
}

void YV_Baza::AddFromModel(VK_Baza& model, const GF_WachlarzProjekt& project, const VK_Osoba& person,
                           const VK_Rodzina* family, const AncestorNumber& number, int kind, bool withPhoto) {
    YV_Osoba box = YV_Osoba::FromModel(person, family);
    // A number too large for 64 bits becomes -1 here and survives only in NumerDokladny, so
    // FindPerson cannot find such a box by its number.
    box.Numer = number.ToInt64();
    box.NumerDokladny = number;
    box.Type = kind;
    // Leaves before the photo is looked up, so no file is copied.
    if (!withPhoto) {
        Add(std::move(box));
        return;
    }
    const QString photo = model.ResolveMediaPath(model.GetPhotoFile(person.IdZdjecieDomyslne, true));
    // A project without a name has no media folder of its own yet: a copy
    // made now would be looked for in another folder once the project is
    // saved, so the photo keeps its own path.
    const bool hasMediaFolder = !project.ProjektUUID.isEmpty() || !project.KsiegaFileName.isEmpty();
    if (hasMediaFolder)
        box.AddPhoto(CopyPhotoToProjectFolder(photo, ProjectMediaFolder(&project, project.KsiegaFileName, true)));
    else if (!photo.isEmpty() && NamedFileReadable(photo, kLargestPictureFile))
        box.AddPhoto(photo);
    Add(std::move(box));
}

void YV_Baza::AddFromModel(const VK_Osoba& person, const VK_Rodzina* family, qint64 number, int kind) {
    // Leaves withPhoto at its default, so these boxes do get their photo.
    AddFromModel(GenealogyModel(), Projekt(), person, family, AncestorNumber::FromInt64(number), kind);
}
