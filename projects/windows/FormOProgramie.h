#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// The about box: the program's name and version and a description of the
// running edition, filled afresh at every showing.
class TFormOProgramie : public QDialog {
    Q_OBJECT
public:
    explicit TFormOProgramie(QWidget* parent = nullptr);
    ~TFormOProgramie() override;

    void FormActivate();

    // The description of an edition ("UQ", "QJ", "YV", "ZT") as HTML.
    static QString EditionDescription(const QString& code);

    QLabel* HTMLabelPotomki = nullptr;  // QJ
    QLabel* HTMLabelPrzodki = nullptr;  // UQ
    QLabel* HTMLabelProavix = nullptr;  // YV
    QLabel* HTMLabelAffinor = nullptr;  // ZT
    QLabel* ImageYV = nullptr;
    QLabel* ImageZT = nullptr;
    QPushButton* AdvGlowButton1 = nullptr;  // "Zamknij"

protected:
    void showEvent(QShowEvent* event) override;
};

// The program's about box (the first one created); null before.
extern TFormOProgramie* FormOProgramie;
