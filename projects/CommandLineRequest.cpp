/*
 * Cuts the program's arguments down to a request of five texts and writes that request into a
 * project. The caller's list is shared state: the call that finds NEWPROJECT blanks it, so a later
 * call with the same list returns NoRequest and leaves the project alone.
 */
#include "projects/CommandLineRequest.h"

#include "core/LangManager.h"
#include "core/OnlineHelpers.h"
#include "projects/GFWachlarzProjekt.h"

QStringList CommandLineParameters(const QStringList& arguments) {
    if (arguments.size() < 4)
        return {};
    QStringList parameters = arguments.mid(0, 4);
    parameters << (arguments.size() > 4 ? arguments.at(4) : QString());
    return parameters;
}

CommandLineResult ApplyCommandLineRequest(GF_WachlarzProjekt& project, QStringList& parameters) {
    while (parameters.size() < 5)
        parameters << QString();
    if (parameters.at(0) != QLatin1String("NEWPROJECT"))
        return CommandLineResult::NoRequest;
    parameters[0].clear();  // used once, whatever follows

    const bool kinmara = parameters.at(1) == QLatin1String("VK");
    if (kinmara) {
        // Parsed before the first write to the project: "12a" returns with the project untouched
        // though the request is spent, while " 12 " is trimmed and gives 12.
        bool ok = false;
        const int id = parameters.at(3).trimmed().toInt(&ok);
        if (!ok)
            return CommandLineResult::InvalidPersonId;
        project.ProbantID = id;
    } else {
        project.GEDCOM_ID = parameters.at(3);
    }
    project.ProbantText.clear();
    project.ProbantOriginalTxt.clear();
    project.VKGEDCOMFileName = parameters.at(2);
    project.ZLiniiPolecen = true;
    // Both flags come from one text, so at most one is true; an empty fifth text turns both off.
    project.ProbanKsiegaMalzenska = parameters.at(4) == QLatin1String("FAMILY");
    project.ProbantAddRodzenstwo = parameters.at(4) == QLatin1String("SIBLINGS");
    project.ProjektUUID = GenerateUuidText();
    return CommandLineResult::Applied;
}

QString InvalidPersonIdMessage(const QString& personText) {
    return LangManager().FormatText(QStringLiteral("MSG_LINIA_POLECEN_ZLY_IDENTYFIKATOR"), personText);
}
