#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/AncestorNumber.h"

class GF_WachlarzProjekt;
class VK_Baza;
class VK_Osoba;
class VK_Rodzina;

// A choice among the probant's unions: one radio item per union, each with
// its attached number (a union ID, or -10 "all unions", -1 "no children").
struct UnionChoiceRequest {
    QString Caption;
    QString Content;
    QStringList Items;
    std::vector<int> Values;
    int Preselected = 0;
};

// Shows the choice and returns the chosen item's position, -1 when cancelled.
using UnionChoiceDialog = std::function<int(const UnionChoiceRequest&)>;

// A union of the probant that a marital publication can show: its family
// and the partner are in the data.
struct PartnerUnion {
    int UnionId = -1;
    const VK_Osoba* Partner = nullptr;
};
// The probant's unions of that kind, in the probant's order.
std::vector<PartnerUnion> PartnerUnions(const VK_Baza& model, const VK_Osoba& probant);
// The partner a marital publication shows without a question: the one of
// the chosen union when it is such a union of the probant, else the partner
// of the probant's only such union; null while the choice is still open.
const VK_Osoba* KnownMaritalPartner(const VK_Baza& model, const VK_Osoba& probant, int chosenUnionId);

// Turns the probant of a publication project into the persons the
// publication shows:
// - ancestors book (UQ): the probant, optionally the siblings, the ancestors
//   numbered probant 1, father of n 2n, mother 2n + 1, with empty slots and
//   repeated ancestors, and the pedigree-schema pages;
// - descendants book (QJ): the probant (and the partner of a marital book)
//   and the descendants labelled by generation and running number ("2.1"),
//   with spouse entries ("2.1.a");
// - ancestors chart (YV): the probant and the ancestors as chart persons;
// - relatives tree (ZT): only the data file is opened and the probant found.
//
// Results go to the project's page tree (UkladStron), chart persons
// (OsobyWykresu) and RodzenstwoProbanta. The walks keep generation, number
// and label in their own state and use no recursion, so any depth of data
// and cycles in it are safe; they also record these values on the model's
// persons (each person keeps the values of its first entry), which a build
// with reset clears first.
class PersonSetBuilder {
public:
    PersonSetBuilder(VK_Baza& model, GF_WachlarzProjekt& project);

    // reset: empty the lists first (the marital chart's second pass, for the
    // partner with side 2, appends); probantId -1 builds the empty book; a
    // non-empty crossReference finds the probant instead of the ID;
    // buildPages: set the page split and build the schema pages (books);
    // side: the frame kind of the chart persons (1 the probant's, 2 the
    // partner's). 1 when built, -1 after a message or a cancelled choice.
    int BuildProjectPersons(bool reset, const QString& dataFile, int probantId, const QString& crossReference,
                            bool buildPages, int side);

    // Which union of the probant a marital publication shows. 1 when no
    // choice is needed or a union with a partner was chosen, 0 when the
    // probant has no usable union, -1 when the user cancelled. Sets
    // WybranyZwiazekID and, on success, WybranyMalzonekID. Without a person
    // the probant is found by the project's ProbantID.
    int ChooseSpouseUnion(const VK_Osoba* probant = nullptr);
    // From which union the chart takes the probant's children: the union ID,
    // -10 for all unions, -1 for none (also on cancel and in the editions
    // and views that show no children). Refills ZwiazkiZDziecmi.
    int ChooseChildrenUnion();

    void ResetGenerationCounters();
    void AddSiblingId(int personId);

    // Opens the data file into the model; by default with the settings
    // window's loader, which tells the user when it fails.
    std::function<bool(const QString& fileName)> OpenDataFile;
    // The union choice; by default a modal radio question (Msg::RadioChoice).
    UnionChoiceDialog AskUnion;

    // The probant's unions that have children (family IDs), from the last
    // ChooseChildrenUnion.
    std::vector<int> ZwiazkiZDziecmi;
    // Running numbers of the descendant labels, one per generation (index =
    // generation; grows beyond the first 100 as needed).
    std::vector<int> LicznikiPokolen;

private:
    struct AncestorStep {
        AncestorNumber number;
        int personId;
        int generation;
    };
    enum class Placement { Placed, Repeated, Missing };

    void emptyLists();
    void clearModelWorkingFields();
    // The steps of BuildProjectPersons: the data file read and the probant
    // found (null after a message or a cancelled choice), the empty book's
    // slots, the persons of the running edition and the schema pages.
    const VK_Osoba* readProbant(const QString& dataFile, int probantId, const QString& crossReference);
    void addEmptyBook(int side);
    void addEditionPersons(const VK_Osoba& probant, int side);
    void buildSchemaPages();
    void appendProbant(const VK_Osoba& probant);
    void addAncestors(const AncestorNumber& number, int personId, int generation, int limit, int side);
    void appendEmptySlot(const AncestorNumber& number, int generation, int sex, int familyId);
    void addSiblings(const VK_Rodzina& family, int personId);
    Placement placeParent(int parentId, const AncestorNumber& number, int generation, int sex,
                          const VK_Rodzina* family, int side);
    struct FirstBox;
    // The entry of an ancestor placed already: in the book list, and in
    // the chart a box that points to his first box.
    void appendRepeat(const FirstBox& first, const AncestorNumber& number, int generation, int sex, int familyId,
                      int side);
    // In the chart: whether an ancestor met again at `generation` takes
    // over his first box, and the hand-over (the first box and the pointers
    // to it point here).
    bool takesOverFirstBox(const FirstBox& first, int generation) const;
    void handOverFirstBox(FirstBox& first, const AncestorNumber& number, int side);
    struct DescendantFrame;
    struct DescendantWalk;
    void addDescendants(int probantId, int limit);
    // The steps of the descendants walk, on the person of its last frame:
    // the next child of the union being listed, the next union, the
    // union's partner as a spouse entry.
    void listNextChild(DescendantWalk& walk);
    void walkNextUnion(DescendantWalk& walk);
    void addSpouseEntry(DescendantWalk& walk, const VK_Rodzina& family);
    QString nextLabel(int generation);
    // The label of a spouse entry: the descendant's label and the union's
    // letters ("2.1.a" for the first union of 2.1).
    static QString spouseLabel(const QString& label, int k);

    VK_Baza& model_;
    GF_WachlarzProjekt& project_;
    // The placed ancestors of the current pass: per person of the model (by
    // position), the place of its first box in placedFirst_, else -1.
    struct FirstBox {
        AncestorNumber number;
        int kind;  // the chart's frame kind (side)
    };
    std::vector<int> placedAt_;
    std::vector<FirstBox> placedFirst_;
    int walkLimit_ = 0;  // the ancestors walk's generation limit (0: none)
};

// The program's builder, on the program's genealogy model and project.
PersonSetBuilder& ProjectPersonSets();

// BuildProjectPersons, ChooseSpouseUnion and ChooseChildrenUnion of the
// program's builder.
int BuildProjectPersons(bool reset, const QString& dataFile, int probantId, const QString& crossReference,
                        bool buildPages, int side);
int ChooseSpouseUnion();
int ChooseChildrenUnion();
