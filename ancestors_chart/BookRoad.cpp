#include "ancestors_chart/BookRoad.h"

#include <QElapsedTimer>

#include "book/GFWachlarzDraw.h"
#include "book/Introductions.h"
#include "book/PageRoom.h"
#include "book/PlacePhrase.h"
#include "book/StatisticsSection.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "core/SaveFailure.h"
#include "platform/MessageService.h"
#include "platform/Paths.h"
#include "platform/WaitCursor.h"
#include "sources/DataFile.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/PersonSetBuilder.h"
#include "sources/VK_Baza.h"

namespace {
BookRoadReport& lastRoad() {
    static BookRoadReport report;
    return report;
}

// A descendants book whose person set holds no descendant describes its
// probant alone: the user is told so and chooses whether to make it.
bool descendantsBookWanted(const GF_WachlarzProjekt& project) {
    if (!IsEditionQJ() || project.UkladStron.Statystyki.CountedPersons > 0)
        return true;
    const VK_Osoba* probant = GenealogyModel().FindPerson(project.ProbantID, project.GEDCOM_ID);
    const QString name = probant ? probant->FormatName(VK_Osoba::NameGivenSurnameMaiden) : QString();
    const int choice = Msg::TaskChoice(Msg::QuestionCaption(),
                                       LangManager().FormatText(QStringLiteral("MSG_KSIEGA_BEZ_POTOMKOW"), name),
                                       {GetText(QStringLiteral("BUTTON_UTWORZ_KSIEGE")), GetText(QStringLiteral("BUTTON_ANULUJ"))});
    return choice == 0;
}
}  // namespace

const BookRoadReport& LastBookRoad() { return lastRoad(); }

QString PageRoomProblem(GF_WachlarzProjekt& p) { return BookPageRoomProblem(p); }

bool MakeBookPdf(GF_WachlarzProjekt& project, const QString& dataFileText, const QString& pdfPath,
                 const BookProgressReport& progress) {
    BookRoadReport& road = lastRoad();
    road = BookRoadReport{};
    // A page too small for the book is told before anything is made. With
    // its data at hand the book's persons are built first: the page named
    // then holds their numbers too, so that the book is made on it.
    const bool emptyBook = project.DanePrzodkowTypKsiegi == 1;
    const bool dataAtHand =
        emptyBook || (!project.VKGEDCOMFileName.isEmpty() && DataFileExists(project.VKGEDCOMFileName));
    if (!dataAtHand) {
        const QString room = PageRoomProblem(project);
        if (!room.isEmpty()) {
            Msg::ShowError(room);
            return false;
        }
    }
    if (!emptyBook) {
        if (project.VKGEDCOMFileName.isEmpty()) {
            Msg::ShowMessage(GetText(QStringLiteral("BRAK_PLIKU_DANYCH")));
            return false;
        }
        if (const QString problem = DataFileProblem(project.VKGEDCOMFileName, dataFileText); !problem.isEmpty()) {
            TellDataFileProblem(problem);
            return false;
        }
    }
    TWaitCursor wait;
    QElapsedTimer clock;
    clock.start();
    if (progress)
        progress({QStringLiteral("persons"), 0, 0});
    const int built = emptyBook ? BuildProjectPersons(true, project.VKGEDCOMFileName, -1, QString(), true, 1)
                                : BuildProjectPersons(true, project.VKGEDCOMFileName, project.ProbantID,
                                                      project.GEDCOM_ID, true, 1);
    road.Phases.push_back({QStringLiteral("persons"), clock.nsecsElapsed() / 1e9});
    if (built == -1)
        return false;
    clock.restart();
    ComputeBookStatistics(project);
    road.Phases.push_back({QStringLiteral("statistics"), clock.nsecsElapsed() / 1e9});
    const QString room = PageRoomProblem(project);
    if (!room.isEmpty()) {
        Msg::ShowError(room);
        return false;
    }
    if (!emptyBook && !descendantsBookWanted(project))
        return false;
    BeginPlacePhraseRun();
    road.Written = BuildBook(WachlarzDraw(), project, pdfPath, &road.Book, progress);
    EndPlacePhraseRun(project);
    if (road.Written)
        return true;
    if (road.Book.SaveFailed) {
        TellSaveFailed(pdfPath, road.Book.SaveError, QStringLiteral("MSG_KSIEGA_PDF_NIE_ZAPISANY"));
        return false;
    }
    // The builder refused the page: its rule saw the book's persons (a
    // marital book's spouse), which the check above could not.
    Msg::ShowError(road.Book.Error);
    return false;
}

QString BookIntroductionText(GF_WachlarzProjekt& project, const QString& dataFile, bool emptyBook, bool siblings,
                             bool families) {
    TWaitCursor wait;
    const int built = emptyBook ? BuildProjectPersons(true, dataFile, -1, QString(), false, 1)
                                : BuildProjectPersons(true, dataFile, project.ProbantID, project.GEDCOM_ID, false, 1);
    if (built == -1)
        return QString();
    ComputeBookStatistics(project);
    OV_Tree& tree = project.UkladStron;
    const VK_Osoba* probant = emptyBook ? tree.FindPersonByNumber(1)
                                        : GenealogyModel().FindPerson(project.ProbantID, project.GEDCOM_ID);
    if (!probant)
        return QString();
    // The text is made on the program's engine, for this project.
    GF_WachlarzDraw& engine = WachlarzDraw();
    GF_WachlarzProjekt* const previous = engine.Project;
    engine.Project = &project;
    BeginPlacePhraseRun();
    const QString text = IntroductionText(engine, probant, siblings, families);
    EndPlacePhraseRun(project);
    engine.Project = previous;
    return text;
}
