#pragma once
#include <QDialog>
#include <QImage>
#include <QString>
#include <vector>

#include "sources/PersonChooser.h"
#include "sources/PersonPickerFilter.h"
#include "sources/VKOsoba.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;

// The person picker "Wybierz osobę": lists the persons of the genealogy
// model with search words and check-box filters, sorts the model by a
// clicked column, previews the chosen person's photo and hands back the
// chosen IDs. One instance lives for the whole run; the windows that choose
// a probant prepare it with SetDataFile, show it modally (or call
// FormActivate(nullptr) to load without showing) and read WybraneId. The
// first one created is the program's person list (`ProbantChooser`).
class TFormListaOsobGQ : public QDialog, public PersonChooser {
    Q_OBJECT
public:
    explicit TFormListaOsobGQ(QWidget* parent = nullptr);
    ~TFormListaOsobGQ() override;

    // --- One choice, as the choice of a probant makes it (sources/PersonChooser.h);
    // HoldPerson below is the list's too.
    void PrepareChoice(const QString& dataFile, const QString& photoFolder) override;
    void Load(bool asShown) override { FormActivate(asShown ? this : nullptr); }
    void ShowForChoice() override { exec(); }
    QString RequestedFile() const override { return PlikZadany; }
    QString LoadedFile() const override { return PlikWczytany; }
    bool FileChosenByHand() const override { return PlikWybranyRecznie; }
    bool HasChoice() const override { return !WybraneId.empty(); }
    int ChosenId() const override { return WybraneId.front(); }
    QString ChosenXref() const override { return OstatniGedcomId; }
    void SetChoice(int id, const QString& xref) override;

    // Prepares the next activation for a data file; nothing is read here.
    // A name equal to the loaded one (ignoring case) does not reload. The
    // person held before is forgotten.
    void SetDataFile(const QString& fileName, bool refill, const QString& photoFolder);
    // The person the calling window holds (its probant), by cross-reference
    // when one is given (with or without "@"), else by ID; -1 and "" none.
    // The list opens on it: its row is listed whenever it passes the
    // filters (within the 200 rows too), selected and in sight.
    void HoldPerson(int id, const QString& gedcomId) override;
    // The activation: loads the prepared file when due (a real activation,
    // with a sender, also resets the filters) or refills when asked.
    void FormActivate(QObject* sender);
    void FormShow();

    void FillList();
    void ZnajdzDane() { FillList(); }
    void wyczyscfiltr();
    void wybierzOsobe();
    void ListViewOsobyColumnClick(int column);
    void AdvGlowButton6Click();
    void TimerPokazZdjecieTimer();

    // The sort mark of a column: 13 ascending, 12 descending, -1 none.
    int ColumnImage(int column) const { return ObrazKolumny.at(size_t(column)); }
    // The person copy of a row.
    const VK_Osoba& RowPerson(int row) const { return OsobyWierszy.at(size_t(row)); }
    const QImage& PreviewImage() const { return BitmapaPodgladu; }

    // --- Results and the texts the main window sets
    std::vector<int> WybraneId;
    QString OstatniGedcomId;
    bool JedenWybor = false;
    bool SortRosnaco = true;
    // The file that cannot be read fills its "%s".
    QString TekstBleduWczytania = QStringLiteral(
        "Wystąpił błąd podczas wczytywania danych z pliku\n[%s]\nProszę wybrać inny plik z danymi!");
    QString FormatPodsumowania = QStringLiteral("Liczba osób spełniających kryteria: %ls z %ls");
    QString EtykietaRodowe = QStringLiteral("z d.");
    QString KodJezyka = QStringLiteral("PL");
    QString FolderZdjec;
    QString PlikZadany;
    QString PlikWczytany;  // emptied by other windows to force a reload
    bool OdswiezPrzyAktywacji = false;
    bool AktywacjaOczekuje = false;
    bool PrzeladujPlik = false;
    bool PlikWybranyRecznie = false;
    bool ListaDoWypelnienia = true;
    int OsobaOknaId = -1;        // the person held (HoldPerson)
    QString OsobaOknaGedcomId;

    // --- Controls
    QGroupBox* AdvGroupBox9 = nullptr;
    QLineEdit* AdvEditPlikDane = nullptr;
    QPushButton* AdvGlowButton6 = nullptr;
    QGroupBox* AdvGroupBox1 = nullptr;
    QLineEdit* EditSzukaj = nullptr;
    QPushButton* AdvGlowButtonZnajdz = nullptr;
    QPushButton* AdvGlowButtonWyczysc = nullptr;
    QCheckBox* CheckBoxKobiety = nullptr;
    QCheckBox* CheckBoxMezczyzni = nullptr;
    QCheckBox* CheckBoxZyjace = nullptr;
    QCheckBox* CheckBoxZmarle = nullptr;
    QCheckBox* AdvOfficeCheckBoxZdjecieDomyslne = nullptr;
    QCheckBox* AdvOfficeCheckBoxShowOnyl200 = nullptr;
    QLabel* LabelIlosc = nullptr;
    QTreeWidget* ListViewOsoby = nullptr;
    QWidget* PaintBoxZdjecie = nullptr;
    QLabel* HTMLStaticText1 = nullptr;
    QTimer* TimerPokazZdjecie = nullptr;
    QPushButton* AdvGlowButton4 = nullptr;  // "Wybierz"
    QPushButton* AdvGlowButton3 = nullptr;  // "Zamknij"

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildWindow();
    void buildColumns();
    void fitNameColumn();
    bool openModel(const QString& fileName);
    void tellIfNoPersons(const QString& fileName);
    void tellUnreadable(const QString& fileName);
    void setColumnImage(int column, int image);
    PersonPickerCriteria criteria() const;
    int heldPosition() const;  // the held person's in the model, -1 none
    void selectHeldPerson();
    bool shortcutKey(int key);

    std::vector<VK_Osoba> OsobyWierszy;  // one copy per row, in row order
    std::vector<int> TagiKolumn;
    std::vector<int> ObrazKolumny;
    QImage BitmapaPodgladu;
};

// The program's person picker (the first one created); null before.
extern TFormListaOsobGQ* FormListaOsobGQ;
