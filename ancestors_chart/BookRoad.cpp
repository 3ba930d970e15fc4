#include "ancestors_chart/BookRoad.h"

#include "ancestors_chart/WizardBindings.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "platform/MessageService.h"
#include "platform/Paths.h"
#include "platform/WaitCursor.h"
#include "projects/GFWachlarzProjekt.h"

namespace {
constexpr double kMinimumRoom = 2.0;  // cm of page width and height between the margins
}

QString PageRoomProblem(const GF_WachlarzProjekt& p) {
    const double width = p.Szerokosc - p.PageMarginLeft - p.PageMarginRight;
    const double height = p.Wysokosc - p.PageMarginTop - p.PageMarginBottom;
    if (width >= kMinimumRoom && height >= kMinimumRoom)
        return QString();
    const QString sizes = QStringLiteral("%1 × %2 cm, marginesy %3, %4, %5, %6 cm")
                              .arg(CmToText(p.Szerokosc), CmToText(p.Wysokosc), CmToText(p.PageMarginLeft),
                                   CmToText(p.PageMarginRight), CmToText(p.PageMarginTop),
                                   CmToText(p.PageMarginBottom));
    return LangManager().FormatText(QStringLiteral("MSG_KSIEGA_MARGINESY"), sizes);
}

bool MakeBookPdf(GF_WachlarzProjekt& project, const QString& dataFileText, const QString& pdfPath) {
    const QString room = PageRoomProblem(project);
    if (!room.isEmpty()) {
        Msg::ShowMessage(room);
        return false;
    }
    if (project.DanePrzodkowTypKsiegi != 1) {
        if (project.VKGEDCOMFileName.isEmpty()) {
            Msg::ShowMessage(GetText(QStringLiteral("BRAK_PLIKU_DANYCH")));
            return false;
        }
        if (!Platform::FileExists(project.VKGEDCOMFileName)) {
            Msg::ShowMessage(LangManager().FormatText(QStringLiteral("BRAK_PLIKU"), dataFileText));
            return false;
        }
    }
    TWaitCursor wait;
    Q_UNUSED(pdfPath);
    Msg::ShowMessage(QStringLiteral("Tworzenie księgi nie jest jeszcze dostępne w tej wersji programu."));
    return false;
}

QString BookIntroductionText(GF_WachlarzProjekt& project, const QString& dataFile, bool emptyBook, bool siblings,
                             bool families) {
    Q_UNUSED(project);
    Q_UNUSED(dataFile);
    Q_UNUSED(emptyBook);
    Q_UNUSED(siblings);
    Q_UNUSED(families);
    return QString();
}
