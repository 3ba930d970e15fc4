// The book wizard's commands: build, save and show the book, the settings
// menu, the extra pages and the attribute lines.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "ancestors_chart/BookRoad.h"
#include "ancestors_chart/windows/BookWizardWidgets.h"
#include "ancestors_chart/windows/FormGenerowanieKsiegi.h"
#include "ancestors_chart/windows/FormSzablonWybor.h"
#include "book/windows/FormMiejscaSlownik.h"
#include "book/PlacePhrase.h"
#include "core/FileBytes.h"
#include "core/Globals.h"
#include "core/OpenForUser.h"
#include "core/PdfTarget.h"
#include "core/LangManager.h"
#include "core/SaveFailure.h"
#include "platform/MessageService.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/TextCodec.h"
#include "platform/WaitCursor.h"
#include "platform/windows/ListRowChoice.h"
#include "projects/windows/FormPoleTekstowe.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/ProjectFileCommands.h"
#include "projects/ProjectFiles.h"
#include "projects/UserDefaultsFiles.h"
#include "sources/windows/FormListaOsobGQ.h"
#include "sources/VK_Baza.h"

// --- Build, save, show ---------------------------------------------------------------------

bool TFormSzablonWybor::bookNameSet() {
    // An empty name is the one case refused, and the user has been told by the time false comes
    // back, so the caller can simply return.
    if (!Projekt().KsiegaFileName.isEmpty())
        return true;
    Msg::ShowMessage(GetText(QStringLiteral("MSG_KSIEGA_BRAK_NAZWY")));
    return false;
}

// The book on the program's one thread, its progress let through to the
// windows; meanwhile no other book starts and the window does not close.
// A book made is opened for the user with the progress telling so up to
// the viewer's call; the settings are saved before, when asked (`save`).
bool TFormSzablonWybor::makeBook(const QString& pdf, bool save) {
    // The guard's destructor runs on each way out of the function, an exception included, so
    // Building cannot stay set and block later books.
    struct Work {
        TFormSzablonWybor& w;
        explicit Work(TFormSzablonWybor& wizard) : w(wizard) {
            w.Building = true;
            w.FormGenerowanieKsiegi->Start();
        }
        // After a normal run Finish was already called further down, once on either branch, so
        // this is a repeated call and Finish has to bear that.
        ~Work() {
            w.FormGenerowanieKsiegi->Finish();
            w.Building = false;
        }
    } work(*this);
    // The build reads the project and not the controls, apart from the data file's path, so
    // ControlsToProject must have run before.
    const bool made = MakeBookPdf(Projekt(), AdvEditPlikVK->text(), pdf, [this](const BookProgress& progress) {
        FormGenerowanieKsiegi->Report(progress);
    });
    if (!made)
        FormGenerowanieKsiegi->Finish();  // what is told of a failure comes over the wizard alone
    // Saving comes before the viewer is called, and also after a failed build.
    afterBook(save);
    if (made) {
        // The window says so up to the viewer's call; a message that it
        // could not be called comes over the wizard alone.
        FormGenerowanieKsiegi->Report({QStringLiteral("open"), LastBookRoad().Book.PageCount, 0});
        FormGenerowanieKsiegi->Finish();
        OpenForUser(pdf);
    }
    // The result tells of the PDF alone; a failed save has its own message in SaveProject and does
    // not change it.
    return made;
}

// What follows a book's build, made or not: the edit shows the spouse of
// the union chosen for it, and the settings are saved when asked.
void TFormSzablonWybor::afterBook(bool save) {
    // This runs before the save because the build may have settled which union the book is about.
    refreshShownSpouse();
    if (save)
        SaveProject(false);
}

void TFormSzablonWybor::ButonZapiszPokazKsiegeClick(int tag) {
    if (Building)
        return;
    // Tag 1 gives show without save, 2 gives save without show, 3 gives both. With save alone no
    // PDF is made and control goes straight to afterBook.
    const bool show = tag == 1 || tag == 3;
    const bool save = tag == 2 || tag == 3;
    ButonZapiszPokazKsiege->setProperty("Tag", 1);
    if (!CheckProbant())
        return;
    // A book without a name would be written as "Księgi/.pdf" and never saved.
    if (!bookNameSet())
        return;
    const QString pdf = BookPdfPath(Projekt().KsiegaFileName);
    // Both the build and the save work from the project, so the copy happens once here; afterBook
    // can then call SaveProject(false) without overwriting what the build put into the project.
    ControlsToProject();
    // The book made before stays until a new one replaces it whole: a
    // refused or failed build, and saving alone, leave it as it was. The
    // settings are saved when asked for, whether the book was made or not.
    if (show && PdfTargetReplaceable(pdf, QStringLiteral("MSG_KSIEGA_PDF_NIE_ZAPISANY")))
        makeBook(pdf, save);
    else
        afterBook(save);
}

// The name is tested here as well because this method can be called without passing through
// ButonZapiszPokazKsiegeClick. Each false return has already shown its own message.
bool TFormSzablonWybor::SaveProject(bool copyControls) {
    if (copyControls)
        ControlsToProject();
    const QString name = Projekt().KsiegaFileName;
    if (name.isEmpty()) {
        Msg::ShowMessage(GetText(QStringLiteral("MSG_KSIEGA_BRAK_NAZWY")));
        return false;
    }
    Platform::ForceDirectories(ProjectsFolder);
    // The second argument gives the direction: false writes, while LoadOwnDefaultsClick passes
    // true to read. The reason of a failure is then taken from the project's settings object.
    if (!ExchangeProjectFile(Projekt(), false, ProjectFilePathFor(name), true)) {
        TellSaveFailed(ProjectFilePathFor(name), Projekt().Ustawienia.SaveError());
        return false;
    }
    // Reached only after a successful write, so a failed save leaves the book marked as changed
    // and closing still asks about it.
    Modified = false;
    UpdateCaption();
    return true;
}

// --- Settings menu --------------------------------------------------------------------------

void TFormSzablonWybor::PopupMenuUstawieniaPopup() {
    // The file is looked up at each opening of the menu, since the save and delete commands of
    // this same menu change whether it exists.
    const bool own = Platform::FileExists(UserDefaultsFilePath());
    ActionWczytajWlasne->setEnabled(own);
    ActionUsunWlasne->setEnabled(own);
}

void TFormSzablonWybor::SaveOwnDefaultsClick() {
    // The user's defaults are the current project written to another file, so the controls have to
    // be copied first. Modified stays as it was, because the book's own project file is not
    // written here.
    ControlsToProject();
    const QString file = UserDefaultsFilePath();
    Platform::ForceDirectories(Platform::ExtractFilePath(file));
    if (!ExchangeProjectFile(Projekt(), false, file, false)) {
        TellSaveFailed(file, Projekt().Ustawienia.SaveError());
        return;
    }
    Msg::ShowMessage(GetText(QStringLiteral("MSG_USTAWIENIA_SAVE")));
}

void TFormSzablonWybor::LoadOwnDefaultsClick() {
    ExchangeProjectFile(Projekt(), true, UserDefaultsFilePath(), false);
    Msg::ShowMessage(GetText(QStringLiteral("MSG_AFTER_LOAD_USTAWIENIA_USER")));
    // With false the data file and probant are left out of the refresh: defaults replace the
    // settings, not the choice of whom the book is about.
    ProjectToControls(false);
    GoToSection(CurrentSection);
    // The project in memory may now differ from its file, so it counts as changed once the
    // controls have been refilled.
    Modified = true;
}

void TFormSzablonWybor::LoadSystemDefaultsClick() {
    Projekt().SetDefaults(false);
    ProjectToControls(false);
    GoToSection(CurrentSection);
    Modified = true;
    Msg::ShowMessage(GetText(QStringLiteral("MSG_AFTER_LOAD_USTAWIENIA_SYSTEMOWE")));
}

void TFormSzablonWybor::DeleteOwnDefaultsClick() {
    // No and Cancel are treated alike: the file stays.
    if (Msg::AskYesNoCancel(GetText(QStringLiteral("QUESTION_USUNAC_USTAWIENIA_WLASNE"))) != Msg::Yes)
        return;
    const QString file = UserDefaultsFilePath();
    // The message is shown only if a file was there and its removal succeeded.
    if (Platform::FileExists(file) && QFile::remove(file))
        Msg::ShowMessage(GetText(QStringLiteral("MSG_AFTER_DELETE_USTAWIENIA_USER")));
}

void TFormSzablonWybor::EditPlacesClick() {
    // The dictionary window is a global that may not have been created yet; the command then does
    // nothing.
    if (FormMiejscaSlownik)
        EditPlaceDictionary(*FormMiejscaSlownik, Projekt());
}

void TFormSzablonWybor::ClearPlacesClick() { ClearPlaceDictionary(Projekt()); }

void TFormSzablonWybor::ReloadDataClick() {
    // Nothing is read here. The file names remembered by the person list and by the genealogy
    // model are both emptied, so neither still names a loaded file.
    if (FormListaOsobGQ)
        FormListaOsobGQ->PlikWczytany.clear();
    GenealogyModel().OtwartyPlik.clear();
    Msg::ShowMessage(GetText(QStringLiteral("PLIK_DANYCH_RELOAD")));
}

// --- Introduction -------------------------------------------------------------------------

void TFormSzablonWybor::ButtonWstawTrascWprowadzeniaClick() {
    GF_WachlarzProjekt& project = Projekt();
    // Just the fields set here are copied, not the whole window as ControlsToProject would do. A
    // text such as " 5 " gives 5, and one that is not a number gives 0.
    project.DanePrzodkowMaxGeneration = DanePrzodkowMaxGeneration->currentText().trimmed().toInt();
    project.ProbanKsiegaMalzenska = AdvOfficeCheckBoxKsiegaMalzenska->isChecked();
    project.ProbantID = ProbantId;
    project.GEDCOM_ID = ProbantXref;
    const QString text = BookIntroductionText(project, AdvEditPlikVK->text(), DanePrzodkowTypKsiegi->currentIndex() == 1,
                                              AdvOfficeCheckBoxAddRodzenstwo->isChecked(),
                                              PageCoverInfoAddProbantsFamilies->isChecked());
    refreshShownSpouse();
    // An empty result keeps what the user has already written; otherwise the new text replaces the
    // whole content, and the edit's undo history goes with it.
    if (!text.isEmpty())
        PageCoverInfo->setPlainText(text);
}

// --- Extra pages ----------------------------------------------------------------------------

void TFormSzablonWybor::addExtraPageRow(int at, const QString& title, const QString& file) {
    auto* item = new QTreeWidgetItem(QStringList{title, file});
    // Without the editable flag, the editItem call in RenamePageClick would have no effect. The
    // tree owns the item once it is inserted.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    ListViewPliki->insertTopLevelItem(at, item);
}

void TFormSzablonWybor::FillExtraPagesList() {
    const GF_WachlarzProjekt& project = Projekt();
    ListViewPliki->clear();
    // Titles and files are two parallel lists, paired by position. If their lengths differ, the
    // shorter one decides: 3 titles with 2 files give 2 rows.
    const int count = int(std::min(project.PageDodatkoweStronyPlikiNameItem.size(),
                                   project.PageDodatkoweStronyPlikiFilesItem.size()));
    for (int i = 0; i < count; ++i)
        addExtraPageRow(i, project.PageDodatkoweStronyPlikiNameItem.at(i), project.PageDodatkoweStronyPlikiFilesItem.at(i));
    ListViewPlikiSelect();
}

void TFormSzablonWybor::AddTextPageClick() {
    TFormPoleTekstowe* editor = FormPoleTekstowe;
    if (!editor)
        return;
    // The editor window is shared by all text pages, so it is emptied first, or it could still
    // show the page edited before.
    editor->SetText(QString(), QString());
    editor->exec();
    Platform::ForceDirectories(TextPagesFolder);
    if (!editor->Applied)
        return;
    // The leading # marks a file kept in TextPagesFolder, and EditPageClick relies on it to tell
    // text pages from pictures. The GUID keeps pages with equal titles from sharing a file.
    const QString name = QLatin1Char('#') + CreateGuidText() + QStringLiteral(".txt");
    int error = 0;
    if (!Platform::WriteTextFile(TextPagesFolder + name, editor->ResultText, Platform::TextEncoding::Utf8, &error)) {
        TellSaveFailed(TextPagesFolder + name, error);
        return;
    }
    // The row is added after the file has been written, so a failed write leaves no row pointing
    // to nothing.
    addExtraPageRow(ListViewPliki->topLevelItemCount(), editor->ResultTitle, name);
    AnyChange();
}

void TFormSzablonWybor::AddPicturePageClick() {
    const QString file =
        Msg::AskOpenFile(QString(), GetText(QStringLiteral("PLIKI_GRAFICZNE_FILTR")), QString());
    if (file.isEmpty())
        return;
    // The picture is not copied: the row keeps the chosen path, and just the title is derived, as
    // the file name without its extension.
    const QString name = Platform::ExtractFileName(file);
    addExtraPageRow(ListViewPliki->topLevelItemCount(), name.left(name.size() - Platform::ExtractFileExt(name).size()),
                    file);
    AnyChange();
}

void TFormSzablonWybor::EditPageClick() {
    QTreeWidgetItem* item = ListViewPliki->currentItem();
    // In a tree widget the current item can remain while nothing is selected, so both are tested,
    // here and in the other page commands.
    if (!item || !item->isSelected())
        return;
    const QString file = item->text(1);
    if (!file.startsWith(QLatin1Char('#'))) {
        OpenForUser(file);
        return;
    }
    TFormPoleTekstowe* editor = FormPoleTekstowe;
    if (!editor)
        return;
    QString text;
    QByteArray bytes;
    // If the file cannot be read, the text stays empty and the editor still opens with the page's
    // title.
    if (ReadNamedFile(TextPagesFolder + file, Platform::kLargestTextFile, bytes))
        text = Platform::DecodeText(bytes);
    editor->SetText(text, item->text(0));
    editor->exec();
    if (!editor->Applied)
        return;
    int error = 0;
    if (!Platform::WriteTextFile(TextPagesFolder + file, editor->ResultText, Platform::TextEncoding::Utf8, &error)) {
        TellSaveFailed(TextPagesFolder + file, error);
        return;
    }
    // The file was rewritten under its old name, so the row's second column stays valid and the
    // title alone is updated.
    item->setText(0, editor->ResultTitle);
    AnyChange();
}

void TFormSzablonWybor::DeletePageClick() {
    QTreeWidgetItem* item = ListViewPliki->currentItem();
    if (!item || !item->isSelected())
        return;
    if (Msg::AskYesNoCancel(LangManager().FormatText(QStringLiteral("DODATKOWE_STRONY_USUNIECIE"), item->text(0))) !=
        Msg::Yes)
        return;
    // The text file of a text page stays on disk.
    delete item;
    // Deleting the item has also taken it out of the tree, so the buttons must be set again for
    // whichever row is now current.
    ListViewPlikiSelect();
    AnyChange();
}

void TFormSzablonWybor::RenamePageClick() {
    QTreeWidgetItem* item = ListViewPliki->currentItem();
    // The edit goes on in the row after this call returns. It covers column 0, the title; the file
    // name is not offered.
    if (item && item->isSelected())
        ListViewPliki->editItem(item, 0);
}

void TFormSzablonWybor::MovePageClick(bool up) {
    QTreeWidgetItem* item = ListViewPliki->currentItem();
    if (!item || !item->isSelected())
        return;
    const int row = ListViewPliki->indexOfTopLevelItem(item);
    const int target = up ? row - 1 : row + 1;
    // With 3 rows, moving row 0 up gives -1 and moving row 2 down gives 3; both are refused.
    if (target < 0 || target >= ListViewPliki->topLevelItemCount())
        return;
    // The target needs no correction after the removal: in A, B, C, moving B down takes out row 1,
    // leaving A, C, and inserting at 2 gives A, C, B. Between the two calls the item belongs to no
    // tree.
    QTreeWidgetItem* moved = ListViewPliki->takeTopLevelItem(row);
    ListViewPliki->insertTopLevelItem(target, moved);
    // Taking the item out loses its selection, so it is chosen again and a repeated press moves
    // the same page.
    ChooseListRow(ListViewPliki, moved);
    ListViewPliki->setFocus();
    AnyChange();
}

void TFormSzablonWybor::ListViewPlikiSelect() {
    QTreeWidgetItem* item = ListViewPliki->currentItem();
    const bool selected = item && item->isSelected();
    const int row = selected ? ListViewPliki->indexOfTopLevelItem(item) : -1;
    ButtonEdytuj->setEnabled(selected);
    ButtonUsun->setEnabled(selected);
    ButtonZmienNazwe->setEnabled(selected);
    ButtonWGore->setEnabled(selected && row > 0);
    // With 3 rows, row 0 can only go down and row 2 only up; a single row can do neither.
    ButtonWDol->setEnabled(selected && row + 1 < ListViewPliki->topLevelItemCount());
}

// --- Attribute lines ------------------------------------------------------------------------

void TFormSzablonWybor::UpdateAttributeControls() {
    bool any = false;
    for (size_t n = 0; n < AtrCombo.size(); ++n) {
        // Index -1 in the combo means an unused line, whose other controls are hidden.
        const bool chosen = AtrCombo[n]->currentIndex() >= 0;
        any = any || chosen;
        AtrEtykieta[n]->setVisible(chosen);
        AtrDotyczy[n]->setVisible(chosen);
        AtrNewLine[n]->setVisible(chosen);
        AtrClear[n]->setVisible(chosen);
    }
    // The headings and the help button are shared by all lines, so one used line is enough to show
    // them.
    LabelAtrEtykieta->setVisible(any);
    LabelAtrDotyczy->setVisible(any);
    LabelAtrNewLine->setVisible(any);
    SpeedButton30->setVisible(any);
}

void TFormSzablonWybor::AttributeComboChange(int line) {
    QComboBox* combo = AtrCombo[size_t(line)];
    // Choosing an attribute overwrites the label, including one typed by hand. The line must lie
    // within 0 to 4, as the array access is not checked.
    AtrEtykieta[size_t(line)]->setText(combo->currentText() + QLatin1Char(':'));
    UpdateAttributeControls();
    AnyChange();
}

void TFormSzablonWybor::AttributeClearClick(int line) {
    // The line's label keeps its text and is merely hidden; choosing an attribute again replaces
    // it.
    AtrCombo[size_t(line)]->setCurrentIndex(-1);
    UpdateAttributeControls();
    AnyChange();
}

void TFormSzablonWybor::SpeedButton30Click() {
    // The help is put together from two tooltips, so a change to either one changes this message
    // too.
    Msg::ShowMessage(AtrEtykieta[0]->toolTip() + QStringLiteral(".\r\n") + SpeedButton30->toolTip() +
                     QLatin1Char('.'));
}

void TFormSzablonWybor::UpdateNewLineToggles() {
    // The match is case-sensitive and may stand anywhere in the separator's text. Toggles that are
    // disabled keep their checked state.
    const bool newLines = AdvComboBoxVKAtrSeperator->currentText().contains(QLatin1String("NL"));
    for (QToolButton* toggle : AtrNewLine)
        toggle->setEnabled(newLines);
}
