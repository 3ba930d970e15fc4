// The passes over the records that individuals and families refer to:
// notes, media objects, sources and "Picture" records.
#include "sources/GedcomReader.h"
#include "sources/GedcomTag.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Appends a CONC (directly) or CONT (after CR LF) line to a text.
void continueText(QString& text, const GedcomReader::Line& line) {
    if (TagIs(line.Tag, u"CONC"))
        text += line.Value;
    else
        GedcomAppend(text, kCrLf, line.Value);
}

bool isContinuation(const GedcomReader::Line& line) { return TagIs(line.Tag, u"CONC") || TagIs(line.Tag, u"CONT"); }

}  // namespace

void GedcomReader::ReadNotes() {
    ensureSplit();
    Notatki.reserve(Notatki.size() + countRecords(u"NOTE"));
    const int count = int(split_.size());
    int i = 0;
    while (i < count) {
        ReportProgress(5, i + 1);
        const Line& head = split_[size_t(i++)];
        // "0 @N1@ NOTE" and "0 @N1@ NOTE text of the note".
        if (head.Level != 0 || !(TagIs(head.Value, u"NOTE") || head.Value.startsWith(u"NOTE ")))
            continue;
        _NOTE note;
        note.Xref = head.Tag.toString();
        note.Tekst = head.Value.mid(5).toString();
        note.PierwszaLinia = note.OstatniaLinia = i;
        // The text goes on in the level-1 CONC / CONT lines right below.
        bool collecting = true;
        for (; i < count && split_[size_t(i)].Level != 0; ++i) {
            const Line& line = split_[size_t(i)];
            if (line.Level < 0)
                continue;
            if (line.Level != 1)
                collecting = false;
            if (collecting && isContinuation(line))
                continueText(note.Tekst, line);
        }
        note.OstatniaLinia = i - 1;
        reportCutOff(i, note.Xref, note.PierwszaLinia);
        Notatki.push_back(std::move(note));
    }
    ReportProgress(5, -10);
}

void GedcomReader::ReadMediaObjects() {
    ensureSplit();
    const int count = int(split_.size());
    int i = 0;
    while (i < count) {
        const Line& head = split_[size_t(i++)];
        if (head.Level != 0 || !TagIs(head.Value, u"OBJE"))
            continue;
        const QString xref = head.Tag.toString();
        const int first = i;
        _Multimedia object;
        for (; i < count && split_[size_t(i)].Level != 0; ++i) {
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
        reportCutOff(i, xref, first);
        if (!mediaObjects_.contains(xref))
            mediaObjects_.insert(xref, object);
    }
}

void GedcomReader::ReadSources() {
    ensureSplit();
    Zrodla.reserve(Zrodla.size() + countRecords(u"SOUR"));
    const int count = int(split_.size());
    int i = 0;
    while (i < count) {
        ReportProgress(4, i + 1);
        const Line& head = split_[size_t(i++)];
        if (head.Level != 0 || !TagIs(head.Value, u"SOUR"))
            continue;
        _SOURCE source;
        source.Xref = head.Tag.toString();
        source.PierwszaLinia = source.OstatniaLinia = i;
        QString* continued = nullptr;  // the field that level-2 CONC / CONT lines go on
        for (; i < count && split_[size_t(i)].Level != 0; ++i) {
            const Line& line = split_[size_t(i)];
            if (line.Level < 0)
                continue;
            if (line.Level == 2 && continued && isContinuation(line)) {
                continueText(*continued, line);
                continue;
            }
            continued = nullptr;
            if (line.Level != 1)
                continue;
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
                source.Sygnatura = below(i, u"CALN").toString();
                source.Nosnik = below(i, u"MEDI").toString();
            }
        }
        source.OstatniaLinia = i - 1;
        reportCutOff(i, source.Xref, source.PierwszaLinia);
        Zrodla.push_back(std::move(source));
    }
    ReportProgress(4, -10);
}

void GedcomReader::ReadPictures() {
    ensureSplit();
    Obrazy.reserve(Obrazy.size() + countRecords(u"Picture"));
    const int count = int(split_.size());
    int i = 0;
    while (i < count) {
        ReportProgress(3, i + 1);
        const Line& head = split_[size_t(i++)];
        if (head.Level != 0 || !TagIs(head.Value, u"Picture"))
            continue;
        _PICTURE picture;
        picture.Xref = head.Tag.toString();
        picture.PierwszaLinia = picture.OstatniaLinia = i;
        for (; i < count && split_[size_t(i)].Level != 0; ++i) {
            const Line& line = split_[size_t(i)];
            if (line.Level != 1)
                continue;
            if (TagIs(line.Tag, u"PATH"))
                picture.Sciezka = ResolveMediaFile(line.Value.toString());  // as the OBJE files
            else if (TagIs(line.Tag, u"NAME"))
                picture.Nazwa = line.Value.toString();
            else if (TagIs(line.Tag, u"DESCRIPTION"))
                picture.Opis = line.Value.toString();
        }
        picture.OstatniaLinia = i - 1;
        reportCutOff(i, picture.Xref, picture.PierwszaLinia);
        Obrazy.push_back(std::move(picture));
    }
    ReportProgress(3, -10);
}
