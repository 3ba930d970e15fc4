// The INDI pass of the GEDCOM reader.
#include <algorithm>

#include "sources/GedcomReader.h"
#include "sources/GedcomTag.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The name type below a NAME line: "" for none and for a birth name.
QString nameType(QStringView type) {
    const QString trimmed = type.trimmed().toString();
    return trimmed.compare(QLatin1String("BIRTH"), Qt::CaseInsensitive) == 0 ? QString() : trimmed;
}

bool isMaidenType(const QString& type) { return type == QLatin1String("MAIDEN") || type == QLatin1String("3"); }

// An event recorded twice (a birth with two BIRT records) keeps what the
// first record gave: GEDCOM lists the preferred record first, and a bare
// repeat ("1 BIRT" alone) must not erase the date read before. A later
// record only fills what the earlier ones left empty.
void fill(QString& field, const QString& value) {
    if (field.isEmpty())
        field = value;
}
void fill(QString& field, QStringView value) {
    if (field.isEmpty())
        field = value.toString();
}

}  // namespace

void GedcomReader::ReadIndividuals() {
    ensureSplit();
    Osoby.reserve(Osoby.size() + countRecords(u"INDI"));
    const int count = int(split_.size());
    std::vector<std::pair<int, int>> datedLines;  // of one individual: the record's line, its DATE line
    int i = 0;
    while (i < count) {
        ReportProgress(1, i + 1);
        const Line& head = split_[size_t(i++)];
        if (head.Level != 0 || !TagIs(head.Value, u"INDI"))
            continue;

        _Osoba person;
        datedLines.clear();
        person.Xref = head.Tag.toString();
        person.PierwszaLinia = person.OstatniaLinia = i;
        QString citationLabel;
        QString type;           // of the last level-1 NAME
        bool namedYet = false;  // the person's name is its first NAME without a type

        for (; i < count && split_[size_t(i)].Level != 0; ++i) {
            const Line& line = split_[size_t(i)];
            if (line.Level < 0)
                continue;
            const QStringView tag = line.Tag;
            if (line.Level == 1) {
                citationLabel.clear();
                // A death, a burial or a cremation, dated or not, tells that
                // the person has died.
                if (TagIs(tag, u"DEAT") || TagIs(tag, u"BURI") || TagIs(tag, u"CREM"))
                    person.Zmarla = true;
                if (TagIs(tag, u"NAME")) {
                    type = nameType(child(i, u"TYPE"));
                    if (type.isEmpty()) {
                        if (!namedYet)
                            person.Nazwa = line.Value.toString();
                        else
                            type = QStringLiteral("?");  // a further name: its parts are not the person's
                        namedYet = true;
                    } else if (isMaidenType(type)) {
                        person.NazwiskoRodowe = line.Value.toString().remove(QLatin1Char('/'));
                    }
                } else if (TagIs(tag, u"SEX")) {
                    person.Plec = line.Value.toString();
                } else if (TagIs(tag, u"BIRT")) {
                    citationLabel = EtykietaUrodzenia;
                    fill(person.DataUr, child(i, u"DATE"));
                    fill(person.MiejsceUr, placeBelow(i));
                    fill(person.NotatkaUr, noteBelow(i));
                } else if (IsEventTag(tag)) {
                    person.Zdarzenia.push_back(readExtraEvent(i));
                } else if (TagIs(tag, u"BAPM") || TagIs(tag, u"BAPTISM") || TagIs(tag, u"CHR")) {
                    citationLabel = EtykietaChrztu;
                    fill(person.DataChrztu, child(i, u"DATE"));
                    fill(person.MiejsceChrztu, placeBelow(i));
                    QString godparents = child(i, u"_GODP").toString();
                    if (godparents.isEmpty())
                        godparents = GedcomJoin(child(i, u"GODFATHER").toString(), QStringLiteral("; "),
                                                child(i, u"GODMOTHER").toString());
                    fill(person.Chrzestni, godparents);
                    fill(person.NotatkaChrztu, noteBelow(i));
                } else if (TagIs(tag, u"DEAT")) {
                    citationLabel = EtykietaZgonu;
                    fill(person.DataZg, child(i, u"DATE"));
                    fill(person.MiejsceZg, placeBelow(i));
                    fill(person.PrzyczynaZgonu, child(i, u"CAUS"));
                    fill(person.NotatkaZg, noteBelow(i));
                } else if (TagIs(tag, u"BURI")) {
                    citationLabel = EtykietaPochowku;
                    fill(person.DataPochowku, child(i, u"DATE"));
                    fill(person.MiejscePochowku, placeBelow(i));
                    fill(person.NotatkaPochowku, noteBelow(i));
                } else if (TagIs(tag, u"CREM")) {
                    fill(person.DataKremacji, child(i, u"DATE"));
                    fill(person.MiejsceKremacji, placeBelow(i));
                } else if (TagIs(tag, u"OCCU")) {
                    person.Zawod = line.Value.toString();
                } else if (TagIs(tag, u"NICK")) {
                    person.Przydomek = line.Value.toString();
                } else if (TagIs(tag, u"NATI")) {
                    person.Narodowosc = line.Value.toString();
                } else if (TagIs(tag, u"RELI")) {
                    person.Religia = line.Value.toString();
                } else if (TagIs(tag, u"ADDR")) {
                    _Adres& address = person.Adres;
                    address.Miasto = child(i, u"CITY").toString();
                    address.Ulica = child(i, u"ADDR").toString();
                    if (const QStringView adr1 = child(i, u"ADR1"); !adr1.isEmpty())
                        address.Ulica = adr1.toString();
                    if (address.Ulica.isEmpty())
                        address.Ulica = line.Value.toString();  // the usual "1 ADDR street"
                    address.Wojewodztwo = child(i, u"STAE").toString();
                    address.KodPocztowy = child(i, u"POST").toString();
                    address.Kraj = child(i, u"CTRY").toString();
                    if (address.Miasto.isEmpty())
                        address.Miasto = placeBelow(i);
                } else if (TagIs(tag, u"ADOPT")) {
                    citationLabel = EtykietaAdopcji;
                    person.RodzinaAdopcyjna = child(i, u"FAMC").toString();
                } else if (TagIs(tag, u"NOTE")) {
                    GedcomAppend(person.Notatki, kCrLf, noteLine(i));
                } else if (TagIs(tag, u"OBJE")) {
                    person.Multimedia.push_back(readMediaLink(i));
                } else if (TagIs(tag, u"PICTURES")) {
                    person.Zdjecia = line.Value.toString();
                    for (size_t j = size_t(i) + 1; j < split_.size(); ++j) {
                        const Line& part = split_[j];
                        if (part.Level < 0)
                            continue;
                        if (TagIs(part.Tag, u"CONC"))
                            person.Zdjecia += part.Value;
                        else if (TagIs(part.Tag, u"PRIMARY"))
                            person.ZdjecieGlowne = part.Value.toString();
                        if (part.Level <= line.Level)
                            break;
                    }
                } else if (TagIs(tag, u"SOUR")) {
                    person.Odwolania.push_back(readCitation(i, citationLabel));
                }
                // Besides what the branch above keeps of it (an occupation's
                // name, a religion): the day tells when the person lived.
                if (const int dateLine = datedRecordDateLine(i); dateLine != -1)
                    datedLines.emplace_back(i, dateLine);
            } else if (line.Level == 2) {
                const bool ownName = type.isEmpty();
                if (TagIs(tag, u"GIVN")) {
                    // GEDCOM separates the given names with commas.
                    if (ownName)
                        person.Imiona = line.Value.toString().split(QLatin1Char(','), Qt::SkipEmptyParts)
                                            .join(QLatin1Char(' '))
                                            .simplified();
                } else if (TagIs(tag, u"NPFX")) {
                    if (ownName)
                        person.Prefiks = line.Value.toString();
                } else if (TagIs(tag, u"NSFX")) {
                    if (ownName)
                        person.Sufiks = line.Value.toString();
                } else if (TagIs(tag, u"MIDDLE")) {
                    if (ownName) {
                        person.Imiona += QLatin1Char(' ');
                        person.Imiona += line.Value;
                    }
                } else if (TagIs(tag, u"SURN")) {
                    if (isMaidenType(type))
                        person.NazwiskoRodowe = line.Value.toString();
                    else if (ownName)
                        person.Nazwisko = line.Value.toString();
                } else if (TagIs(tag, u"_MARNM") || TagIs(tag, u"_MAR")) {
                    if (ownName) {
                        person.NazwiskoPoMezu = line.Value.toString();
                        person.MaNazwiskoPoMezu = true;
                    }
                } else if (TagIs(tag, u"SOUR")) {
                    person.Odwolania.push_back(readCitation(i, citationLabel));
                }
            }
        }

        person.OstatniaLinia = i - 1;
        person.SplitName(AgelongTree);
        reportCutOff(i, person.PrintedName(), person.PierwszaLinia);
        // The problems name a person as the books print him, with his xref.
        const std::function<QString()> owner = [&person] {
            return (person.PrintedName() + QLatin1Char(' ') + person.Xref).trimmed();
        };
        readDate(person.DataUr, u"BIRT", owner);
        readDate(person.DataChrztu, u"CHR", owner);
        readDate(person.DataZg, u"DEAT", owner);
        readDate(person.DataPochowku, u"BURI", owner);
        readDate(person.DataKremacji, u"CREM", owner);
        for (_event& event : person.Zdarzenia)
            readDate(event.Data, event.Tag, owner);
        for (const auto& [line, dateLine] : datedLines) {
            if (datedRecordsKept_ == DatedRecordsKept::DatesOnly) {
                QString date = split_[size_t(dateLine)].Value.toString();
                readDate(date, split_[size_t(line)].Tag, owner);
                datedRecordTexts_ += date;
                datedRecordDates_.push_back(DatedRecordDate{dateLine, int(datedRecordTexts_.size())});
                continue;
            }
            _event record = readExtraEvent(line);
            record.Etykieta = record.Typ.isEmpty() ? record.Tag : record.Typ;
            readDate(record.Data, record.Tag, owner);
            person.DatowaneZapisy.push_back(std::move(record));
        }
        Osoby.push_back(std::move(person));
    }
    ReportProgress(1, -10);
}

int GedcomReader::datedRecordDateLine(int i) const {
    if (!IsDatedRecordTag(split_[size_t(i)].Tag))
        return -1;
    // The first DATE below, as child() finds it.
    const int level = split_[size_t(i)].Level + 1;
    int dateLine = -1;
    walkBelow(i, [&](const Line& line) {
        if (line.Level != level || line.Tag != u"DATE")
            return true;
        if (!line.Value.isEmpty())
            dateLine = int(&line - split_.data());
        return false;
    });
    return dateLine;
}

void GedcomReader::DatedRecordDates(const _OsobaDane& person, const std::function<void(QStringView)>& take) const {
    const auto first =
        std::lower_bound(datedRecordDates_.begin(), datedRecordDates_.end(), person.PierwszaLinia,
                         [](const DatedRecordDate& date, int line) { return date.line < line; });
    for (auto date = first; date != datedRecordDates_.end() && date->line <= person.OstatniaLinia; ++date) {
        const int start = date == datedRecordDates_.begin() ? 0 : std::prev(date)->end;
        take(QStringView(datedRecordTexts_).sliced(start, date->end - start));
    }
}
