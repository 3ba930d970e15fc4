#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "core/AncestorNumber.h"
#include "core/VKData.h"

class GF_WachlarzProjekt;
class VK_Baza;
class VK_Osoba;
class VK_Rodzina;

// A person box of the ancestors chart: a self-contained copy of a person
// (from the data file or typed in), addressed by its ancestor number
// (probant 1, father of n 2n, mother 2n + 1; in the children or siblings
// row the running number) and its frame kind.
class YV_Osoba {
public:
    // Frame kinds.
    static constexpr int KindProbantSide = 1;  // the probant's (in the couple view the husband's) ancestors
    static constexpr int KindWifeSide = 2;     // the wife's ancestors in the couple view
    static constexpr int KindChildrenRow = 3;  // the row of children or siblings

    YV_Osoba() { Clear(); }
    void Clear();

    int ID = -1;
    qint64 Numer = -1;  // -1 also for a number beyond 64 bits (NumerDokladny holds it)
    AncestorNumber NumerDokladny;  // not stored; zero for boxes read from a chart file
    int OsobaID = -1;  // the data file's person; -1 typed by hand
    int Type = -1;
    QString Imie;
    QString Nazwisko;
    QString Rodowe;
    QString Sufiks;  // name suffix ("Jr.", "III"), after the surname
    __VKData UrData;
    QString UrMsc;
    int Plec = 0;  // 0 woman, 1 man, 2 not recorded
    bool Zg = false;
    __VKData cZgData;
    QString ZgMsc;
    __VKData ZwData;
    QString ZwMsc;
    QString MiejscePochowku;
    // Photo names, the first is shown: "local_..." is a copy in the project
    // media folder, anything else a full path.
    QStringList Zdjecie;
    QStringList Opis;  // only the first is used
    // In the siblings view: this box of the row is the probant's own (the
    // probant stands among the siblings at the family's place).
    bool Probant = false;
    // A box that points to an ancestor's first box: the same person reached
    // again where two lines meet. His line above is shown there only, so
    // this box holds no data of its own. -1: an ordinary box.
    qint64 NumerPierwszegoWystapienia = -1;
    int TypPierwszegoWystapienia = -1;  // the frame kind of the first box
    bool IsRepeat() const { return NumerPierwszegoWystapienia > 0; }

    // The first photo: as stored with raw, else a local copy resolved into
    // the project media folder. Empty without photos.
    QString GetPhotoPath(bool raw, const GF_WachlarzProjekt& project) const;
    // The same for the program's project.
    QString GetPhotoPath(bool raw) const;
    void AddPhoto(const QString& name);
    int GetPhotoCount() const { return int(Zdjecie.size()); }
    // Removes photo name i; nothing for an index outside the list.
    void RemovePhoto(int i);
    QString GetDescription() const;
    void SetDescription(const QString& text);

    // A box of a person of the genealogy model, without number, kind or
    // photo: names with the suffix, sex, birth, death and burial, and the marriage date and
    // place of `family` when one is given.
    static YV_Osoba FromModel(const VK_Osoba& person, const VK_Rodzina* family);
    // A box at `number` of `kind` that points to the first box
    // (`firstNumber` of `firstKind`); `sex` is its slot's (1 a father, 0 a
    // mother).
    static YV_Osoba Pointer(qint64 number, int kind, int sex, qint64 firstNumber, int firstKind);
};

// The chart persons, in the order of appending.
class YV_Baza {
public:
    int Count() const { return int(Osoby.size()); }
    YV_Osoba& GetPerson(int index) { return Osoby.at(index); }
    const YV_Osoba& GetPerson(int index) const { return Osoby.at(index); }
    void Add(const YV_Osoba& person) { Osoby.push_back(person); }
    void Add(YV_Osoba&& person) { Osoby.push_back(std::move(person)); }
    void Clear() { Osoby.clear(); }
    // The first person with that number and kind; null when none.
    YV_Osoba* FindPerson(qint64 number, int kind);
    const YV_Osoba* FindPerson(qint64 number, int kind) const;
    // The first person of the children or siblings row with that number;
    // null when none.
    YV_Osoba* FindChild(qint64 number);
    const YV_Osoba* FindChild(qint64 number) const;
    int CountOfKind(int kind) const;
    // Erases the first person with that number and kind; false when none.
    bool Remove(qint64 number, int kind);
    // Numbers the row's persons 1, 2, 3 ... in list order, closing its gaps.
    void Renumber();
    int CountChildren() const { return CountOfKind(YV_Osoba::KindChildrenRow); }
    // The row number of the probant's box in the siblings view: the row's
    // person marked as the probant; without one (a row typed by hand, a
    // file of an older version) the last of the row. 0 for an empty row.
    qint64 ProbantRowNumber() const;
    // The person in the partner box of a box: in the couple view the
    // probants face each other (number 1, kinds 1 and 2); otherwise an even
    // number's partner is the next number and an odd one's the previous.
    YV_Osoba* FindChartSpouse(qint64 number, int kind, bool coupleView);

    // Appends a box made from a person of the genealogy model: names, sex,
    // birth, death and burial; the marriage date and place of `family` when
    // one is given; the person's default photo copied into the project media
    // folder (stored as a full path when the project has no media folder
    // yet, or the copy fails). Always appends, even for a number and kind
    // already present.
    // Without withPhoto the box gets no photo (the person sets of the books
    // keep chart persons only as their register of placed ancestors).
    void AddFromModel(VK_Baza& model, const GF_WachlarzProjekt& project, const VK_Osoba& person,
                      const VK_Rodzina* family, const AncestorNumber& number, int kind, bool withPhoto = true);
    void AddFromModel(VK_Baza& model, const GF_WachlarzProjekt& project, const VK_Osoba& person,
                      const VK_Rodzina* family, qint64 number, int kind) {
        AddFromModel(model, project, person, family, AncestorNumber::FromInt64(number), kind);
    }
    // The same with the program's genealogy model and project.
    void AddFromModel(const VK_Osoba& person, const VK_Rodzina* family, qint64 number, int kind);
    // Appends a box at `number` of `kind` that points to the first box
    // (`firstNumber` of `firstKind`) of an ancestor placed already; `sex`
    // is its slot's (1 a father, 0 a mother).
    void AddRepeat(qint64 number, int kind, int sex, qint64 firstNumber, int firstKind);

    std::vector<YV_Osoba> Osoby;
};

// The number of the first chart person of that data-file person (any frame
// kind); -1 when none, or when the number does not fit in 64 bits.
qint64 FindChartNumber(const YV_Baza& chartList, int personId);
