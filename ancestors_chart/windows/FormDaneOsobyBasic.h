#pragma once
#include <QDialog>

#include "projects/ChartPersons.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QWidget;

// "Edycja danych": the editor of one person box of the ancestors chart
// (names, sex, birth, death, the union with the partner, a note and one
// photo). It works on a copy of the box's person and writes it into the
// project's chart persons only on "F3 - Zapisz". SetPerson prepares the box,
// the first showing loads it; the result is 1 after a save or a delete
// request for an existing person (DeleteRequested tells which), else 2.
class TFormDaneOsobyBasic : public QDialog {
    Q_OBJECT
public:
    explicit TFormDaneOsobyBasic(QWidget* parent = nullptr);
    ~TFormDaneOsobyBasic() override;

    // Box number and kind; the add box of the row (kind 3, number -1)
    // becomes the next child.
    void SetPerson(qint64 number, int kind);
    // Loads the box when it is pending (the first activation).
    void FormActivate();
    void LoadPerson();

    void ButtonSaveClick();
    void DeleteClick();
    void AddPhotoClick();
    void RemovePhotoClick();
    void DeceasedClick();
    void SetSex(int sex);
    void reject() override { done(2); }

    qint64 Numer = -1;
    int Typ = -1;
    YV_Osoba Osoba;  // the working copy
    bool UnionGroupShown = true;
    bool LoadPending = false;
    bool DeleteRequested = false;

    QLabel* LabelTytul = nullptr;  // "Edycja danych"
    QLabel* LabelRelacja = nullptr;
    QWidget* PanelDane = nullptr;
    QLineEdit* AdvComboBoxImie = nullptr;
    QLineEdit* AdvComboBoxNazwisko = nullptr;
    QLineEdit* AdvEditSufiks = nullptr;  // "Jr.", "III": after the surname
    QLineEdit* AdvComboBoxRodowe = nullptr;
    QToolButton* SpeedButtonSyn = nullptr;
    QToolButton* SpeedButtonCorka = nullptr;
    QLineEdit* AdvComboBoxDataUr = nullptr;
    QLineEdit* AdvComboBoxDataUrMiejsce = nullptr;
    QCheckBox* CheckBoxOsobaZmarla = nullptr;
    QLineEdit* AdvEditDataSmierci = nullptr;
    QLineEdit* AdvEditDataSmierciMiejsce = nullptr;
    QGroupBox* AdvGroupBoxWsp = nullptr;
    QLineEdit* AdvEditZwData = nullptr;
    QLineEdit* AdvEditZwMiejsce = nullptr;
    QLineEdit* AdvEditDaneWsp = nullptr;
    QPlainTextEdit* MemoNote = nullptr;
    QWidget* PaintBoxMotyw = nullptr;
    QPushButton* SpeedButtonZdjecieDodaj = nullptr;  // "Wstaw"
    QPushButton* SpeedButtonZdjecieUsun = nullptr;   // "Usuń"
    QPushButton* ButtonSave = nullptr;               // "F3 - Zapisz"
    QPushButton* Button4 = nullptr;                  // "Zamknij"
    QPushButton* ButtonUsunOsobeBezRamki = nullptr;  // "Usuń osobę"
    QPushButton* ButtonUsunOsobeRamke = nullptr;     // "Usuń osobę i ramkę"

    // The sex colour of the data panel (a stored colour).
    int PanelColour() const { return panelColour_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    // The steps of LoadPerson: the box's person (a new one of the box's
    // sex, a pointer's box empty), the sex buttons the box offers, the
    // person's data in the boxes.
    void takeBoxPerson();
    void showSexButtons();
    void showPersonData();
    void applySexColour();
    void updatePhotoButtons();
    // Parses a date box into the date; false after the message and focus.
    bool parseDate(QLineEdit* box, __VKData& date, const QString& messageKey);

    int panelColour_ = 0;
};

// The program's person box editor (the first one created); null before.
extern TFormDaneOsobyBasic* FormDaneOsobyBasic;
