#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <optional>
#include <vector>

#include "platform/CodePageChoice.h"
#include "sources/GedcomLineList.h"
#include "sources/GedcomRecords.h"

// Joins two texts with a separator; an empty one is left out with its
// separator. Every multi-line text of the reader is joined with CR LF.
QString GedcomJoin(const QString& first, const QString& separator, const QString& second);
// The same join made in place: text := GedcomJoin(text, separator, second).
// A text of many CONT lines grows by appending, in time linear in its
// length, where joining would copy the whole text at every line.
void GedcomAppend(QString& text, const QString& separator, QStringView second);
void GedcomAppend(QString& text, const QString& separator, const QString& second);

// Reads one GEDCOM 5.5 / 5.5.1 file into plain records (individuals,
// families, sources, notes and "Picture" records). It does not interpret
// relationships: the conversions into the genealogy model and into the
// family database read the record vectors afterwards.
//
// Use: Clear, LoadFile, (optionally change Linie), Parse, then read the
// vectors; they stay filled until the next Clear. The program has one
// reader, GlobalGedcomReader().
class GedcomReader {
public:
    GedcomReader();
    GedcomReader(const GedcomReader&) = delete;
    GedcomReader& operator=(const GedcomReader&) = delete;

    // --- Reading
    // Empties the five record vectors; the lines, labels and exporter flag
    // stay.
    void Clear();
    // Reads the file into Linie. The text is decoded by its byte-order mark
    // (UTF-8, UTF-16) or else by the header's CHAR line: UTF-8, ANSEL, a
    // named code page, and for IBMPC a DOS, for ANSI, ASCII, any other value
    // or no CHAR line a Windows code page, the Central or the Western
    // European one as the file's letters fit (DecodeGedcomBytes; a file
    // whose bytes are valid UTF-8 with non-ASCII letters is read as UTF-8
    // whatever it declares). Control
    // characters become "?" (tabs blanks), leading blanks and blank lines
    // are dropped; in files with bare LF line ends a line that does not
    // begin with a level number continues the previous one. False, with
    // TekstBledu and an empty Linie, when the file cannot be read or does not
    // begin with a level-0 line.
    bool LoadFile(const QString& path);
    // Reads the records of Linie, appending to the vectors: notes first (so
    // that NOTE references resolve), then media objects, individuals,
    // families, sources and pictures. Problems (a record cut off by the end
    // of the file, a line without a level before any record; first, the code
    // page LoadFile chose by the file's letters) are collected
    // in Bledy and, with PokazBledy, shown in one warning that lists each
    // (a person named as the books print him, a tag in words); what was read of
    // a cut-off record is kept. A record under an xref read before is a
    // problem too: only the first is kept.
    // What Parse keeps of an individual's dated attributes and events
    // (IsDatedRecordTag): the events in DatowaneZapisy, or only their dates,
    // packed in one text, for a caller that needs no more (DatedRecordDates),
    // as the genealogy model does: a large file has one or more in nearly
    // every record. Their unreadable dates are problems either way.
    enum class DatedRecordsKept { AsEvents, DatesOnly };
    void Parse(DatedRecordsKept kept = DatedRecordsKept::AsEvents);

    // --- Line machinery (over any list of lines, for the header list of the
    // GEDCOM import; a QStringList converts to GedcomLineList)
    // Splits a line into level (decimal text), tag and value. The head line
    // of a record gives level "0", the xref as tag and the record type as
    // value. Values are trimmed, except those of NOTE, TEXT, CONC and CONT,
    // which are the text after the tag's one delimiter as written (a word
    // split over CONC lines keeps its blank). A line that does not begin
    // with a level of one or two digits continues the previous line split:
    // its value is the whole line, with the level and tag of that line,
    // except that after NOTE or TEXT (or a level-0 line) it becomes a CONC
    // one level deeper. An empty line leaves level and tag as passed in,
    // with an empty value.
    void SplitLine(const QString& line, QString& level, QString& tag, QString& value);
    // The value of the first line from `start` on whose tag is `tag`, looking
    // no further than the first line whose level is at most `stopLevel`
    // (which is itself still tested); "" when none.
    QString FindSubTagValue(const GedcomLineList& lines, int start, int stopLevel, const QString& tag);
    // The first NOTE at `noteLevel` from `start` on with its CONC / CONT
    // lines (CONC appended directly, CONT after CR LF), stopping at a line of
    // level at most `stopLevel` before the note; "" when none. A note given
    // as an xref is returned as that xref.
    QString ReadNoteText(const GedcomLineList& lines, int start, int stopLevel, int noteLevel);
    // Stores phase and position (-10: all lines) and tells the observer.
    // Phases: 1 individuals, 2 families, 3 pictures, 4 sources, 5 notes.
    void ReportProgress(int phase, int position) {
        FazaPostepu = phase;
        PozycjaPostepu = position == -10 ? LiczbaLinii : position;
        if (ObserwatorPostepu)
            ObserwatorPostepu(phase, PozycjaPostepu, LiczbaLinii);
    }

    // --- The passes of Parse (each appends to its vector; the media objects,
    // level-0 OBJE records of GEDCOM 5.5.1, are kept for the OBJE links
    // that name them)
    void ReadNotes();
    void ReadMediaObjects();
    void ReadIndividuals();
    void ReadFamilies();
    void ReadSources();
    void ReadPictures();

    // --- Dates and tables
    // A GEDCOM date phrase as the program's date text: "DD-MM-YYYY",
    // "MM-YYYY" or "YYYY" (a year before Christ with a sign: "-0990"),
    // after "około", "przed", "po", "od", "do" or "?" (likely), or two
    // dates joined by " - ", in order however they are written (FROM ... TO,
    // BET ... AND, "1900 to 1910", and dates the author could not choose
    // between: two years that are not a dual year, "935/950", or dates
    // joined by "or", "&", "-" or "?", "1076 or 1088", the range from the
    // earliest to the latest; about on both ends for "ABT 1103/1105",
    // before the latest and after the earliest date). A dual year
    // ("1137/38") is the later year; a later year of one or two digits
    // takes the leading digits of a first year in full ("1030 or 36"), and
    // the next decade or century where that would come more than half of
    // one before it ("1698 or 01" is 1698 to 1701), by one rule whatever
    // joins the two ("1850 - 45", "1850 to 45", "BET 1850 AND 45": 1845 to
    // 1850); a year of three or four digits is a year in full ("1050 or
    // 950"). Read past the grammar as careful
    // readers do: qualifiers written out or with a dot ("between", "aft.",
    // "by"), "&" for AND, a range of days ("1-3 JUL 1035"), weekdays,
    // ordinal days, commas, whole month names, "B.C."/"BC"/"BCE", the
    // Gregorian and Julian calendar escapes, INT and a phrase in
    // parentheses; a "?" written onto a year, "c." or "POSS" inside a
    // phrase make it likely (a date alone) or about (a range); a "+" onto a
    // year is "or later" ("1100+" after 1100), and an alternative open to
    // one side opens the date to it ("1096 (or 1100+)" after 1096, "1132
    // (or by '29)" before 1132). A trailing "B.C." belongs to both ends of
    // a range and a bare alternative takes the era of the alternative
    // beside it ("716 BC (or 725)", "-1850 (or '60)"); "'16" after a joiner
    // is a short year; "- 1900" is up to 1900, "1850 -" from 1850, "-1900"
    // (a hyphen onto a year with no date before it) 1900 before Christ, at
    // an end of a range a sign its own year's ("BET 10 AND -5" is 5 BC to
    // AD 10), "18-26" as "18 - 26"; alternatives in parentheses ("941 (or
    // 926)", "1402 (or'08)"), and a date in parentheses after a date
    // ("1096 (1100)"), as without them; "post"
    // and "pre" are after and before; a range from a date to itself is that
    // date. A phrase that is not read whole (a word of no clear meaning,
    // "NOT", "WILL", another calendar, a day that does not exist, an
    // unreadable end of a range) or says two things of one date ("-5 AD",
    // "bef. 1322 (or 1297+)") is unread: it comes back upper-cased, or ""
    // where the date texts would read a date in it ("NOT 1694"), as a
    // four-character phrase that is not a year gives "": no part of it is
    // taken for the date. Takes time in proportion to the phrase's length.
    // `notes`, when given, tells what the reading kept from the text.
    struct DateNotes {
        // A Julian leap day the program's dates cannot hold ("@#DJULIAN@
        // 29 FEB 1700") was kept as its month.
        bool leapDayLeftOut = false;
        // A range written backwards ("FROM 1699 TO 1602") was read in
        // order; not one before Christ whose numbers rise ("18 to 26 BC").
        bool reversed = false;
        // A number in parentheses shorter than the year before it, an age
        // or a count ("1923 (85)"), was left out: the date was read
        // without it.
        bool bracketLeftOut = false;
    };
    static QString ConvertDate(const QString& phrase, DateNotes* notes = nullptr);
    // False when a phrase that is not blank gave a date text (ConvertDate)
    // that reads as no date (__VKData::ParseLegacyText), unless the phrase
    // itself says that the date is unknown ("<unknown>", "UNKNOWN", "?").
    static bool ReadsAsDate(const QString& phrase, const QString& text);
    // An unread phrase as the problems show it: its beginning and "…" when
    // it is longer than a line of the list holds.
    static QString ShownPhrase(const QString& phrase);
    static constexpr qsizetype kShownPhraseLength = 100;
    void InitEventTable();
    // Appends a row; the table is changed through this and InitEventTable.
    void AddEventTag(const QString& tag, const QString& label);
    // Exact, case-sensitive lookups in the extra event table.
    bool IsEventTag(QStringView tag) const;
    QString EventTagLabel(QStringView tag) const;
    // The Polish label of a header tag, or the tag itself.
    static QString HeaderTagLabel(const QString& tag);
    // A record's tag as the user reads it in the problems: "urodzenie" for
    // BIRT, "zawód" for OCCU, in the interface language (the language
    // table's GEDCOM_ZNACZNIK_<tag>); a tag without a word stays as it is.
    static QString TagWord(QStringView tag);
    // An individual's attribute or event that is read nowhere else but
    // tells, when dated, that he lived then: "OCCU", "RESI", "EDUC", the
    // other attributes of GEDCOM 5.5.1, "CHRA", "FCOM" and a few events
    // other programs write ("_MILT", "_DEG", ...). Exact, case-sensitive.
    static bool IsDatedRecordTag(QStringView tag);
    // After a Parse that kept DatesOnly, until the next Clear or LoadFile:
    // calls take(date) with the date of each of the individual's dated
    // attributes and events, in the order of the file, converted as
    // DatowaneZapisy would hold it.
    void DatedRecordDates(const _OsobaDane& person, const std::function<void(QStringView)>& take) const;
    // A FILE value as a path: kept when it names an existing file, else the
    // same path under the GEDCOM file's folder when that exists, else as
    // read. "" for "".
    QString ResolveMediaFile(const QString& value) const;

    // --- Lookups by exact xref (the first record wins)
    // The ID field of the source record, -1 when none.
    int FindSourceIdByXref(const QString& xref) const;
    const _PICTURE* FindPictureByXref(const QString& xref) const;
    const _NOTE* FindNoteByXref(const QString& xref) const;
    QString NoteTextByXref(const QString& xref) const;
    // Position of the individual in Osoby, -1 when none or for "".
    int FindIndividualByXref(const QString& xref) const;
    // The child adopted into each family, by the family's xref: the
    // position in Osoby of the first individual whose ADOPT record names
    // the family (RodzinaAdopcyjna).
    QHash<QString, int> AdoptionsByFamily() const;

    // --- State
    _gedcom_events TabelaZdarzen;  // the 19 extra event tags with their labels
    QString NazwaPliku;            // file last loaded
    // Optional: (phase, position, line count) while the passes run.
    std::function<void(int phase, int position, int lineCount)> ObserwatorPostepu;
    // Labels given to citations below these events (the GEDCOM import sets
    // its own before every import).
    QString EtykietaMalzenstwa = QStringLiteral("dot. małżeństwa");        // MARR
    QString EtykietaZareczyn = QStringLiteral("dot. zaręczyn");            // ENGA
    QString EtykietaAnulowania = QStringLiteral("dot. anulowania związku");  // ANUL
    QString EtykietaRozwodu = QStringLiteral("dot. rozwodu");              // DIV
    QString EtykietaUrodzenia = QStringLiteral("dot. urodzenia");          // BIRT
    QString EtykietaChrztu = QStringLiteral("dot. chrztu");                // BAPM, BAPTISM, CHR
    QString EtykietaZgonu = QStringLiteral("dot. zgonu");                  // DEAT
    QString EtykietaPochowku = QStringLiteral("dot. pochówku");            // BURI
    QString EtykietaAdopcji = QStringLiteral("dot. adopcji");              // ADOPT
    int LiczbaLinii = 0;
    int FazaPostepu = 0;
    int PozycjaPostepu = 0;
    std::vector<_Osoba> Osoby;
    std::vector<_Fam> Rodziny;
    std::vector<_SOURCE> Zrodla;
    std::vector<_PICTURE> Obrazy;
    std::vector<_NOTE> Notatki;
    GedcomLineList Linie;      // the file's lines after LoadFile; a caller may assign a QStringList
    bool AgelongTree = false;  // the file was written by AgelongTree (header SOUR)
    QString Kodowanie;         // how LoadFile decoded the file: "UTF-8", "UTF-16LE", "ANSEL", "WINDOWS-1250", ...
    // The code page LoadFile took because the file's letters fit it (the
    // file names none exactly); none when the file named its encoding or
    // the system's language chose. Parse lists it among the problems.
    std::optional<Platform::CodePage> StronaKodowaZLiter;
    QString TekstBledu;        // why LoadFile failed
    QStringList Bledy;         // problems found by the last Parse
    bool PokazBledy = true;    // Parse shows Bledy in a message

    // One split line: level -1 for a line without a level that continues
    // nothing, -2 for an empty line. Views point into the split copy of Linie.
    struct Line {
        int Level = -2;
        QStringView Tag;
        QStringView Value;
    };

private:
    friend class GedcomIndividualReading;  // the INDI pass's steps
    friend class GedcomFamilyReading;      // the FAM pass's steps
    struct SplitMemory {
        int level = -1;
        QStringView tag;
    };
    static Line splitInto(QStringView line, SplitMemory& memory, bool& agelongTree);
    void ensureSplit();
    void reportProblem(const QString& text);
    // Converts a date field in place (ConvertDate); a phrase that reads as
    // no date is one of the file's problems, told with the phrase, its tag
    // (TagWord) and the record `owner` names (asked only then), so that no
    // date of a file is lost unseen; so is a phrase read without its Julian
    // leap day or a range read in order that is written backwards, told
    // with what was kept.
    void readDate(QString& field, QStringView tag, const std::function<QString()>& owner);
    // Keeps the first record of each xref; each later one is reported and
    // dropped (records without an xref stay).
    template <typename Record>
    void dropRepeatedRecords(std::vector<Record>& records);
    // The number of records of the type (the value of their head lines).
    template <qsizetype N>
    size_t countRecords(const char16_t (&type)[N]) const;

    // Record parts shared by the passes (i: index of the line in split_).
    // Calls visit(line) for each line below line i: the deeper lines up to
    // the next one at its level or above, lines without a level skipped; a
    // visit that returns false ends the walk.
    template <typename Visit>
    void walkBelow(int i, Visit&& visit) const;
    // The passes' walk over the file: for each level-0 record whose type
    // (its head line's value) `isType` accepts, in file order,
    // read(head, first, end) with the record's lines below its head,
    // [first, end). The walk tells its progress line by line as `phase`
    // (1 to 5; 0 tells none), and at its end all lines read.
    template <typename IsType, typename Read>
    void forEachRecord(int phase, IsType&& isType, Read&& read);
    QStringView child(int i, QStringView tag) const;
    QStringView below(int i, QStringView tag) const;
    // The PLAC value below line i without its empty parts: "Boston, ,
    // Suffolk County" is "Boston, Suffolk County", ", , Ireland" "Ireland".
    QString placeBelow(int i) const;
    QString noteBelow(int i) const;
    QString noteLine(int i) const;
    QString noteAt(int i, int noteLevel) const;
    _ODWOLANIE readCitation(int i, const QString& label) const;
    _Multimedia readMediaLink(int i) const;
    _event readExtraEvent(int i) const;
    // For a level-1 line of an individual's dated attribute or event
    // (IsDatedRecordTag): the line of its DATE, -1 when it has none or an
    // empty one.
    int datedRecordDateLine(int i) const;
    // A record whose body ended at `end` without a level-0 line is reported
    // with `name` and the index of its first line.
    void reportCutOff(int end, const QString& name, int firstLine);

    DatedRecordsKept datedRecordsKept_ = DatedRecordsKept::AsEvents;  // by the Parse under way
    // With DatesOnly: each dated record's DATE line (ascending) and the end
    // of its converted date in datedRecordTexts_, where the dates follow
    // one another.
    struct DatedRecordDate {
        int line;
        int end;
    };
    std::vector<DatedRecordDate> datedRecordDates_;
    QString datedRecordTexts_;
    GedcomLineList splitLines_;  // the lines split_ points into
    std::vector<Line> split_;
    int memoryLevel_ = -1;    // level and tag of the last line SplitLine split
    QString memoryTag_;

    QHash<QString, _Multimedia> mediaObjects_;  // level-0 OBJE records by xref
    mutable std::vector<quint64> eventKeys_;     // the event table's tags as numbers
    mutable QHash<QString, bool> folderExists_;  // of ResolveMediaFile, for the file being read
    // The folders ResolveMediaFile finds relative paths in, each resolved
    // once per file read: the GEDCOM file's own (as named when it was
    // loaded) and the working folder (at the first link not beside it).
    QString fileFolder_;
    mutable QString workingFolder_;

    // Open addressing over the records' own xrefs: a slot holds a record's
    // position and its xref's hash, so a lookup reads one slot and, on a
    // matching hash, the record's xref.
    struct XrefIndex {
        struct Slot {
            quint32 hash = 0;
            int record = -1;
        };
        std::vector<Slot> table;  // a power of two in size, at most half used
        size_t indexed = 0;
        const void* storage = nullptr;
        bool valid = false;
    };
    template <typename Record>
    static int lookupXref(XrefIndex& index, const std::vector<Record>& records, const QString& xref);
    void invalidateIndexes();
    mutable XrefIndex sourceIndex_;
    mutable XrefIndex pictureIndex_;
    mutable XrefIndex noteIndex_;
    mutable XrefIndex individualIndex_;
};

template <typename Visit>
void GedcomReader::walkBelow(int i, Visit&& visit) const {
    const int level = split_[size_t(i)].Level;
    for (size_t j = size_t(i) + 1; j < split_.size(); ++j) {
        const Line& line = split_[j];
        if (line.Level < 0)
            continue;
        if (line.Level <= level || !visit(line))
            break;
    }
}

template <typename IsType, typename Read>
void GedcomReader::forEachRecord(int phase, IsType&& isType, Read&& read) {
    ensureSplit();
    const int count = int(split_.size());
    int i = 0;
    while (i < count) {
        if (phase != 0)
            ReportProgress(phase, i + 1);
        const Line& head = split_[size_t(i++)];
        if (head.Level != 0 || !isType(head.Value))
            continue;
        const int first = i;
        while (i < count && split_[size_t(i)].Level != 0)
            ++i;
        read(head, first, i);
    }
    if (phase != 0)
        ReportProgress(phase, -10);
}

// The program's one GEDCOM reader.
GedcomReader& GlobalGedcomReader();

