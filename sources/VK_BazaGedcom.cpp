// A GEDCOM file into the read-only genealogy model: the reader's individuals
// become persons, its families families, and their media links and Picture
// references media entries. Persons, families and media take their IDs from
// the model's one counter, from 1, in the order they are made.
#include "platform/Paths.h"
#include "sources/GedcomPictureList.h"
#include "sources/GedcomReader.h"
#include "sources/VK_Baza.h"

namespace {

// A media link that stands for a picture: by the extension of its file or
// by its FORM.
bool isImageLink(const _Multimedia& link) {
    static const QStringList extensions = {".JPG", ".JPEG", ".PNG", ".GIF", ".BMP"};
    const QString name = Platform::ExtractFileName(link.Plik);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : name.mid(dot).toUpper();
    return extensions.contains(extension) || link.Format == QLatin1String("image/jpeg") ||
           link.Format == QLatin1String("image/png");
}

__VKData legacyDate(const QString& text) {
    __VKData date;
    date.ParseLegacyText(text);
    return date;
}

int sexCode(const QString& sex) {
    if (sex == QLatin1String("F"))
        return 0;
    if (sex == QLatin1String("M"))
        return 1;
    return 2;
}

// The conversion steps over the program's GEDCOM reader.
class GedcomModelBuilder {
public:
    GedcomModelBuilder(VK_Baza& model, GedcomReader& reader)
        : model_(model), reader_(reader), adoptions_(reader.AdoptionsByFamily()) {}

    // The person made from the individual at `index`, -1 when it has no xref.
    int AddGedcomPerson(int index) {
        const _Osoba& individual = reader_.Osoby[size_t(index)];
        if (individual.Xref.isEmpty())
            return -1;
        // The name parts completed on a copy of the name fields alone; the
        // reader's record stays as it is.
        _Osoba names;
        names.Nazwa = individual.Nazwa;
        names.Imiona = individual.Imiona;
        names.Nazwisko = individual.Nazwisko;
        names.Sufiks = individual.Sufiks;
        names.NazwiskoRodowe = individual.NazwiskoRodowe;
        names.NazwiskoPoMezu = individual.NazwiskoPoMezu;
        names.SplitName(reader_.AgelongTree);

        VK_Osoba person;
        person.ID = model_.NewId();
        person.GedcomId = individual.Xref;
        person.Imie = GedcomGivenNames(names.Imiona);
        person.Nazwisko = names.CurrentSurname();
        person.Rodowe = names.NazwiskoRodowe;
        person.Sufiks = names.Sufiks.trimmed();
        person.DataUr.ParseLegacyText(individual.DataUr);
        person.MiejsceUr = individual.MiejsceUr;
        person.Zmarla = individual.Zmarla ? 1 : 0;
        person.DataZg.ParseLegacyText(individual.DataZg);
        person.MiejsceZg = individual.MiejsceZg;
        person.MiejscePochowku = individual.MiejscePochowku;
        person.Plec = sexCode(individual.Plec);
        person.Daty.Add(DatedRecords::Birth, person.DataUr);
        person.Daty.Add(DatedRecords::Baptism, legacyDate(individual.DataChrztu));
        person.Daty.Add(DatedRecords::Death, person.DataZg);
        person.Daty.Add(DatedRecords::Burial, legacyDate(individual.DataPochowku));
        person.Daty.Add(DatedRecords::Cremation, legacyDate(individual.DataKremacji));
        for (const _event& event : individual.Zdarzenia)
            person.Daty.Add(DatedRecords::EventKind(event.Tag), legacyDate(event.Data));
        // Only their dates are wanted here: the reader kept no more.
        reader_.DatedRecordDates(
            individual, [&](QStringView date) { person.Daty.Add(DatedRecords::Event, legacyDate(date.toString())); });

        addMediaLinks(individual.Multimedia, person);
        for (const QString& reference : SplitPictureReferences(individual.Zdjecia)) {
            const _PICTURE* picture = reader_.FindPictureByXref(reference);
            if (!picture)
                continue;
            const int id = model_.NewId();
            model_.AddMedia(id, picture->Sciezka);
            person.AddMediaId(id);
            // The primary picture wins over any default chosen before.
            if (picture->Xref == individual.ZdjecieGlowne)
                person.IdZdjecieDomyslne = id;
        }
        model_.AddPerson(std::move(person));
        return model_.Osoby.back().ID;
    }

    // The converted ID of the first individual with this xref, -1 when none;
    // `sex` gets its sex code when one is found.
    int GedcomPersonId(const QString& xref, int& sex) const {
        const int index = reader_.FindIndividualByXref(xref);
        if (index < 0)
            return -1;
        const _Osoba& individual = reader_.Osoby[size_t(index)];
        sex = sexCode(individual.Plec);
        return individual.ID;
    }

    void AddGedcomFamily(const _Fam& source) {
        int sex = 2;
        VK_Rodzina family;
        family.Maz = GedcomPersonId(source.MazXref, sex);
        family.Zona = GedcomPersonId(source.ZonaXref, sex);
        family.ID = model_.NewId();
        if (VK_Osoba* husband = model_.FindPerson(family.Maz))
            husband->AddFamilyId(family.ID);
        if (VK_Osoba* wife = model_.FindPerson(family.Zona))
            wife->AddFamilyId(family.ID);
        if (source.Slub) {
            family.RodzajZwiazku = QStringLiteral("Ślub");
            family.Typ = 1;
        }
        family.DataSlubu.ParseLegacyText(source.DataSlubu);
        family.MiejsceSlubu = source.MiejsceSlubu;
        family.Koniec = source.Koniec;
        family.DataKonca.ParseLegacyText(source.DataKonca);
        family.MiejsceKonca = source.MiejsceKonca;
        family.Daty.Add(DatedRecords::Engagement, legacyDate(source.DataZareczyn));
        family.Daty.Add(DatedRecords::Marriage, family.DataSlubu);
        family.Daty.Add(DatedRecords::UnionEnd, family.DataKonca);
        for (const _event& event : source.Zdarzenia)
            family.Daty.Add(DatedRecords::EventKind(event.Tag), legacyDate(event.Data));
        for (const QString& child : source.Dzieci) {
            const int index = reader_.FindIndividualByXref(child);
            const int id = index < 0 ? -1 : reader_.Osoby[size_t(index)].ID;
            if (id == -1)
                continue;
            family.AddChild(id);
            if (const ChildPedigree kind = reader_.Osoby[size_t(index)].PedigreeIn(source.Xref);
                kind != ChildPedigree::Birth)
                family.RodowodyDzieci.emplace_back(id, kind);
        }
        // The child its ADOPT record names, as the family-database import
        // adds him.
        const auto adopted = source.Xref.isEmpty() ? adoptions_.cend() : adoptions_.constFind(source.Xref);
        if (adopted != adoptions_.cend())
            if (const int id = reader_.Osoby[size_t(*adopted)].ID; id != -1)
                family.DzieciAdoptowane.push_back(id);
        addMediaLinks(source.Multimedia, family);
        model_.AddFamily(std::move(family));
    }

private:
    // An owner keeps its links up to and including the first picture, which
    // becomes its default photo; every link takes an ID, kept or not.
    template <typename Owner>
    void addMediaLinks(const std::vector<_Multimedia>& links, Owner& owner) {
        for (const _Multimedia& link : links) {
            const int id = model_.NewId();
            if (owner.IdZdjecieDomyslne != -1)
                continue;
            if (isImageLink(link))
                owner.IdZdjecieDomyslne = id;
            model_.AddMedia(id, link.Plik);
            owner.AddMediaId(id);
        }
    }

    VK_Baza& model_;
    GedcomReader& reader_;
    const QHash<QString, int> adoptions_;  // see GedcomReader::AdoptionsByFamily
};

}  // namespace

bool VK_Baza::LoadGedcom(const QString& fileName, bool readPhotos) {
    Q_UNUSED(readPhotos);  // media links are converted in any case
    GedcomReader& reader = GlobalGedcomReader();
    reader.Clear();
    if (!reader.LoadFile(fileName)) {
        TekstBledu = reader.TekstBledu;
        return false;
    }
    reader.Parse(GedcomReader::DatedRecordsKept::DatesOnly);

    LicznikId = 0;
    GedcomModelBuilder builder(*this, reader);
    Osoby.reserve(reader.Osoby.size());
    Rodziny.reserve(reader.Rodziny.size());
    for (size_t i = 0; i < reader.Osoby.size(); ++i)
        reader.Osoby[i].ID = builder.AddGedcomPerson(int(i));
    for (const _Fam& family : reader.Rodziny)
        builder.AddGedcomFamily(family);
    FillLineDays();
    return true;
}
