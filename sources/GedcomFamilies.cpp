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

// One FAM record read into a union, step by step: each level-1 line (the
// spouses, a child, the marriage, engagement or end, an event, a note, a
// picture, a citation), each level-2 citation of the fact above it, and
// then its dates converted with the spouses' names for the problems.
class GedcomFamilyReading {
public:
    using Line = GedcomReader::Line;

    explicit GedcomFamilyReading(GedcomReader& reader) : r(reader), lines(reader.split_) {}

    _Fam Read(const Line& head, int first, int end) {
        family_ = _Fam();
        family_.Xref = head.Tag.toString();
        family_.PierwszaLinia = first;
        citationLabel_.clear();
        for (int i = first; i < end; ++i) {
            const Line& line = lines[size_t(i)];
            if (line.Level == 2 && TagIs(line.Tag, u"SOUR"))
                family_.Odwolania.push_back(r.readCitation(i, citationLabel_));
            else if (line.Level == 1)
                readFact(line, i);
        }
        family_.OstatniaLinia = end - 1;
        r.reportCutOff(end, QString(), family_.PierwszaLinia);
        convertDates();
        // A child listed twice is one child.
        DropRepeated(family_.Dzieci, [](const QString& xref) -> const QString& { return xref; });
        return std::move(family_);
    }

private:
    void readFact(const Line& line, int i) {
        citationLabel_.clear();
        const QStringView tag = line.Tag;
        if (TagIs(tag, u"HUSB")) {
            family_.MazXref = line.Value.toString();
        } else if (TagIs(tag, u"WIFE")) {
            family_.ZonaXref = line.Value.toString();
        } else if (TagIs(tag, u"CHIL")) {
            family_.Dzieci.push_back(line.Value.toString());
        } else if (TagIs(tag, u"MARR")) {
            family_.Slub = 1;
            citationLabel_ = r.EtykietaMalzenstwa;
            readEvent(i, family_.DataSlubu, family_.MiejsceSlubu, family_.NotatkaSlubu);
        } else if (TagIs(tag, u"ENGA")) {
            family_.Zareczyny = 1;
            citationLabel_ = r.EtykietaZareczyn;
            readEvent(i, family_.DataZareczyn, family_.MiejsceZareczyn, family_.NotatkaZareczyn);
        } else if (TagIs(tag, u"ANUL") || TagIs(tag, u"DIV")) {
            readEnd(line, i);
        } else if (r.IsEventTag(tag)) {
            family_.Zdarzenia.push_back(r.readExtraEvent(i));
        } else if (TagIs(tag, u"NOTE")) {
            GedcomAppend(family_.Notatki, kCrLf, r.noteLine(i));
        } else if (TagIs(tag, u"OBJE")) {
            family_.Multimedia.push_back(r.readMediaLink(i));
        } else if (TagIs(tag, u"SOUR")) {
            family_.Odwolania.push_back(r.readCitation(i, citationLabel_));
        }
    }

    // The date, place and note of a marriage or an engagement: as for a
    // person's events, a repeated record keeps what the first gave and
    // fills only what it left empty.
    void readEvent(int i, QString& date, QString& place, QString& note) {
        fill(date, r.child(i, u"DATE").toString());
        fill(place, r.placeBelow(i));
        fill(note, r.noteBelow(i));
    }

    // An annulment and a divorce both end the union; the later line
    // decides. With the value N the record says the union did not end so.
    void readEnd(const Line& line, int i) {
        const bool annulment = TagIs(line.Tag, u"ANUL");
        citationLabel_ = annulment ? r.EtykietaAnulowania : r.EtykietaRozwodu;
        if (deniesEvent(line.Value))
            return;
        family_.Koniec = annulment ? 1 : 2;
        family_.DataKonca = r.child(i, u"DATE").toString();
        family_.MiejsceKonca = r.placeBelow(i);
        family_.NotatkaKonca = r.noteBelow(i);
    }

    // A union's date is told with the names of the spouses.
    void convertDates() {
        const std::function<QString()> owner = [this] {
            QStringList spouses;
            for (const QString& xref : {family_.MazXref, family_.ZonaXref})
                if (const int index = r.FindIndividualByXref(xref); index >= 0)
                    spouses << r.Osoby[size_t(index)].PrintedName();
            return (spouses.join(QStringLiteral(" & ")) + QLatin1Char(' ') + family_.Xref).trimmed();
        };
        r.readDate(family_.DataSlubu, u"MARR", owner);
        r.readDate(family_.DataZareczyn, u"ENGA", owner);
        r.readDate(family_.DataKonca, family_.Koniec == 1 ? u"ANUL" : u"DIV", owner);
        for (_event& e : family_.Zdarzenia)
            r.readDate(e.Data, e.Tag, owner);
    }

    GedcomReader& r;
    const std::vector<Line>& lines;
    _Fam family_;
    QString citationLabel_;  // the fact a level-2 citation belongs to
};

void GedcomReader::ReadFamilies() {
    ensureSplit();
    Rodziny.reserve(Rodziny.size() + countRecords(u"FAM"));
    GedcomFamilyReading reading(*this);
    const auto isFamily = [](QStringView type) { return TagIs(type, u"FAM"); };
    forEachRecord(2, isFamily,
                  [&](const Line& head, int first, int end) { Rodziny.push_back(reading.Read(head, first, end)); });
}
