/*
 * Asks the user for the phrase of one place and offers itself to the place dictionary as its
 * prompt. AskPhrase resets the window through SetPlace and runs it modally; the save button puts
 * the default or the typed phrase in Wybrana and accepts, and AskPhrase hands that to the caller.
 * The radio buttons switch between the default phrase with its apply-to-all box and the edit
 * field. ApplyDefaultToAll reads the widgets themselves, so its answer holds until the next
 * SetPlace.
 */
#include "book/windows/FormMiejscowosciSlownik.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/LangManager.h"
#include "core/windows/WindowCaptions.h"
#include "platform/MessageService.h"

TFormMiejscowosciSlownik::TFormMiejscowosciSlownik(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormMiejscowosciSlownik"));
    setWindowTitle(QStringLiteral("Słownik miejsc"));
    auto* layout = new QVBoxLayout(this);

    auto* placeRow = new QHBoxLayout;
    LabelOdmiana = new QLabel(QStringLiteral("Odmiana miejsca: "), this);
    LabelOdmiana->setObjectName(QStringLiteral("LabelOdmiana"));
    LabelMiejsce = new QLabel(this);
    LabelMiejsce->setObjectName(QStringLiteral("LabelMiejsce"));
    // Plain text shows a name holding characters such as < as it is, where Qt might otherwise take
    // it for markup.
    LabelMiejsce->setTextFormat(Qt::PlainText);
    QFont bold = LabelMiejsce->font();
    bold.setBold(true);
    LabelMiejsce->setFont(bold);
    MarkAsDataText(LabelMiejsce);
    placeRow->addWidget(LabelOdmiana);
    placeRow->addWidget(LabelMiejsce, 1);
    layout->addLayout(placeRow);

    auto* choices = new QGridLayout;
    choices->setColumnMinimumWidth(0, 20);
    RadioDomyslna = new QRadioButton(QStringLiteral("domyślna wartość"), this);
    RadioDomyslna->setObjectName(QStringLiteral("RadioDomyslna"));
    LabelDomyslna = new QLabel(this);
    LabelDomyslna->setObjectName(QStringLiteral("LabelDomyslna"));
    LabelDomyslna->setTextFormat(Qt::PlainText);
    MarkAsDataText(LabelDomyslna);
    RadioWlasna = new QRadioButton(QStringLiteral("własna"), this);
    RadioWlasna->setObjectName(QStringLiteral("RadioWlasna"));
    EditWlasna = new QLineEdit(this);
    EditWlasna->setObjectName(QStringLiteral("EditWlasna"));
    EditWlasna->setMinimumWidth(320);
    auto* group = new QButtonGroup(this);
    group->addButton(RadioDomyslna);
    group->addButton(RadioWlasna);
    choices->addWidget(RadioDomyslna, 0, 0, 1, 2);
    choices->addWidget(LabelDomyslna, 1, 1);
    choices->addWidget(RadioWlasna, 2, 0, 1, 2);
    choices->addWidget(EditWlasna, 3, 1);
    layout->addLayout(choices);

    CheckDlaWszystkich =
        new QCheckBox(QStringLiteral("Ustaw wartość domyślną dla tego miejsca i dla wszystkich kolejnych"), this);
    CheckDlaWszystkich->setObjectName(QStringLiteral("CheckDlaWszystkich"));
    layout->addWidget(CheckDlaWszystkich);
    layout->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ButtonZapisz = new QPushButton(QStringLiteral("Zapisz"), this);
    ButtonZapisz->setObjectName(QStringLiteral("ButtonZapisz"));
    // Enter in the edit field presses this button.
    ButtonZapisz->setDefault(true);
    ButtonAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    ButtonAnuluj->setObjectName(QStringLiteral("ButtonAnuluj"));
    buttons->addWidget(ButtonZapisz);
    buttons->addWidget(ButtonAnuluj);
    layout->addLayout(buttons);

    // The clicked signal comes from the user's click and not from setChecked, so SetPlace has to
    // set the visibility of the widgets itself.
    connect(RadioDomyslna, &QRadioButton::clicked, this, &TFormMiejscowosciSlownik::RadioDomyslnaClick);
    connect(RadioWlasna, &QRadioButton::clicked, this, &TFormMiejscowosciSlownik::RadioWlasnaClick);
    connect(ButtonZapisz, &QPushButton::clicked, this, &TFormMiejscowosciSlownik::ButtonZapiszClick);
    connect(ButtonAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    // Brings the widgets to the default choice, with the edit field hidden, before the window is
    // first shown.
    SetPlace(QString(), QString());
    if (!PlaceDictionary().Prompt)
        PlaceDictionary().Prompt = this;
}

TFormMiejscowosciSlownik::~TFormMiejscowosciSlownik() {
    // Without this the dictionary would keep a pointer to a destroyed window. A window that never
    // became the prompt changes nothing here.
    if (PlaceDictionary().Prompt == this)
        PlaceDictionary().Prompt = nullptr;
}

void TFormMiejscowosciSlownik::SetPlace(const QString& place, const QString& proposed) {
    Miejsce = place;
    Propozycja = proposed;
    // A phrase chosen for an earlier place must not be left standing for this one.
    Wybrana.clear();
    LabelMiejsce->setText(place);
    RadioDomyslna->setChecked(true);
    LabelDomyslna->setText(proposed);
    LabelDomyslna->setVisible(true);
    CheckDlaWszystkich->setVisible(true);
    CheckDlaWszystkich->setChecked(false);
    // The own phrase starts from a draft to be inflected: for "Kraków" the field holds "w Kraków".
    EditWlasna->setText(QStringLiteral("w ") + place);
    EditWlasna->setVisible(false);
}

// Checks its button itself, so the method also works when called without a click.
void TFormMiejscowosciSlownik::RadioDomyslnaClick() {
    RadioDomyslna->setChecked(true);
    EditWlasna->setVisible(false);
    LabelDomyslna->setVisible(true);
    CheckDlaWszystkich->setVisible(true);
    CheckDlaWszystkich->setChecked(false);
}

void TFormMiejscowosciSlownik::RadioWlasnaClick() {
    RadioWlasna->setChecked(true);
    EditWlasna->setVisible(true);
    LabelDomyslna->setVisible(false);
    CheckDlaWszystkich->setVisible(false);
    // The box is unticked as well as hidden, so a tick cannot stay behind out of sight and return
    // with the default choice.
    CheckDlaWszystkich->setChecked(false);
    EditWlasna->setFocus();
    // The text is left unselected with the cursor after its last letter, at 8 for "w Kraków", so
    // typing changes the ending and does not replace the whole phrase.
    EditWlasna->deselect();
    EditWlasna->setCursorPosition(int(EditWlasna->text().size()));
}

void TFormMiejscowosciSlownik::ButtonZapiszClick() {
    if (RadioDomyslna->isChecked()) {
        Wybrana = Propozycja;
    } else {
        // An empty own phrase is refused: the message names the place and the window stays open
        // with Wybrana still empty.
        if (EditWlasna->text().isEmpty()) {
            Msg::ShowMessage(LangManager().FormatText(QStringLiteral("WPISZ_WLASNA_ODMIANE_MIEJSCA"), Miejsce));
            return;
        }
        Wybrana = EditWlasna->text();
    }
    accept();
}

// On false, chosen is left as the caller passed it.
bool TFormMiejscowosciSlownik::AskPhrase(const QString& place, const QString& proposed, QString& chosen) {
    SetPlace(place, proposed);
    if (exec() != QDialog::Accepted)
        return false;
    chosen = Wybrana;
    return true;
}

// Both conditions count: the box speaks for the default phrase and has no meaning for an own one.
bool TFormMiejscowosciSlownik::ApplyDefaultToAll() const {
    return RadioDomyslna->isChecked() && CheckDlaWszystkich->isChecked();
}
