/*
 * Builds the about box and fits it to the running edition each time it is shown. The constructor
 * creates one description label per edition and two picture labels, stacked in shared grid cells.
 * showEvent calls FormActivate, which writes the texts and leaves visible only what belongs to the
 * edition, and then sizes and centres the box. That order matters, because hidden labels take no
 * room and the height depends on the visible text. The picture is read from the program folder
 * only when an edition that has one is shown.
 */
#include "projects/windows/FormOProgramie.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "core/Globals.h"
#include "core/ImageHelpers.h"
#include "core/LangManager.h"
#include "platform/Paths.h"

TFormOProgramie* FormOProgramie = nullptr;

namespace {

QLabel* makeDescription(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With the width fixed and word wrap on, the text alone decides the label's height, which is
    // what adjustSize() in showEvent relies on.
    label->setFixedWidth(380);
    return label;
}

QLabel* makePicture(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Starts hidden; FormActivate shows the label if the edition has a picture.
    label->setVisible(false);
    return label;
}

// The product picture, read when its edition's box first shows: read as
// every picture a program folder holds, a regular file within the
// pictures' bound, anything else told.
void showPicture(QLabel* label) {
    // A picture already loaded is kept for later showings. After a failed read the label stays
    // empty, so the next showing tries again.
    if (!label->pixmap().isNull())
        return;
    const QImage picture = ReadPictureFile(Platform::IncludeTrailingSeparator(ProgramFolder) + "IMG/tree.jpg", false);
    // Fits the picture within 160 by 160 without distortion: 800 by 400 becomes 160 by 80. Smaller
    // pictures are enlarged the same way.
    if (!picture.isNull())
        label->setPixmap(QPixmap::fromImage(picture.scaled(160, 160, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

}  // namespace

TFormOProgramie::TFormOProgramie(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormOProgramie"));
    auto* layout = new QGridLayout(this);
    ImageYV = makePicture("ImageYV", this);
    ImageZT = makePicture("ImageZT", this);
    // Both pictures sit in one cell, which works because FormActivate shows at most one of them.
    layout->addWidget(ImageYV, 0, 0, Qt::AlignTop);
    layout->addWidget(ImageZT, 0, 0, Qt::AlignTop);
    // The four descriptions share one place; only the edition's own shows.
    HTMLabelPotomki = makeDescription("HTMLabelPotomki", this);
    HTMLabelPrzodki = makeDescription("HTMLabelPrzodki", this);
    HTMLabelProavix = makeDescription("HTMLabelProavix", this);
    HTMLabelAffinor = makeDescription("HTMLabelAffinor", this);
    for (QLabel* label : {HTMLabelPotomki, HTMLabelPrzodki, HTMLabelProavix, HTMLabelAffinor})
        layout->addWidget(label, 0, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    AdvGlowButton1 = new QPushButton(QStringLiteral("Zamknij"), this);
    AdvGlowButton1->setObjectName(QStringLiteral("AdvGlowButton1"));
    AdvGlowButton1->setDefault(true);
    bottom->addWidget(AdvGlowButton1);
    layout->addLayout(bottom, 1, 0, 1, 2);
    connect(AdvGlowButton1, &QPushButton::clicked, this, [this] { done(1); });
    // Only the first box registers itself. A second one leaves the pointer alone, and the
    // destructor clears it only if it points to the box being destroyed.
    if (!FormOProgramie)
        FormOProgramie = this;
}

TFormOProgramie::~TFormOProgramie() {
    if (FormOProgramie == this)
        FormOProgramie = nullptr;
}

QString TFormOProgramie::EditionDescription(const QString& code) {
    if (code == QLatin1String("UQ"))
        return QStringLiteral(
            "Łatwy w obsłudze program, który przygotowuje do druku księgę przodków wybranej osoby "
            "(probanta).<BR><BR>Publikacja zawiera:<ul><li>stronę tytułową,</li><li>wprowadzenie,</li>"
            "<li>schemat graficzny,</li><li>wykaz osób,</li><li>schemat narracyjny,</li><li>statystyki,</li>"
            "<li>indeks osób.</li></ul>"
            "Księgę można wydrukować na ozdobnym papierze i oprawić.<BR><BR>Dane pochodzą z plików programu "
            "Kinmara lub z pliku GEDCOM.");
    if (code == QLatin1String("QJ"))
        return QStringLiteral(
            "Łatwy w obsłudze program, który przygotowuje do druku księgę potomków wybranej osoby "
            "(probanta).<BR><BR>Publikacja zawiera:<ul><li>stronę tytułową,</li><li>wprowadzenie,</li>"
            "<li>schemat graficzny,</li><li>schemat narracyjny,</li><li>statystyki,</li><li>indeks osób.</li></ul>"
            "Księgę można wydrukować na ozdobnym papierze i oprawić.<BR><BR>Dane pochodzą z plików programu "
            "Kinmara lub z pliku GEDCOM.");
    if (code == QLatin1String("YV"))
        return QStringLiteral(
            "Program dla każdej rodziny, która chce samodzielnie narysować i wydrukować drzewo swoich "
            "przodków.<BR><BR>Do wyboru są dwa szablony widoku:<ul><li>od pary małżeńskiej,</li>"
            "<li>od probanta.</li></ul>Dane wpisuje się i poprawia bezpośrednio na szablonie drzewa.");
    // Reached for "ZT", which has no test of its own, and equally for a code that is not known
    // here.
    return QStringLiteral(
        "Drzewo krewnych wybranej osoby: jej krewni i powinowaci, rozmieszczeni automatycznie na podstawie pliku "
        "programu Kinmara lub pliku GEDCOM.<BR><BR>Wynikiem jest plik PDF, który można obejrzeć, wysłać pocztą "
        "elektroniczną albo zamówić jako wielkoformatowy wydruk z plotera.<BR><BR>Program korzysta z pakietu "
        "Graphviz (około 50 MB, bezpłatna licencja).");
}

void TFormOProgramie::FormActivate() {
    setWindowTitle(ProgramName + " v. " + ProgramVersion);
    const struct {
        QLabel* label;
        const char* code;
        bool shown;
    } labels[] = {{HTMLabelPotomki, "QJ", IsEditionQJ()},
                  {HTMLabelPrzodki, "UQ", IsEditionUQ()},
                  {HTMLabelProavix, "YV", IsEditionYV()},
                  {HTMLabelAffinor, "ZT", IsEditionZT()}};
    for (const auto& entry : labels) {
        const QString code = QString::fromLatin1(entry.code);
        // Each label is filled, hidden ones included. The heading's text key is built from the
        // code, so "YV" looks up "PROGRAM_NAME_YV".
        entry.label->setText("<b>" + GetText("PROGRAM_NAME_" + code) + "</b><br><br>" + EditionDescription(code));
        entry.label->setVisible(entry.shown);
    }
    for (QLabel* picture : {ImageYV, ImageZT}) {
        const bool shown = picture == ImageYV ? IsEditionYV() : IsEditionZT();
        // Keeps the picture file from being read in editions that do not show it.
        if (shown)
            showPicture(picture);
        picture->setVisible(shown);
    }
}

void TFormOProgramie::showEvent(QShowEvent* event) {
    FormActivate();
    // The edition's description decides the height: the box takes the size
    // of what it shows, whole, centred on the screen.
    layout()->activate();
    adjustSize();
    // Moves the top-left corner so that the two centres meet: on a free area of 1920 by 1040, a
    // box of 600 by 400 goes to (660, 320). With no screen the position is left as it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}
