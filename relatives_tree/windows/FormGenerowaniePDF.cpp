/*
 * Runs the generation of a relatives tree and then shows its summary, with buttons to open the PDF
 * or order a print. When a run has been requested, showing or activating the window prepares it
 * and starts a short timer, whose slot calls Przebieg.Generate(). A successful run fills the
 * summary labels and a second timer switches the window to the summary; a failed one closes the
 * dialog as rejected. While the run works, the closing button is disabled, and that same state
 * tells the closing code to refuse.
 */
#include "relatives_tree/windows/FormGenerowaniePDF.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "core/LangManager.h"
#include "core/OpenForUser.h"
#include "platform/MessageService.h"
#include "platform/windows/PaddedButton.h"
#include "platform/windows/ProgressPanel.h"
#include "relatives_tree/windows/FormZlecenieWydruku.h"

// Refers to the first window created while none was registered. It does not own the window.
TFormGenerowaniePDF* FormGenerowaniePDF = nullptr;

// Held in a variable so that another function can take its place. ZamowWydruk allows for an empty
// one.
std::function<void(const QString&, int)> TFormGenerowaniePDF::PrintOrderWindow =
    [](const QString& pdf, int lengthCm) { TFormZlecenieWydruku::ShowForPdf(pdf, lengthCm, QString()); };

namespace {

// The limit of 18 metres in centimetres, still allowed itself: 1800 passes and 1801 is refused.
constexpr int kLongestOrderCm = 1800;
const QString kUnknown = QStringLiteral("?");

// A summary value: shown whole, on more lines when it is long, and
// selectable so that it can be copied.
QLabel* valueLabel(QWidget* parent, const char* name) {
    // The question mark stays until showSummary() puts in a value.
    auto* label = new QLabel(kUnknown, parent);
    label->setObjectName(QLatin1String(name));
    // Word wrap also marks a label as a value: growToShowValuesWhole() measures only wrapping
    // labels and so passes over the titles.
    label->setWordWrap(true);
    // Names and file names come out as written, even when they contain "<" or "&".
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A row of a summary group: the title right-aligned beside the first line
// of its value. (A grid, since the form layout underestimates the height of
// wrapped values.)
void addRow(QGridLayout* grid, const QString& text, QLabel* value) {
    auto* title = new QLabel(text, value->parentWidget());
    title->setAlignment(Qt::AlignRight | Qt::AlignTop);
    title->setBuddy(value);
    // Each row adds two items, so four items mean that the next row is 2. This holds only while
    // nothing else is added to the grid.
    const int row = grid->count() / 2;
    grid->addWidget(title, row, 0);
    grid->addWidget(value, row, 1);
}

}  // namespace

TFormGenerowaniePDF::TFormGenerowaniePDF(QWidget* parent) : QDialog(parent) {
    // A second window leaves the pointer with the first.
    if (!FormGenerowaniePDF)
        FormGenerowaniePDF = this;
    setObjectName(QStringLiteral("FormGenerowaniePDF"));
    setWindowTitle(QStringLiteral("Relavo - Podsumowanie"));
    // Has to come before the hooks below, because the progress report is given the status panel
    // that is created here.
    buildWindow();
    Przebieg.ShowStep = [this](int step) { ShowStep(step); };
    Przebieg.Progress = ProgressPanelReport(PanelKomunikaty);
}

TFormGenerowaniePDF::~TFormGenerowaniePDF() {
    // Only the registered window clears the pointer, so the end of another one does not unregister
    // it.
    if (FormGenerowaniePDF == this)
        FormGenerowaniePDF = nullptr;
}

void TFormGenerowaniePDF::buildWindow() {
    resize(661, 455);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    PanelKlienta = new QWidget(this);
    PanelKlienta->setObjectName(QStringLiteral("PanelKlienta"));
    // A plain child widget does not paint its palette's background by itself, and the white set
    // below would not show.
    PanelKlienta->setAutoFillBackground(true);
    QPalette white = PanelKlienta->palette();
    white.setColor(QPalette::Window, Qt::white);
    PanelKlienta->setPalette(white);
    auto* client = new QVBoxLayout(PanelKlienta);

    AdvGroupBoxPodsumowanieDrzewo = new QGroupBox(QStringLiteral(" Zakres informacyjny drzewa "), PanelKlienta);
    AdvGroupBoxPodsumowanieDrzewo->setObjectName(QStringLiteral("AdvGroupBoxPodsumowanieDrzewo"));
    auto* tree = new QGridLayout(AdvGroupBoxPodsumowanieDrzewo);
    // Spare width goes to the values, which then wrap onto fewer lines.
    tree->setColumnStretch(1, 1);
    AdvEditProbant = valueLabel(AdvGroupBoxPodsumowanieDrzewo, "AdvEditProbant");
    AdvEditTypDrzewa = valueLabel(AdvGroupBoxPodsumowanieDrzewo, "AdvEditTypDrzewa");
    AdvEditLiczbaPokolen = valueLabel(AdvGroupBoxPodsumowanieDrzewo, "AdvEditLiczbaPokolen");
    AdvEditLiczbaOsob = valueLabel(AdvGroupBoxPodsumowanieDrzewo, "AdvEditLiczbaOsob");
    AdvEditLiczbaKobietMen = valueLabel(AdvGroupBoxPodsumowanieDrzewo, "AdvEditLiczbaKobietMen");
    AdvEditLiczbaZyjacychZmarlych = valueLabel(AdvGroupBoxPodsumowanieDrzewo, "AdvEditLiczbaZyjacychZmarlych");
    AdvEditMinimalnyRokUrodzenia = valueLabel(AdvGroupBoxPodsumowanieDrzewo, "AdvEditMinimalnyRokUrodzenia");
    LabelNajstarszaOsoba = valueLabel(AdvGroupBoxPodsumowanieDrzewo, "LabelNajstarszaOsoba");
    LabelNajmlodszaOsoba = valueLabel(AdvGroupBoxPodsumowanieDrzewo, "LabelNajmlodszaOsoba");
    addRow(tree, QStringLiteral("Probant:"), AdvEditProbant);
    addRow(tree, QStringLiteral("Typ drzewa:"), AdvEditTypDrzewa);
    addRow(tree, QStringLiteral("Liczba pokoleń:"), AdvEditLiczbaPokolen);
    addRow(tree, QStringLiteral("Liczba osób:"), AdvEditLiczbaOsob);
    addRow(tree, QStringLiteral("Liczba kobiet / mężczyzn:"), AdvEditLiczbaKobietMen);
    addRow(tree, QStringLiteral("Liczba osób żyjących / zmarłych:"), AdvEditLiczbaZyjacychZmarlych);
    addRow(tree, QStringLiteral("Najwcześniejszy rok urodzenia:"), AdvEditMinimalnyRokUrodzenia);
    addRow(tree, QStringLiteral("Najstarsza osoba:"), LabelNajstarszaOsoba);
    addRow(tree, QStringLiteral("Najmłodsza osoba:"), LabelNajmlodszaOsoba);
    client->addWidget(AdvGroupBoxPodsumowanieDrzewo);

    AdvGroupBoxPodsumowanieWydruk = new QGroupBox(QStringLiteral(" Parametry wydruku "), PanelKlienta);
    AdvGroupBoxPodsumowanieWydruk->setObjectName(QStringLiteral("AdvGroupBoxPodsumowanieWydruk"));
    auto* print = new QGridLayout(AdvGroupBoxPodsumowanieWydruk);
    print->setColumnStretch(1, 1);
    LabelSzerokosc = valueLabel(AdvGroupBoxPodsumowanieWydruk, "LabelSzerokosc");
    LabelWysokosc = valueLabel(AdvGroupBoxPodsumowanieWydruk, "LabelWysokosc");
    LabelSkala = valueLabel(AdvGroupBoxPodsumowanieWydruk, "LabelSkala");
    LabelLiczbaPrzejscPomiedzyPokoleniami =
        valueLabel(AdvGroupBoxPodsumowanieWydruk, "LabelLiczbaPrzejscPomiedzyPokoleniami");
    LabelNazwaPlikuPDF = valueLabel(AdvGroupBoxPodsumowanieWydruk, "LabelNazwaPlikuPDF");
    addRow(print, QStringLiteral("Szerokość:"), LabelSzerokosc);
    addRow(print, QStringLiteral("Wysokość:"), LabelWysokosc);
    addRow(print, QStringLiteral("Skala wydruku:"), LabelSkala);
    addRow(print, QStringLiteral("Liczba przejść między pokoleniami:"), LabelLiczbaPrzejscPomiedzyPokoleniami);
    addRow(print, QStringLiteral("Nazwa pliku PDF:"), LabelNazwaPlikuPDF);
    client->addWidget(AdvGroupBoxPodsumowanieWydruk);

    // The circular indicator: a turning mark, centred while the run works.
    WskaznikPostepu = new QLabel(PanelKlienta);
    // The mark is in no layout, so it covers no row of its own, and FormActivate() has to place
    // it.
    WskaznikPostepu->setObjectName(QStringLiteral("WskaznikPostepu"));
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
    ButtonPrzerwij = new PaddedButton(QStringLiteral("Przerwij"), PanelKomunikaty);
    ButtonPrzerwij->setObjectName(QStringLiteral("ButtonPrzerwij"));
    status->addWidget(LabelKomunikatyTxt, 1);
    status->addWidget(ProgressBarKom, 1);
    status->addWidget(ButtonPrzerwij);
    client->addWidget(PanelKomunikaty);
    layout->addWidget(PanelKlienta, 1);

    PanelPrzyciski = new QWidget(this);
    PanelPrzyciski->setObjectName(QStringLiteral("PanelPrzyciski"));
    auto* buttons = new QHBoxLayout(PanelPrzyciski);
    // The three labels below are never laid out. PrintOrderRefusal() takes the texts of the first
    // two from them and has the "#" signs turned into line breaks.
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
        new QLabel(QStringLiteral("Wystąpił błąd podczas zapisu drzewa do pliku: "), PanelPrzyciski);
    LabelBladZapisuPliku->setObjectName(QStringLiteral("LabelBladZapisuPliku"));
    for (QLabel* hidden : {LabelZmienUstawienieWysokosciWydruku, LabelwydrukMusibycMniejszyNiz18m, LabelBladZapisuPliku})
        hidden->hide();
    AdvGlowButtonZamowWydruk = new PaddedButton(QStringLiteral("Zamów wydruk..."), PanelPrzyciski);
    AdvGlowButtonZamowWydruk->setObjectName(QStringLiteral("AdvGlowButtonZamowWydruk"));
    AdvGlowButtonPokaz = new PaddedButton(QStringLiteral("Pokaż wydruk (PDF)"), PanelPrzyciski);
    AdvGlowButtonPokaz->setObjectName(QStringLiteral("AdvGlowButtonPokaz"));
    AdvGlowButtonAnuluj = new PaddedButton(QStringLiteral("Zamknij"), PanelPrzyciski);
    AdvGlowButtonAnuluj->setObjectName(QStringLiteral("AdvGlowButtonAnuluj"));
    buttons->addStretch();
    buttons->addWidget(AdvGlowButtonZamowWydruk);
    buttons->addWidget(AdvGlowButtonPokaz);
    buttons->addWidget(AdvGlowButtonAnuluj);
    layout->addWidget(PanelPrzyciski);

    TimerGenerowanieStart = new QTimer(this);
    TimerGenerowanieStart->setObjectName(QStringLiteral("TimerGenerowanieStart"));
    // The pause lets the event loop show the prepared window before the run begins, since the run
    // works inside the timer's slot.
    TimerGenerowanieStart->setInterval(300);
    TimerGenerowanieStart->setSingleShot(true);
    TimerKoniec = new QTimer(this);
    TimerKoniec->setObjectName(QStringLiteral("TimerKoniec"));
    // After a successful run the summary is shown from the event loop, once the slot that ran the
    // generation has returned.
    TimerKoniec->setInterval(10);
    TimerKoniec->setSingleShot(true);
    TimerAnimacja = new QTimer(this);
    TimerAnimacja->setInterval(100);

    connect(TimerGenerowanieStart, &QTimer::timeout, this, &TFormGenerowaniePDF::TimerGenerowanieStartTimer);
    connect(TimerKoniec, &QTimer::timeout, this, &TFormGenerowaniePDF::TimerKoniecTimer);
    // Four marks at 100 ms make one turn in 0.4 seconds. The timer fires only while events are
    // handled, so during the run the mark moves when something such as ShowStep() processes them.
    // The counter is static and goes on from where an earlier run left it.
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
    // Showing a window usually activates it too, so FormActivate() can be reached twice for one
    // opening. The request flag lets only the first call start a run.
    QDialog::showEvent(event);
    FormActivate();
}

bool TFormGenerowaniePDF::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

// Puts the window into its running state and starts the timer that begins the generation. Without
// a pending request in UruchomienieZlecone it does nothing, so returning to the finished summary
// does not start the run again.
void TFormGenerowaniePDF::FormActivate() {
    if (!UruchomienieZlecone)
        return;
    // Cleared before anything else, so that an activation arriving later finds no request.
    UruchomienieZlecone = false;
    // A mark left by an earlier run would let the window close during this one, as mayClose()
    // reads it.
    Przebieg.Aborted = false;
    AdvGroupBoxPodsumowanieDrzewo->hide();
    AdvGroupBoxPodsumowanieWydruk->hide();
    PanelKomunikaty->show();
    ProgressBarKom->hide();
    ButtonPrzerwij->show();
    // The warnings of an earlier run may have left wrapping switched on.
    LabelKomunikatyTxt->setWordWrap(false);
    LabelKomunikatyTxt->clear();
    // At least as high as the button row. The fixed height stays until TimerKoniecTimer() fits the
    // panel to its warnings.
    PanelKomunikaty->setFixedHeight(std::max(PanelPrzyciski->height(), PanelKomunikaty->sizeHint().height()));
    // In a panel 661 wide the 80-pixel mark goes to 330 - 40 = 290. The place is worked out once
    // and does not follow a later resize.
    WskaznikPostepu->move(PanelKlienta->width() / 2 - WskaznikPostepu->width() / 2,
                          PanelKlienta->height() / 2 - WskaznikPostepu->height() / 2);
    WskaznikPostepu->show();
    // Without a layout to keep them apart, the mark may overlap other widgets and has to lie on
    // top.
    WskaznikPostepu->raise();
    TimerAnimacja->start();
    TimerGenerowanieStart->start();
    // Disabling AdvGlowButtonAnuluj also blocks Escape and the close box, because mayClose() asks
    // whether that button is enabled.
    for (QPushButton* button : {AdvGlowButtonAnuluj, AdvGlowButtonPokaz, AdvGlowButtonZamowWydruk})
        button->setEnabled(false);
    setWindowTitle(QStringLiteral("Generowanie drzewa"));
}

// Runs the whole generation and chooses between the summary and closing. False from GenerateTree()
// and an exception end the same way, except that an exception is reported here first.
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
        Msg::ShowError(GetText(QStringLiteral("MSG_NIEOCZEKIWANY_BLAD_DRZEWA")));
    }
    if (ok) {
        // The buttons stay disabled until TimerKoniecTimer() has set up the summary.
        TimerKoniec->start();
        return;
    }
    // The closing button is still disabled here, so this mark is what makes mayClose() agree.
    Przebieg.Aborted = true;
    TimerAnimacja->stop();
    done(QDialog::Rejected);
}

bool TFormGenerowaniePDF::GenerateTree() {
    const bool ok = Przebieg.Generate();
    // The labels are filled after a failed run too, from whatever Summary holds by then. An
    // exception skips this step.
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
    // The deceased are the remainder: 12 persons with 5 living read "5 / 7".
    AdvEditLiczbaZyjacychZmarlych->setText(QString::number(s.LiczbaZyjacych) + " / " +
                                           QString::number(s.LiczbaOsob - s.LiczbaZyjacych));
    AdvEditMinimalnyRokUrodzenia->setText(s.MinimalnyRok);
    LabelLiczbaPrzejscPomiedzyPokoleniami->setText(TransitionCountText(s.LiczbaPrzejsc, s.LiczbaRelacjiWGore));
    AdvEditTypDrzewa->setText(s.TypDrzewa);
    AdvEditLiczbaPokolen->setText(QString::number(s.LiczbaPokolen));
    LabelNazwaPlikuPDF->setText(s.NazwaPlikuPdf);
}

// Reports a step of the run in the status line and lets the window react. A step outside 0 to 2
// shows the empty text, the same as step 0.
void TFormGenerowaniePDF::ShowStep(int step) {
    static const char* const texts[] = {"", "Wczytywanie danych z pliku...", "Tworzenie drzewa..."};
    LabelKomunikatyTxt->setText(QString::fromUtf8(texts[step >= 0 && step <= 2 ? step : 0]));
    // Drawn at once, since an ordinary update would wait for the event loop.
    LabelKomunikatyTxt->repaint();
    ProgressBarKom->setValue(0);
    // Lets a click on "Przerwij" through in the middle of the run. Attempts to close the window
    // arrive in the same way, which is why closeEvent() and reject() check first.
    QApplication::processEvents();
}

// Turns the running window into the summary. The order matters: the status panel gets its final
// height and the groups become visible before the window is measured, and the buttons come last.
void TFormGenerowaniePDF::TimerKoniecTimer() {
    TimerKoniec->stop();
    TimerAnimacja->stop();
    WskaznikPostepu->hide();
    // What the drawing went on without (a title picture without room) stays
    // in the status line beside the summary, instead of a box that stopped
    // the drawing; a run without such a thing hides the line.
    QString warnings = Przebieg.Summary.Ostrzezenia.join(QStringLiteral("\n\n"));
    warnings.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (warnings.isEmpty()) {
        PanelKomunikaty->hide();
    } else {
        // A layout gives no room to hidden widgets, so the warnings can use the full width. Both
        // are hidden before the height is worked out, as it depends on that width.
        ProgressBarKom->hide();
        ButtonPrzerwij->hide();
        LabelKomunikatyTxt->setWordWrap(true);
        LabelKomunikatyTxt->setText(warnings);
        QLayout* status = PanelKomunikaty->layout();
        // Wrapped text needs more height the narrower the panel is, so the height is asked for the
        // present width. The height fixed at the start of the run could cut the warnings off.
        PanelKomunikaty->setFixedHeight(status->hasHeightForWidth()
                                            ? status->totalHeightForWidth(PanelKomunikaty->width())
                                            : status->totalSizeHint().height());
    }
    // Hidden groups take no part in the layout, and their values could not be measured for growth.
    AdvGroupBoxPodsumowanieDrzewo->show();
    AdvGroupBoxPodsumowanieWydruk->show();
    growToShowValuesWhole();
    // From here on mayClose() allows closing again.
    for (QPushButton* button : {AdvGlowButtonAnuluj, AdvGlowButtonPokaz, AdvGlowButtonZamowWydruk})
        button->setEnabled(true);
}

void TFormGenerowaniePDF::growToShowValuesWhole() {
    // A long value wraps onto more lines; the window grows by what the
    // values lack until each shows whole (the form layout's own estimate of
    // wrapped rows falls short, so the lack is measured after each layout).
    for (int round = 0; round < 5; ++round) {
        layout()->activate();
        int lacking = 0;
        for (const QGroupBox* box : {AdvGroupBoxPodsumowanieDrzewo, AdvGroupBoxPodsumowanieWydruk})
            for (const QLabel* value : box->findChildren<QLabel*>())
                if (value->wordWrap())
                    lacking += std::max(0, value->heightForWidth(value->width()) - value->height());
        if (lacking == 0)
            return;
        resize(width(), height() + lacking);
    }
}

// Only asks the run to stop. The window goes once Generate() has returned false and
// TimerGenerowanieStartTimer() ends the dialog.
void TFormGenerowaniePDF::ButtonPrzerwijClick() { Przebieg.Abort(); }

void TFormGenerowaniePDF::AdvGlowButtonPokazClick() {
    if (!Przebieg.PdfPath.isEmpty())
        OpenForUser(Przebieg.PdfPath);
}

// Gives the reason why a print cannot be ordered, or an empty string when it can. The fitting mode
// is checked before the length, so when both stand in the way only the first reason is told.
QString TFormGenerowaniePDF::PrintOrderRefusal() const {
    if (Przebieg.TrybDopasowania == 0)
        return LangManager().HashToLineBreaks(LabelZmienUstawienieWysokosciWydruku->text());
    if (Przebieg.DlugoscWydruku > kLongestOrderCm)
        return LangManager().HashToLineBreaks(LabelwydrukMusibycMniejszyNiz18m->text());
    return QString();
}

void TFormGenerowaniePDF::ZamowWydruk() {
    // The PDF may have been moved or deleted since the run, and then the click does nothing.
    if (Przebieg.PdfPath.isEmpty() || !QFileInfo::exists(Przebieg.PdfPath))
        return;
    const QString refusal = PrintOrderRefusal();
    if (!refusal.isEmpty()) {
        Msg::ShowMessage(refusal);
        return;
    }
    // Calling an empty std::function would throw.
    if (PrintOrderWindow)
        PrintOrderWindow(Przebieg.PdfPath, Przebieg.DlugoscWydruku);
}

// --- Closing -------------------------------------------------------------------

bool TFormGenerowaniePDF::mayClose() const { return Przebieg.Aborted || AdvGlowButtonAnuluj->isEnabled(); }

// An ignored close event leaves the window open, which keeps the run's window in place until the
// run ends.
void TFormGenerowaniePDF::closeEvent(QCloseEvent* event) {
    if (mayClose())
        QDialog::closeEvent(event);
    else
        event->ignore();
}

// Escape reaches a QDialog through reject() without a close event, so the check in closeEvent()
// alone would not hold it back.
void TFormGenerowaniePDF::reject() {
    // Escape and the close box end a run only through "Przerwij".
    if (mayClose())
        QDialog::reject();
}
