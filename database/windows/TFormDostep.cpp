#include "database/windows/TFormDostep.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/windows/WindowCaptions.h"
#include "database/DescriptionProfile.h"

TFormDostep::TFormDostep(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormDostep"));
    setWindowTitle(QStringLiteral("Sposób i zakres wyświetlania danych"));

    ProfilWczytany = LoadDescriptionFilter(Filtr, kDescriptionProfileName);
    OpisOsoby = DescriptionFromFilter(Filtr);

    // The one thing the window shows: the description setting in use.
    LabelOpisOsoby = new QLabel(OpisOsoby.Nazwa, this);
    LabelOpisOsoby->setObjectName(QStringLiteral("LabelOpisOsoby"));
    MarkAsDataText(LabelOpisOsoby);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelOpisOsoby);
}

TFormDostep& FormDostep() {
    static TFormDostep* window = new TFormDostep;  // lives until the program ends, as every window
    return *window;
}
