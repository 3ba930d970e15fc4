#include "sources/GedcomReader.h"

#include <QSet>

#include "core/LangManager.h"
#include "platform/MessageService.h"

GedcomReader& GlobalGedcomReader() {
    static GedcomReader reader;
    return reader;
}

GedcomReader::GedcomReader() { InitEventTable(); }

void GedcomReader::Clear() {
    Osoby.clear();
    Rodziny.clear();
    Zrodla.clear();
    Obrazy.clear();
    Notatki.clear();
    mediaObjects_.clear();
    datedRecordDates_.clear();
    datedRecordTexts_.clear();
    invalidateIndexes();
}

void GedcomReader::invalidateIndexes() {
    sourceIndex_.valid = pictureIndex_.valid = noteIndex_.valid = individualIndex_.valid = false;
}

void GedcomReader::Parse(DatedRecordsKept kept) {
    datedRecordsKept_ = kept;
    datedRecordDates_.clear();
    datedRecordTexts_.clear();
    Bledy.clear();
    // A code page the file does not name is a guess the user should see.
    if (StronaKodowaZLiter)
        reportProblem(LangManager().FormatText(QStringLiteral("GEDCOM_STRONA_KODOWA_Z_LITER"),
                                               Platform::CodePageDisplayName(*StronaKodowaZLiter)));
    LiczbaLinii = int(Linie.size());
    ReportProgress(1, 0);
    ReportProgress(2, 0);
    ReportProgress(3, 0);
    // Split afresh, so that the problems of the lines are reported again.
    split_.clear();
    splitLines_.clear();
    ensureSplit();
    ReadNotes();
    ReadMediaObjects();
    ReadIndividuals();
    ReadFamilies();
    ReadSources();
    ReadPictures();
    dropRepeatedRecords(Notatki);
    dropRepeatedRecords(Osoby);
    dropRepeatedRecords(Rodziny);
    dropRepeatedRecords(Zrodla);
    dropRepeatedRecords(Obrazy);
    datedRecordsKept_ = DatedRecordsKept::AsEvents;
    // The split lines are not needed once the records are read.
    split_ = std::vector<Line>();
    splitLines_.clear();
    // What was read is kept: the problems are a warning, each one named.
    if (PokazBledy && !Bledy.isEmpty())
        Msg::ShowWarningList(
            LangManager().FormatText(QStringLiteral("GEDCOM_PROBLEMY_PLIKU"), NazwaPliku, int(Bledy.size())), Bledy);
}

void GedcomReader::reportProblem(const QString& text) { Bledy << text; }

template <typename Record>
void GedcomReader::dropRepeatedRecords(std::vector<Record>& records) {
    // Every lookup takes the first record of an xref, but the conversions
    // walk the vectors: a record written again would be a second person, a
    // second union with the same children.
    QSet<QString> seen;
    seen.reserve(qsizetype(records.size()));
    size_t kept = 0;
    for (size_t r = 0; r < records.size(); ++r) {
        Record& record = records[r];
        if (!record.Xref.isEmpty() && !seen.contains(record.Xref)) {
            seen.insert(record.Xref);
        } else if (!record.Xref.isEmpty()) {
            // PierwszaLinia is the line after the head line.
            reportProblem(LangManager().FormatText(QStringLiteral("GEDCOM_POWTORZONY_REKORD"), record.Xref,
                                                   record.PierwszaLinia));
            continue;
        }
        if (kept != r)
            records[kept] = std::move(record);
        ++kept;
    }
    if (kept == records.size())
        return;
    records.erase(records.begin() + qsizetype(kept), records.end());
    invalidateIndexes();
}

void GedcomReader::reportCutOff(int end, const QString& name, int firstLine) {
    // The record runs to the end of the file: what was read is kept, and the
    // user learns that the file is not complete.
    if (end >= int(split_.size()))
        reportProblem(QStringLiteral("Error GEDCOM! ") + name + QStringLiteral(" line: ") + QString::number(firstLine));
}

// --- Lookups: each index maps an xref to the first record that has it and is
// rebuilt when its vector has changed size or storage, or after Clear.

template <typename Record>
int GedcomReader::lookupXref(XrefIndex& index, const std::vector<Record>& records, const QString& xref) {
    const auto find = [&](quint32 hash, const QString& key) {
        const size_t mask = index.table.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const XrefIndex::Slot& slot = index.table[i];
            if (slot.record < 0 || (slot.hash == hash && records[size_t(slot.record)].Xref == key))
                return i;
        }
    };
    if (!index.valid || index.indexed != records.size() || index.storage != records.data()) {
        size_t size = 16;
        while (size < 2 * records.size())
            size *= 2;
        index.table.assign(size, XrefIndex::Slot{});
        // The first record with an xref keeps it.
        for (size_t r = 0; r < records.size(); ++r) {
            const quint32 hash = quint32(qHash(records[r].Xref));
            XrefIndex::Slot& slot = index.table[find(hash, records[r].Xref)];
            if (slot.record < 0)
                slot = XrefIndex::Slot{hash, int(r)};
        }
        index.indexed = records.size();
        index.storage = records.data();
        index.valid = true;
    }
    return index.table[find(quint32(qHash(xref)), xref)].record;
}

int GedcomReader::FindSourceIdByXref(const QString& xref) const {
    const int i = lookupXref(sourceIndex_, Zrodla, xref);
    return i < 0 ? -1 : Zrodla[size_t(i)].ID;
}

const _PICTURE* GedcomReader::FindPictureByXref(const QString& xref) const {
    const int i = lookupXref(pictureIndex_, Obrazy, xref);
    return i < 0 ? nullptr : &Obrazy[size_t(i)];
}

const _NOTE* GedcomReader::FindNoteByXref(const QString& xref) const {
    const int i = lookupXref(noteIndex_, Notatki, xref);
    return i < 0 ? nullptr : &Notatki[size_t(i)];
}

QString GedcomReader::NoteTextByXref(const QString& xref) const {
    const _NOTE* note = FindNoteByXref(xref);
    return note ? note->Tekst : QString();
}

QHash<QString, int> GedcomReader::AdoptionsByFamily() const {
    QHash<QString, int> adoptions;
    for (int i = 0; i < int(Osoby.size()); ++i) {
        const QString& family = Osoby[size_t(i)].RodzinaAdopcyjna;
        if (!family.isEmpty() && !adoptions.contains(family))
            adoptions.insert(family, i);
    }
    return adoptions;
}

int GedcomReader::FindIndividualByXref(const QString& xref) const {
    if (xref.isEmpty())
        return -1;
    return lookupXref(individualIndex_, Osoby, xref);
}
