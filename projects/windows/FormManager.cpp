/*
 * Runs the main window from start to close. The constructor builds the widgets, picks the edition,
 * loads the texts and settles the settings and data folders; the first showEvent then runs
 * FormActivate, which fills the lists, makes the start checks and starts the timer for the command
 * line. ApplicationTerminated is the shared stop flag: once it is set, activation does nothing and
 * closing saves no settings. A language change calls SetLanguage first, since
 * ApplyInterfaceLanguage and RefreshTexts work from the language it stores.
 */
#include "projects/windows/FormManager.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/DateSettings.h"
#include "core/windows/FormTranslatorEdytor.h"
#include "core/windows/WindowCaptions.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "platform/MessageService.h"
#include "platform/Paths.h"
#include "platform/QtTranslations.h"
#include "projects/windows/FormOProgramie.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/Help.h"
#include "projects/ProgramStartup.h"
#include "projects/TranslatorTools.h"
#include "projects/UpdateCheck.h"
#include "sources/windows/FormListaOsobGQ.h"
#include "sources/VK_Baza.h"

// Empty until the program entry sets it; checkGraphviz then shows an error message in its place.
std::function<void(const QString&, const QString&)> TFormManager::GraphvizDownloadDialog;

TFormManager::TFormManager(const QStringList& commandLine, QWidget* parent)
    : QMainWindow(parent), CommandLine(commandLine) {
    // The widgets come first: the steps below set the visibility of labels and menu items, and
    // SetLanguage walks the actions of LangMenu.
    buildWindow();
    const ProgramStartup::EditionChoice edition = ProgramStartup::SelectEdition(Platform::ProgramFile());
    ProgramStartup::ApplyEdition(edition);

    // The video tutorial link belongs to the chart editions; the book
    // editions open saved projects from the menu instead.
    HTMLabelPoradnikFilmowy->setVisible(IsEditionYV() || IsEditionZT());
    ActionOtworz->setVisible(IsEditionUQ() || IsEditionQJ());

    TranslatorMode = ProgramStartup::LoadTexts(edition.language);
    // In translator mode the language LangManager already holds is kept, and SetLanguage only
    // brings the menu in line with it; otherwise the edition decides.
    SetLanguage(TranslatorMode ? LangManager().Language : edition.language);
    ApplyInterfaceLanguage();
    LangMenu->menuAction()->setVisible(ProgramStartup::TranslatorMenuVisible());
    Edytor1->setVisible(TranslatorMode);

    ProgramStartup::ApplyTexts();
    PierwszaAktywacja = true;
    SetupFoldersAndSettings();
    if (!ApplicationTerminated)
        ProgramStartup::ResetProject();
}

TFormManager::~TFormManager() = default;

void TFormManager::buildWindow() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    buildProjectPanels(layout);

    // The link's target is only a token: QLabel reports the click through linkActivated, and the
    // handler opens the tutorial without reading it.
    HTMLabelPoradnikFilmowy = new QLabel(QStringLiteral("<center><a href=\"tutorial\">Poradnik filmowy</a></center>"),
                                         central);
    HTMLabelPoradnikFilmowy->setObjectName(QStringLiteral("HTMLabelPoradnikFilmowy"));
    HTMLabelPoradnikFilmowy->setVisible(false);
    connect(HTMLabelPoradnikFilmowy, &QLabel::linkActivated, this, [] { OpenVideoTutorial(); });
    layout->addWidget(HTMLabelPoradnikFilmowy);

    // The progress log stays hidden; it is kept for diagnosis.
    MemoLog = new QPlainTextEdit(central);
    MemoLog->setReadOnly(true);
    MemoLog->setVisible(false);
    layout->addWidget(MemoLog);
    setCentralWidget(central);

    // Menus and their items carry the names their captions are keyed by in
    // the language table.
    auto menu = [this](const QString& caption, const char* name) {
        QMenu* m = menuBar()->addMenu(caption);
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        return m;
    };
    auto item = [](QAction* action, const char* name) {
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    QMenu* file = menu(QStringLiteral("Plik"), "Plik1");
    ActionOtworz = item(file->addAction(QStringLiteral("Otwórz zapisany projekt..."), this, &TFormManager::Otwrz1Click),
                        "Otwrz1");
    item(file->addAction(QStringLiteral("Zamknij program"), this, &TFormManager::Zakoncz), "Zamknijprogram1");
    QMenu* settings = menu(QStringLiteral("Ustawienia"), "Ustawienia1");
    QAction* programSettings =
        item(settings->addAction(QStringLiteral("Ustawienia programu..."), this, &TFormManager::Ustawienia),
             "Ustawieniaprogramu1");
    programSettings->setData(6);
    QMenu* help = menu(QStringLiteral("Pomoc"), "Pomoc1");
    ActionPomoc = item(help->addAction(QStringLiteral("Pomoc do programu"), this, &TFormManager::Wywietlpomoc1Click),
                       "Wywietlpomoc1");
    ActionPomocOnline = item(help->addAction(QStringLiteral("Pomoc do programu (online)"), this,
                                             &TFormManager::Pomocdoprogramuonline1Click),
                             "Pomocdoprogramuonline1");
    item(help->addAction(QStringLiteral("Sprawdź, czy jest nowa wersja programu"), this, &TFormManager::Sprawdz),
         "Sprawdczyjestnowawersjaprogramu1");
    item(help->addAction(QStringLiteral("O programie"), this, &TFormManager::Oprogramie1Click), "Oprogramie1");
    // Needs the central widget and its layout in place, as it adds the counter and the progress
    // bar to them.
    buildTranslatorMenu();
    resize(900, 600);
}

// --- Translator tools ------------------------------------------------------

void TFormManager::buildTranslatorMenu() {
    Label1 = new QLabel(centralWidget());
    Label1->setObjectName(QStringLiteral("Label1"));
    MarkAsDataText(Label1);  // the counter of a run
    Label1->setVisible(false);
    ProgressBar1 = new QProgressBar(centralWidget());
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);
    // Both stand below the log and take no room in the layout until Button2Click shows them.
    centralWidget()->layout()->addWidget(Label1);
    centralWidget()->layout()->addWidget(ProgressBar1);

    LangMenu = menuBar()->addMenu(QStringLiteral("Tłumaczenia"));
    LangMenu->setObjectName(QStringLiteral("LangMenu"));
    LangMenu->menuAction()->setObjectName(QStringLiteral("LangMenu"));
    // The menu shows the current language's code, and the language items
    // are the codes themselves: nothing there to translate.
    MarkAsDataText(LangMenu->menuAction());
    for (const char* code : {"PL", "EN", "DE", "ES"}) {
        QAction* item = LangMenu->addAction(QString::fromLatin1(code));
        item->setObjectName(QString::fromLatin1(code) + '1');
        // The mark by which SetLanguage tells the language items from the separators and tools of
        // the same menu.
        item->setData(QStringLiteral("language"));
        MarkAsDataText(item);
        connect(item, &QAction::triggered, this, [this, item] { ZmienJezyk(item->text()); });
    }
    LangMenu->addSeparator()->setObjectName(QStringLiteral("N6"));
    LangMenu->addAction(QStringLiteral("Generuj"), this, &TFormManager::Button1Click)
        ->setObjectName(QStringLiteral("Update1"));
    Autotranslate1 = LangMenu->addAction(QStringLiteral("Make Auto - translate"), this, &TFormManager::Button2Click);
    Autotranslate1->setObjectName(QStringLiteral("Autotranslate1"));
    LangMenu->addSeparator()->setObjectName(QStringLiteral("N5"));
    Edytor1 = LangMenu->addAction(QStringLiteral("Edytor"), this, &TFormManager::Edytor1Click);
    Edytor1->setObjectName(QStringLiteral("Edytor1"));
}

void TFormManager::ZmienJezyk(const QString& caption) {
    // SetLanguage compares this code with upper-cased captions, so a code in small letters would
    // leave every language item unchecked.
    SetLanguage(caption.trimmed().toUpper());
    ApplyInterfaceLanguage();
    RefreshTexts();
}

void TFormManager::ApplyInterfaceLanguage() { Platform::InstallQtTranslations(LangManager().Language); }

void TFormManager::Button1Click() {
    // The answer is only shown as a number: index 1 shows 101, an index below 0 shows 2.
    const int index = Msg::TaskChoice(
        QStringLiteral("Pobieranie zdjęć z internetu"), QStringLiteral("Czy chcesz pobrać plik ze zdjęciem z internetu?"),
        {QStringLiteral("Tak"), QStringLiteral("Tak wszystkie"), QStringLiteral("Nie"), QStringLiteral("Anuluj")});
    // The task dialog answers 100 and up for its own buttons, 2 when closed.
    Msg::ShowMessage(QString::number(index >= 0 ? 100 + index : 2));
}

void TFormManager::Button2Click() {
    // The run lets the window handle messages between requests; the menu
    // stays shut meanwhile so that no second run or editor starts inside it.
    LangMenu->setEnabled(false);
    Label1->setVisible(true);
    ProgressBar1->setVisible(true);
    TranslatorTools::MakeAutoTranslation(
        BuiltInLanguageTable(), TranslatorTools::NewTextListFile(),
        [this](int position, int maximum, const QString& counter) {
            // The maximum goes before the value: QProgressBar ignores a value beyond its range, so
            // a position of 150 would be lost while the maximum is still the default 100.
            ProgressBar1->setMaximum(maximum);
            ProgressBar1->setValue(position);
            // An empty counter moves the bar but keeps the last text.
            if (!counter.isEmpty())
                Label1->setText(counter);
            Label1->repaint();
            ProgressBar1->repaint();
            QApplication::processEvents();
        });
    Label1->setVisible(false);
    ProgressBar1->setVisible(false);
    LangMenu->setEnabled(true);
}

void TFormManager::Edytor1Click() {
    if (!FormTranslatorEdytor)
        FormTranslatorEdytor = new TFormTranslatorEdytor(LangManager(), this);
    FormTranslatorEdytor->exec();
    // The modified flag tells whether the editor changed something. It is cleared after the
    // refresh, so that closing the editor next time without a change refreshes nothing.
    if (LangManager().IsModified()) {
        ApplyInterfaceLanguage();
        RefreshTexts();
        LangManager().SetModified(false);
    }
}

void TFormManager::SetupFoldersAndSettings() {
    ProgramStartup::SetupSettings();
    if (!settleDataFolders()) {
        // The title and the help items are then left as they are, and the constructor skips
        // ResetProject.
        ApplicationTerminated = true;
        return;
    }
    setWindowTitle(ProgramName + " v. " + ProgramVersion);
    MarkAsDataText(this);  // the program's name and version
    // Every edition has its guide in the program folder; the chart
    // editions also have their pages on the web.
    ActionPomocOnline->setVisible(IsEditionZT() || IsEditionYV());
    ActionPomoc->setVisible(true);
}

// Tries DataRoot first, then asks for folders until one works or the user gives none. `reason`
// carries the failure of the last try into the message at the top of the next turn, which is why
// it is cleared before each new try.
bool TFormManager::settleDataFolders() {
    QString reason;
    if (ProgramStartup::SetDataFolders(DataRoot, &reason))
        return true;
    for (;;) {
        // With the system's reason: a read-only disk, no right, no room.
        Msg::ShowError(ProgramStartup::DataFolderRefusal(DataRoot, reason, false));
        // The dialog opens where the folder just tried is, or, after a
        // refusal at a link or of a folder open to everyone, at one fit for
        // the data.
        const QString chosen =
            Msg::AskFolder(QStringLiteral("Wskaż folder na pliki programu"), QStringLiteral("Wybór folderu"),
                           ProgramStartup::DataFolderDialogStart(DataRoot));
        if (chosen.isEmpty()) {
            // The program ends: never without a word.
            Msg::ShowError(GetText(QStringLiteral("MSG_BRAK_FOLDERU_DANYCH_KONIEC")));
            return false;
        }
        // A folder that cannot be used either is told, and another asked for.
        reason.clear();
        // The root is passed with a closing slash: a chosen "D:/Dane" is tried as "D:/Dane/".
        if (ProgramStartup::SetDataFolders(chosen + "/", &reason))
            return true;
    }
}

bool TFormManager::SetDataFolders(const QString& root) { return ProgramStartup::SetDataFolders(root); }

void TFormManager::ExchangeProgramSettings(bool read) { ProgramStartup::ExchangeProgramSettings(read); }

// Checks the item of the given code, unchecks the other language items and stores the code. A code
// that no item carries is stored all the same; the menu then keeps its old title and shows no item
// checked.
void TFormManager::SetLanguage(const QString& code) {
    for (QAction* item : LangMenu->actions()) {
        if (item->data().toString() != QLatin1String("language"))
            continue;  // the tools below the language items
        const bool current = item->text().toUpper() == code;
        if (current)
            LangMenu->setTitle(' ' + code);
        item->setCheckable(true);
        // A click on a checkable item toggles it before its handler runs, so choosing the current
        // language again would uncheck it; this line puts the check back.
        item->setChecked(current);
    }
    LangManager().Language = code;
}

void TFormManager::RefreshTexts() {
    // The key ends in the product code, so the same label can have its own wording for each code.
    LabelProjekty->setText(GetText("LIST_NAME_PROJEKTY_" + ProductCode));
    LabelPDF->setText(GetText("LIST_NAME_PDF_" + ProductCode));
    const QString maiden = ProgramStartup::ApplyPersonNameTexts();
    // The window holds these texts in its own fields, so they must be handed over again after a
    // language change. Before it exists there is nothing to update.
    if (FormListaOsobGQ) {
        FormListaOsobGQ->TekstBleduWczytania = GetText(QStringLiteral("LISTA_OSOB_ERROR_LOAD_DATA"));
        FormListaOsobGQ->FormatPodsumowania = GetText(QStringLiteral("LISTA_OSOB_LABEL_PODSUMOWANIE"));
        FormListaOsobGQ->EtykietaRodowe = maiden;
        FormListaOsobGQ->KodJezyka = LangManager().Language;
    }
}

// Looks for the dot program, offers the download when it is missing, then looks again. The dialog
// returns no result, so the second look alone decides whether the start goes on.
void TFormManager::checkGraphviz() {
    if (!ResolveDotProgram().isEmpty())
        return;
    if (GraphvizDownloadDialog)
        GraphvizDownloadDialog(GraphvizPackageUrl, GraphvizFolder);
    else
        Msg::ShowError(GetText(QStringLiteral("MSG_BRAK_PROGRAMU_DOT_START")));
    if (ResolveDotProgram().isEmpty()) {
        // The entry point sees the flag and never runs the main loop; a
        // later activation closes the last window, which ends the program.
        ApplicationTerminated = true;
        // The flag is set before this call, so closeEvent leaves the settings unsaved.
        close();
    }
}

// Does the second half of the start on its first run; later activations only write a log line.
// Once ApplicationTerminated is set it returns at the top, before the log.
void TFormManager::FormActivate() {
    if (ApplicationTerminated)
        return;
    if (PierwszaAktywacja) {
        GenealogyModel().WczytajMscZMiejsc = WczytajMscZMiejsc;
        RefreshTexts();
        RefreshLists();
        if (IsEditionZT())
            checkGraphviz();
        // The window passed as sender serves only as a non-null mark that selects the periodic
        // check; a null sender would open the update page at each start.
        if (!ApplicationTerminated && SprawdzNowaWersja)
            Sprawdczyjestnowawersjaprogramu1Click(this);
        // checkGraphviz may have set the flag since the test at the top. The timer starts last,
        // when the lists the command line may act on are filled.
        if (!ApplicationTerminated) {
            RefreshLists();
            RefreshTexts();
            TimerAutoCreateProject->start();
        }
    }
    // Cleared only at the end: an activation that arrives while a dialog of the start is open
    // finds it still set, and event() does not enter FormActivate a second time.
    PierwszaAktywacja = false;
    LogLine(QStringLiteral("FormActivate"), QStringLiteral("Koniec"));
}

void TFormManager::Sprawdczyjestnowawersjaprogramu1Click(QObject* sender) {
    if (sender)
        RunPeriodicUpdateCheck();
    else
        OpenUpdatePage();
}

void TFormManager::Sprawdz() { Sprawdczyjestnowawersjaprogramu1Click(nullptr); }

void TFormManager::Wywietlpomoc1Click() { OpenHelpFile(); }

void TFormManager::Pomocdoprogramuonline1Click() { OpenOnlineHelp(); }

void TFormManager::Oprogramie1Click() {
    // Nothing here assigns FormOProgramie, so the constructor has to set it before exec is called
    // through it.
    if (!FormOProgramie)
        new TFormOProgramie(this);  // kept for the program's life as the window's child
    FormOProgramie->exec();
}

// Puts the newest entry on top: with "A - 1" in the log, LogLine("B", "2") gives "B - 2" above "A
// - 1". The first entry gets no line break after it.
void TFormManager::LogLine(const QString& a, const QString& b) {
    MemoLog->setPlainText(a + " - " + b + (MemoLog->toPlainText().isEmpty() ? QString() : "\n") +
                          MemoLog->toPlainText());
}

void TFormManager::Zakoncz() { close(); }

// The first activation hangs on the show, not on the focus, so the start is finished even when the
// system shows the window without making it active.
void TFormManager::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (PierwszaAktywacja)
        FormActivate();
}

bool TFormManager::event(QEvent* event) {
    // Until the start is finished, activations are left to showEvent.
    if (event->type() == QEvent::WindowActivate && !PierwszaAktywacja)
        FormActivate();
    return QMainWindow::event(event);
}

// Zakoncz and the window's own close button both come through here, so the settings are written on
// either way out.
void TFormManager::closeEvent(QCloseEvent* event) {
    // A start that ended during set-up never saves: nothing was shown or set.
    if (!ApplicationTerminated)
        ExchangeProgramSettings(false);
    QMainWindow::closeEvent(event);
}
