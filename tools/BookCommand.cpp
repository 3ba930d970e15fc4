// relavo-dev book DATAFILE --probant ID --edition UQ|QJ [--project FILE]
//
// Makes a book as a user does: a new book project (or the saved one) gets
// the data file and the probant as a command-line request does, the book
// wizard opens offscreen and "Zapisz i pokaż księgę" saves the project and
// writes the PDF in the user's data folders. Prints JSON: the PDF, its
// pages, the first page and page count of each section, the persons, the
// index groups and entries, the phase times, the peak memory and the places
// file with the number of its places. Yes/No questions are answered No, a
// question that offers Cancel is cancelled, unknown places take their
// default phrase, photos are not downloaded, a union choice takes its
// preselected union and nothing is opened. A failure exits with status 1
// and the wizard's messages, each once (the wizard tells a data file it
// cannot read when it opens and again when the book is asked for). The
// probant is a person ID in a Kinmara file and a cross-reference ("I12") in
// a GEDCOM file; with a project that holds its probant (an empty book too)
// --probant may be left out.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "ancestors_chart/BookRoad.h"
#include "ancestors_chart/windows/FormSzablonWybor.h"
#include "book/BookBuilder.h"
#include "book/PlacePhrase.h"
#include "core/Globals.h"
#include "platform/MessageService.h"
#include "platform/ProcessMemory.h"
#include "platform/Shell.h"
#include "projects/windows/FormIMG.h"
#include "projects/windows/FormPoleTekstowe.h"
#include "projects/windows/FormSelectFont.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/KRIndeks.h"
#include "projects/ProgramStartup.h"
#include "sources/windows/FormListaOsobGQ.h"
#include "sources/VK_Baza.h"
#include "tools/Commands.h"
#include "tools/DevOptions.h"

namespace {

const char* const kUsage = "DATAFILE --probant ID --edition UQ|QJ [--project FILE]";

struct Options {
    QString dataFile, probant, project, edition;
};

bool parse(const QStringList& args, Options& o) {
    if (!DevOptions()
             .Text("--probant", o.probant)
             .Text("--project", o.project)
             .Text("--edition", o.edition)
             .Plain(o.dataFile)
             .Parse(args))
        return false;
    o.edition = o.edition.toUpper();
    return o.edition == "UQ" || o.edition == "QJ";
}

// Messages are the wizard's; questions get the unattended answer and
// choices take their preselected item. Nothing is opened, no place
// prompted, no photo downloaded.
void answerAsTheWizard(QStringList& messages) {
    Msg::SetAnswerer([&messages](const Msg::Request& request) {
        if (Msg::IsMessage(request.kind))
            messages << Msg::FullText(request);
        if (request.kind == Msg::Kind::TaskChoice || request.kind == Msg::Kind::RadioChoice)
            return Msg::Reply{request.defaultChoice, QString()};
        return Msg::UnattendedReply(request);
    });
    Platform::SetShellOpener([](const QString&) { return true; });
    PlaceDictionary().Prompt = nullptr;
    GenealogyModel().PobieranieWlaczone = false;
}

// As the program starts (the defaults and the user's place dictionary),
// then the saved project, the data file and the probant asked for: 0, or
// the exit status of the failure.
int prepareBookProject(const Options& o, const QStringList& messages, QTextStream& err) {
    GF_WachlarzProjekt& project = Projekt();
    ProgramStartup::ResetProject();
    if (!ReadProjectArgument(project, o.project, err)) {
        for (const QString& message : messages)
            err << message << "\n";
        return 1;
    }
    if (!o.dataFile.isEmpty())
        project.VKGEDCOMFileName = o.dataFile;
    if (!o.probant.isEmpty()) {
        if (!RequestProbant(project, o.probant, err))
            return 2;
        project.KsiegaFileName.clear();
    }
    return 0;
}

QJsonObject describeBook(const BookRoadReport& road, double totalSeconds, const QStringList& messages) {
    const GF_WachlarzProjekt& project = Projekt();
    QJsonObject json;
    json["pdf"] = BookPdfPath(project.KsiegaFileName);
    json["project"] = ProjectsFolder + "/" + project.KsiegaFileName + "." + ProjectExtension;
    json["pages"] = road.Book.PageCount;
    QJsonArray sections;
    for (const BookBuildReport::Section& s : road.Book.Sections)
        sections.append(QJsonObject{{"section", s.Name}, {"firstPage", s.FirstPage}, {"pages", s.PageCount}});
    json["sections"] = sections;
    json["persons"] = project.UkladStron.GetPersonCount();
    int entries = 0;
    for (const KR_IndeksItem& item : Indeks().Grupy)
        entries += int(item.Wpisy.size());
    json["indexGroups"] = Indeks().Count();
    json["indexEntries"] = entries;
    QJsonObject phases;
    for (const BookBuildReport::Phase& p : road.Phases)
        phases[p.Name] = p.Seconds;
    for (const BookBuildReport::Phase& p : road.Book.Phases)
        phases["book " + p.Name] = p.Seconds;
    phases["total"] = totalSeconds;
    json["seconds"] = phases;
    json["peakMemoryMB"] = Platform::PeakMemoryMb();
    json["placesFile"] = PlacesFilePath;
    json["places"] = project.FrazyMiejsc.Count();
    if (!messages.isEmpty())
        json["messages"] = QJsonArray::fromStringList(messages);
    return json;
}

int runBook(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    Options o;
    if (!parse(args, o)) {
        err << "usage: relavo-dev book " << kUsage << "\n";
        return 2;
    }
    const QString programName = o.edition == "UQ" ? QStringLiteral("orvalis") : QStringLiteral("nestoria");
    ProgramStartup::InitializeForTools(QCoreApplication::applicationDirPath() + "/" + programName);
    if (!SetUserDataFolders(err))
        return 1;
    QStringList messages;
    answerAsTheWizard(messages);
    if (const int status = prepareBookProject(o, messages, err))
        return status;

    TFormListaOsobGQ picker;
    TFormSelectFont fonts;
    TFormIMG pictures;
    TFormPoleTekstowe editor;
    TFormSzablonWybor wizard;
    wizard.show();  // the activation loads the controls and the probant
    QElapsedTimer clock;
    clock.start();
    wizard.ButonZapiszPokazKsiegeClick(3);
    const double totalSeconds = clock.nsecsElapsed() / 1e9;
    const BookRoadReport& road = LastBookRoad();
    if (Projekt().KsiegaFileName.isEmpty() || !road.Written) {
        messages.removeDuplicates();
        err << (messages.isEmpty() ? QStringLiteral("the book was not made") : messages.join("\n")) << "\n";
        return 1;
    }
    out << QJsonDocument(describeBook(road, totalSeconds, messages)).toJson(QJsonDocument::Indented);
    return 0;
}

const DevCommandRegistration registration("book", kUsage, runBook);

}  // namespace
