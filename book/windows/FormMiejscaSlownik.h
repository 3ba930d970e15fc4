#pragma once
#include <QDialog>

class GF_WachlarzProjekt;
class PlacePhraseList;
class QLabel;
class QPushButton;
class QTableWidget;

// The dictionary editor "Słownik miejsc": every place and its phrase in a
// two-column grid. It edits a borrowed list; "Zapisz" rebuilds the list from
// the grid and sets Zapisano, and the caller writes the places file (see
// EditPlaceDictionary). Closing with unsaved edits asks whether to save.
class TFormMiejscaSlownik : public QDialog {
    Q_OBJECT
public:
    explicit TFormMiejscaSlownik(QWidget* parent = nullptr);
    ~TFormMiejscaSlownik() override;

    // Fills the grid from the list when Przeladuj is set (then clears it).
    void FormActivate();
    void ButtonDodajClick();
    void ButtonUsunClick();
    void ButtonZapiszClick();
    void SetModified(bool modified);
    // Every way of closing passes here (FormClose).
    void done(int result) override;

    PlacePhraseList* Lista = nullptr;
    bool Zapisano = false;
    bool Przeladuj = false;
    bool Zmodyfikowano = false;

    QLabel* LabelInfo = nullptr;
    QTableWidget* Grid = nullptr;
    QPushButton* ButtonDodaj = nullptr;
    QPushButton* ButtonUsun = nullptr;
    QPushButton* ButtonZapisz = nullptr;
    QPushButton* ButtonAnuluj = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillGrid();
    bool filling_ = false;
};

// The program's dictionary editor (the first one created); null before.
extern TFormMiejscaSlownik* FormMiejscaSlownik;

// Opens the editor on the project's place-phrase list and, when the user
// saved, writes the places file (a failure shows ERROR_MSC_SAVE). True when
// the dictionary was saved.
bool EditPlaceDictionary(TFormMiejscaSlownik& window, GF_WachlarzProjekt& project);
