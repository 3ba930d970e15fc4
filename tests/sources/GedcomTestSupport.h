#pragma once
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

#include "TestSupport.h"
#include "core/LangManager.h"
#include "sources/GedcomReader.h"

// A GEDCOM fixture of the test tree.
inline QString GedcomFixture(const QString& name) { return SourcePath("tests/data/gedcom/" + name); }

// Files written for one test in a folder of their own.
class GedcomFiles {
public:
    QString Write(const QByteArray& bytes, const QString& name = QStringLiteral("test.ged")) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    // GEDCOM lines joined by CR LF, as UTF-8.
    QString WriteLines(const QStringList& lines, const QString& name = QStringLiteral("test.ged")) {
        return Write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(), name);
    }
    QString Folder() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// A reader of its own that has loaded and parsed the file; problems are
// collected, not shown.
inline std::unique_ptr<GedcomReader> ReadGedcom(
    const QString& path, GedcomReader::DatedRecordsKept kept = GedcomReader::DatedRecordsKept::AsEvents) {
    auto reader = std::make_unique<GedcomReader>();
    reader->PokazBledy = false;
    if (reader->LoadFile(path))
        reader->Parse(kept);
    return reader;
}

// Lines of a small file: a header, the given records and the trailer.
inline QStringList GedcomLines(const QStringList& records) {
    return QStringList{"0 HEAD", "1 CHAR UTF-8"} + records + QStringList{"0 TRLR"};
}

// The lines of a file with its individuals and then its families in the
// order given, or each list the other way round; a record's lines are
// written on one line, separated by "|".
inline QStringList GedcomLines(const QStringList& individuals, const QStringList& families, bool reversed) {
    QStringList lines = {"0 HEAD", "1 GEDC", "2 VERS 5.5.1", "1 CHAR UTF-8"};
    for (const QStringList* records : {&individuals, &families})
        for (qsizetype i = 0; i < records->size(); ++i)
            lines << (*records)[reversed ? records->size() - 1 - i : i].split(QLatin1Char('|'));
    lines << "0 TRLR";
    return lines;
}

// True when the text is the reader's problem of the language key, in the
// loaded language, with any values in its places.
inline bool IsProblemOfKey(const QString& text, const QString& key) {
    QStringList parts = LangManager().GetText(key).split(QStringLiteral("%s"));
    for (QString& part : parts)
        part = QRegularExpression::escape(part);
    return parts.size() > 1 &&
           QRegularExpression(QLatin1Char('^') + parts.join(QStringLiteral(".*")) + QLatin1Char('$')).match(text).hasMatch();
}

// True when the text is the reader's report of a date that could not be
// read, in the loaded language.
inline bool IsUnreadableDateProblem(const QString& text) {
    return IsProblemOfKey(text, QStringLiteral("GEDCOM_NIECZYTELNA_DATA"));
}

// True when the text tells of a date that could not be read or of a range
// written backwards, read in order: the only problems files that are
// otherwise sound may have.
inline bool IsDateProblem(const QString& text) {
    return IsUnreadableDateProblem(text) || IsProblemOfKey(text, QStringLiteral("GEDCOM_ODWROTNY_ZAKRES_DAT"));
}
