#include "database/TDM.h"

#include <QFile>
#include <exception>
#include <pugixml.hpp>

#include "core/FileBytes.h"
#include "core/ParallelChunks.h"
#include "database/DatabaseContent.h"
#include "database/DatabaseFileReader.h"
#include "database/DatabaseGlobals.h"
#include "database/LoadFixups.h"
#include "database/LoadProgress.h"
#include "database/LoaderAttributes.h"
#include "database/RecordsReadAhead.h"
#include "database/TDaneOsoby.h"
#include "database/TRodzina.h"
#include "database/VKBaza.h"
#include "sources/DataFile.h"
#include "sources/KinmaraXmlText.h"

TDM DM;

namespace {

// The ID counter of a file whose root names none.
constexpr int kDefaultIdCounter = 11000;

// Clears the caller's process-messages switch on every way out.
struct ProcessMessagesReset {
    bool& flag;
    ~ProcessMessagesReset() { flag = false; }
};

void applyUserFieldCaptions(const std::array<QString, 4>& captions) {
    gNazwaPola1 = captions[0];
    gNazwaPola2 = captions[1];
    gNazwaPola3 = captions[2];
    gNazwaPola4 = captions[3];
}

}  // namespace

bool TDM::fail(const QString& fileName, const QString& detail) {
    LastError = DataFileReadFailure(fileName, detail);
    TellDataFileProblem(LastError);
    return false;
}

bool TDM::LoadDatabase(VKBaza& database, const QString& fileName) {
    LastLoadedFile.clear();
    Loaded = false;
    AbortRequested = false;
    LastError.clear();
    const ProcessMessagesReset reset{ProcessMessages};

    // Only a regular file within its bound is opened: a device would be
    // read without end, a file larger than memory would end the program.
    QFile file;
    if (const QString problem = OpenDataFile(fileName, file); !problem.isEmpty())
        return fail(fileName, problem);
    QByteArray bytes;
    if (!ReadWholeFile(file, bytes))
        return fail(fileName, file.errorString());
    SideBySideXmlDocument document;
    DatabaseLoading::RecordsReadAhead readAhead(document, DatabaseLoading::kPersonSection,
                                                DatabaseLoading::kFamilySection, DatabaseLoading::kPhotoSection);
    const pugi::xml_parse_result parsed =
        document.Load(XmlBytesForParser(std::move(bytes)), DatabaseLoading::LargeSections(), &readAhead);
    file.close();
    if (!parsed)
        return fail(fileName, QStringLiteral("XML (%1): %2").arg(qlonglong(parsed.offset)).arg(QString::fromUtf8(parsed.description())));
    pugi::xml_node root = document.Document().child("BazaVK8");
    if (!root)
        root = document.Document().child("BazaVKGeno");
    if (!root)
        return fail(fileName, QString());

    try {
        VKBaza loaded;
        loaded.NazwaPliku = fileName;
        loaded.NastepneId = DatabaseLoading::NumberOr(root, "ID", kDefaultIdCounter);
        const int version = DatabaseLoading::NumberOr(root, "Wersja", 1);
        loaded.ToDoListOldVersionLoaded = bool(root.attribute("ToDoListOldVersionLoaded"));

        DatabaseLoading::ReadOutcome outcome;
        if (version == 1) {
            // The first file version carries no records this program reads.
            outcome.Completed = true;
        } else if (version == 2) {
            // The total only serves the progress callback, and counting
            // walks every record element of the file.
            const int total = OnProgress ? DatabaseLoading::CountRecordElements(document, root) : 0;
            LoadProgress progress(total, AbortRequested, ProcessMessages, OnProgress);
            outcome = DatabaseLoading::ReadVersion2(document, &readAhead, root, loaded, fileName, progress);
            if (outcome.Completed)
                progress.Finish();
        } else {
            // A newer Kinmara's file: better told than shown as empty.
            return fail(fileName, QStringLiteral("Wersja=%1").arg(version));
        }

        SwapDatabaseContent(database, loaded);
        // The previous content goes now, its large lists on every core.
        loaded.MapaOsob.clear();
        loaded.MapaRodzin.clear();
        ReleaseSideBySide(loaded.Osoby);
        ReleaseSideBySide(loaded.Rodziny);
        if (outcome.UserFieldCaptions)
            applyUserFieldCaptions(*outcome.UserFieldCaptions);
        if (!outcome.Completed)
            return false;
        LastLoadedFile = fileName;
        Loaded = true;
        return true;
    } catch (const DatabaseLoading::LoadError& error) {
        return fail(fileName, error.detail);
    } catch (const std::exception& error) {
        return fail(fileName, QString::fromLocal8Bit(error.what()));
    }
}

void TDM::RegisterMonographs(VKBaza& database, const QString& fileName) {
    DatabaseLoading::RegisterMonographFiles(database, fileName, {});
}
