/*
 * Turns a parsed version-2 document into the records of a VKBaza. ReadVersion2 makes one Reader,
 * whose Run takes the root's header first, then the sections one after another, and last the
 * fix-ups that work on the complete set of records. Persons, families and photos are built in
 * chunks side by side or taken ready-made from the read-ahead, yet reach the database in file
 * order on the calling thread; the other sections are read element by element. The section readers
 * share the database, one attribute dictionary refilled for each section that uses it, and the
 * table of renumbered IDs which the fix-ups receive.
 */
#include "database/DatabaseFileReader.h"

#include <algorithm>
#include <cstring>

#include "core/Globals.h"
#include "core/ParallelChunks.h"
#include "database/DatabaseGlobals.h"
#include "database/IdList.h"
#include "database/LoadFixups.h"
#include "database/LoadProgress.h"
#include "database/LoaderAttributes.h"
#include "database/RecordsReadAhead.h"
#include "database/TDaneOsoby.h"
#include "database/TKartaGrobu.h"
#include "database/TMiejsce.h"
#include "database/TRodzina.h"
#include "database/TZdarzenie.h"
#include "database/TZdjecie.h"
#include "database/TZrodlo.h"
#include "database/TZrodloOdwolanie.h"
#include "database/VKBaza.h"
#include "database/WidokBase.h"
#include "database/WidokFieldNames.h"
#include "database/ZG_Zdjecie.h"
#include "sources/SideBySideXmlDocument.h"

namespace DatabaseLoading {

namespace {

bool isNamed(const pugi::xml_node& node, const char* name) { return std::strcmp(node.name(), name) == 0; }

// A text in which a lone LF stands for a line break gets CR LF, unless it
// already holds a CR LF (then it is kept as written).
QString withCrLf(QString text) {
    // Replacing in a text that already has CR LF would double the CR: "a\r\nb" would become
    // "a\r\r\nb".
    if (!text.contains(QLatin1String("\r\n")))
        text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

// Sections of many records are read this many elements at a time: each
// batch is read side by side, then handed over in file order on the
// calling thread, which ticks the progress (and so can be aborted).
constexpr size_t kBatchElements = 4096;
// A full batch of 4096 elements splits into 16 chunks of 256.
constexpr size_t kElementsPerChunk = 256;
constexpr size_t kPrefetchAhead = 8;

// The first failure of a chunk of elements read on its own thread.
struct ChunkFailure {
    // Index within the batch, not within the section; SIZE_MAX means the chunk had no failure.
    size_t element = SIZE_MAX;
    QString detail;
};

// Serves a single load: the renumbering table and newStyle_ fill up as the sections are read and
// are not cleared again. The database, the document and the progress are held by reference and
// must outlive the reader.
class Reader {
public:
    Reader(VKBaza& db, const SideBySideXmlDocument& document, RecordsReadAhead* readAhead, const QString& fileName,
           LoadProgress& progress)
        : db_(db), document_(document), readAhead_(readAhead), fileName_(fileName), progress_(progress) {}

    // The header has to come first because readFamilies depends on newStyle_, which readRoot sets.
    // The chain of && stops at the first section that was aborted, so the sections after it are
    // not read at all. A malformed value leaves by exception instead of through the outcome.
    ReadOutcome Run(const pugi::xml_node& root) {
        ReadOutcome outcome;
        readRoot(root, outcome);
        readHistory(root.child("Historia"));
        // Each section reader answers false when the load was aborted.
        const bool completed = readPersons(root.child("Osoby")) && readMonographs(root.child("Monografie")) &&
                               readFamilies(root.child("Rodziny")) && readEvents(root.child("Zdarzenia")) &&
                               readPhotos(root.child("Zdjecia")) && readViews(root.child("Widoki")) &&
                               readPlaces(root.child("Miejsca")) && readSources(root.child("Zrodla")) &&
                               readGraveCards(root.child("KartyG")) &&
                               readGroupPhotos(root.child("ZdjeciaGrupowe")) &&
                               readCitations(root.child("Odwolania")) && readTodo(root.child("ToDo"));
        // After an abort the database keeps the records added so far, without renumbering or the
        // other fix-ups.
        if (!completed)
            return outcome;
        // Must wait for all sections: the new view and source IDs are all known only now, and
        // citations, read late, still hold source IDs as the file gives them.
        ApplyRenumbering(db_, renumbering_);
        FillHistoryFromEvents(db_);
        ChooseEventDefaultPhotos(db_);
        // Without a "Monografie" section in the file, the monographs are registered from files.
        // ViewFileIds is passed along because a renumbered view's file is still named by its old
        // ID.
        if (!db_.MaMonografie)
            RegisterMonographFiles(db_, fileName_, renumbering_.ViewFileIds);
        outcome.Completed = true;
        return outcome;
    }

private:
    // Walks the section's child nodes: `read` builds and hands over one
    // record element named `record`. False when aborted.
    template <typename Read>
    bool forEachRecord(const pugi::xml_node& section, const char* record, bool needsId, Read&& read) {
        // Called on entry, before this section's first tick, and also for a section the file
        // lacks, which arrives here as a null node; only readMonographs returns before reaching
        // it.
        progress_.SectionDone();
        for (const pugi::xml_node& node : document_.Children(section)) {
            // Ticks before the name and ID tests, so skipped nodes count too. CountRecordElements
            // likewise counts children without looking at their names.
            if (!progress_.Tick())
                return false;
            if (!isNamed(node, record))
                continue;
            const pugi::xml_attribute id = node.attribute("ID");
            // Such an element is skipped silently. Places and monographs pass needsId as false and
            // deal with a missing ID themselves.
            if (needsId && !id)
                continue;
            read(node, id);
        }
        return true;
    }

    // forEachRecord for the large sections: `read(node, reading)` builds one
    // record from its element with the reading state of its thread (made by
    // `makeReading`), and `add` hands it over in file order on this thread.
    // Records read ahead while the file was parsed come from `readAhead(piece)`.
    // `anyLinks` tells whether a record HasLinks.
    template <typename Record, typename ReadAhead, typename Read, typename Add>
    bool forEachRecordSideBySide(const pugi::xml_node& section, const char* record,
                                 std::unique_ptr<RecordReading> (*makeReading)(), ReadAhead&& readAhead, Read&& read,
                                 bool& anyLinks, Add&& add) {
        progress_.SectionDone();
        // The read-ahead is used only when it is active and the document has pieces for this
        // section; otherwise control falls through to the batches below, which build the records
        // now.
        if (readAhead_ && readAhead_->Active())
            if (const std::vector<size_t> pieces = document_.PiecesOf(section); !pieces.empty()) {
                for (size_t piece : pieces) {
                    PieceRecords<Record>& records = readAhead(piece);
                    // Adds up over the pieces: one piece with links is enough to set the flag for
                    // the whole section.
                    anyLinks = anyLinks || records.anyLinks;
                    for (size_t i = 0; i < records.records.size(); ++i) {
                        // The records were made on other cores: asking for
                        // the next ones early spares waiting for each in turn.
                        if (i + kPrefetchAhead < records.records.size())
                            __builtin_prefetch(records.records[i + kPrefetchAhead].get());
                        if (!progress_.Tick())
                            return false;
                        // The failure is raised only when its place in the file order is reached.
                        // With failedAt 5, records 0 to 4 of the piece are in the database before
                        // the throw, as if the file had been read one element at a time.
                        if (i == records.failedAt)
                            throw LoadError{records.failure};
                        // An empty slot has been ticked but adds nothing.
                        if (records.records[i])
                            add(std::move(records.records[i]));
                    }
                }
                return true;
            }
        const std::vector<pugi::xml_node> elements = document_.Children(section);
        // One reading state per chunk position, made on first use and kept for the later batches.
        // Chunks running at the same time have different positions, so no two of them share a
        // state.
        std::vector<std::unique_ptr<RecordReading>> readings(ChunkCount(kBatchElements, kElementsPerChunk));
        std::vector<std::unique_ptr<Record>> records;
        for (size_t start = 0; start < elements.size(); start += kBatchElements) {
            // The last batch may be short: 10000 elements are read as 4096, 4096 and 1808.
            const size_t count = std::min(kBatchElements, elements.size() - start);
            // Clearing before the resize makes every slot null. A slot still null after the
            // reading marks an element with another name, one without an ID, or one a failed chunk
            // did not finish.
            records.clear();
            records.resize(count);
            std::vector<ChunkFailure> failures(ChunkCount(count, kElementsPerChunk));
            // Chunks need no lock because each writes only its own range of records and its own
            // entries of readings and failures. This relies on ForEachChunk returning only when
            // all chunks are done, since the code after it reads those slots.
            ForEachChunk(count, kElementsPerChunk, [&](size_t begin, size_t end, size_t chunk) {
                if (!readings[chunk])
                    readings[chunk] = makeReading();
                // Declared outside the try so that the handlers still know which element failed.
                size_t i = begin;
                try {
                    for (; i < end; ++i) {
                        const pugi::xml_node& node = elements[start + i];
                        if (isNamed(node, record) && node.attribute("ID"))
                            records[i] = read(node, *readings[chunk]);
                    }
                } catch (const LoadError& error) {
                    // Kept instead of thrown here, so that the records before the failing element
                    // can still be handed over. The chunk ends at its first failure while the
                    // other chunks run on.
                    failures[chunk] = ChunkFailure{i, error.detail};
                } catch (const std::exception& error) {
                    // Other standard exceptions end up as a LoadError too, with their message as
                    // the detail.
                    failures[chunk] = ChunkFailure{i, QString::fromLocal8Bit(error.what())};
                }
            });
            // Chunks are numbered in element order, so the first chunk with a failure holds the
            // earliest one. If elements 300 (chunk 1) and 700 (chunk 2) both fail, 300 is
            // reported.
            const ChunkFailure* failure = nullptr;
            for (const ChunkFailure& f : failures)
                if (!failure && f.element != SIZE_MAX)
                    failure = &f;
            for (size_t i = 0; i < count; ++i) {
                if (!progress_.Tick())
                    return false;
                // Records behind the failing element may have been built already; they are dropped
                // with the batch. The tick comes first, so an abort at this very element wins over
                // the failure.
                if (failure && i == failure->element)
                    throw LoadError{failure->detail};
                if (records[i]) {
                    // Has to be asked before the move below empties the slot. Once the flag is
                    // set, further records are not asked.
                    anyLinks = anyLinks || HasLinks(*records[i]);
                    add(std::move(records[i]));
                }
            }
        }
        return true;
    }

    // For the fill functions that take a bool, which is passed as true; the overload is picked by
    // the signature of the function given. The dictionary still holds the previous section's names
    // until this runs, so it must come before the section's first record.
    void fillDictionary(void (*fill)(FieldNameList&, bool)) {
        fill(dictionary_.Names(), true);
        dictionary_.Reset();
    }
    void fillDictionary(void (*fill)(FieldNameList&)) {
        fill(dictionary_.Names());
        dictionary_.Reset();
    }

    // A new ID from the counter replaces a file ID above the counter.
    int idWithinCounter(int fileId, std::map<int, int>& renumbered) {
        // With the counter at 500, file ID 500 is kept and 501 is replaced. If two records share
        // the file ID 900, each gets its own new ID, but try_emplace keeps only the first of them
        // in the table for 900.
        if (fileId <= db_.NastepneId)
            return fileId;
        const int newId = db_.NextId();
        renumbered.try_emplace(fileId, newId);
        return newId;
    }

    void readRoot(const pugi::xml_node& root, ReadOutcome& outcome) {
        // Only the presence of "UserAtr" matters, not its value. All four captions are then
        // reported together, and one whose attribute is missing is reported as empty.
        if (root.attribute("UserAtr")) {
            newStyle_ = true;
            std::array<QString, 4> captions;
            static const char* names[] = {"Pole1", "Pole2", "Pole3", "Pole4"};
            for (size_t i = 0; i < captions.size(); ++i)
                if (const pugi::xml_attribute a = root.attribute(names[i]))
                    captions[i] = Text(a.value());
            outcome.UserFieldCaptions = captions;
        }
        // A header field whose attribute is missing keeps the value the database already had.
        const std::pair<const char*, QString*> header[] = {
            {"Nazwa", &db_.Nazwa}, {"Autor", &db_.Autor},           {"Kontakt", &db_.Kontakt}, {"Uwagi", &db_.Uwagi},
            {"Data", &db_.Data},   {"NazwaBackup", &db_.NazwaBackup}, {"GUID", &db_.GUID},
        };
        for (const auto& [name, field] : header)
            if (const pugi::xml_attribute a = root.attribute(name))
                *field = Text(a.value());
        // Must follow the header loop, which may have filled the GUID. One made of blanks alone
        // counts as missing.
        if (db_.GUID.trimmed().isEmpty())
            db_.GUID = CreateGuidText();
        // The attribute "Rodziny" is a comma-separated list of names, unlike the child section of
        // the same name that holds the family records. Empty parts are dropped.
        if (const pugi::xml_attribute a = root.attribute("Rodziny"))
            for (const QString& name : SplitCommaText(Text(a.value())))
                if (!name.isEmpty())
                    db_.AddListaRodzin(name);
        ReadIdList(root, "MonografiePrywatne", db_.MonografiePrywatne, true);
        // ReadComments works on the attributes gathered here, so the two calls belong in this
        // order.
        CollectAll(root, others_);
        ReadComments(root, others_, db_.Komentarze);
    }

    void readHistory(const pugi::xml_node& section) {
        if (!section)
            return;
        CollectAll(section, others_);
        AppendIndexedList(section, others_, "ZDA", db_.Historia);
    }

    bool readPersons(const pugi::xml_node& section) {
        bool withFamilies = false;
        const bool done = forEachRecordSideBySide<TDaneOsoby>(
            section, "Osoba", &PersonReading,
            [this](size_t piece) -> PieceRecords<TDaneOsoby>& { return readAhead_->Persons(piece); },
            [](const pugi::xml_node& node, RecordReading& r) { return ReadPersonElement(node, r); },
            withFamilies, [&](std::unique_ptr<TDaneOsoby> person) { db_.AddOsoba(std::move(person)); });
        // Raised on the database that gAktualnaBaza points to, not through db_, and skipped while
        // that pointer is null. An aborted section still gets here, so links in the records read
        // before the abort count.
        if (withFamilies && gAktualnaBaza)
            gAktualnaBaza->SetModified();
        return done;
    }

    // A section that is present but empty still sets MaMonografie to true, which keeps Run from
    // registering monograph files.
    bool readMonographs(const pugi::xml_node& section) {
        db_.MaMonografie = false;
        if (!section)
            return true;
        db_.MaMonografie = true;
        return forEachRecord(section, "Monografia", false, [&](const pugi::xml_node& node, const pugi::xml_attribute&) {
            TMonografia entry;
            // The fallback is the new entry's own value, so a missing attribute leaves the default
            // in place.
            entry.ID = NumberOr(node, "ID", entry.ID);
            entry.Rodzaj = NumberOr(node, "DOTYCZY", entry.Rodzaj);
            entry.Prywatna = NumberOr(node, "PRIVATE", entry.Prywatna);
            entry.Hash = Text(node.attribute("HASH").value());
            db_.Monografie.push_back(entry);
        });
    }

    // The lambda that builds a family may run on several threads at once. It only reads newStyle_,
    // which readRoot has set and nothing changes afterwards.
    bool readFamilies(const pugi::xml_node& section) {
        bool withChildren = false;
        const bool done = forEachRecordSideBySide<TRodzina>(
            section, "Rodzina", &FamilyReading,
            [this](size_t piece) -> PieceRecords<TRodzina>& { return readAhead_->Families(piece); },
            [this](const pugi::xml_node& node, RecordReading& r) { return ReadFamilyElement(node, r, newStyle_); },
            withChildren, [&](std::unique_ptr<TRodzina> family) { db_.AddRodzina(std::move(family)); });
        if (withChildren && gAktualnaBaza)
            gAktualnaBaza->SetModified();
        return done;
    }

    bool readEvents(const pugi::xml_node& section) {
        fillDictionary(&FillZdarzenieFieldNames);
        return forEachRecord(section, "Zdarzenie", true, [&](const pugi::xml_node& node, const pugi::xml_attribute& id) {
            auto event = std::make_unique<TZdarzenie>();
            event->ID = WholeNumber(node, "ID", id.value());
            // Set before the attributes are applied, so an event whose attributes do not name a
            // default photo keeps this mark and can be told from one that does.
            event->ZdjDom = TZdarzenie::kZdjDomNotGiven;
            ApplyDictionary(node, dictionary_, texts_, others_, [&](int field, const QString& text) { event->SetField(field, text); });
            AppendIndexedList(node, others_, "ZDJ", event->Zdjecia);
            db_.AddZdarzenie(std::move(event));
        });
    }

    bool readPhotos(const pugi::xml_node& section) {
        // The shared helper requires a link flag, but for photos nothing follows from it.
        bool unused = false;
        return forEachRecordSideBySide<TZdjecie>(
            section, "Zdjecie", &PhotoReading,
            [this](size_t piece) -> PieceRecords<TZdjecie>& { return readAhead_->Photos(piece); },
            [](const pugi::xml_node& node, RecordReading& r) { return ReadPhotoElement(node, r); }, unused,
            [&](std::unique_ptr<TZdjecie> photo) { db_.AddZdjecie(std::move(photo)); });
    }

    bool readViews(const pugi::xml_node& section) {
        // The dictionary of the views the program makes (the chart's own,
        // once it is installed).
        TWidokBase::Create()->FillFieldDictionary(dictionary_.Names(), true);
        dictionary_.Reset();
        return forEachRecord(section, "Widok", true, [&](const pugi::xml_node& node, const pugi::xml_attribute& id) {
            std::unique_ptr<TWidokBase> view = TWidokBase::Create();
            const int fileId = WholeNumber(node, "ID", id.value());
            view->ID = idWithinCounter(fileId, renumbering_.Views);
            // ViewFileIds maps the other way round from Views. If file ID 900 becomes 501, Views
            // holds 900 to 501 and ViewFileIds holds 501 to 900, so even two views that shared a
            // file ID can each be led back to it.
            if (view->ID != fileId)
                renumbering_.ViewFileIds.try_emplace(view->ID, fileId);
            bool lineCountGiven = false;
            bool pictureWidthGiven = false;
            QString chartWidth;
            ApplyDictionary(node, dictionary_, texts_, others_, [&](int field, const QString& text) {
                lineCountGiven |= field == kWidokFieldOpisZwLiczbaLinii;
                pictureWidthGiven |= field == kWidokFieldSzerokoscOrgPicture;
                // Set aside because the picture width below may be derived from it once all
                // attributes have been seen, whatever their order. A chart width read as 200 gives
                // a picture width of 100.
                if (field == kWidokFieldSzerokoscOrg)
                    chartWidth = text;
                view->SetField(field, text);
            });
            // An empty text leaves it to SetField which line count a view without this attribute
            // gets.
            if (!lineCountGiven)
                view->SetField(kWidokFieldOpisZwLiczbaLinii, QString());
            // Views stored before pictures had their own width take half
            // of the box width.
            if (!pictureWidthGiven)
                view->SetField(kWidokFieldSzerokoscOrgPicture, QString::number(WidokSzerokoscOrgFromText(chartWidth) / 2));
            db_.AddWidok(std::move(view));
        });
    }

    bool readPlaces(const pugi::xml_node& section) {
        fillDictionary(&FillMiejsceFieldNames);
        return forEachRecord(section, "Miejsce", false, [&](const pugi::xml_node& node, const pugi::xml_attribute& id) {
            auto place = std::make_unique<TMiejsce>();
            // A place without an ID is kept and takes the next one from the counter.
            place->ID = id ? WholeNumber(node, "ID", id.value()) : db_.NextId();
            ApplyDictionary(node, dictionary_, texts_, others_, [&](int field, const QString& text) { place->SetField(field, text); });
            ReadIdListAttribute(node, others_, "Zdjecia", place->Zdjecia);
            // Needs the photo list read just above. With photos 12 and 15 and no "ZDJ_DOM", 12
            // becomes the default; an attribute that is present is respected whatever its value.
            if (!node.attribute("ZDJ_DOM") && !place->Zdjecia.empty())
                place->IdZdjecieDom = place->Zdjecia.front();
            db_.AddMiejsce(std::move(place));
        });
    }

    bool readSources(const pugi::xml_node& section) {
        fillDictionary(&FillZrodloFieldNames);
        return forEachRecord(section, "Zrodlo", true, [&](const pugi::xml_node& node, const pugi::xml_attribute& id) {
            auto source = std::make_unique<TZrodlo>();
            // A changed ID is noted in the table, because citations read later refer to the source
            // by its file ID.
            source->ID = idWithinCounter(WholeNumber(node, "ID", id.value()), renumbering_.Sources);
            ApplyDictionary(node, dictionary_, texts_, others_, [&](int field, const QString& text) { source->SetField(field, text); });
            ReadIdListAttribute(node, others_, "Odwolania", source->Odwolania);
            ReadIdListAttribute(node, others_, "Zdjecia", source->Zdjecia);
            db_.AddZrodlo(std::move(source));
        });
    }

    bool readGraveCards(const pugi::xml_node& section) {
        fillDictionary(&FillKartaGrobuFieldNames);
        return forEachRecord(section, "KartaG", true, [&](const pugi::xml_node& node, const pugi::xml_attribute& id) {
            auto card = std::make_unique<TKartaGrobu>();
            card->ID = WholeNumber(node, "ID", id.value());
            ApplyDictionary(node, dictionary_, texts_, others_, [&](int field, const QString& text) { card->SetField(field, text); });
            ReadIdListAttribute(node, others_, "Zdjecia", card->Zdjecia);
            ReadIdListAttribute(node, others_, "Dotyczy", card->Osoby);
            db_.AddKartaGrobu(std::move(card));
        });
    }

    bool readGroupPhotos(const pugi::xml_node& section) {
        return forEachRecord(section, "ZdjecieGrupowe", true, [&](const pugi::xml_node& node, const pugi::xml_attribute&) {
            db_.AddZdjecieGrupowe(ReadGroupPhoto(node, db_));
        });
    }

    // Uses no dictionary: each attribute is fetched by name, and a missing one leaves the field as
    // the new record had it.
    bool readCitations(const pugi::xml_node& section) {
        return forEachRecord(section, "Odwolanie", true, [&](const pugi::xml_node& node, const pugi::xml_attribute& id) {
            auto citation = std::make_unique<TZrodloOdwolanie>();
            TZrodloOdwolanie& c = *citation;
            c.ID = WholeNumber(node, "ID", id.value());
            c.IdObiektu = NumberOr(node, "IdObiektu", c.IdObiektu);
            // The ID as the file gives it, even when readSources gave that source a new one.
            c.IdZrodla = NumberOr(node, "IdZrodla", c.IdZrodla);
            readText(node, "NumerAktu", c.NumerAktu);
            readText(node, "Strona", c.Strona);
            readText(node, "Typ", c.Typ);
            c.TypObiektu = NumberOr(node, "TypObiektu", c.TypObiektu);
            c.Wiarygodnosc = NumberOr(node, "Wiarygodnosc", c.Wiarygodnosc);
            if (const pugi::xml_attribute a = node.attribute("WpisData"))
                c.WpisData.FromStorageText(Text(a.value()));
            readText(node, "WpisTekst", c.WpisTekst);
            readText(node, "WpisUwagi", c.WpisUwagi);
            if (const pugi::xml_attribute a = node.attribute("Plik"))
                c.SetPlik(1, Text(a.value()));
            if (const pugi::xml_attribute a = node.attribute("Plik2"))
                c.SetPlik(2, Text(a.value()));
            c.Prywatne = NumberOr(node, "Prywatne", c.Prywatne);
            readText(node, "PlikHash1", c.PlikHash1);
            readText(node, "PlikHash2", c.PlikHash2);
            db_.AddOdwolanie(std::move(citation));
        });
    }

    bool readTodo(const pugi::xml_node& section) {
        return forEachRecord(section, "ToDoItem", true, [&](const pugi::xml_node& node, const pugi::xml_attribute& id) {
            VKTodoItem item;
            item.ID = WholeNumber(node, "ID", id.value());
            item.DotyczyID = NumberOr(node, "DotyczyID", item.DotyczyID);
            item.DotyczyTyp = NumberOr(node, "DotyczyTyp", item.DotyczyTyp);
            readText(node, "Temat", item.Temat);
            // Only the remarks get their line breaks restored; the subject in Temat is stored as
            // written.
            if (const pugi::xml_attribute a = node.attribute("Uwagi"))
                item.Uwagi = withCrLf(Text(a.value()));
            item.Priorytet = NumberOr(node, "Priorytet", item.Priorytet);
            item.Status = NumberOr(node, "Status", item.Status);
            readText(node, "Data", item.Data);
            db_.ListaToDo.push_back(item);
        });
    }

    // A missing attribute leaves the field alone, while one that is present but empty overwrites
    // it with an empty text.
    static void readText(const pugi::xml_node& node, const char* name, QString& field) {
        if (const pugi::xml_attribute a = node.attribute(name))
            field = Text(a.value());
    }

    VKBaza& db_;
    const SideBySideXmlDocument& document_;
    // Not owned, and null when nothing was read ahead.
    RecordsReadAhead* readAhead_;
    QString fileName_;
    LoadProgress& progress_;
    AttributeDictionary dictionary_;
    XmlTextPool texts_;  // the document outlives the reader
    // Refilled for each element, so whatever is needed from it must be taken before the next
    // element is read.
    OtherAttributes others_;
    // Filled by readViews and readSources, used by Run after the last section.
    Renumbering renumbering_;
    bool newStyle_ = false;
};

}  // namespace

// The positions must agree with kPersonSection, kFamilySection and kPhotoSection in the header,
// which are 0, 1 and 2.
const std::vector<SideBySideXmlDocument::Section>& LargeSections() {
    // In the file's order of sections.
    static const std::vector<SideBySideXmlDocument::Section> sections = {
        {"Osoby", "Osoba"}, {"Rodziny", "Rodzina"}, {"Zdjecia", "Zdjecie"}};
    return sections;
}

// Counts the children of every section under the root, whatever its name: sections of 100, 40 and
// 10 children give 150.
int CountRecordElements(const SideBySideXmlDocument& document, const pugi::xml_node& root) {
    size_t count = 0;
    for (const pugi::xml_node& section : root.children())
        count += document.ChildCount(section);
    return int(count);
}

// The file name goes into the database before any reading, because group photos may look for their
// picture file through it. The reader lives only for this call.
ReadOutcome ReadVersion2(const SideBySideXmlDocument& document, RecordsReadAhead* readAhead, const pugi::xml_node& root,
                         VKBaza& db, const QString& fileName, LoadProgress& progress) {
    db.NazwaPliku = fileName;
    return Reader(db, document, readAhead, fileName, progress).Run(root);
}

}  // namespace DatabaseLoading
