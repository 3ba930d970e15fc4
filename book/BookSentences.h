#pragma once
#include <QHash>
#include <QPair>
#include <QString>
#include <unordered_map>
#include <vector>

#include "core/AncestorNumber.h"
#include "sources/PersonLifeTexts.h"

class GF_WachlarzDraw;
class GF_WachlarzProjekt;
class VK_Baza;
class VK_Osoba;
class VK_Rodzina;

// The narrative's sentences about a book person: life, parents, unions with
// their spouses and children, the end of a union, and the union marks of the
// person list. Texts carry the rich-text marks "<b>", "</b>", "<sup>",
// "</sup>" (around a book label) and "<hr>"; names, places and phrases enter
// them without marks of their own. Blanks never stand before "," or ".".
//
// One object serves one book: it reads the engine's project and name mode,
// the read-only model, and the book persons (copies with their working
// fields). A person's book label is its ancestor number in the ancestors
// edition and its descendant label in the descendants edition.
class BookSentences {
public:
    // `bookPersons`: the book's entries in list order (none: no entry is
    // found, as in a book without spouse entries). `ancestors`: the book is
    // of ancestors (edition UQ), else of descendants (QJ).
    BookSentences(GF_WachlarzDraw& engine, const VK_Baza& model, const std::vector<VK_Osoba>* bookPersons,
                  bool ancestors);
    // The program's book: the engine's project with its page tree's
    // entries, the program's genealogy model, ancestors in edition UQ.
    explicit BookSentences(GF_WachlarzDraw& engine);

    // "<b>Name</b> urodził się ..., zmarł ...." and, with `withParents`,
    // the parents sentence.
    QString PersonLifeDescription(const VK_Osoba& person, bool withParents, bool ancestorsEdition);
    // " Jego rodzicami byli <b>F<sup>2</sup></b> i <b>M<sup>3</sup></b>."
    // (or "ojcem był ..., a matką jest ..."); "" unless both parents
    // are found: in the ancestors edition the entries 2n and 2n + 1 (a
    // repeat entry stands for its first entry; an empty slot is no parent),
    // else the husband and wife of the model's family of the person's birth.
    QString ParentsSentence(const VK_Osoba& person, bool ancestorsEdition);
    // The union sentences (one union or several); "" without unions. A
    // leading blank and a trailing CR LF when asked.
    QString UnionsText(const VK_Osoba& person, bool leadingBlank, bool trailingBreak);
    QString OneUnionText(const VK_Osoba& person);
    QString ManyUnionsText(const VK_Osoba& person);
    // The children with the introducing colon: inline ("...: A, B.") or as a
    // numbered list, with birth and death outside the introduction. Child IDs
    // the model lacks are left out; the others are numbered without gaps.
    QString ChildrenList(const VK_Rodzina& family, bool narrative);
    // The number of the family's children that the model holds.
    int ShownChildCount(const VK_Rodzina& family) const;
    // "A i B zawarli związek małżeński ..., z którego urodziło się ...:
    // ..."; "" without a family.
    QString CoupleSentence(const VK_Osoba& a, const VK_Osoba& b, const VK_Rodzina* family);
    // "∞ " and the date and place of the entry's union; "" when it has none.
    // The date's words as `words` says (the schema's boxes hold it whole).
    QString PersonUnionMark(const VK_Osoba* entry, LifeDateWords words = LifeDateWords::AsShown) const;
    // "ø " and the date and place of the end of the entry's union, when the
    // union ended and the project tells the ends of unions; else "".
    QString PersonUnionEndMark(const VK_Osoba* entry, LifeDateWords words = LifeDateWords::AsShown) const;

    // The name in the engine's name mode, without marks.
    QString Name(const VK_Osoba& person) const;
    // The entry's book label as the book writes it: its ancestor number in
    // groups (WrittenNumber), or its descendant label ("" when it has none).
    QString BookLabel(const VK_Osoba& entry) const;
    // The union of a book entry: its family with the descendant below on the
    // line, or for a spouse entry the union with the descendant.
    static int EntryFamilyId(const VK_Osoba& entry);

    // --- Book entries (null when there is none)
    const VK_Osoba* EntryByNumber(const AncestorNumber& number) const;
    // The first entry of the person that is not a spouse entry, else its first entry.
    const VK_Osoba* EntryOfPerson(int personId) const;
    // The first entry of the person in that union, else any of its entries.
    const VK_Osoba* EntryOfSpouse(int personId, int familyId) const;

private:
    void indexEntries() const;
    // "<b>" and "</b>" or "<sup>label</sup></b>" around a spouse's name.
    void spouseMarks(const VK_Osoba& spouse, int familyId, QString& open, QString& close) const;

    GF_WachlarzDraw& engine_;
    GF_WachlarzProjekt& project_;
    const VK_Baza& model_;
    const std::vector<VK_Osoba>* persons_;
    bool ancestors_;
    mutable bool indexed_ = false;
    mutable std::unordered_map<AncestorNumber, int> byNumber_;
    mutable QHash<int, int> byPerson_;
    // The first entry of each person, and of each person with a union (the
    // same wife in 20,000 unions has an entry for each, asked for each).
    mutable QHash<int, int> firstOfPerson_;
    mutable QHash<QPair<int, int>, int> byPersonAndUnion_;
};

// Sets the engine's introduction flag for its lifetime and puts the
// earlier value back on every path.
class IntroductionScope {
public:
    explicit IntroductionScope(GF_WachlarzDraw& engine);
    ~IntroductionScope();
    IntroductionScope(const IntroductionScope&) = delete;
    IntroductionScope& operator=(const IntroductionScope&) = delete;

private:
    GF_WachlarzDraw& engine_;
    bool previous_;
};
