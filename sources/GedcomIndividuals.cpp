// The INDI pass of the GEDCOM reader.
#include <algorithm>

#include "sources/GedcomReader.h"
#include "sources/GedcomTag.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The name type below a NAME line: "" for none and for a birth name
// ("BIRTH" of the standard, "Birth Name" of some programs, in any case).
QString nameType(QStringView type) {
    const QString trimmed = type.trimmed().toString();
    const auto is = [&trimmed](const char* name) {
        return trimmed.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    return is("BIRTH") || is("BIRTH NAME") ? QString() : trimmed;
}

bool isMaidenType(const QString& type) { return type == QLatin1String("MAIDEN") || type == QLatin1String("3"); }

// A surname with its prefix (SPFX) before it, as the NAME writes them: GEDCOM
// separates the prefix's words with commas ("de, la" for "de la Cruz"); a
// prefix ending in an apostrophe joins the surname ("d'" "Artagnan"); a
// surname that already starts with its prefix keeps it once.
QString prefixedSurname(const QString& prefix, const QString& surname) {
    if (prefix.isEmpty())
        return surname;
    QString words = prefix.split(QLatin1Char(','), Qt::SkipEmptyParts).join(QLatin1Char(' ')).simplified();
    const QString trimmed = surname.trimmed();
    if (words.isEmpty() || trimmed.isEmpty())
        return surname;
    if (!words.endsWith(QLatin1Char('\'')) && !words.endsWith(QChar(0x2019)))
        words += QLatin1Char(' ');
    return trimmed.startsWith(words, Qt::CaseInsensitive) ? surname : words + trimmed;
}

bool letterOfName(QChar c) { return !c.isSpace() && c != QLatin1Char('/'); }

// The parts one NAME record gives: its value and the level-2 lines below it.
struct NameParts {
    QString Nazwa;            // the NAME value
    QString Imiona;           // GIVN (+ MIDDLE)
    QString Prefiks;          // NPFX
    QString Sufiks;           // NSFX
    QString Nazwisko;         // SURN
    QString PrefiksNazwiska;  // SPFX
    QString NazwiskoPoMezu;   // _MARNM or _MAR
    bool MaNazwisko = false;  // a SURN line was read, even an empty one
    bool MaNazwiskoPoMezu = false;

    // The NAME value, its GIVN or its SURN holds a letter of a name.
    bool Names() const {
        const auto named = [](const QString& text) { return std::any_of(text.begin(), text.end(), letterOfName); };
        return named(Nazwa) || named(Imiona) || named(Nazwisko);
    }
    QString Surname() const { return prefixedSurname(PrefiksNazwiska, Nazwisko); }
};

// A PEDI value, its letter case and surrounding blanks ignored: files write
// "birth" (GEDCOM 5.5.1), "BIRTH" (GEDCOM 7) and "Birth" alike.
ChildPedigree pedigree(QStringView value) {
    const QStringView word = value.trimmed();
    const auto is = [word](const char* name) { return word.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (word.isEmpty() || is("birth"))
        return ChildPedigree::Birth;
    if (is("adopted"))
        return ChildPedigree::Adopted;
    if (is("foster"))
        return ChildPedigree::Foster;
    if (is("sealing"))
        return ChildPedigree::Sealing;
    return ChildPedigree::Other;
}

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

// One INDI record read into a person, step by step: each level-1 line (a
// name, the sex, an event or a fact of his life, a note, a link, a
// citation), each level-2 part of his own name, and then his dates
// converted and his dated attributes and events kept as the Parse asks.
// One reading serves the whole pass, reusing its list of dated lines.
class GedcomIndividualReading {
public:
    using Line = GedcomReader::Line;

    explicit GedcomIndividualReading(GedcomReader& reader) : r(reader), lines(reader.split_) {}

    _Osoba Read(const Line& head, int first, int end) {
        startPerson(head, first);
        for (int i = first; i < end; ++i) {
            const Line& line = lines[size_t(i)];
            if (line.Level == 1)
                readFact(line, i);
            else if (line.Level == 2)
                readNamePart(line, i);
        }
        person_.OstatniaLinia = end - 1;
        takeNames();
        person_.SplitName(r.AgelongTree);
        r.reportCutOff(end, person_.PrintedName(), person_.PierwszaLinia);
        // The problems name a person as the books print him, with his xref.
        const std::function<QString()> owner = [this] {
            return (person_.PrintedName() + QLatin1Char(' ') + person_.Xref).trimmed();
        };
        convertDates(owner);
        keepDatedRecords(owner);
        return std::move(person_);
    }

private:
    void startPerson(const Line& head, int first) {
        person_ = _Osoba();
        person_.Xref = head.Tag.toString();
        person_.PierwszaLinia = first;
        datedLines_.clear();
        citationLabel_.clear();
        own_ = NameParts();
        other_ = NameParts();
        maiden_ = NameParts();
        name_ = nullptr;
        ownYet_ = otherYet_ = maidenYet_ = false;
    }

    // A level-1 line; the citations below it are told with its event's label.
    void readFact(const Line& line, int i) {
        const QStringView tag = line.Tag;
        citationLabel_.clear();
        // A death, a burial or a cremation, dated or not, tells that the
        // person has died.
        if (TagIs(tag, u"DEAT") || TagIs(tag, u"BURI") || TagIs(tag, u"CREM"))
            person_.Zmarla = true;
        if (TagIs(tag, u"NAME")) {
            readName(line, i);
        } else if (TagIs(tag, u"SEX")) {
            person_.Plec = line.Value.toString();
        } else if (TagIs(tag, u"BIRT")) {
            readEvent(i, r.EtykietaUrodzenia, person_.DataUr, person_.MiejsceUr, &person_.NotatkaUr);
        } else if (r.IsEventTag(tag)) {
            person_.Zdarzenia.push_back(r.readExtraEvent(i));
        } else if (TagIs(tag, u"BAPM") || TagIs(tag, u"BAPTISM") || TagIs(tag, u"CHR")) {
            readBaptism(i);
        } else if (TagIs(tag, u"DEAT")) {
            readEvent(i, r.EtykietaZgonu, person_.DataZg, person_.MiejsceZg, &person_.NotatkaZg);
            fill(person_.PrzyczynaZgonu, r.child(i, u"CAUS"));
        } else if (TagIs(tag, u"BURI")) {
            readEvent(i, r.EtykietaPochowku, person_.DataPochowku, person_.MiejscePochowku, &person_.NotatkaPochowku);
        } else if (TagIs(tag, u"CREM")) {
            readEvent(i, QString(), person_.DataKremacji, person_.MiejsceKremacji, nullptr);
        } else if (TagIs(tag, u"OCCU")) {
            person_.Zawod = line.Value.toString();
        } else if (TagIs(tag, u"NICK")) {
            person_.Przydomek = line.Value.toString();
        } else if (TagIs(tag, u"NATI")) {
            person_.Narodowosc = line.Value.toString();
        } else if (TagIs(tag, u"RELI")) {
            person_.Religia = line.Value.toString();
        } else if (TagIs(tag, u"ADDR")) {
            readAddress(line, i);
        } else if (TagIs(tag, u"ADOPT")) {
            citationLabel_ = r.EtykietaAdopcji;
            person_.RodzinaAdopcyjna = r.child(i, u"FAMC").toString();
        } else if (TagIs(tag, u"FAMC")) {
            keepPedigree(line.Value, pedigree(r.child(i, u"PEDI")));
        } else if (TagIs(tag, u"NOTE")) {
            GedcomAppend(person_.Notatki, kCrLf, r.noteLine(i));
        } else if (TagIs(tag, u"OBJE")) {
            person_.Multimedia.push_back(r.readMediaLink(i));
        } else if (TagIs(tag, u"PICTURES")) {
            readPictureList(line, i);
        } else if (TagIs(tag, u"SOUR")) {
            person_.Odwolania.push_back(r.readCitation(i, citationLabel_));
        }
        // The family that adopted him, whether the record is the standard
        // event (ADOP, above) or the ADOPT record, with BOTH, HUSB or WIFE
        // below its FAMC alike.
        if (TagIs(tag, u"ADOP") || TagIs(tag, u"ADOPT"))
            keepPedigree(r.child(i, u"FAMC"), ChildPedigree::Adopted);
        // Besides what the branch above keeps of it (an occupation's name, a
        // religion): the day tells when the person lived.
        if (const int dateLine = r.datedRecordDateLine(i); dateLine != -1)
            datedLines_.emplace_back(i, dateLine);
    }

    // The person's name is his first NAME without a type (or of a birth
    // type); a maiden name gives his birth surname, the last one read. The
    // first of the other names is kept for a person whose own name is
    // missing or empty: "1 NAME ... 2 TYPE aka" alone still names him.
    // readNamePart fills the name the last NAME line opened, none for a
    // further one.
    void readName(const Line& line, int i) {
        const QString type = nameType(r.child(i, u"TYPE"));
        name_ = nullptr;
        if (type.isEmpty() && !ownYet_) {
            ownYet_ = true;
            name_ = &own_;
        } else if (isMaidenType(type)) {
            maidenYet_ = true;
            maiden_ = NameParts();
            name_ = &maiden_;
        } else if (!otherYet_) {
            otherYet_ = true;
            name_ = &other_;
        }
        if (name_)
            name_->Nazwa = line.Value.toString();
    }

    // The names read into the person: his own, else the first other one;
    // the maiden name's surname, else its value without slashes.
    void takeNames() {
        NameParts& name = own_.Names() || !otherYet_ ? own_ : other_;
        person_.Nazwa = std::move(name.Nazwa);
        person_.Imiona = std::move(name.Imiona);
        person_.Prefiks = std::move(name.Prefiks);
        person_.Sufiks = std::move(name.Sufiks);
        person_.Nazwisko = name.Surname();
        person_.NazwiskoPoMezu = std::move(name.NazwiskoPoMezu);
        person_.MaNazwiskoPoMezu = name.MaNazwiskoPoMezu;
        if (maidenYet_)
            person_.NazwiskoRodowe =
                maiden_.MaNazwisko ? maiden_.Surname() : QString(maiden_.Nazwa).remove(QLatin1Char('/'));
    }

    // An event's date, place and (where the person keeps one) note; the
    // citations below it are told with `label`.
    void readEvent(int i, const QString& label, QString& date, QString& place, QString* note) {
        citationLabel_ = label;
        fill(date, r.child(i, u"DATE"));
        fill(place, r.placeBelow(i));
        if (note)
            fill(*note, r.noteBelow(i));
    }

    // The godparents are one _GODP line, or a godfather and a godmother.
    void readBaptism(int i) {
        readEvent(i, r.EtykietaChrztu, person_.DataChrztu, person_.MiejsceChrztu, &person_.NotatkaChrztu);
        QString godparents = r.child(i, u"_GODP").toString();
        if (godparents.isEmpty())
            godparents = GedcomJoin(r.child(i, u"GODFATHER").toString(), QStringLiteral("; "),
                                    r.child(i, u"GODMOTHER").toString());
        fill(person_.Chrzestni, godparents);
    }

    void readAddress(const Line& line, int i) {
        _Adres& address = person_.Adres;
        address.Miasto = r.child(i, u"CITY").toString();
        address.Ulica = r.child(i, u"ADDR").toString();
        if (const QStringView adr1 = r.child(i, u"ADR1"); !adr1.isEmpty())
            address.Ulica = adr1.toString();
        if (address.Ulica.isEmpty())
            address.Ulica = line.Value.toString();  // the usual "1 ADDR street"
        address.Wojewodztwo = r.child(i, u"STAE").toString();
        address.KodPocztowy = r.child(i, u"POST").toString();
        address.Kraj = r.child(i, u"CTRY").toString();
        if (address.Miasto.isEmpty())
            address.Miasto = r.placeBelow(i);
    }

    // A family he is a child of other than by birth; an empty FAMC names none.
    void keepPedigree(QStringView family, ChildPedigree kind) {
        if (kind != ChildPedigree::Birth && !family.isEmpty())
            person_.Rodowody.emplace_back(family.toString(), kind);
    }

    // The photo list goes on in CONC lines; PRIMARY names the main photo.
    void readPictureList(const Line& line, int i) {
        person_.Zdjecia = line.Value.toString();
        for (size_t j = size_t(i) + 1; j < lines.size(); ++j) {
            const Line& part = lines[j];
            if (part.Level < 0)
                continue;
            if (TagIs(part.Tag, u"CONC"))
                person_.Zdjecia += part.Value;
            else if (TagIs(part.Tag, u"PRIMARY"))
                person_.ZdjecieGlowne = part.Value.toString();
            if (part.Level <= line.Level)
                break;
        }
    }

    // A level-2 line: a part of the name the last NAME line opened, or a
    // citation of the level-1 event above.
    void readNamePart(const Line& line, int i) {
        const QStringView tag = line.Tag;
        if (TagIs(tag, u"SOUR")) {
            person_.Odwolania.push_back(r.readCitation(i, citationLabel_));
            return;
        }
        if (!name_)
            return;
        NameParts& name = *name_;
        if (TagIs(tag, u"GIVN")) {
            // GEDCOM separates the given names with commas.
            name.Imiona = line.Value.toString()
                              .split(QLatin1Char(','), Qt::SkipEmptyParts)
                              .join(QLatin1Char(' '))
                              .simplified();
        } else if (TagIs(tag, u"NPFX")) {
            name.Prefiks = line.Value.toString();
        } else if (TagIs(tag, u"NSFX")) {
            name.Sufiks = line.Value.toString();
        } else if (TagIs(tag, u"MIDDLE")) {
            name.Imiona += QLatin1Char(' ');
            name.Imiona += line.Value;
        } else if (TagIs(tag, u"SURN")) {
            name.Nazwisko = line.Value.toString();
            name.MaNazwisko = true;
        } else if (TagIs(tag, u"SPFX")) {
            name.PrefiksNazwiska = line.Value.toString();
        } else if (TagIs(tag, u"_MARNM") || TagIs(tag, u"_MAR")) {
            name.NazwiskoPoMezu = line.Value.toString();
            name.MaNazwiskoPoMezu = true;
        }
    }

    void convertDates(const std::function<QString()>& owner) {
        r.readDate(person_.DataUr, u"BIRT", owner);
        r.readDate(person_.DataChrztu, u"CHR", owner);
        r.readDate(person_.DataZg, u"DEAT", owner);
        r.readDate(person_.DataPochowku, u"BURI", owner);
        r.readDate(person_.DataKremacji, u"CREM", owner);
        for (_event& event : person_.Zdarzenia)
            r.readDate(event.Data, event.Tag, owner);
    }

    // The dated attributes and events as events of the person, or only
    // their dates, packed for DatedRecordDates.
    void keepDatedRecords(const std::function<QString()>& owner) {
        for (const auto& [line, dateLine] : datedLines_) {
            if (r.datedRecordsKept_ == GedcomReader::DatedRecordsKept::DatesOnly) {
                QString date = lines[size_t(dateLine)].Value.toString();
                r.readDate(date, lines[size_t(line)].Tag, owner);
                r.datedRecordTexts_ += date;
                r.datedRecordDates_.push_back(
                    GedcomReader::DatedRecordDate{dateLine, int(r.datedRecordTexts_.size())});
                continue;
            }
            _event record = r.readExtraEvent(line);
            record.Etykieta = record.Typ.isEmpty() ? record.Tag : record.Typ;
            r.readDate(record.Data, record.Tag, owner);
            person_.DatowaneZapisy.push_back(std::move(record));
        }
    }

    GedcomReader& r;
    const std::vector<Line>& lines;
    _Osoba person_;
    std::vector<std::pair<int, int>> datedLines_;  // the record's line and its DATE line
    QString citationLabel_;
    NameParts own_;     // his first NAME without a type
    NameParts other_;   // his first NAME of another type (or a further untyped one)
    NameParts maiden_;  // his last NAME of the maiden type
    NameParts* name_ = nullptr;  // the one the last NAME line opened; none for a further name
    bool ownYet_ = false, otherYet_ = false, maidenYet_ = false;
};

void GedcomReader::ReadIndividuals() {
    ensureSplit();
    Osoby.reserve(Osoby.size() + countRecords(u"INDI"));
    GedcomIndividualReading reading(*this);
    const auto isIndividual = [](QStringView type) { return TagIs(type, u"INDI"); };
    forEachRecord(1, isIndividual,
                  [&](const Line& head, int first, int end) { Osoby.push_back(reading.Read(head, first, end)); });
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
