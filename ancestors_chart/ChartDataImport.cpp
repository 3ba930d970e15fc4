#include "ancestors_chart/ChartDataImport.h"

#include <algorithm>
#include <vector>

#include "core/LangManager.h"
#include "platform/MessageService.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/PersonSetBuilder.h"
#include "sources/ProbantSource.h"
#include "sources/VK_Baza.h"

namespace {

constexpr int kMaxChildren = 7;
constexpr int kMaxSiblings = 6;
constexpr int kAllUnions = -10;

// Appends the family's children to the row from number `next` on; false
// when the row was full before all were in (the rest is left out).
bool addChildren(VK_Baza& model, GF_WachlarzProjekt& p, const VK_Rodzina& family, int& next, int most) {
    for (int i = 0; i < family.GetChildCount(); ++i) {
        const VK_Osoba* child = model.FindPerson(family.GetChildId(i));
        if (!child)
            continue;
        if (next > most)
            return false;
        p.OsobyWykresu.AddFromModel(model, p, *child, nullptr, AncestorNumber(next), YV_Osoba::KindChildrenRow);
        ++next;
    }
    return true;
}

// The probant's siblings into the row: the children of the parents'
// family in its order, the probant among them and his box marked. A family
// larger than the row gives the probant and the siblings nearest him (the
// elder one when two are equally near); false when some were left out.
bool addSiblings(VK_Baza& model, GF_WachlarzProjekt& p, const VK_Rodzina& family) {
    std::vector<const VK_Osoba*> children;
    int probant = 0;
    for (int i = 0; i < family.GetChildCount(); ++i)
        if (const VK_Osoba* child = model.FindPerson(family.GetChildId(i))) {
            if (child->ID == p.ProbantID)
                probant = int(children.size());
            children.push_back(child);
        }
    const int count = int(children.size());
    const int first = std::clamp(probant - kMaxSiblings / 2, 0, std::max(0, count - kMaxSiblings));
    const int last = std::min(count, first + kMaxSiblings);
    for (int i = first; i < last; ++i) {
        const qint64 number = i - first + 1;
        p.OsobyWykresu.AddFromModel(model, p, *children[i], nullptr, AncestorNumber(number),
                                    YV_Osoba::KindChildrenRow);
        if (children[i]->ID == p.ProbantID)
            p.OsobyWykresu.FindChild(number)->Probant = true;
    }
    return last - first == count;
}

}  // namespace

int ChartImportGenerationCount(bool marital, bool thirtyTwoSlots) {
    return GF_WachlarzProjekt::ChartGenerationCount(marital, thirtyTwoSlots);
}

bool ImportChartPersons(const QString& dataFile, int probantId) {
    if (probantId == -1) {
        TellNoProbant(dataFile, GetText(QStringLiteral("MSG_SELECT_PROBANT_YV")));
        return false;
    }
    GF_WachlarzProjekt& p = Projekt();
    PersonSetBuilder& builder = ProjectPersonSets();
    VK_Baza& model = GenealogyModel();
    const bool marital = p.ProbanKsiegaMalzenska;
    const bool siblings = !marital && p.ProbantAddRodzenstwo;
    p.WybranyZwiazekID = -1;
    p.WybranyMalzonekID = -1;
    p.ProbantID = probantId;
    // The ancestors of 32 slots also for a chart of 16: switching to 32 then
    // shows the added column filled, as the data file has it.
    p.DanePrzodkowMaxGeneration = ChartImportGenerationCount(marital, true);
    // The union questions read the probant's families from the model.
    if (!builder.OpenDataFile(dataFile))
        return false;

    int childrenUnion = -1;
    if (marital) {
        const int found = builder.ChooseSpouseUnion();
        if (found == 0)
            Msg::ShowMessage(GetText(QStringLiteral("BLAD_USTAWIEN_DRZEWO_PRZODKOW_WIDOK_MALZENSKI")));
        if (found != 1)
            return false;
        const VK_Osoba* chosen = model.FindPerson(p.ProbantID);
        if (chosen && chosen->IsFemale())
            std::swap(p.ProbantID, p.WybranyMalzonekID);
    } else if (!siblings) {
        childrenUnion = builder.ChooseChildrenUnion();
    }

    if (builder.BuildProjectPersons(true, dataFile, p.ProbantID, QString(), false, YV_Osoba::KindProbantSide) == -1)
        return false;
    p.VKGEDCOMFileName = dataFile;

    if (marital) {
        if (builder.BuildProjectPersons(false, dataFile, p.WybranyMalzonekID, QString(), false,
                                        YV_Osoba::KindWifeSide) == -1)
            return false;
        int next = 1;
        if (const VK_Rodzina* family = model.FindFamily(p.WybranyZwiazekID))
            if (!addChildren(model, p, *family, next, kMaxChildren))
                Msg::ShowMessage(GetText(QStringLiteral("LABEL_MAX_IMPORT_CHILDREN")));
    } else if (siblings) {
        if (const VK_Rodzina* family = model.FindParentsFamily(p.ProbantID))
            if (!addSiblings(model, p, *family))
                Msg::ShowMessage(GetText(QStringLiteral("LABEL_MAX_IMPORT_SIBLINGS")));
    } else if (childrenUnion != -1) {
        int next = 1;
        for (const int unionId : builder.ZwiazkiZDziecmi) {
            if (childrenUnion != kAllUnions && unionId != childrenUnion)
                continue;
            const VK_Rodzina* family = model.FindFamily(unionId);
            if (family && !addChildren(model, p, *family, next, kMaxChildren))
                Msg::ShowMessage(GetText(QStringLiteral("LABEL_MAX_IMPORT_CHILDREN")));
        }
    }
    return true;
}
