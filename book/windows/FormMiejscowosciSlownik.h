#pragma once
#include <QDialog>
#include <QString>

#include "book/PlacePhrase.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The place-declension window "Słownik miejsc": asks, in the middle of a
// book run, for the phrase of a place that the dictionary lacks. The default
// phrase or an own one; the apply-to-all box, once ticked with the default,
// stops every later question of the program run.
class TFormMiejscowosciSlownik : public QDialog, public PlacePhrasePrompt {
    Q_OBJECT
public:
    explicit TFormMiejscowosciSlownik(QWidget* parent = nullptr);
    // The first one created becomes the prompt of PlacePhrase.
    ~TFormMiejscowosciSlownik() override;

    // Fills the window for a place and clears the chosen phrase; the caller
    // then shows it modally and reads Wybrana after OK.
    void SetPlace(const QString& place, const QString& proposed);
    void RadioDomyslnaClick();
    void RadioWlasnaClick();
    void ButtonZapiszClick();

    // PlacePhrasePrompt
    bool AskPhrase(const QString& place, const QString& proposed, QString& chosen) override;
    bool ApplyDefaultToAll() const override;

    QString Miejsce;
    QString Propozycja;
    QString Wybrana;

    QLabel* LabelOdmiana = nullptr;
    QLabel* LabelMiejsce = nullptr;  // the place (data)
    QRadioButton* RadioDomyslna = nullptr;
    QLabel* LabelDomyslna = nullptr;  // the proposed phrase (data)
    QRadioButton* RadioWlasna = nullptr;
    QLineEdit* EditWlasna = nullptr;
    QCheckBox* CheckDlaWszystkich = nullptr;
    QPushButton* ButtonZapisz = nullptr;
    QPushButton* ButtonAnuluj = nullptr;
};
