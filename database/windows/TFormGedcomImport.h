#pragma once
#include <QDialog>
#include <QString>

#include "database/GedcomImport.h"

class GedcomReader;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class VKBaza;

// "Import GEDCOM": a GEDCOM file into the family database, with the
// options of the import (empty the database first, mark the imported
// persons and unions with a colour, married surnames for women). The work
// is done by GedcomImport; the window only hands it the options and shows
// the file's header lines. The program's window imports into gBazaGlobalna
// through the program's GEDCOM reader.
class TFormGedcomImport : public QDialog {
    Q_OBJECT
public:
    explicit TFormGedcomImport(QWidget* parent = nullptr);
    TFormGedcomImport(VKBaza& database, GedcomReader& reader, QWidget* parent = nullptr);
    ~TFormGedcomImport() override;

    // Imports the file with the window's options. An empty file name gives
    // false; in an interactive call it is reported and the focus goes to
    // focusControl (when given). False too when the file cannot be read.
    bool ImportGedcomFile(bool clearFirst, bool silent, const QString& fileName, QWidget* focusControl);
    // Puts the import's header rows into ValueListEditor1.
    void FillHeaderList();

    void BitBtn1Click();  // "Importuj"
    void BitBtn2Click();  // "Zamknij"
    void CheckBoxOznaczClick();
    void FormActivate() { CheckBoxOznaczClick(); }
    void PanelOznaczenieKolorClick();
    void FormShow() { Imported = false; }

    // The marking colour (stored form, 0x00BBGGRR): the text colour of
    // PanelOznaczenieKolor.
    int KolorOznaczenia() const { return kolorOznaczenia_; }
    void SetKolorOznaczenia(int colour);

    GedcomImport Import;
    bool Imported = false;

    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QLineEdit* AdvFileNameEditProgram = nullptr;
    QToolButton* AdvFileNameEditProgramButton = nullptr;  // the edit's browse button
    QCheckBox* CheckBoxUsun = nullptr;
    QTableWidget* ValueListEditor1 = nullptr;
    QCheckBox* CheckBoxOznacz = nullptr;
    QPushButton* PanelOznaczenieKolor = nullptr;
    QCheckBox* CheckBoxChangeNameForWomen = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    void browseFile();

    int kolorOznaczenia_ = 255;
};

// The program's GEDCOM import window (the first one created); null before.
extern TFormGedcomImport* FormGedcomImport;
