#pragma once
#include <QAbstractButton>
#include <QFile>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTreeWidget>

#include "core/Globals.h"
#include "platform/IniFile.h"
#include "sources/windows/FormListaOsobGQ.h"
#include "sources/VK_Baza.h"
#include "TestSupport.h"
#include "UiScript.h"

// Chooses a person in the person picker as a user would with "Wybierz": the
// row of the person ID in a Kinmara file, of the cross-reference ("I12",
// without "@") in a GEDCOM file.
inline void PickListedPerson(TFormListaOsobGQ& picker, const QString& person) {
    const bool gedcom = GenealogyModel().IsGedcomSource();
    picker.ListViewOsoby->clearSelection();
    for (int row = 0; row < picker.ListViewOsoby->topLevelItemCount(); ++row) {
        const VK_Osoba& p = picker.RowPerson(row);
        if (gedcom ? p.GedcomId == "@" + person + "@" : QString::number(p.ID) == person)
            picker.ListViewOsoby->topLevelItem(row)->setSelected(true);
    }
    picker.wybierzOsobe();
}

// The same with the number of the person: the ID in a Kinmara file, the
// cross-reference "I<number>" in a GEDCOM file.
inline void PickListedPerson(TFormListaOsobGQ& picker, int number) {
    const QString n = QString::number(number);
    PickListedPerson(picker, GenealogyModel().IsGedcomSource() ? "I" + n : n);
}

// The persons whose rows the picker shows selected, as PickListedPerson
// names them (ID in a Kinmara file, cross-reference without "@" in a
// GEDCOM file), when the current row is among them; "" marks a selection
// without the current row on it.
inline QStringList SelectedListedPersons(const TFormListaOsobGQ& picker) {
    const bool gedcom = GenealogyModel().IsGedcomSource();
    QStringList selected;
    bool currentSelected = false;
    for (int row = 0; row < picker.ListViewOsoby->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = picker.ListViewOsoby->topLevelItem(row);
        if (!item->isSelected())
            continue;
        const VK_Osoba& p = picker.RowPerson(row);
        selected << (gedcom ? QString(p.GedcomId).remove('@') : QString::number(p.ID));
        currentSelected = currentSelected || item == picker.ListViewOsoby->currentItem();
    }
    if (!selected.isEmpty() && !currentSelected)
        selected << QString();
    return selected;
}

// Opens the picker with a window's "Wybierz ..." `button` as a user does and
// gives the persons it shows selected (SelectedListedPersons); then chooses
// `choose` (as PickListedPerson names him) or, when "", closes the picker.
inline QStringList SelectedOnOpening(TFormListaOsobGQ& picker, QAbstractButton& button, const QString& choose) {
    QStringList shown;
    UiScript script;
    script.Then([&] { return picker.isVisible() && picker.ListViewOsoby->topLevelItemCount() > 0; },
                [&] {
                    shown = SelectedListedPersons(picker);
                    if (choose.isEmpty())
                        picker.reject();
                    else
                        PickListedPerson(picker, choose);
                });
    script.Start();
    button.click();
    EXPECT_TRUE(script.Done());
    return shown;
}

// Opens the picker with a window's "Wybierz ..." `button` as a user does,
// reads `file` there with the picker's own "Zmień ..." (its open dialog
// answered through `answers`) and then chooses `choose` from that file (as
// PickListedPerson names him) or, when "", closes the picker with "Zamknij".
inline void ChangeFileInPicker(TFormListaOsobGQ& picker, QAbstractButton& button, ScriptedAnswers& answers,
                               const QString& file, const QString& choose) {
    UiScript script;
    script.Then([&] { return picker.isVisible() && picker.ListViewOsoby->topLevelItemCount() > 0; },
                [&] {
                    answers.Push(Msg::Ok, file);
                    picker.AdvGlowButton6->click();
                    EXPECT_EQ(picker.PlikWczytany, file);
                    if (choose.isEmpty())
                        picker.AdvGlowButton3->click();
                    else
                        PickListedPerson(picker, choose);
                });
    script.Start();
    button.click();
    EXPECT_TRUE(script.Done());
}

// Data files the picker cannot read, written into `folder`: a Kinmara file
// cut off inside a person and a GEDCOM file of bytes without any line.
inline QStringList WriteDamagedDataFiles(const QString& folder) {
    const QString kinmara = folder + "/uszkodzony.vk8";
    const QString gedcom = folder + "/szum.ged";
    QFile cut(kinmara);
    if (cut.open(QIODevice::WriteOnly))
        cut.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VK><Osoby><Osoba ID=\"1\" Imie=");
    QByteArray noise(4096, '\0');
    quint32 state = 12345;
    for (char& byte : noise) {
        state = state * 1103515245u + 12345u;
        byte = char(state >> 24);
    }
    QFile bytes(gedcom);
    if (bytes.open(QIODevice::WriteOnly))
        bytes.write(noise);
    return {kinmara, gedcom};
}

// Kinmara's settings as "z VK" reads them, naming `dataFile` as its open
// data file; in `folder` for the object's lifetime.
class KinmaraNamesDataFile {
public:
    KinmaraNamesDataFile(const QString& folder, const QString& dataFile) : previous_(VKIniPath) {
        VKIniPath = folder + "/vk8.ini";
        IniFile ini(VKIniPath);
        ini.WriteString(QStringLiteral("Dane"), QStringLiteral("Baza"), dataFile);
        ini.UpdateFile();
    }
    ~KinmaraNamesDataFile() {
        QFile::remove(VKIniPath);
        VKIniPath = previous_;
    }
    KinmaraNamesDataFile(const KinmaraNamesDataFile&) = delete;
    KinmaraNamesDataFile& operator=(const KinmaraNamesDataFile&) = delete;

private:
    QString previous_;
};
