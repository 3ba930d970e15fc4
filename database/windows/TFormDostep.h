#pragma once
#include <QDialog>

#include "database/FiltrDanych.h"
#include "database/VK_OpisOsoby.h"

class QLabel;

// The person-description options window ("Sposób i zakres wyświetlania
// danych"). Made once; what the program uses of it is the description
// setting its constructor builds from the stored data-section profile,
// which the relatives tree takes for the proband's description.
class TFormDostep : public QDialog {
    Q_OBJECT
public:
    explicit TFormDostep(QWidget* parent = nullptr);

    FiltrDanych Filtr;
    VK_OpisOsoby OpisOsoby;
    // The stored profile was read (otherwise the built-in preset is used).
    bool ProfilWczytany = false;

private:
    QLabel* LabelOpisOsoby = nullptr;
};

// The program's one options window, made on first use.
TFormDostep& FormDostep();
