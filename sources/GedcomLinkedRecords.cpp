// The passes over the records that individuals and families refer to:
// notes, media objects, sources and "Picture" records.
#include "sources/GedcomReader.h"
#include "sources/GedcomTag.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Appends a CONC (directly) or CONT (after CR LF) line to a text.
void continueText(QString& text, const GedcomReader::Line& line) {
    // CONC may break a word in two, so its value joins without a separator: "gene" and "alogy"
    // give "genealogy".
    if (TagIs(line.Tag, u"CONC"))
        text += line.Value;
    else
        GedcomAppend(text, kCrLf, line.Value);
}

bool isContinuation(const GedcomReader::Line& line) { return TagIs(line.Tag, u"CONC") || TagIs(line.Tag, u"CONT"); }

}  // namespace

void GedcomReader::ReadNotes() {
    // countRecords is const and cannot split the lines itself, so the split has to come before the
    // reserve; the call inside forEachRecord would come too late for it.
    ensureSplit();
    Notatki.reserve(Notatki.size() + countRecords(u"NOTE"));
    // "0 @N1@ NOTE" and "0 @N1@ NOTE text of the note".
    const auto isNote = [](QStringView type) { return TagIs(type, u"NOTE") || type.startsWith(u"NOTE "); };
    forEachRecord(5, isNote, [this](const Line& head, int first, int end) {
        _NOTE note;
        note.Xref = head.Tag.toString();
        // Skips "NOTE " with its blank, so "NOTE text" gives "text"; for a bare "NOTE" position 5
        // lies past the end and the text starts empty.
        note.Tekst = head.Value.mid(5).toString();
        note.PierwszaLinia = first;
        // The text goes on in the level-1 CONC / CONT lines right below.
        bool collecting = true;
        for (int i = first; i < end; ++i) {
            const Line& line = split_[size_t(i)];
            if (line.Level < 0)
                continue;
            // A deeper line ends the text for good, while a level-1 line with another tag does
            // not: after "1 CONT a", "1 CHAN", "2 DATE x", a further "1 CONT b" is not added.
            if (line.Level != 1)
                collecting = false;
            if (collecting && isContinuation(line))
                continueText(note.Tekst, line);
        }
        // The end is exclusive. A record without lines below its head gets a last line one less
        // than its first.
        note.OstatniaLinia = end - 1;
        // Has to run before the move below, which may leave the xref empty. It reports only when
        // no level-0 line follows the record, and the record is kept either way.
        reportCutOff(end, note.Xref, note.PierwszaLinia);
        Notatki.push_back(std::move(note));
    });
}

void GedcomReader::ReadMediaObjects() {
    const auto isObject = [](QStringView type) { return TagIs(type, u"OBJE"); };
    // Phase 0 reports no progress. Nothing is counted beforehand here, so the split that
    // forEachRecord makes is early enough.
    forEachRecord(0, isObject, [this](const Line& head, int first, int end) {
        const QString xref = head.Tag.toString();
        _Multimedia object;
        for (int i = first; i < end; ++i) {
            const Line& line = split_[size_t(i)];
            // The first FILE is the object's file (5.5.1 may list several);
            // FORM and TITL stand beside it (5.5) or below it (5.5.1).
            if (line.Level == 1 && TagIs(line.Tag, u"FILE") && object.Plik.isEmpty())
                object.Plik = line.Value.toString();
            else if ((line.Level == 1 || line.Level == 2) && TagIs(line.Tag, u"FORM") && object.Format.isEmpty())
                object.Format = line.Value.toString();
            else if ((line.Level == 1 || line.Level == 2) && TagIs(line.Tag, u"TITL") && object.Tytul.isEmpty())
                object.Tytul = line.Value.toString();
            else if (line.Level == 1 && TagIs(line.Tag, u"NOTE"))
                GedcomAppend(object.Notatka, kCrLf, noteLine(i));
        }
        reportCutOff(end, xref, first);
        // These records go into a hash by xref, which dropRepeatedRecords does not go through, so
        // the first object of an xref is kept here.
        if (!mediaObjects_.contains(xref))
            mediaObjects_.insert(xref, object);
    });
}

void GedcomReader::ReadSources() {
    ensureSplit();
    Zrodla.reserve(Zrodla.size() + countRecords(u"SOUR"));
    const auto isSource = [](QStringView type) { return TagIs(type, u"SOUR"); };
    forEachRecord(4, isSource, [this](const Line& head, int first, int end) {
        _SOURCE source;
        source.Xref = head.Tag.toString();
        source.PierwszaLinia = first;
        // It points into the local source, so it may be used only until the record is moved into
        // Zrodla after the loop.
        QString* continued = nullptr;  // the field that level-2 CONC / CONT lines go on
        for (int i = first; i < end; ++i) {
            const Line& line = split_[size_t(i)];
            // Skipped before the reset below, so a line without a level between a field and its
            // CONC or CONT does not cut the text short.
            if (line.Level < 0)
                continue;
            if (line.Level == 2 && continued && isContinuation(line)) {
                continueText(*continued, line);
                continue;
            }
            // Any other line with a level ends the field: after "1 TITL A", "2 CONC B", "2 NOTE
            // x", "2 CONC y" the title is "AB".
            continued = nullptr;
            if (line.Level != 1)
                continue;
            // Assigns rather than appends, so when a tag is repeated within one source the last
            // line wins, along with its own continuations.
            const auto take = [&](QString& field) {
                field = line.Value.toString();
                continued = &field;
            };
            if (TagIs(line.Tag, u"TITL")) {
                take(source.Tytul);
            } else if (TagIs(line.Tag, u"AUTH")) {
                take(source.Autor);
            } else if (TagIs(line.Tag, u"PUBL")) {
                take(source.Publikacja);
            } else if (TagIs(line.Tag, u"ABBR")) {
                take(source.Skrot);
            } else if (TagIs(line.Tag, u"TEXT")) {
                take(source.Tekst);
            } else if (TagIs(line.Tag, u"REPO")) {
                // REPO does not set continued, so CONC and CONT lines directly below it are added
                // to no field.
                source.Sygnatura = below(i, u"CALN").toString();
                source.Nosnik = below(i, u"MEDI").toString();
            }
        }
        source.OstatniaLinia = end - 1;
        reportCutOff(end, source.Xref, source.PierwszaLinia);
        Zrodla.push_back(std::move(source));
    });
}

void GedcomReader::ReadPictures() {
    ensureSplit();
    Obrazy.reserve(Obrazy.size() + countRecords(u"Picture"));
    const auto isPicture = [](QStringView type) { return TagIs(type, u"Picture"); };
    forEachRecord(3, isPicture, [this](const Line& head, int first, int end) {
        _PICTURE picture;
        picture.Xref = head.Tag.toString();
        picture.PierwszaLinia = first;
        for (int i = first; i < end; ++i) {
            const Line& line = split_[size_t(i)];
            // This also passes over lines without a level, whose Level is negative. Only level-1
            // values are read, so deeper CONC and CONT lines add nothing to a picture's fields.
            if (line.Level != 1)
                continue;
            if (TagIs(line.Tag, u"PATH"))
                picture.Sciezka = ResolveMediaFile(line.Value.toString());  // as the OBJE files
            else if (TagIs(line.Tag, u"NAME"))
                picture.Nazwa = line.Value.toString();
            else if (TagIs(line.Tag, u"DESCRIPTION"))
                picture.Opis = line.Value.toString();
        }
        picture.OstatniaLinia = end - 1;
        reportCutOff(end, picture.Xref, picture.PierwszaLinia);
        Obrazy.push_back(std::move(picture));
    });
}
