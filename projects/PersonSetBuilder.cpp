#include "projects/PersonSetBuilder.h"

#include <algorithm>
#include <bit>

#include "core/DateSettings.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "platform/MessageService.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/GenealogyDataLoad.h"
#include "sources/VK_Baza.h"

namespace {
// Records an entry's working fields on the model's person (the book pages
// read them there too).
void recordOnModel(VK_Osoba& record, const VK_Osoba& entry) {
    record.Pokolenie = entry.Pokolenie;
    record.SetAncestorNumber(entry.NumerDokladny);
    record.IdRodzinyPotomka = entry.IdRodzinyPotomka;
    record.Etykieta = entry.Etykieta;
    record.EtykietaRodzica = entry.EtykietaRodzica;
    record.Matka = entry.Matka;
    record.Ojciec = entry.Ojciec;
    record.IdRodzinyRodzicow = entry.IdRodzinyRodzicow;
    record.NumerZwiazkuRodzica = entry.NumerZwiazkuRodzica;
    record.NrDziecka = entry.NrDziecka;
}

constexpr int kMaxDigits = 10;  // of a non-negative int

// The decimal digits of a non-negative value; returns their count.
qsizetype writeDigits(char16_t* out, int value) {
    char16_t reversed[kMaxDigits];
    qsizetype count = 0;
    do {
        reversed[count++] = char16_t(u'0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (qsizetype i = 0; i < count; ++i)
        out[i] = reversed[count - 1 - i];
    return count;
}

}  // namespace

PersonSetBuilder::PersonSetBuilder(VK_Baza& model, GF_WachlarzProjekt& project)
    : LicznikiPokolen(100, 0), model_(model), project_(project) {
    OpenDataFile = [this](const QString& fileName) { return LoadGenealogyData(fileName, model_); };
    AskUnion = [](const UnionChoiceRequest& r) { return Msg::RadioChoice(r.Caption, r.Content, r.Items, r.Preselected); };
}

void PersonSetBuilder::ResetGenerationCounters() { LicznikiPokolen.assign(100, 0); }

void PersonSetBuilder::AddSiblingId(int personId) { project_.RodzenstwoProbanta.push_back(personId); }

void PersonSetBuilder::emptyLists() {
    project_.RodzenstwoProbanta.clear();
    project_.UkladStron.Reset();
    project_.UkladStron.ClearPages();
    project_.OsobyWykresu.Clear();
}

void PersonSetBuilder::clearModelWorkingFields() {
    for (VK_Osoba& person : model_.Osoby)
        person.ClearWorkingFields();
}

int PersonSetBuilder::BuildProjectPersons(bool reset, const QString& dataFile, int probantId,
                                          const QString& crossReference, bool buildPages, int side) {
    GF_WachlarzProjekt& p = project_;
    const bool emptyBook = probantId == -1;

    // Everything that can fail comes before any list is touched. The empty
    // book needs no file and no probant, so it reads nothing and asks nothing.
    const VK_Osoba* probant = nullptr;
    if (!emptyBook) {
        probant = readProbant(dataFile, probantId, crossReference);
        if (probant == nullptr)
            return -1;
    }

    if (reset) {
        emptyLists();
        clearModelWorkingFields();
    }

    if (emptyBook) {
        addEmptyBook(side);
    } else {
        if (reset) {
            p.ProbantID = probant->ID;
            p.GEDCOM_ID = probant->GedcomId;
        }
        addEditionPersons(*probant, side);
    }
    if (buildPages)
        buildSchemaPages();
    return 1;
}

const VK_Osoba* PersonSetBuilder::readProbant(const QString& dataFile, int probantId, const QString& crossReference) {
    // The file's opener has told why it could not be read: one message,
    // with nothing after it that would blame the user.
    if (!OpenDataFile(dataFile))
        return nullptr;
    const VK_Osoba* probant = model_.FindPerson(probantId, crossReference);
    if (probant == nullptr) {
        Msg::ShowMessage(GetText(QStringLiteral("BRAK_DANYCH_PROBANTA_W_PLIKU")));
        return nullptr;
    }
    if (IsEditionQJ()) {
        const int chosen = ChooseSpouseUnion(probant);
        if (chosen == 0)
            Msg::ShowMessage(GetText(QStringLiteral("BLAD_USTAWIEN_NESTORIA_MALZENSKIEJ")));
        if (chosen != 1)
            return nullptr;
    }
    return probant;
}

void PersonSetBuilder::addEmptyBook(int side) {
    GF_WachlarzProjekt& p = project_;
    VK_Osoba person;
    person.Pokolenie = 1;
    person.SetAncestorNumber(AncestorNumber(1));
    person.Nazwisko = p.DanePrzodkowPustaKsiegaProbant;
    person.Plec = p.DanePrzodkowPustaKsiegaProbantPlec;
    p.UkladStron.AddPerson(std::move(person));
    addAncestors(AncestorNumber(1), -1, 1, p.DanePrzodkowPustaKsiegaGenerationNum, side);
}

void PersonSetBuilder::addEditionPersons(const VK_Osoba& probant, int side) {
    GF_WachlarzProjekt& p = project_;
    OV_Tree& tree = p.UkladStron;
    const int id = probant.ID;
    if (IsEditionUQ()) {
        appendProbant(probant);
        addAncestors(AncestorNumber(1), id, 1, p.DanePrzodkowMaxGeneration, side);
        if (p.DanePrzodkowWyrownajPokolenia && tree.MaxPokolenie < 11) {
            // Again with the deepest generation found as the limit, so
            // that every line is filled with slots up to it.
            const int limit = tree.MaxPokolenie;
            emptyLists();
            clearModelWorkingFields();
            appendProbant(probant);
            addAncestors(AncestorNumber(1), id, 1, limit, side);
        }
    } else if (IsEditionYV()) {
        p.OsobyWykresu.AddFromModel(model_, p, probant, model_.FindFamily(p.WybranyZwiazekID), AncestorNumber(1),
                                    side);
        addAncestors(AncestorNumber(1), id, 1, p.DanePrzodkowMaxGeneration, side);
    } else if (IsEditionQJ()) {
        appendProbant(probant);
        if (!p.PageSchematNarracyjnyPokazWspolmalzonkow && p.ProbanKsiegaMalzenska) {
            // The partner of the chosen union stands beside the probant.
            if (const VK_Osoba* partner = model_.FindPerson(p.WybranyMalzonekID)) {
                tree.AddPersonEntry(*partner, 1).Etykieta = QStringLiteral("1");
            }
        }
        ResetGenerationCounters();
        addDescendants(id, p.DanePrzodkowMaxGeneration);
    }
}

void PersonSetBuilder::buildSchemaPages() {
    GF_WachlarzProjekt& p = project_;
    OV_Tree& tree = p.UkladStron;
    if (IsEditionUQ() && p.ShowPageSchematGraficzny) {
        const bool siblingsShown = p.ProbantAddRodzenstwo && p.RodzenstwoProbanta.size() > 1;
        tree.SetPageSplit(p.PageSchematGraficznyLiczbaPokolen, siblingsShown);
        tree.ClearPages();
        tree.BuildPages();
    } else if (IsEditionQJ()) {
        tree.SetPageSplit(-1, false);
    }
}

void PersonSetBuilder::appendProbant(const VK_Osoba& probant) {
    VK_Osoba& entry = project_.UkladStron.AddPersonEntry(probant, 1);
    if (IsEditionQJ())
        entry.Etykieta = QStringLiteral("1");
    recordOnModel(*model_.FindPerson(probant.ID), entry);
}

// ---------------------------------------------------------------- ancestors

void PersonSetBuilder::addAncestors(const AncestorNumber& number, int personId, int generation, int limit, int side) {
    const GF_WachlarzProjekt& p = project_;
    // The register of placed ancestors: everyone already in the chart list
    // (so the partner's pass of a marital chart sees the probant's side),
    // and the pass's own probant under its number.
    // Only persons of the model can be placed, so the register is kept by
    // their position in the model.
    placedAt_.assign(model_.Osoby.size(), -1);
    placedFirst_.clear();
    walkLimit_ = limit;
    auto place = [this](int id, const AncestorNumber& first, int kind) {
        const VK_Osoba* person = id == -1 ? nullptr : model_.FindPerson(id);
        if (person == nullptr)
            return;
        int& placed = placedAt_[size_t(person - model_.Osoby.data())];
        if (placed != -1)
            return;
        placed = int(placedFirst_.size());
        placedFirst_.push_back({first, kind});
    };
    for (const YV_Osoba& box : p.OsobyWykresu.Osoby)
        place(box.OsobaID, box.NumerDokladny ? box.NumerDokladny : AncestorNumber::FromInt64(box.Numer), box.Type);
    place(personId, number, side);

    const bool slotsWanted =
        p.DanePrzodkowTypKsiegi == 1 || p.DanePrzodkowAddOneGeneration != 0 || p.DanePrzodkowWyrownajPokolenia;
    // Depth first, the father's line before the mother's: the same order as
    // a recursion, without its depth limit.
    std::vector<AncestorStep> stack{{number, personId, generation}};
    while (!stack.empty()) {
        const AncestorStep step = std::move(stack.back());
        stack.pop_back();
        const int g = step.generation + 1;
        if (limit > 0 && g > limit)
            continue;
        // An empty slot has no parents' family to look for.
        const VK_Rodzina* family = step.personId == -1 ? nullptr : model_.FindParentsFamily(step.personId);
        const bool fill = slotsWanted && g <= 10;
        const AncestorNumber father = step.number.Father();
        const AncestorNumber mother = step.number.Mother();
        if (family == nullptr && !(limit > 0 && fill)) {
            if (p.DanePrzodkowAddOneGeneration != 0) {
                appendEmptySlot(father, g, 1, -1);
                appendEmptySlot(mother, g, 0, -1);
            }
            continue;
        }
        // From here on a missing family is a made-up empty one: two empty slots.
        if (family != nullptr && step.personId != -1 && step.number == AncestorNumber(1))
            addSiblings(*family, step.personId);

        const int fatherId = family != nullptr ? family->Maz : -1;
        const int motherId = family != nullptr ? family->Zona : -1;
        const Placement fatherPlaced = placeParent(fatherId, father, g, 1, family, side);
        const Placement motherPlaced = placeParent(motherId, mother, g, 0, family, side);

        auto goesUp = [&](Placement placed) {
            return placed == Placement::Placed || (placed == Placement::Missing && slotsWanted);
        };
        auto upId = [&](Placement placed, int id) { return placed == Placement::Placed ? id : -1; };
        if (goesUp(motherPlaced))
            stack.push_back({mother, upId(motherPlaced, motherId), g});
        if (goesUp(fatherPlaced))
            stack.push_back({father, upId(fatherPlaced, fatherId), g});
    }
}

void PersonSetBuilder::appendEmptySlot(const AncestorNumber& number, int generation, int sex, int familyId) {
    VK_Osoba& slot = project_.UkladStron.AddEmptyEntry(generation);
    slot.Dodana = 1;
    slot.SetAncestorNumber(number);
    slot.Plec = sex;
    slot.IdRodzinyPotomka = familyId;
}

void PersonSetBuilder::addSiblings(const VK_Rodzina& family, int personId) {
    for (int childId : family.Dzieci) {
        if (childId == personId) {
            AddSiblingId(childId);
            continue;
        }
        if (!project_.ProbantAddRodzenstwo)
            continue;
        // A child the data does not hold is left out of both lists.
        VK_Osoba* sibling = model_.FindPerson(childId);
        if (sibling == nullptr)
            continue;
        AddSiblingId(childId);
        recordOnModel(*sibling, project_.UkladStron.AddPersonEntry(*sibling, 1));
    }
}

PersonSetBuilder::Placement PersonSetBuilder::placeParent(int parentId, const AncestorNumber& number, int generation,
                                                           int sex, const VK_Rodzina* family, int side) {
    const int familyId = family != nullptr ? family->ID : -1;
    VK_Osoba* parent = parentId == -1 ? nullptr : model_.FindPerson(parentId);
    if (parent == nullptr) {
        appendEmptySlot(number, generation, sex, familyId);
        return Placement::Missing;
    }
    int& placed = placedAt_[size_t(parent - model_.Osoby.data())];
    if (placed != -1 && !takesOverFirstBox(placedFirst_[size_t(placed)], generation)) {
        // Already placed (also the probant, in a cycle): the line above is
        // listed at the first place only.
        appendRepeat(placedFirst_[size_t(placed)], number, generation, sex, familyId, side);
        return Placement::Repeated;
    }
    if (placed != -1) {
        handOverFirstBox(placedFirst_[size_t(placed)], number, side);
    } else {
        placed = int(placedFirst_.size());
        placedFirst_.push_back({number, side});
    }
    VK_Osoba& entry = project_.UkladStron.AddPersonEntry(*parent, generation);
    entry.SetAncestorNumber(number);
    entry.IdRodzinyPotomka = familyId;
    recordOnModel(*parent, entry);
    // Outside the chart edition the chart persons only register who is
    // placed: no photo is copied or downloaded for them.
    project_.OsobyWykresu.AddFromModel(model_, project_, *parent, family, number, side, IsEditionYV());
    return Placement::Placed;
}

void PersonSetBuilder::appendRepeat(const FirstBox& first, const AncestorNumber& number, int generation, int sex,
                                    int familyId, int side) {
    VK_Osoba& repeat = project_.UkladStron.AddEmptyEntry(generation);
    repeat.SetAncestorNumber(number);
    repeat.Plec = sex;
    repeat.IdRodzinyPotomka = familyId;
    repeat.PowtorzonyPrzodek = 1;
    repeat.SetFirstOccurrence(first.number);
    // The chart shows every slot: its box points to the first one, as the
    // book's entry does (no data, so the register stays one box per
    // person). A chart's boxes have 64-bit numbers, both its own and the
    // first one's (the father's line comes first, so that one may stand
    // deeper).
    if (IsEditionYV() && number.FitsInt64() && first.number.FitsInt64())
        project_.OsobyWykresu.AddRepeat(number.ToInt64(), side, sex, first.number.ToInt64(), first.kind);
}

bool PersonSetBuilder::takesOverFirstBox(const FirstBox& first, int generation) const {
    // The father's line comes first, so an ancestor's first box may stand
    // where the chart draws nobody above it while he is met again nearer
    // the probant: in the last generation a chart of 16 slots draws (the
    // person set serves 16 and 32 slots alike) or beyond, or in the walk's
    // last generation. He is then shown at the nearer place with his line,
    // and the box further out points to him; a place beyond every chart's
    // generations gains nothing. (The book list, which the chart edition
    // does not show, keeps both entries.)
    if (!IsEditionYV() || !first.number.FitsInt64())
        return false;
    const bool marital = project_.ProbanKsiegaMalzenska;
    int lineEnd = GF_WachlarzProjekt::ChartGenerationCount(marital, false);
    if (walkLimit_ > 0)
        lineEnd = std::min(lineEnd, walkLimit_);
    const int firstGeneration = first.number.BitLength();
    return generation < firstGeneration && firstGeneration >= lineEnd &&
           generation <= GF_WachlarzProjekt::ChartGenerationCount(marital, true);
}

void PersonSetBuilder::handOverFirstBox(FirstBox& first, const AncestorNumber& number, int side) {
    const qint64 old = first.number.ToInt64();
    const qint64 now = number.ToInt64();
    const int kind = first.kind;
    std::vector<YV_Osoba>& boxes = project_.OsobyWykresu.Osoby;
    // Boxes above a pointer hold nobody. His old box points to him, or goes
    // when it stands above a pointer itself: his child was handed over
    // before him, as the walk from the new place comes up his line. The
    // pointers of his old line go with it; its persons are handed over
    // one by one as the walk meets them again.
    const YV_Osoba* child = project_.OsobyWykresu.FindPerson(old / 2, kind);
    const bool abovePointer = child == nullptr || child->IsRepeat();
    const int oldWidth = int(std::bit_width(quint64(old)));
    auto inOldLine = [&](const YV_Osoba& box) {
        const int up = int(std::bit_width(quint64(box.Numer))) - oldWidth;
        return box.Type == kind && box.Numer > 0 && up > 0 && (box.Numer >> up) == old;
    };
    std::erase_if(boxes, [&](const YV_Osoba& box) {
        return (box.IsRepeat() && inOldLine(box)) || (abovePointer && box.Numer == old && box.Type == kind);
    });
    for (YV_Osoba& box : boxes) {
        if (box.IsRepeat() && box.NumerPierwszegoWystapienia == old && box.TypPierwszegoWystapienia == kind) {
            box.NumerPierwszegoWystapienia = now;
            box.TypPierwszegoWystapienia = side;
        } else if (!box.IsRepeat() && box.Numer == old && box.Type == kind) {
            box = YV_Osoba::Pointer(old, kind, int(first.number.IsOdd() ? 0 : 1), now, side);
        }
    }
    first = {number, side};
}

// -------------------------------------------------------------- descendants

QString PersonSetBuilder::nextLabel(int generation) {
    if (size_t(generation) >= LicznikiPokolen.size())
        LicznikiPokolen.resize(size_t(generation) + 1, 0);
    const int counter = ++LicznikiPokolen[size_t(generation)];
    // "generation.counter", made in one go: every entry gets a label.
    char16_t text[2 * kMaxDigits + 1];
    qsizetype n = writeDigits(text, generation);
    text[n++] = u'.';
    n += writeDigits(text + n, counter);
    return QString(reinterpret_cast<const QChar*>(text), n);
}

QString PersonSetBuilder::spouseLabel(const QString& label, int k) {
    // The union's letters: a ... z, then aa, ab, ...
    char16_t letters[kMaxDigits];
    qsizetype count = 0;
    for (int n = k; n > 0; n = (n - 1) / 26)
        letters[count++] = char16_t(u'a' + (n - 1) % 26);
    QString text(label.size() + 1 + count, Qt::Uninitialized);
    QChar* out = text.data();
    out = std::copy(label.cbegin(), label.cend(), out);
    *out++ = QLatin1Char('.');
    while (count > 0)
        *out++ = QChar(letters[--count]);
    return text;
}

// One person of the descendants walk: where the walk stands among his
// unions and the children of the union being listed.
struct PersonSetBuilder::DescendantFrame {
    const VK_Osoba* person;
    int generation;
    int entry;      // the person's entry in the book list
    QString label;
    bool lists;     // the person's first entry: its children are listed here
    int unionPos = 0;
    int k = 0;      // unions walked so far
    int childNumber = 1;
    std::vector<int> walked;
    const VK_Rodzina* family = nullptr;  // the union whose children are being listed
    int familyNumber = 0;                // its place among the person's unions (1-based)
    int childPos = 0;
    int motherId = -1;  // the family's partners found in the data
    int fatherId = -1;
};

// The walk's state: the frames of the persons being walked and, per person
// of the model (by its position), whether its children are listed (walked)
// and whether its values are on the model's person (recorded).
struct PersonSetBuilder::DescendantWalk {
    DescendantWalk(const VK_Baza& model, int probantId, int limit)
        : persons(model.Osoby.data()), walkedPersons(model.Osoby.size(), 0), recorded(model.Osoby.size(), 0),
          probantId(probantId), limit(limit) {}
    size_t PlaceOf(const VK_Osoba* person) const { return size_t(person - persons); }

    const VK_Osoba* const persons;
    std::vector<char> walkedPersons;
    std::vector<char> recorded;
    std::vector<DescendantFrame> stack;
    const int probantId;
    const int limit;
};

void PersonSetBuilder::addDescendants(int probantId, int limit) {
    const VK_Osoba* probant = model_.FindPerson(probantId);
    const VK_Osoba* probantEntry = project_.UkladStron.FindPersonById(probantId);
    if (probant == nullptr || probantEntry == nullptr)
        return;
    DescendantWalk walk(model_, probantId, limit);
    walk.walkedPersons[walk.PlaceOf(probant)] = 1;
    walk.recorded[walk.PlaceOf(probant)] = 1;
    walk.stack.push_back({probant, 1, probantEntry->IndeksNaLiscie, QStringLiteral("1"), true});

    while (!walk.stack.empty()) {
        DescendantFrame& f = walk.stack.back();
        if (walk.limit > 0 && f.generation + 1 > walk.limit) {
            walk.stack.pop_back();
            continue;
        }
        if (f.family != nullptr && f.childPos < f.family->GetChildCount()) {
            listNextChild(walk);
            continue;
        }
        f.family = nullptr;
        if (f.unionPos < f.person->GetUnionCount()) {
            walkNextUnion(walk);
            continue;
        }
        VK_Osoba& own = project_.UkladStron.GetPerson(f.entry);
        own.LiczbaDzieci = f.childNumber - 1;
        own.RodzinyWsk = std::move(f.walked);
        walk.stack.pop_back();
    }
}

void PersonSetBuilder::listNextChild(DescendantWalk& walk) {
    DescendantFrame& f = walk.stack.back();
    const int g = f.generation + 1;
    const int childId = f.family->GetChildId(f.childPos++);
    VK_Osoba* child = model_.FindPerson(childId);
    if (child == nullptr)
        return;
    VK_Osoba& entry = project_.UkladStron.AddPersonEntry(*child, g);
    entry.Etykieta = nextLabel(g);
    entry.EtykietaRodzica = f.label;
    entry.Matka = f.motherId;
    entry.Ojciec = f.fatherId;
    entry.IdRodzinyRodzicow = f.family->ID;
    entry.NumerZwiazkuRodzica = f.familyNumber;
    entry.NrDziecka = f.childNumber++;
    // A person reached again (through the other parent, or a cycle) gets
    // its entry, but its children stay under its first one, and the model's
    // person keeps the first entry's values.
    char& walked = walk.walkedPersons[walk.PlaceOf(child)];
    const bool first = walked == 0;
    if (first) {
        walked = 1;
        walk.recorded[walk.PlaceOf(child)] = 1;
        recordOnModel(*child, entry);
    }
    walk.stack.push_back({child, g, entry.IndeksNaLiscie, entry.Etykieta, first});
}

void PersonSetBuilder::walkNextUnion(DescendantWalk& walk) {
    const GF_WachlarzProjekt& p = project_;
    DescendantFrame& f = walk.stack.back();
    const int unionId = f.person->GetUnionId(f.unionPos++);
    if (p.ProbanKsiegaMalzenska && f.person->ID == walk.probantId && unionId != p.WybranyZwiazekID)
        return;
    const VK_Rodzina* family = model_.FindFamily(unionId);
    if (family == nullptr)
        return;
    ++f.k;
    f.walked.push_back(unionId);
    if (p.PageSchematNarracyjnyPokazWspolmalzonkow)
        addSpouseEntry(walk, *family);
    if (f.lists) {
        f.family = family;
        // Numbered as the union lines of the book number the person's
        // unions: by their place among all of them, also where a marital
        // book walks one union only.
        f.familyNumber = f.unionPos;
        f.childPos = 0;
        const VK_Osoba* wife = model_.FindPerson(family->Zona);
        const VK_Osoba* husband = model_.FindPerson(family->Maz);
        f.motherId = wife != nullptr ? wife->ID : -1;
        f.fatherId = husband != nullptr ? husband->ID : -1;
    }
}

void PersonSetBuilder::addSpouseEntry(DescendantWalk& walk, const VK_Rodzina& family) {
    const DescendantFrame& f = walk.stack.back();
    const int partnerId = family.GetPartnerId(f.person->ID);
    VK_Osoba* partner = partnerId == -1 ? nullptr : model_.FindPerson(partnerId);
    if (partner == nullptr)
        return;
    VK_Osoba& entry = project_.UkladStron.AddPersonEntry(*partner, f.generation);
    entry.Etykieta = spouseLabel(f.label, f.k);
    entry.EtykietaRodzica = f.label;
    entry.NumerZwiazkuRodzica = 0;
    entry.NrDziecka = 0;
    entry.KopiaMalzonka = true;
    entry.IdRodzinyMalzonka = family.ID;
    // The spouse flag and union stay in the entry only.
    char& partnerRecorded = walk.recorded[walk.PlaceOf(partner)];
    if (partnerRecorded == 0) {
        partnerRecorded = 1;
        recordOnModel(*partner, entry);
    }
}

// ------------------------------------------------------------- union choice

std::vector<PartnerUnion> PartnerUnions(const VK_Baza& model, const VK_Osoba& probant) {
    std::vector<PartnerUnion> unions;
    for (int i = 0; i < probant.GetUnionCount(); ++i) {
        const int unionId = probant.GetUnionId(i);
        const VK_Rodzina* family = model.FindFamily(unionId);
        if (family == nullptr)
            continue;
        const int partnerId = family->GetPartnerId(probant.ID);
        if (const VK_Osoba* partner = partnerId == -1 ? nullptr : model.FindPerson(partnerId))
            unions.push_back({unionId, partner});
    }
    return unions;
}

const VK_Osoba* KnownMaritalPartner(const VK_Baza& model, const VK_Osoba& probant, int chosenUnionId) {
    const std::vector<PartnerUnion> unions = PartnerUnions(model, probant);
    for (const PartnerUnion& u : unions)
        if (u.UnionId == chosenUnionId)
            return u.Partner;
    return unions.size() == 1 ? unions.front().Partner : nullptr;
}

int PersonSetBuilder::ChooseSpouseUnion(const VK_Osoba* probant) {
    GF_WachlarzProjekt& p = project_;
    if (IsEditionUQ() || ((IsEditionQJ() || IsEditionYV()) && !p.ProbanKsiegaMalzenska))
        return 1;
    if (probant == nullptr)
        probant = model_.FindPerson(p.ProbantID);
    if (probant == nullptr || probant->GetUnionCount() == 0)
        return 0;

    const int previous = p.WybranyZwiazekID;
    p.WybranyZwiazekID = -1;
    UnionChoiceRequest request;
    request.Caption = GetText(QStringLiteral("WYBOR_ZWIAZKU_TYTUL"));
    request.Content = GetText(QStringLiteral("WYBOR_ZWIAZKU_TRESC"));
    int candidate = -1;
    for (const PartnerUnion& u : PartnerUnions(model_, *probant)) {
        if (request.Items.isEmpty() || u.UnionId == previous) {
            candidate = u.UnionId;
            request.Preselected = int(request.Items.size());
        }
        request.Items << u.Partner->FormatName(VK_Osoba::NameGivenSurnameMaiden);
        request.Values.push_back(u.UnionId);
    }
    if (request.Items.isEmpty())
        return 0;
    p.WybranyZwiazekID = candidate;
    if (request.Items.size() > 1) {
        const int chosen = AskUnion(request);
        if (chosen < 0 || size_t(chosen) >= request.Values.size()) {
            p.WybranyZwiazekID = -1;
            return -1;
        }
        p.WybranyZwiazekID = request.Values[size_t(chosen)];
    }
    const VK_Rodzina* family = model_.FindFamily(p.WybranyZwiazekID);
    p.WybranyMalzonekID = family != nullptr ? family->GetPartnerId(probant->ID) : -1;
    return p.WybranyMalzonekID == -1 ? 0 : 1;
}

int PersonSetBuilder::ChooseChildrenUnion() {
    GF_WachlarzProjekt& p = project_;
    ZwiazkiZDziecmi.clear();
    if (IsEditionUQ() || IsEditionQJ() || (IsEditionYV() && p.ProbanKsiegaMalzenska))
        return -1;
    const VK_Osoba* probant = model_.FindPerson(p.ProbantID);
    if (probant == nullptr || probant->GetUnionCount() == 0)
        return -1;
    p.WybranyZwiazekID = -1;
    UnionChoiceRequest request;
    request.Caption = GetText(QStringLiteral("WYBOR_ZWIAZKU_DZIECI_TYTUL"));
    request.Content = GetText(QStringLiteral("WYBOR_ZWIAZKU_DZIECI_TRESC"));
    for (int i = 0; i < probant->GetUnionCount(); ++i) {
        const VK_Rodzina* family = model_.FindFamily(probant->GetUnionId(i));
        if (family == nullptr || family->GetChildCount() == 0)
            continue;
        ZwiazkiZDziecmi.push_back(family->ID);
        const int partnerId = family->GetPartnerId(probant->ID);
        const VK_Osoba* partner = partnerId == -1 ? nullptr : model_.FindPerson(partnerId);
        request.Items << (partner != nullptr ? partner->FormatName(VK_Osoba::NameGivenSurnameMaiden) : NNDisplayText);
        request.Values.push_back(family->ID);
    }
    if (request.Items.isEmpty())
        return -1;
    if (request.Items.size() > 1) {
        request.Items << GetText(QStringLiteral("MSG_SHOW_ALL_CHILDREN"));
        request.Values.push_back(-10);
    }
    request.Items << GetText(QStringLiteral("MSG_PROJECT_WITHOUT_CHILDREN"));
    request.Values.push_back(-1);
    request.Preselected = int(request.Items.size()) - 1;
    const int chosen = AskUnion(request);
    if (chosen < 0 || size_t(chosen) >= request.Values.size())
        return -1;
    return request.Values[size_t(chosen)];
}

// ----------------------------------------------------------- the program's

PersonSetBuilder& ProjectPersonSets() {
    static PersonSetBuilder builder(GenealogyModel(), Projekt());
    return builder;
}

int BuildProjectPersons(bool reset, const QString& dataFile, int probantId, const QString& crossReference,
                        bool buildPages, int side) {
    return ProjectPersonSets().BuildProjectPersons(reset, dataFile, probantId, crossReference, buildPages, side);
}

int ChooseSpouseUnion() { return ProjectPersonSets().ChooseSpouseUnion(); }

int ChooseChildrenUnion() { return ProjectPersonSets().ChooseChildrenUnion(); }
