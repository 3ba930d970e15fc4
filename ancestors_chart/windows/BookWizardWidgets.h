#pragma once
#include <QComboBox>
#include <QString>

class TFormSzablonWybor;

// Small controls of the book wizard.

// An attribute combo of the narrative: its list is filled from the
// genealogy model's attribute names the first time it opens.
class TAttributeCombo : public QComboBox {
    Q_OBJECT
public:
    TAttributeCombo(TFormSzablonWybor* wizard, QWidget* parent);
    // Fills the list when it is still empty.
    void FillOnce();
    void showPopup() override;
};

// The texts shown for the attribute names: "LABEL_ATR_" + the upper-cased
// name from the language table, or "[#POLE_n#]" for the user fields.
QString AttributeDisplayText(const QString& attributeName);

// The illustration of the generation options: 0 generations aligned and one
// empty generation added, 1 aligned only, 2 one added only, 3 neither.
class QPixmap;
QPixmap GenerationIllustration(int picture);
