// The FAM pass of the GEDCOM reader.
#include "sources/GedcomReader.h"

#include "core/RepeatedItems.h"
#include "sources/GedcomTag.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// "1 DIV N" (PAF and others) says that the union did not end in divorce.
bool deniesEvent(QStringView value) {
    return value.compare(u"N", Qt::CaseInsensitive) == 0 || value.compare(u"NO", Qt::CaseInsensitive) == 0;
}

void fill(QString& field, const QString& value) {
    if (field.isEmpty())
        field = value;
}

}  // namespace

void GedcomReader::ReadFamilies() {
    ensureSplit();
    Rodziny.reserve(Rodziny.size() + countRecords(u"FAM"));
    const auto isFamily = [](QStringView type) { return TagIs(type, u"FAM"); };
    forEachRecord(2, isFamily, [this](const Line& head, int first, int end) {
        _Fam family;
        family.Xref = head.Tag.toString();
        family.PierwszaLinia = first;
        QString citationLabel;

        for (int i = first; i < end; ++i) {
            const Line& line = split_[size_t(i)];
            if (line.Level < 0)
                continue;
            const QStringView tag = line.Tag;
            if (line.Level == 2) {
                if (TagIs(tag, u"SOUR"))
                    family.Odwolania.push_back(readCitation(i, citationLabel));
                continue;
            }
            if (line.Level != 1)
                continue;
            citationLabel.clear();
            // The date, place and note of a marriage or an engagement: as
            // for a person's events, a repeated record keeps what the first
            // gave and fills only what it left empty.
            const auto event = [&](QString& date, QString& place, QString& note) {
                fill(date, child(i, u"DATE").toString());
                fill(place, placeBelow(i));
                fill(note, noteBelow(i));
            };
            if (TagIs(tag, u"HUSB")) {
                family.MazXref = line.Value.toString();
            } else if (TagIs(tag, u"WIFE")) {
                family.ZonaXref = line.Value.toString();
            } else if (TagIs(tag, u"CHIL")) {
                family.Dzieci.push_back(line.Value.toString());
            } else if (TagIs(tag, u"MARR")) {
                family.Slub = 1;
                citationLabel = EtykietaMalzenstwa;
                event(family.DataSlubu, family.MiejsceSlubu, family.NotatkaSlubu);
            } else if (TagIs(tag, u"ENGA")) {
                family.Zareczyny = 1;
                citationLabel = EtykietaZareczyn;
                event(family.DataZareczyn, family.MiejsceZareczyn, family.NotatkaZareczyn);
            } else if (TagIs(tag, u"ANUL") || TagIs(tag, u"DIV")) {
                // Both end the union; the later line decides. With the value
                // N the record says the union did not end so.
                const bool annulment = TagIs(tag, u"ANUL");
                citationLabel = annulment ? EtykietaAnulowania : EtykietaRozwodu;
                if (!deniesEvent(line.Value)) {
                    family.Koniec = annulment ? 1 : 2;
                    family.DataKonca = child(i, u"DATE").toString();
                    family.MiejsceKonca = placeBelow(i);
                    family.NotatkaKonca = noteBelow(i);
                }
            } else if (IsEventTag(tag)) {
                family.Zdarzenia.push_back(readExtraEvent(i));
            } else if (TagIs(tag, u"NOTE")) {
                GedcomAppend(family.Notatki, kCrLf, noteLine(i));
            } else if (TagIs(tag, u"OBJE")) {
                family.Multimedia.push_back(readMediaLink(i));
            } else if (TagIs(tag, u"SOUR")) {
                family.Odwolania.push_back(readCitation(i, citationLabel));
            }
        }

        family.OstatniaLinia = end - 1;
        reportCutOff(end, QString(), family.PierwszaLinia);
        // A union's date is told with the names of the spouses.
        const std::function<QString()> owner = [&family, this] {
            QStringList spouses;
            for (const QString& xref : {family.MazXref, family.ZonaXref})
                if (const int index = FindIndividualByXref(xref); index >= 0)
                    spouses << Osoby[size_t(index)].PrintedName();
            return (spouses.join(QStringLiteral(" & ")) + QLatin1Char(' ') + family.Xref).trimmed();
        };
        readDate(family.DataSlubu, u"MARR", owner);
        readDate(family.DataZareczyn, u"ENGA", owner);
        readDate(family.DataKonca, family.Koniec == 1 ? u"ANUL" : u"DIV", owner);
        for (_event& e : family.Zdarzenia)
            readDate(e.Data, e.Tag, owner);
        // A child listed twice is one child.
        DropRepeated(family.Dzieci, [](const QString& xref) -> const QString& { return xref; });
        Rodziny.push_back(std::move(family));
    });
}
