/*
 * Runs one tree-to-PDF generation inside a dialog and then turns that dialog into a summary with
 * buttons for opening or ordering the print. Showing or activating the window calls FormActivate,
 * which starts work only when UruchomienieZlecone is set, and a short timer then calls
 * GenerateTree on the GUI thread. The run object Przebieg reports back through ShowStep and
 * PanelKomunikaty, and its Summary fills the fields. Success leads through a second timer to the
 * summary view, while failure or an exception closes the dialog as rejected. Przebieg.Aborted and
 * the enabled state of AdvGlowButtonAnuluj together decide whether the window may close.
 */
#include "relatives_tree/FormGenerowaniePDF.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "core/LangManager.h"
#include "core/OpenForUser.h"
#include "platform/MessageService.h"
#include "relatives_tree/FormZlecenieWydruku.h"

// Points to the first living instance: the constructor fills it only while it is null, and the
// destructor clears it only for the instance it points to. A second dialog therefore neither takes
// it over nor resets it.
TFormGenerowaniePDF* FormGenerowaniePDF = nullptr;

// A replaceable hook rather than a direct call, so the order window can be swapped without
// touching ZamowWydruk. It receives the PDF path and the length in centimetres, and an empty
// function is allowed because the caller tests it first.
std::function<void(const QString&, int)> TFormGenerowaniePDF::PrintOrderWindow =
    [](const QString& pdf, int lengthCm) { TFormZlecenieWydruku::ShowForPdf(pdf, lengthCm, QString()); };

namespace {

// The limit is in centimetres like Przebieg.DlugoscWydruku, so 1800 is the 18 metres named in the
// refusal text. Change both together.
constexpr int kLongestOrderCm = 1800;
// Placeholder held by the value fields until showSummary overwrites each of them.
const QString kUnknown = QStringLiteral("?");

// The parent owns the edit. Being read-only and frameless, it looks like plain text, yet its
// content can still be selected and copied.
QLineEdit* valueEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(kUnknown, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    edit->setFrame(false);
    return edit;
}

// Word wrap lets long values, such as a file name or a person's description, grow downwards
// instead of widening the dialog.
QLabel* valueLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(kUnknown, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

// Created without a parent on purpose: QFormLayout::addRow hands the label to the group box, which
// then deletes it.
QLabel* title(const QString& text) {
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

// The order matters: buildWindow creates PanelKomunikaty, so ProgressHost can be set only
// afterwards. The ShowStep callback captures this and must not be called once the dialog is gone.
TFormGenerowaniePDF::TFormGenerowaniePDF(QWidget* parent) : QDialog(parent) {
    if (!FormGenerowaniePDF)
        FormGenerowaniePDF = this;
    setObjectName(QStringLiteral("FormGenerowaniePDF"));
    setWindowTitle(QStringLiteral("Relavo - Podsumowanie"));
    buildWindow();
    Przebieg.ShowStep = [this](int step) { ShowStep(step); };
    Przebieg.ProgressHost = PanelKomunikaty;
}

// Compares before clearing, so destroying a second dialog leaves the pointer to the first one
// intact.
TFormGenerowaniePDF::~TFormGenerowaniePDF() {
    if (FormGenerowaniePDF == this)
        FormGenerowaniePDF = nullptr;
}

// Creates each widget and timer once and wires the signals, but starts nothing. The visibility set
// here is only the starting state; FormActivate and TimerKoniecTimer switch it between the running
// and the finished view.
void TFormGenerowaniePDF::buildWindow() {
    resize(661, 455);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    PanelKlienta = new QWidget(this);
    PanelKlienta->setObjectName(QStringLiteral("PanelKlienta"));
    // A child widget does not paint its own background by default, so without this the white
    // palette set below would have no visible effect.
    PanelKlienta->setAutoFillBackground(true);
    QPalette white = PanelKlienta->palette();
    white.setColor(QPalette::Window, Qt::white);
    PanelKlienta->setPalette(white);
    auto* client = new QVBoxLayout(PanelKlienta);

    AdvGroupBoxPodsumowanieDrzewo = new QGroupBox(QStringLiteral(" Zakres informacyjny drzewa "), PanelKlienta);
    AdvGroupBoxPodsumowanieDrzewo->setObjectName(QStringLiteral("AdvGroupBoxPodsumowanieDrzewo"));
    auto* tree = new QFormLayout(AdvGroupBoxPodsumowanieDrzewo);
    AdvEditProbant = valueEdit(AdvGroupBoxPodsumowanieDrzewo, "AdvEditProbant");
    AdvEditTypDrzewa = valueEdit(AdvGroupBoxPodsumowanieDrzewo, "AdvEditTypDrzewa");
    AdvEditLiczbaPokolen = valueEdit(AdvGroupBoxPodsumowanieDrzewo, "AdvEditLiczbaPokolen");
    AdvEditLiczbaOsob = valueEdit(AdvGroupBoxPodsumowanieDrzewo, "AdvEditLiczbaOsob");
    AdvEditLiczbaKobietMen = valueEdit(AdvGroupBoxPodsumowanieDrzewo, "AdvEditLiczbaKobietMen");
    AdvEditLiczbaZyjacychZmarlych = valueEdit(AdvGroupBoxPodsumowanieDrzewo, "AdvEditLiczbaZyjacychZmarlych");
    AdvEditMinimalnyRokUrodzenia = valueEdit(AdvGroupBoxPodsumowanieDrzewo, "AdvEditMinimalnyRokUrodzenia");
    LabelNajstarszaOsoba = valueLabel(AdvGroupBoxPodsumowanieDrzewo, "LabelNajstarszaOsoba");
    LabelNajmlodszaOsoba = valueLabel(AdvGroupBoxPodsumowanieDrzewo, "LabelNajmlodszaOsoba");
    tree->addRow(title(QStringLiteral("Probant:")), AdvEditProbant);
    tree->addRow(title(QStringLiteral("Typ drzewa:")), AdvEditTypDrzewa);
    tree->addRow(title(QStringLiteral("Liczba pokoleń:")), AdvEditLiczbaPokolen);
    tree->addRow(title(QStringLiteral("Liczba osób:")), AdvEditLiczbaOsob);
    tree->addRow(title(QStringLiteral("Liczba kobiet / mężczyzn:")), AdvEditLiczbaKobietMen);
    tree->addRow(title(QStringLiteral("Liczba osób żyjących / zmarłych:")), AdvEditLiczbaZyjacychZmarlych);
    tree->addRow(title(QStringLiteral("Najwcześniejszy rok urodzenia:")), AdvEditMinimalnyRokUrodzenia);
    tree->addRow(title(QStringLiteral("Najstarsza osoba:")), LabelNajstarszaOsoba);
    tree->addRow(title(QStringLiteral("Najmłodsza osoba:")), LabelNajmlodszaOsoba);
    client->addWidget(AdvGroupBoxPodsumowanieDrzewo);

    AdvGroupBoxPodsumowanieWydruk = new QGroupBox(QStringLiteral(" Parametry wydruku "), PanelKlienta);
    AdvGroupBoxPodsumowanieWydruk->setObjectName(QStringLiteral("AdvGroupBoxPodsumowanieWydruk"));
    auto* print = new QFormLayout(AdvGroupBoxPodsumowanieWydruk);
    LabelSzerokosc = valueLabel(AdvGroupBoxPodsumowanieWydruk, "LabelSzerokosc");
    LabelWysokosc = valueLabel(AdvGroupBoxPodsumowanieWydruk, "LabelWysokosc");
    LabelSkala = valueLabel(AdvGroupBoxPodsumowanieWydruk, "LabelSkala");
    LabelLiczbaPrzejscPomiedzyPokoleniami =
        valueLabel(AdvGroupBoxPodsumowanieWydruk, "LabelLiczbaPrzejscPomiedzyPokoleniami");
    LabelNazwaPlikuPDF = valueLabel(AdvGroupBoxPodsumowanieWydruk, "LabelNazwaPlikuPDF");
    print->addRow(title(QStringLiteral("Szerokość:")), LabelSzerokosc);
    print->addRow(title(QStringLiteral("Wysokość:")), LabelWysokosc);
    print->addRow(title(QStringLiteral("Skala wydruku:")), LabelSkala);
    print->addRow(title(QStringLiteral("Liczba przejść między pokoleniami:")), LabelLiczbaPrzejscPomiedzyPokoleniami);
    print->addRow(title(QStringLiteral("Nazwa pliku PDF:")), LabelNazwaPlikuPDF);
    client->addWidget(AdvGroupBoxPodsumowanieWydruk);

    // The circular indicator: a turning mark, centred while the run works.
    WskaznikPostepu = new QLabel(PanelKlienta);
    WskaznikPostepu->setObjectName(QStringLiteral("WskaznikPostepu"));
    // The indicator is never added to a layout, so it needs a size of its own, and FormActivate
    // uses that size to centre it by hand.
    WskaznikPostepu->setFixedSize(80, 80);
    WskaznikPostepu->setAlignment(Qt::AlignCenter);
    QFont big = WskaznikPostepu->font();
    big.setPointSize(36);
    WskaznikPostepu->setFont(big);
    WskaznikPostepu->hide();
    client->addStretch();

    // The status panel: its first label and progress bar are what the
    // layout and the drawing report into.
    PanelKomunikaty = new QWidget(PanelKlienta);
    PanelKomunikaty->setObjectName(QStringLiteral("PanelKomunikaty"));
    auto* status = new QHBoxLayout(PanelKomunikaty);
    LabelKomunikatyTxt = new QLabel(PanelKomunikaty);
    LabelKomunikatyTxt->setObjectName(QStringLiteral("LabelKomunikatyTxt"));
    ProgressBarKom = new QProgressBar(PanelKomunikaty);
    ProgressBarKom->setObjectName(QStringLiteral("ProgressBarKom"));
    ButtonPrzerwij = new QPushButton(QStringLiteral("Przerwij"), PanelKomunikaty);
    ButtonPrzerwij->setObjectName(QStringLiteral("ButtonPrzerwij"));
    status->addWidget(LabelKomunikatyTxt, 1);
    status->addWidget(ProgressBarKom, 1);
    status->addWidget(ButtonPrzerwij);
    client->addWidget(PanelKomunikaty);
    layout->addWidget(PanelKlienta, 1);

    PanelPrzyciski = new QWidget(this);
    PanelPrzyciski->setObjectName(QStringLiteral("PanelPrzyciski"));
    auto* buttons = new QHBoxLayout(PanelPrzyciski);
    // This label and the next serve as text stores: they stay hidden, and PrintOrderRefusal reads
    // their text for a message box. The ## marks are turned into line breaks there, so they must
    // stay in the text.
    LabelZmienUstawienieWysokosciWydruku = new QLabel(
        QStringLiteral("Aby, skorzystać z tej funkcji należy zmienić ustawienia projektu w zakresie sposobu "
                       "wyznaczania wysokości wydruku.##Na karcie Wysokość i marginesy należy wybrać inną wartość "
                       "w polu Wysokość. "),
        PanelPrzyciski);
    LabelZmienUstawienieWysokosciWydruku->setObjectName(QStringLiteral("LabelZmienUstawienieWysokosciWydruku"));
    LabelwydrukMusibycMniejszyNiz18m = new QLabel(
        QStringLiteral("Aby, skorzystać z tej funkcji wydruk nie może być większy niż 18 metrów."), PanelPrzyciski);
    LabelwydrukMusibycMniejszyNiz18m->setObjectName(QStringLiteral("LabelwydrukMusibycMniejszyNiz18m"));
    LabelBladZapisuPliku =
        new QLabel(QStringLiteral("Wytąpił błąd podczas zapisu drzewa do pliku: "), PanelPrzyciski);
    LabelBladZapisuPliku->setObjectName(QStringLiteral("LabelBladZapisuPliku"));
    for (QLabel* hidden : {LabelZmienUstawienieWysokosciWydruku, LabelwydrukMusibycMniejszyNiz18m, LabelBladZapisuPliku})
        hidden->hide();
    AdvGlowButtonZamowWydruk = new QPushButton(QStringLiteral("Zamów wydruk..."), PanelPrzyciski);
    AdvGlowButtonZamowWydruk->setObjectName(QStringLiteral("AdvGlowButtonZamowWydruk"));
    AdvGlowButtonPokaz = new QPushButton(QStringLiteral("Pokaż wydruk (PDF)"), PanelPrzyciski);
    AdvGlowButtonPokaz->setObjectName(QStringLiteral("AdvGlowButtonPokaz"));
    AdvGlowButtonAnuluj = new QPushButton(QStringLiteral("Zamknij"), PanelPrzyciski);
    AdvGlowButtonAnuluj->setObjectName(QStringLiteral("AdvGlowButtonAnuluj"));
    buttons->addStretch();
    buttons->addWidget(AdvGlowButtonZamowWydruk);
    buttons->addWidget(AdvGlowButtonPokaz);
    buttons->addWidget(AdvGlowButtonAnuluj);
    layout->addWidget(PanelPrzyciski);

    TimerGenerowanieStart = new QTimer(this);
    TimerGenerowanieStart->setObjectName(QStringLiteral("TimerGenerowanieStart"));
    // The run blocks the event loop except where it processes events itself, so these 300 ms are
    // the time the window has to appear and paint first.
    TimerGenerowanieStart->setInterval(300);
    TimerGenerowanieStart->setSingleShot(true);
    TimerKoniec = new QTimer(this);
    TimerKoniec->setObjectName(QStringLiteral("TimerKoniec"));
    // A short single shot lets control return to the event loop after the run before
    // TimerKoniecTimer rearranges the window.
    TimerKoniec->setInterval(10);
    TimerKoniec->setSingleShot(true);
    TimerAnimacja = new QTimer(this);
    TimerAnimacja->setInterval(100);

    connect(TimerGenerowanieStart, &QTimer::timeout, this, &TFormGenerowaniePDF::TimerGenerowanieStartTimer);
    connect(TimerKoniec, &QTimer::timeout, this, &TFormGenerowaniePDF::TimerKoniecTimer);
    // Each tick shows the next of four marks, so a full turn takes 4 x 100 ms. Each mark is a
    // single UTF-16 unit, which is why at() can pick it by index. The picture moves only while
    // events are processed, so it stands still during long stretches of a run.
    connect(TimerAnimacja, &QTimer::timeout, this, [this] {
        static const QString marks = QStringLiteral("◐◓◑◒");
        static int i = 0;
        WskaznikPostepu->setText(marks.at(i++ % marks.size()));
    });
    connect(ButtonPrzerwij, &QPushButton::clicked, this, &TFormGenerowaniePDF::ButtonPrzerwijClick);
    connect(AdvGlowButtonAnuluj, &QPushButton::clicked, this, &TFormGenerowaniePDF::AdvGlowButtonAnulujClick);
    connect(AdvGlowButtonPokaz, &QPushButton::clicked, this, &TFormGenerowaniePDF::AdvGlowButtonPokazClick);
    connect(AdvGlowButtonZamowWydruk, &QPushButton::clicked, this, &TFormGenerowaniePDF::ZamowWydruk);
}

// --- Run ---------------------------------------------------------------------

void TFormGenerowaniePDF::showEvent(QShowEvent* event) {
    // Showing and activating both lead to FormActivate, and one opening can deliver both events.
    // The flag tested there keeps that from starting two runs.
    QDialog::showEvent(event);
    FormActivate();
}

bool TFormGenerowaniePDF::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

// Switches the window to its running view and schedules the run. Without a pending request it
// returns at once, so an ordinary activation after the run leaves the summary alone.
void TFormGenerowaniePDF::FormActivate() {
    if (!UruchomienieZlecone)
        return;
    // Cleared before anything else, because the window can be activated again during the run, for
    // instance when a message box closes. Such an activation must not restart the timer.
    UruchomienieZlecone = false;
    Przebieg.Aborted = false;
    AdvGroupBoxPodsumowanieDrzewo->hide();
    AdvGroupBoxPodsumowanieWydruk->hide();
    PanelKomunikaty->show();
    ProgressBarKom->hide();
    ButtonPrzerwij->show();
    // Undoes the wrapping that TimerKoniecTimer turns on for warnings, so a repeated run starts
    // with a one-line status again.
    LabelKomunikatyTxt->setWordWrap(false);
    LabelKomunikatyTxt->clear();
    // Measured after the progress bar is hidden and the button shown, since hidden widgets do not
    // count in the size hint. The result is at least as high as the lower button panel.
    PanelKomunikaty->setFixedHeight(std::max(PanelPrzyciski->height(), PanelKomunikaty->sizeHint().height()));
    // Centres by whole pixels: a panel 661 wide and an indicator 80 wide give 330 - 40 = 290. The
    // position is taken once, so resizing the window during the run does not move the mark.
    WskaznikPostepu->move(PanelKlienta->width() / 2 - WskaznikPostepu->width() / 2,
                          PanelKlienta->height() / 2 - WskaznikPostepu->height() / 2);
    WskaznikPostepu->show();
    WskaznikPostepu->raise();
    TimerAnimacja->start();
    TimerGenerowanieStart->start();
    // Beyond blocking clicks, the disabled AdvGlowButtonAnuluj marks a run in progress for
    // mayClose. Together with Aborted being false it keeps the window open.
    for (QPushButton* button : {AdvGlowButtonAnuluj, AdvGlowButtonPokaz, AdvGlowButtonZamowWydruk})
        button->setEnabled(false);
    setWindowTitle(QStringLiteral("Generowanie drzewa"));
}

// Runs the whole generation synchronously inside this slot. The flag ok stays false when an
// exception is caught, so a thrown error and a false result take the same way out.
void TFormGenerowaniePDF::TimerGenerowanieStartTimer() {
    TimerGenerowanieStart->stop();
    ShowStep(0);
    bool ok = false;
    // Whatever goes wrong inside the run is told to the user and ends it:
    // the window never stays waiting for a run that is gone.
    try {
        ok = GenerateTree();
    } catch (const std::exception& e) {
        Msg::ShowError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        Msg::ShowError(QStringLiteral("Wystąpił nieoczekiwany błąd podczas tworzenia drzewa."));
    }
    if (ok) {
        TimerKoniec->start();
        return;
    }
    // The close button is still disabled here, so this flag is what makes mayClose agree to
    // closing, also when the run failed without the user aborting it.
    Przebieg.Aborted = true;
    TimerAnimacja->stop();
    done(QDialog::Rejected);
}

// The fields are filled after a false result too, but not when Generate throws, because the
// exception passes over showSummary.
bool TFormGenerowaniePDF::GenerateTree() {
    const bool ok = Przebieg.Generate();
    showSummary();
    return ok;
}

void TFormGenerowaniePDF::showSummary() {
    const TreeRunSummary& s = Przebieg.Summary;
    AdvEditProbant->setText(s.Probant);
    LabelNajstarszaOsoba->setText(s.Najstarsza);
    LabelNajmlodszaOsoba->setText(s.Najmlodsza);
    LabelSzerokosc->setText(s.Szerokosc);
    LabelWysokosc->setText(s.Wysokosc);
    LabelSkala->setText(s.Skala);
    AdvEditLiczbaOsob->setText(QString::number(s.LiczbaOsob));
    AdvEditLiczbaKobietMen->setText(QString::number(s.LiczbaKobiet) + " / " + QString::number(s.LiczbaMezczyzn));
    // The second number is derived, not counted: 120 persons with 75 living gives "75 / 45".
    // Anyone not counted as living therefore appears among the dead.
    AdvEditLiczbaZyjacychZmarlych->setText(QString::number(s.LiczbaZyjacych) + " / " +
                                           QString::number(s.LiczbaOsob - s.LiczbaZyjacych));
    AdvEditMinimalnyRokUrodzenia->setText(s.MinimalnyRok);
    LabelLiczbaPrzejscPomiedzyPokoleniami->setText(TransitionCountText(s.LiczbaPrzejsc, s.LiczbaRelacjiWGore));
    AdvEditTypDrzewa->setText(s.TypDrzewa);
    AdvEditLiczbaPokolen->setText(QString::number(s.LiczbaPokolen));
    LabelNazwaPlikuPDF->setText(s.NazwaPlikuPdf);
}

// Called from within the run, so it paints the label at once and processes pending events. That is
// where a click on ButtonPrzerwij or an animation tick can get through, and why other slots may
// run in the middle of a generation.
void TFormGenerowaniePDF::ShowStep(int step) {
    static const char* const texts[] = {"", "Wczytywanie danych z pliku...", "Tworzenie drzewa..."};
    // Numbers outside 0 to 2 fall back to entry 0, the empty text: step 2 shows "Tworzenie
    // drzewa...", step 5 clears the line. A new text needs the upper bound raised as well.
    LabelKomunikatyTxt->setText(QString::fromUtf8(texts[step >= 0 && step <= 2 ? step : 0]));
    LabelKomunikatyTxt->repaint();
    ProgressBarKom->setValue(0);
    QApplication::processEvents();
}

void TFormGenerowaniePDF::TimerKoniecTimer() {
    TimerKoniec->stop();
    TimerAnimacja->stop();
    WskaznikPostepu->hide();
    // What the drawing went on without (a title picture without room) stays
    // in the status line beside the summary, instead of a box that stopped
    // the drawing; a run without such a thing hides the line.
    QString warnings = Przebieg.Summary.Ostrzezenia.join(QStringLiteral("\n\n"));
    // Leaves one kind of line break, so the label does not get stray carriage returns from the
    // joined warnings.
    warnings.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (warnings.isEmpty()) {
        PanelKomunikaty->hide();
    } else {
        // Both neighbours are hidden before the height is measured, which gives the warning text
        // the whole width of the row.
        ProgressBarKom->hide();
        ButtonPrzerwij->hide();
        LabelKomunikatyTxt->setWordWrap(true);
        LabelKomunikatyTxt->setText(warnings);
        QLayout* status = PanelKomunikaty->layout();
        // Replaces the fixed height set for the one-line status, which would cut off wrapped text.
        // Wrapping makes the needed height depend on the width, so the layout is asked for the
        // height at the panel's present width.
        PanelKomunikaty->setFixedHeight(status->hasHeightForWidth()
                                            ? status->totalHeightForWidth(PanelKomunikaty->width())
                                            : status->totalSizeHint().height());
    }
    AdvGroupBoxPodsumowanieDrzewo->show();
    AdvGroupBoxPodsumowanieWydruk->show();
    // Enabling AdvGlowButtonAnuluj also tells mayClose that the run is over, so from here Escape
    // and the close box work again.
    for (QPushButton* button : {AdvGlowButtonAnuluj, AdvGlowButtonPokaz, AdvGlowButtonZamowWydruk})
        button->setEnabled(true);
}

// Only passes the request to the run. The dialog is closed by TimerGenerowanieStartTimer after
// GenerateTree has returned false.
void TFormGenerowaniePDF::ButtonPrzerwijClick() { Przebieg.Abort(); }

void TFormGenerowaniePDF::AdvGlowButtonPokazClick() {
    if (!Przebieg.PdfPath.isEmpty())
        OpenForUser(Przebieg.PdfPath);
}

// An empty string means the order is allowed. The fit mode is tested first, so with
// TrybDopasowania 0 the length plays no part. The length limit is inclusive: 1800 passes and 1801
// is refused.
QString TFormGenerowaniePDF::PrintOrderRefusal() const {
    if (Przebieg.TrybDopasowania == 0)
        return LangManager().HashToLineBreaks(LabelZmienUstawienieWysokosciWydruku->text());
    if (Przebieg.DlugoscWydruku > kLongestOrderCm)
        return LangManager().HashToLineBreaks(LabelwydrukMusibycMniejszyNiz18m->text());
    return QString();
}

void TFormGenerowaniePDF::ZamowWydruk() {
    // The file is checked on disk at the moment of the click, since it can be moved or deleted
    // while the summary is open. In that case nothing happens and no message appears.
    if (Przebieg.PdfPath.isEmpty() || !QFileInfo::exists(Przebieg.PdfPath))
        return;
    const QString refusal = PrintOrderRefusal();
    if (!refusal.isEmpty()) {
        Msg::ShowMessage(refusal);
        return;
    }
    // Calling an empty std::function would throw std::bad_function_call, hence the test.
    if (PrintOrderWindow)
        PrintOrderWindow(Przebieg.PdfPath, Przebieg.DlugoscWydruku);
}

// --- Closing -------------------------------------------------------------------

bool TFormGenerowaniePDF::mayClose() const { return Przebieg.Aborted || AdvGlowButtonAnuluj->isEnabled(); }

// QDialog's own handler goes on to call reject, which asks mayClose a second time and gets the
// same answer.
void TFormGenerowaniePDF::closeEvent(QCloseEvent* event) {
    if (mayClose())
        QDialog::closeEvent(event);
    else
        event->ignore();
}

// Escape reaches this method without a close event, so the test in closeEvent alone would not hold
// the window open.
void TFormGenerowaniePDF::reject() {
    // Escape and the close box end a run only through "Przerwij".
    if (mayClose())
        QDialog::reject();
}
