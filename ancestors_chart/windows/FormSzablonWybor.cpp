// The book wizard: its life, the section list and navigation, the data
// file, the probant and the book's name.
#include "ancestors_chart/windows/FormSzablonWybor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "ancestors_chart/BookProjectNames.h"
#include "ancestors_chart/BookSectionList.h"
#include "ancestors_chart/windows/BookWizardWidgets.h"
#include "ancestors_chart/windows/FormGenerowanieKsiegi.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "core/Utils.h"
#include "core/windows/CheckAndFocus.h"
#include "platform/MessageService.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/PersonSetBuilder.h"
#include "projects/ProjectFileCommands.h"
#include "sources/ProbantSource.h"
#include "sources/VK_Baza.h"

// Set by the first wizard built and cleared by that one's destructor; ShowForProject does nothing
// while it is null, so a wizard must exist before it is called.
TFormSzablonWybor* FormSzablonWybor = nullptr;

namespace {
const QString kSpouseMarker = QStringLiteral("#IMIE_NAZWISKO_MALZONKA/I#");
}

QString BookPdfPath(const QString& projectName) {
    return PublicationsFolder + QLatin1Char('/') + projectName + QStringLiteral(".pdf");
}

TFormSzablonWybor::TFormSzablonWybor(QWidget* parent) : QDialog(parent) {
    if (!FormSzablonWybor)
        FormSzablonWybor = this;
    const QString code = ProductCode;
    // The position in this list is the section number that the tabs, the switch boxes and the
    // range 7 to 9 go by (narrative, statistics and index, which an empty book lacks). Moving a
    // name here means moving all of those.
    SectionNames = QStringList{GetText(QStringLiteral("SEKCJA_DANE_START_") + code),
                               GetText(QStringLiteral("SEKCJA_STRONA")),
                               GetText(QStringLiteral("SEKCJA_NAG_STOPKA")),
                               GetText(QStringLiteral("SEKCJA_STRONA_TYTULOWA")),
                               GetText(QStringLiteral("SEKCJA_INTRO")),
                               GetText(QStringLiteral("SEKCJA_SCHEMAT_GRAFICZNY")),
                               GetText(QStringLiteral("PDF_WYKAZ_OSOB")),
                               GetText(QStringLiteral("SEKCJA_SCHEMAT_NARRACYJNY_") + code),
                               GetText(QStringLiteral("SEKCJA_STATYSTYKA")),
                               GetText(QStringLiteral("SEKCJA_INDEX")),
                               GetText(QStringLiteral("SEKCJA_DODATKOWE_STRONY"))};
    buildWindow();
    FormGenerowanieKsiegi = new TFormGenerowanieKsiegi(this);
    LabelPokoleniaPierwsze->setVisible(IsEditionUQ());
    LabelPokoleniaOstatnie->setVisible(IsEditionQJ());
    PageCoverInfoAddProbantsFamilies->setVisible(IsEditionUQ());
    // Comes last: the change handlers for book type and generation limit return while this is
    // false, so signals sent during building do not reach half-made controls.
    constructed_ = true;
}

TFormSzablonWybor::~TFormSzablonWybor() {
    if (FormSzablonWybor == this)
        FormSzablonWybor = nullptr;
}

void TFormSzablonWybor::ShowForProject() {
    if (FormSzablonWybor)
        FormSzablonWybor->exec();
}

void TFormSzablonWybor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

bool TFormSzablonWybor::event(QEvent* event) {
    // Showing and activating both end in FormActivate, whichever comes first; its Activated flag
    // lets the loading run once until done() clears it.
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

bool TFormSzablonWybor::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // A double click in either edit acts as a choose command. The focus pair around the empty
    // book's name lets the exit tell a real edit from a mere visit.
    if (type == QEvent::MouseButtonDblClick) {
        if (watched == AdvEditPlikVK)
            AdvGlowButton8Click();
        else if (watched == AdvEditProbant)
            ChooseProbant(false);
    } else if (watched == DanePrzodkowPustaKsiegaProbant && type == QEvent::FocusIn) {
        EmptyBookNameEnter();
    } else if (watched == DanePrzodkowPustaKsiegaProbant && type == QEvent::FocusOut) {
        EmptyBookNameExit();
    } else if (watched == DanePrzodkowMaxGeneration && type == QEvent::FocusOut) {
        DanePrzodkowMaxGenerationExit();
    }
    return QDialog::eventFilter(watched, event);
}

void TFormSzablonWybor::FormActivate() {
    TextPagesFolder = ProjectsFolder + QStringLiteral("/txt/");
    if (Activated)
        return;
    // The flag goes first: the silent probant choice may show a message,
    // whose closing activates the window again.
    Activated = true;
    for (QLabel* unit : cmSuffixes_)
        unit->show();
    PageIndeksShowNumeryStron->setVisible(IsEditionUQ());
    PageIndeksShowNumeryPrzodka->setVisible(IsEditionQJ());
    CheckBoxPageSchematNarracyjnyPokazWspolmalzonkow->setVisible(IsEditionQJ());
    ProbantChanged = false;
    ProjectToControls(true);
    // GoToSection returns early for the section already current; -1 makes it lay out the tabs
    // again even when the wizard was last left on section 0.
    CurrentSection = -1;
    GoToSection(0);
    GF_WachlarzProjekt& project = Projekt();
    if (project.ZLiniiPolecen) {
        project.ZLiniiPolecen = false;
        ChooseProbant(true);
    }
    // Filling the controls and the silent choice can raise the flag, so it is lowered only after
    // both. A probant picked this way is still asked about on closing if neverSaved() finds no
    // project file.
    Modified = false;
    AdvEditProbant->setReadOnly(ProbantId == -1);
    UpdateCaption();
}

// QDialog's accept and reject both end here, so Escape and the close box meet the same question.
// Returning without the base call keeps the window open.
void TFormSzablonWybor::done(int result) {
    // The window stays while its book is being made.
    if (Building)
        return;
    // Asked while the book's settings are not in its project file as they
    // stand: changed since, or never saved at all (the command line's
    // project has its probant chosen for it, without a change; a book the
    // page rule refused was not made, but its settings are worth keeping).
    if (Modified || neverSaved()) {
        const bool emptyBook = DanePrzodkowTypKsiegi->currentIndex() == 1;
        // An empty book asks too: its settings are as much work as a book from data.
        if (emptyBook || ProbantId != -1) {
            const QString shown = emptyBook ? DanePrzodkowPustaKsiegaProbant->text() : LabelDaneOrg->text();
            // The project is what is unsaved: its book (the PDF) may well
            // have been made already.
            const int answer = Msg::AskYesNoCancel(
                LangManager().FormatText(QStringLiteral("MSG_PYTANIE_ZAPISZ_PROJEKT_KSIEGI"), shown));
            if (answer == Msg::Cancel || answer == Msg::None)
                return;
            // A save that fails or is given up keeps the window open with the settings still in
            // it.
            if (answer == Msg::Yes && !SaveProject(true))
                return;
        }
    }
    Activated = false;
    QDialog::done(result);
}

bool TFormSzablonWybor::neverSaved() const {
    // An empty name means no book has been named yet, so there is nothing to save and the answer
    // is false.
    const QString& name = Projekt().KsiegaFileName;
    return !name.isEmpty() && !QFileInfo(ProjectFilePathFor(name)).isFile();
}

void TFormSzablonWybor::UpdateCaption() {
    QString caption = ProgramName + QStringLiteral(" v. ") + ProgramVersion;
    const QString name = Projekt().KsiegaFileName;
    if (!name.isEmpty())
        caption += QStringLiteral(" [") + name + QLatin1Char(']');
    setWindowTitle(caption);
}

// --- Sections -----------------------------------------------------------------------

bool TFormSzablonWybor::IsSectionEnabled(int section) const {
    if (section < 0 || section >= kBookSectionCount)
        return false;
    // A section without a switch box has a null pointer here and counts as on.
    const QCheckBox* box = SwitchBoxes[size_t(section)];
    if (box && !box->isChecked())
        return false;
    // These three stay off for an empty book even if their boxes, hidden then, are still ticked.
    if (section >= 7 && section <= 9 && DanePrzodkowTypKsiegi->currentIndex() == 1)
        return false;
    return true;
}

void TFormSzablonWybor::BuildSectionList() {
    // One entry per section, in section order. CurrentSection has to be set before the call, since
    // it goes into the text; the text itself stays in SectionList and the label gets the rich
    // form.
    std::vector<bool> enabled;
    for (int i = 0; i < kBookSectionCount; ++i)
        enabled.push_back(IsSectionEnabled(i));
    SectionList = BookSectionListText(SectionNames, enabled, CurrentSection, IsEditionQJ());
    HTMLabelSekcje->setText(BookSectionListRichText(SectionList));
}

bool TFormSzablonWybor::CheckProbant() {
    // A false answer has already been explained to the user by a message, so callers just return.
    // Any index but 1 is treated as a book from data.
    if (DanePrzodkowTypKsiegi->currentIndex() != 1) {
        if (ProbantId != -1)
            return true;
        TellNoProbant(AdvEditPlikVK->text(), GetText(QStringLiteral("MSG_SELECT_PROBANT")));
        FocusIfPossible(AdvEditProbant);
        return false;
    }
    if (!CheckAndFocus(DanePrzodkowPustaKsiegaProbant, GetText(QStringLiteral("MSG_WPISZ_PROBANT")),
                       !DanePrzodkowPustaKsiegaProbant->text().trimmed().isEmpty()))
        return false;
    if (DanePrzodkowPustaKsiegaProbantPlec->currentIndex() < 0) {
        Msg::ShowMessage(GetText(QStringLiteral("MSG_SELECT_PROBANT_GENDER")));
        return false;
    }
    return true;
}

void TFormSzablonWybor::GoToSection(int section) {
    if (section < 0 || section >= kBookSectionCount)
        return;
    // Section 0 opens without a probant, otherwise the wizard could not start on an unfinished
    // project. The check precedes the same-section test, so a click on a later section that is
    // already current is checked too.
    if (section != 0 && !CheckProbant())
        return;
    if (section == CurrentSection)
        return;
    CurrentSection = section;
    BuildSectionList();
    PanelNazwaSekcji->setText(SectionNames.value(section));
    // Only the section's own tab shows, also when the window is shown again
    // on its first section. It shows before the others hide: a tab bar left
    // without a visible tab loses its size.
    AdvPageControlTabs->tabBar()->setTabVisible(section, true);
    AdvPageControlTabs->setCurrentIndex(section);
    AdvPageControlTabs->setTabText(section, GetText(QStringLiteral("LABEL_USTAWIENIA")));
    for (int i = 0; i < kBookSectionCount; ++i)
        if (i != section)
            AdvPageControlTabs->tabBar()->setTabVisible(i, false);
    const int active = AdvPageControlTabs->currentIndex();
    AdvGlowButtonPrev->setEnabled(active > 0);
    AdvGlowButtonNext->setEnabled(active + 1 < kBookSectionCount);
}

void TFormSzablonWybor::HTMLabelSekcjeAnchorClick(const QString& link) {
    bool ok = false;
    const int section = link.toInt(&ok);
    if (ok)
        GoToSection(section);
}

void TFormSzablonWybor::AdvGlowButtonNextClick() {
    // The order of sections depends on the edition, so the step need not be plus one; a negative
    // number means there is nowhere to go.
    const int next = NextBookSection(AdvPageControlTabs->currentIndex(), IsEditionQJ());
    if (next >= 0)
        GoToSection(next);
}

void TFormSzablonWybor::AdvGlowButtonPrevClick() {
    const int previous = PreviousBookSection(AdvPageControlTabs->currentIndex(), IsEditionQJ());
    if (previous >= 0)
        GoToSection(previous);
}

// --- Data file --------------------------------------------------------------------------

void TFormSzablonWybor::forgetProbant() {
    AdvEditProbant->clear();
    shownSpouse_.clear();
    LabelDaneOrg->clear();
    // -1 means no probant: CheckProbant then refuses the later sections, and done() does not ask
    // about saving a book from data.
    ProbantId = -1;
    ProbantXref.clear();
    Projekt().KsiegaFileName.clear();
    AdvGlowButtonUsun->setVisible(false);
    AdvEditProbant->setReadOnly(true);
    UpdateCaption();
}

// Made anew for each command. The callbacks hold this and read the controls at the moment they are
// called, so the source must not outlive the wizard and sees edits made meanwhile.
ProbantSource TFormSzablonWybor::probantSource() {
    ProbantSource::Window window;
    window.DataFile = [this] { return AdvEditPlikVK->text(); };
    window.SetDataFile = [this](const QString& file) { AdvEditPlikVK->setText(file); };
    window.Held = [this] { return HeldProbant{ProbantId, ProbantXref}; };
    window.Forget = [this] { forgetProbant(); };
    window.Take = [this](const PickedProbant& picked, bool changed) { takeProbant(picked, changed); };
    // A new file leaves the probant to "Wybierz ...".
    return ProbantSource(std::move(window), ProbantSource::NewFile::LeaveProbantToUser);
}

void TFormSzablonWybor::AdvGlowButton8Click() { probantSource().AskDataFile(); }

void TFormSzablonWybor::AdvGlowButtonPobierzZVKClick() { probantSource().TakeKinmaraFile(); }

// --- Probant ---------------------------------------------------------------------------

void TFormSzablonWybor::ChooseProbant(bool silent) {
    // A silent choice works from the ids the project holds; the result of either kind comes back
    // through the callbacks set in probantSource().
    if (silent)
        probantSource().ChooseStored({Projekt().ProbantID, Projekt().GEDCOM_ID});
    else
        probantSource().Choose();
}

// Takes over a person found by the source. picked.Person is dereferenced at once, so it must not
// be null; the id and xref are kept for later lookups, the person pointer is not.
void TFormSzablonWybor::takeProbant(const PickedProbant& picked, bool changed) {
    ProbantChanged = changed;
    ProbantId = picked.Id;
    ProbantXref = picked.Xref;
    const VK_Osoba& person = *picked.Person;
    const QString dataLabel = BookProbantDataLabel(person);
    AdvEditProbant->setText(person.FormatName(4));
    shownSpouse_.clear();  // the edit shows the name alone until the boxes add to it
    AdvEditProbant->setCursorPosition(0);
    LabelDaneOrg->setText(dataLabel);
    AdvEditProbant->setReadOnly(ProbantId == -1);

    // Only a changed probant renames the project. Finding the same one again keeps the name, and
    // with it the tie to a project file already saved.
    if (ProbantChanged) {
        Modified = true;
        Projekt().KsiegaFileName = BookProjectNameForProbant(dataLabel, ProbantXref, ProbantId);
        UpdateCaption();
    }
    AdvGlowButtonUsun->setVisible(ProbantId != -1);
    // Comes last, because the spouse is looked up by the ProbantId and ProbantXref set above and
    // added to the bare name now in the edit.
    refreshProbantSuffixes();
}

void TFormSzablonWybor::AdvGlowButtonUsunClick() {
    forgetProbant();
    // Lowered after forgetProbant, whose clearing of the edit may count as a change; with the
    // project's name gone as well, done() then closes without a question.
    Modified = false;
}

// The siblings and marital suffixes of the probant edit follow their boxes.
void TFormSzablonWybor::refreshProbantSuffixes() {
    AdvOfficeCheckBoxAddRodzenstwoClick();
    AdvOfficeCheckBoxKsiegaMalzenskaClick();
}

void TFormSzablonWybor::AdvOfficeCheckBoxAddRodzenstwoClick() {
    const QString suffix = GetText(QStringLiteral("LABEL_WRAZ_Z_RODZENSTWEM"));
    // The old suffix goes before the new one comes, so repeated calls do not double it: with
    // suffix S, "Anna S" becomes "Anna" and then "Anna S" again. If the suffix has no text, the
    // name is left as it is.
    QString text = AdvEditProbant->text();
    if (!suffix.isEmpty())
        text.remove(suffix);
    text = text.trimmed();
    if (AdvOfficeCheckBoxAddRodzenstwo->isChecked() && !suffix.isEmpty())
        text += QLatin1Char(' ') + suffix;
    AdvEditProbant->setText(text);
    AdvEditProbant->setCursorPosition(0);
    AnyChange();
}

void TFormSzablonWybor::AdvOfficeCheckBoxKsiegaMalzenskaClick() {
    // Only the joint and spouse this box added go (the last one, as the box
    // adds it at the end): a probant's own name may hold " & " of its own.
    QString text = AdvEditProbant->text();
    // The tail may read as the placeholder or as the words shown; the words are tried first and
    // only one tail goes. With "Maria" shown, "Jan & Syn & Maria" becomes "Jan & Syn".
    QStringList added{QStringLiteral(" & ") + kSpouseMarker};
    if (!shownSpouse_.isEmpty())
        added.prepend(QStringLiteral(" & ") + shownSpouse_);
    for (const QString& suffix : added) {
        const qsizetype at = text.lastIndexOf(suffix);
        if (at >= 0) {
            text.remove(at, suffix.size());
            break;
        }
    }
    text = text.trimmed();
    shownSpouse_.clear();
    if (AdvOfficeCheckBoxKsiegaMalzenska->isChecked()) {
        shownSpouse_ = spouseWords();
        text += QStringLiteral(" & ") + shownSpouse_;
    }
    AdvEditProbant->setText(text);
    AdvEditProbant->setCursorPosition(0);
    AnyChange();
}

// --- The spouse of a marital book ------------------------------------------------------------
// The project keeps the placeholder that the book replaces by the spouse of
// the chosen union; the edit shows the spouse's name instead once the union
// is known (the probant's only union, or the one chosen for the last book),
// and plain words until then.

QString TFormSzablonWybor::spouseWords() const {
    const VK_Baza& model = GenealogyModel();
    // Ids mean something only within their own file, so the person is looked up only if the open
    // file is the one named in the edit, letter case aside.
    const bool fileOpen = !model.OtwartyPlik.isEmpty() &&
                          model.OtwartyPlik.compare(AdvEditPlikVK->text(), Qt::CaseInsensitive) == 0;
    const VK_Osoba* probant = fileOpen && ProbantId != -1 ? model.FindPerson(ProbantId, ProbantXref) : nullptr;
    if (probant)
        if (const VK_Osoba* spouse = KnownMaritalPartner(model, *probant, Projekt().WybranyZwiazekID))
            return spouse->FormatName(4);
    return GetText(QStringLiteral("LABEL_MALZONEK_DO_WYBORU"));
}

QString TFormSzablonWybor::probantTextShown(const QString& stored) {
    // shownSpouse_ is set here as a side effect and must match what the edit then shows, or
    // probantTextStored cannot turn the words back.
    shownSpouse_.clear();
    if (!stored.contains(kSpouseMarker))
        return stored;
    shownSpouse_ = spouseWords();
    return QString(stored).replace(kSpouseMarker, shownSpouse_);
}

QString TFormSzablonWybor::probantTextStored() const {
    QString text = AdvEditProbant->text();
    // The reverse of probantTextShown: with "Maria" shown, "Jan & Maria" is stored as "Jan & " and
    // the placeholder. Text whose tail the user has rewritten no longer matches and is stored as
    // typed.
    const QString shown = QStringLiteral(" & ") + shownSpouse_;
    const qsizetype at = shownSpouse_.isEmpty() ? -1 : text.lastIndexOf(shown);
    if (at >= 0)
        text.replace(at, shown.size(), QStringLiteral(" & ") + kSpouseMarker);
    return text;
}

void TFormSzablonWybor::refreshShownSpouse() {
    if (shownSpouse_.isEmpty())
        return;
    const QString words = spouseWords();
    QString text = AdvEditProbant->text();
    const QString shown = QStringLiteral(" & ") + shownSpouse_;
    const qsizetype at = text.lastIndexOf(shown);
    if (words == shownSpouse_ || at < 0)
        return;
    text.replace(at, shown.size(), QStringLiteral(" & ") + words);
    // Edit and shownSpouse_ change together, as the next search looks for these very words.
    shownSpouse_ = words;
    // What the edit shows changes, not the project.
    const QSignalBlocker quiet(AdvEditProbant);
    AdvEditProbant->setText(text);
    AdvEditProbant->setCursorPosition(0);
}

// --- Empty book --------------------------------------------------------------------------

void TFormSzablonWybor::EmptyBookNameEnter() { EmptyBookNameOnEnter = DanePrzodkowPustaKsiegaProbant->text(); }

void TFormSzablonWybor::EmptyBookNameExit() {
    const QString text = DanePrzodkowPustaKsiegaProbant->text();
    // Leaving without an edit keeps the project's name, which may differ from the one this text
    // would give.
    if (text == EmptyBookNameOnEnter)
        return;
    EmptyBookNameOnEnter = text;
    Projekt().KsiegaFileName = BookProjectNameForEmptyBook(text);
    UpdateCaption();
}

void TFormSzablonWybor::DanePrzodkowTypKsiegiChange() {
    if (!constructed_)
        return;
    const bool emptyBook = DanePrzodkowTypKsiegi->currentIndex() == 1;
    // The two kinds of book are offered in this edition alone; otherwise the selector is hidden
    // and the data groups stay in view.
    if (IsEditionUQ()) {
        DanePrzodkowTypKsiegi->setVisible(true);
        LabelTypKsiegi->setVisible(true);
        AdvGroupBoxUstawieniaImportuDanych->setVisible(!emptyBook);
        AdvGroupBoxOpcjeKsiegi->setVisible(!emptyBook);
        // The parent is hidden, so everything beside the box in the same container goes with it.
        CheckBoxPageDanePokazInfoORozwodach->parentWidget()->setVisible(!emptyBook);
        AdvGroupBoxKsiegaPusta->setVisible(emptyBook);
        AdvOfficeCheckBoxAddRodzenstwo->setVisible(true);
        AdvOfficeCheckBoxKsiegaMalzenska->setVisible(false);
        DanePrzodkowAddOneGeneration->setVisible(true);
        DanePrzodkowWyrownajPokolenia->setVisible(true);
        ImageIlustracjaPokolen->setVisible(true);
    } else {
        DanePrzodkowTypKsiegi->setVisible(false);
        LabelTypKsiegi->setVisible(false);
        AdvGroupBoxUstawieniaImportuDanych->setVisible(true);
        AdvGroupBoxOpcjeKsiegi->setVisible(true);
        CheckBoxPageDanePokazInfoORozwodach->parentWidget()->setVisible(true);
        AdvGroupBoxKsiegaPusta->setVisible(emptyBook);
        AdvOfficeCheckBoxAddRodzenstwo->setVisible(false);
        AdvOfficeCheckBoxKsiegaMalzenska->setVisible(true);
        DanePrzodkowAddOneGeneration->setVisible(false);
        DanePrzodkowWyrownajPokolenia->setVisible(false);
        ImageIlustracjaPokolen->setVisible(false);
    }
    const QString unavailable = GetText(QStringLiteral("LABRL_KARTA_NIEDOSTEPNA"));
    // Boxes are hidden, not unticked, so going back to a book from data finds the same sections
    // on. A panel shows only if its box is ticked too.
    for (int section = 7; section <= 9; ++section) {
        SwitchBoxes[size_t(section)]->setVisible(!emptyBook);
        UnavailableLabels[size_t(section)]->setText(unavailable);
        UnavailableLabels[size_t(section)]->setVisible(emptyBook);
        SwitchPanels[size_t(section)]->setVisible(!emptyBook && SwitchBoxes[size_t(section)]->isChecked());
    }
    PageCoverInfoAuto->setVisible(!emptyBook);
    PageCoverInfoAddProbantsFamilies->setVisible(IsEditionUQ() && !emptyBook);
    PageCoverInfoAutoClick();
    BuildSectionList();
    AnyChange();
}

// --- Generation options --------------------------------------------------------------------

void TFormSzablonWybor::DanePrzodkowMaxGenerationChange() {
    if (!constructed_)
        return;
    // Zero or text that is no number means no limit. A limit such as 5 unticks and locks the extra
    // generation; lifting the limit unlocks it but does not tick it again.
    bool number = false;
    const int limit = DanePrzodkowMaxGeneration->currentText().trimmed().toInt(&number);
    if (number && limit != 0) {
        DanePrzodkowAddOneGeneration->setChecked(false);
        DanePrzodkowAddOneGeneration->setEnabled(false);
    } else {
        DanePrzodkowAddOneGeneration->setEnabled(true);
    }
    // One of four pictures for the pair (align generations, add one generation).
    const int picture = (DanePrzodkowWyrownajPokolenia->isChecked() ? 0 : 2) +
                        (DanePrzodkowAddOneGeneration->isChecked() ? 0 : 1);
    // 0 is both ticked, 1 align alone, 2 add alone, 3 neither. Under a limit only 1 and 3 occur,
    // since the add box was just unticked above.
    ImageIlustracjaPokolen->setProperty("Picture", picture);
    ImageIlustracjaPokolen->setPixmap(GenerationIllustration(picture));
    AnyChange();
}

void TFormSzablonWybor::DanePrzodkowMaxGenerationExit() {
    bool number = false;
    // Cleans up what was typed: " 07 " becomes "7", while "0", blanks or words fall back to the
    // first entry.
    const int limit = DanePrzodkowMaxGeneration->currentText().trimmed().toInt(&number);
    if (number && limit != 0)
        DanePrzodkowMaxGeneration->setEditText(QString::number(limit));
    else {
        DanePrzodkowMaxGeneration->setCurrentIndex(0);
        DanePrzodkowMaxGeneration->setEditText(DanePrzodkowMaxGeneration->itemText(0));
    }
    // Called outright, so the extra-generation box and the picture fit the cleaned value even when
    // no change signal came.
    DanePrzodkowMaxGenerationChange();
}
