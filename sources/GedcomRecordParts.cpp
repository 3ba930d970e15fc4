// Parts that individuals and families share: citations, media links, further
// events, and where a media file is.
#include <QDir>
#include <QFileInfo>

#include "core/TextConversion.h"
#include "sources/GedcomReader.h"
#include "sources/GedcomTag.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kDepths = 16;  // levels below a citation that are tracked

bool isXref(QStringView value) { return value.size() > 2 && value.startsWith(u'@') && value.endsWith(u'@'); }

}  // namespace

_ODWOLANIE GedcomReader::readCitation(int i, const QString& label) const {
    const Line& head = split_[size_t(i)];
    const int level = head.Level;
    _ODWOLANIE citation;
    citation.Zrodlo = head.Value.toString();
    citation.Jakosc = 0;
    if (level == 2)
        citation.Zdarzenie = label;

    // CONC / CONT lines continue the field their parent line filled: the
    // citation line itself and TEXT lines continue the text, PAGE the page.
    QString* filled[kDepths] = {&citation.Tekst};
    walkBelow(i, [&](const Line& line) {
        const int depth = line.Level - level;
        QString* field = nullptr;
        if (TagIs(line.Tag, u"CONC") || TagIs(line.Tag, u"CONT")) {
            if (QString* parent = depth - 1 < kDepths ? filled[depth - 1] : nullptr) {
                if (TagIs(line.Tag, u"CONC"))
                    *parent += line.Value;
                else
                    GedcomAppend(*parent, kCrLf, line.Value);
            }
            return true;  // a continuation fills nothing of its own
        }
        if (TagIs(line.Tag, u"PAGE")) {
            citation.Strona = line.Value.toString();
            field = &citation.Strona;
        } else if (TagIs(line.Tag, u"EVEN")) {
            citation.Zdarzenie = line.Value.toString();
        } else if (TagIs(line.Tag, u"DATE") && depth == 2) {
            citation.Data = ConvertDate(line.Value.toString());
        } else if (TagIs(line.Tag, u"TEXT") && depth <= 2) {
            // Several TEXT lines (and the TEXT of an inline source, one level
            // higher) are all kept.
            GedcomAppend(citation.Tekst, kCrLf, line.Value);
            field = &citation.Tekst;
        } else if (TagIs(line.Tag, u"QUAY")) {
            int quality = 0;
            if (TryStrToInt(line.Value.toString(), quality))
                citation.Jakosc = quality;
        }
        if (depth < kDepths)
            filled[depth] = field;
        return true;
    });
    return citation;
}

_Multimedia GedcomReader::readMediaLink(int i) const {
    _Multimedia link;
    // GEDCOM 5.5.1 puts FORM below FILE, 5.5 beside it.
    link.Format = child(i, u"FORM").toString();
    if (link.Format.isEmpty())
        link.Format = below(i, u"FORM").toString();
    link.Tytul = child(i, u"TITL").toString();
    QString file = child(i, u"FILE").toString();
    link.Notatka = noteBelow(i);

    // A link to a level-0 OBJE record takes what it does not give itself
    // from that record.
    const QStringView value = split_[size_t(i)].Value;
    if (file.isEmpty() && isXref(value)) {
        const auto object = mediaObjects_.constFind(value.toString());
        if (object != mediaObjects_.constEnd()) {
            file = object->Plik;
            if (link.Format.isEmpty())
                link.Format = object->Format;
            if (link.Tytul.isEmpty())
                link.Tytul = object->Tytul;
            if (link.Notatka.isEmpty())
                link.Notatka = object->Notatka;
        }
    }
    link.Plik = ResolveMediaFile(file);
    return link;
}

QString GedcomReader::placeBelow(int i) const {
    const QStringView place = child(i, u"PLAC");
    QString kept;
    bool dropped = false;
    for (const QStringView part : place.split(QLatin1Char(','))) {
        if (part.trimmed().isEmpty()) {
            dropped = true;
            continue;
        }
        if (!kept.isEmpty())
            kept += QLatin1Char(',');
        kept += part;
    }
    return dropped ? kept.trimmed() : place.toString();
}

_event GedcomReader::readExtraEvent(int i) const {
    const Line& line = split_[size_t(i)];
    _event event;
    event.Tag = line.Tag.toString();
    event.Typ = child(i, u"TYPE").toString();
    event.Etykieta = TagIs(line.Tag, u"EVEN") && !event.Typ.isEmpty() ? event.Typ : EventTagLabel(line.Tag);
    event.Data = child(i, u"DATE").toString();  // converted with the record's other dates
    event.Miejsce = placeBelow(i);
    event.Notatka = noteBelow(i);
    return event;
}

QString GedcomReader::ResolveMediaFile(const QString& value) const {
    if (value.isEmpty())
        return QString();
    // A file can only exist in a folder that does; the folders are looked at
    // once per file read, so that links into a missing folder cost nothing.
    const auto exists = [this](const QString& path) {
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        if (slash > 0) {
            const QString folder = path.left(slash);
            auto known = folderExists_.constFind(folder);
            if (known == folderExists_.constEnd())
                known = folderExists_.insert(folder, QFileInfo(folder).isDir());
            if (!*known)
                return false;
        }
        return QFileInfo::exists(path);
    };
    // Paths written on Windows.
    QString path = value;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(path))
        return value;
    // A relative path belongs to the GEDCOM file's folder ("photos/a.jpg"
    // beside the file), whatever folder the program was started in; the
    // working folder is only tried after it (unless it is that same folder
    // and the path the same path). Either way the path is kept whole, so
    // that it stays found when the working folder changes.
    const QString beside = QDir::cleanPath(fileFolder_ + QLatin1Char('/') + path);
    if (exists(beside))
        return beside;
    if (workingFolder_.isEmpty())
        workingFolder_ = QDir::currentPath();
    if ((workingFolder_ == fileFolder_ && path == value) || !exists(value))
        return value;
    return QDir::cleanPath(workingFolder_ + QLatin1Char('/') + value);
}
