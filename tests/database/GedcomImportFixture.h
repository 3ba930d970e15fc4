#pragma once
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "RecordTestDatabase.h"
#include "TestSupport.h"
#include "database/GedcomImport.h"
#include "sources/GedcomReader.h"

// A fresh database (current for the test, counter at its start value 10000)
// and a reader of its own; GEDCOM files are written into a temporary folder.
class GedcomImportFixture {
public:
    GedcomImportFixture() : import(current.db, reader) {}

    // The lines joined by CR LF as UTF-8, after a header and before TRLR.
    QString WriteGedcom(const QStringList& records, const QString& name = QStringLiteral("test.ged")) {
        const QStringList lines = QStringList{"0 HEAD", "1 CHAR UTF-8"} + records + QStringList{"0 TRLR"};
        return WriteFile(name, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    }
    QString WriteFile(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    // A silent import into the empty database.
    bool Import(const QStringList& records) { return import.ImportGedcomFile(false, true, WriteGedcom(records)); }

    VKBaza& Db() { return current.db; }
    TDaneOsoby* Person(const QString& gedcomRef) {
        for (const auto& p : current.db.Osoby)
            if (p->GedcomRef == gedcomRef)
                return p.get();
        return nullptr;
    }

    QTemporaryDir dir;
    CurrentDatabase current;
    GedcomReader reader;
    GedcomImport import;
};
