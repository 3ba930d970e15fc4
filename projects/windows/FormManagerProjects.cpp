// The main window's project manager: the project and PDF lists, their
// sorting, the project commands, the program settings menu and the
// command-line project request.
#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/windows/AdvQueryDialog.h"
#include "core/DateSettings.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "core/OpenForUser.h"
#include "platform/FileFind.h"
#include "platform/MessageService.h"
#include "platform/windows/ListRowChoice.h"
#include "platform/windows/PaddedButton.h"
#include "platform/Paths.h"
#include "projects/CommandLineRequest.h"
#include "projects/windows/FormManager.h"
#include "projects/windows/FormUstawienia.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/ProjectFileCommands.h"
#include "projects/ProjectFiles.h"
#include "projects/ProjectList.h"
#include "projects/UserDefaultsFiles.h"
#include "sources/windows/FormListaOsobGQ.h"
#include "sources/VK_Baza.h"

// These three hooks hold nothing until something assigns them. ShowEditionWizard picks one by
// edition and tests it before the call, because calling an empty std::function throws.
std::function<void()> TFormManager::RelativesTreeWindow;
std::function<void()> TFormManager::AncestorsChartWindow;
std::function<void()> TFormManager::BookWizardWindow;

namespace {

// The values are the header's section numbers, so they must stay in step with the order of the
// labels set in makeList. The hidden column shows no text; its cell carries the row's file path.
enum Column { ColumnHidden = 0, ColumnLp = 1, ColumnData = 2, ColumnNazwa = 3 };
constexpr int kTagRole = Qt::UserRole;        // header: the column's sort tag
constexpr int kImageRole = Qt::UserRole + 1;  // header: 4 ascending, 3 descending, -1 none
// Has the same value as kTagRole. The two do not clash because tags are read from the header item
// only and files from the rows only.
constexpr int kFileRole = Qt::UserRole;       // row: the file it stands for
constexpr int kImageAscending = 4;
constexpr int kImageDescending = 3;

QPushButton* makeButton(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new PaddedButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // An auto-default button in a dialog can be pressed by Enter while the focus is elsewhere, so
    // this is switched off.
    button->setAutoDefault(false);
    return button;
}

QTreeWidget* makeList(const char* name, QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHeaderLabels({QString(), QStringLiteral("LP"), QStringLiteral("Data"), QStringLiteral("Nazwa")});
    list->header()->setSectionsClickable(true);
    // "Nazwa", the last column, takes the width the others leave.
    list->header()->setStretchLastSection(true);
    // A tag of 0 marks a column that does not sort: columnClick returns at once for it, so a click
    // on "LP" changes nothing. The other two tags are the ascending sort parameters of their
    // columns.
    const int tags[] = {0, 0, SortByDate, SortByName};
    for (int c = 0; c < 4; ++c) {
        list->headerItem()->setData(c, kTagRole, tags[c]);
        list->headerItem()->setData(c, kImageRole, -1);
    }
    list->headerItem()->setTextAlignment(ColumnLp, Qt::AlignRight | Qt::AlignVCenter);
    list->headerItem()->setTextAlignment(ColumnData, Qt::AlignRight | Qt::AlignVCenter);
    list->setColumnWidth(ColumnLp, 40);
    list->setColumnWidth(ColumnData, 130);
    list->setColumnHidden(ColumnHidden, true);
    // A row the list makes current of itself (its first, when it takes the
    // focus back after a refill: the project window closing) is drawn as
    // chosen, so it is selected, and the buttons act on what the user sees.
    QObject::connect(list, &QTreeWidget::currentItemChanged, list, [list](QTreeWidgetItem* current) {
        // Selects only when nothing is selected yet, so a choice the user or ChooseListRow has
        // already made is left alone. The current item is null when the list loses its last row,
        // hence the first test.
        if (current && list->selectedItems().isEmpty())
            current->setSelected(true);
    });
    return list;
}

// A panel in rows `row` and `row` + 1 of the grid: the caption above, the
// list with its buttons on its right. The panels share the grid's button
// column, so both lists end at the same edge whatever their captions.
void addPanel(QGridLayout* grid, int row, QLabel*& caption, QTreeWidget* list, const QList<QPushButton*>& buttons) {
    // The grid must already sit in a widget's layout, since parentWidget() gives null otherwise
    // and the label and list would get no parent. The caption is handed back through the
    // reference.
    QWidget* parent = grid->parentWidget();
    caption = new QLabel(parent);
    grid->addWidget(caption, row, 0, 1, 2);
    list->setParent(parent);
    grid->addWidget(list, row + 1, 0);
    auto* column = new QVBoxLayout;
    for (QPushButton* button : buttons) {
        button->setParent(parent);
        column->addWidget(button);
    }
    column->addStretch();
    grid->addLayout(column, row + 1, 1);
    // Only the list's row stretches, so captions keep their own height and spare height is shared
    // equally. With `row` 0 and 2 the captions take rows 0 and 2 and the lists rows 1 and 3.
    grid->setRowStretch(row + 1, 1);
}

// The file of the list's selected row, "" with none.
QString selectedFile(const QTreeWidget* list) {
    // The lists allow a single selection, so the first entry is the whole selection. The commands
    // take an empty result as "nothing to do".
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->data(ColumnHidden, kFileRole).toString();
}

// The row standing for `file` (the same file, however its path is
// written); null when the list has none.
QTreeWidgetItem* rowOfFile(const QTreeWidget* list, const QString& file) {
    if (file.isEmpty())
        return nullptr;
    const auto rowFile = [list](int i) { return list->topLevelItem(i)->data(ColumnHidden, kFileRole).toString(); };
    // Written alike, as the list and the project's name write it; the
    // file system is asked only for a path written otherwise.
    const QString written = QDir::cleanPath(file);
    // First pass, on text alone: cleanPath turns "a/./b/../c" into "a/c", so paths that differ
    // only in such parts match without touching the disk.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (QDir::cleanPath(rowFile(i)) == written)
            return list->topLevelItem(i);
    const QString wanted = QFileInfo(file).canonicalFilePath();
    // canonicalFilePath() is empty for a file that does not exist. Without this return, a missing
    // `file` would match the first row whose own file has vanished, as both would be empty
    // strings.
    if (wanted.isEmpty())
        return nullptr;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (QFileInfo(rowFile(i)).canonicalFilePath() == wanted)
            return list->topLevelItem(i);
    return nullptr;
}

// Gives the name as the row displays it, not the path. ZmienNazweProjektu uses it both as the
// starting text of the dialog and as the old name to compare with.
QString selectedName(const QTreeWidget* list) {
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text(ColumnNazwa);
}

}  // namespace

void TFormManager::buildProjectPanels(QVBoxLayout* layout) {
    QWidget* parent = layout->parentWidget();
    ListViewProjekty = makeList("ListViewProjekty", parent);
    AdvGlowButtonNowyProjekt = makeButton(QStringLiteral("Nowy"), "AdvGlowButtonNowyProjekt", parent);
    AdvGlowButtonOtworz = makeButton(QStringLiteral("Otwórz"), "AdvGlowButtonOtworz", parent);
    AdvGlowButtonUsun = makeButton(QStringLiteral("Usuń"), "AdvGlowButtonUsun", parent);
    AdvGlowButtonZmien = makeButton(QStringLiteral("Zmień nazwę"), "AdvGlowButtonZmien", parent);
    auto* panels = new QGridLayout;
    panels->setContentsMargins(0, 0, 0, 0);
    // The grid has to join the outer layout before the addPanel calls, because addPanel asks the
    // grid for its parent widget.
    layout->addLayout(panels, 1);
    addPanel(panels, 0, LabelProjekty, ListViewProjekty,
             {AdvGlowButtonNowyProjekt, AdvGlowButtonOtworz, AdvGlowButtonUsun, AdvGlowButtonZmien});
    ListViewPDF = makeList("ListViewPDF", parent);
    AdvGlowButtonPDFOtworz = makeButton(QStringLiteral("Pokaż"), "AdvGlowButtonPDFOtworz", parent);
    AdvGlowButtonPDFUsun = makeButton(QStringLiteral("Usuń"), "AdvGlowButtonPDFUsun", parent);
    addPanel(panels, 2, LabelPDF, ListViewPDF, {AdvGlowButtonPDFOtworz, AdvGlowButtonPDFUsun});
    // The two labels exist only after addPanel has created them, so their object names cannot be
    // set any earlier.
    LabelProjekty->setObjectName(QStringLiteral("LabelProjekty"));
    LabelPDF->setObjectName(QStringLiteral("LabelPDF"));

    TimerAutoCreateProject = new QTimer(this);
    TimerAutoCreateProject->setObjectName(QStringLiteral("TimerAutoCreateProject"));
    TimerAutoCreateProject->setInterval(200);
    // The timer is only prepared here: once started, it waits 200 ms and fires a single time,
    // which leads to TimerAutoCreateProjectTimer.
    TimerAutoCreateProject->setSingleShot(true);
    AdvQueryDialog1 = new TAdvQueryDialog(this);
    AdvQueryDialog1->setObjectName(QStringLiteral("AdvQueryDialog1"));
    AdvQueryDialog1->Caption = QStringLiteral("Zmiana nazwy projektu");
    AdvQueryDialog1->Prompt = QStringLiteral("Wpisz nową nazwę");
    AdvQueryDialog1->DialogUnitWidth = 250;

    // The header passes the clicked section's number, which columnClick uses directly as a column
    // index.
    connect(ListViewProjekty->header(), &QHeaderView::sectionClicked, this,
            &TFormManager::ListViewProjektyColumnClick);
    connect(ListViewPDF->header(), &QHeaderView::sectionClicked, this, &TFormManager::ListViewPDFColumnClick);
    // The buttons follow the selection whatever caused it: a click, a command that chooses a row,
    // or the handler in makeList that selects the current row.
    connect(ListViewProjekty, &QTreeWidget::itemSelectionChanged, this, &TFormManager::ListViewProjektySelectItem);
    connect(ListViewPDF, &QTreeWidget::itemSelectionChanged, this, &TFormManager::ListViewPDFSelectItem);
    connect(ListViewProjekty, &QTreeWidget::itemDoubleClicked, this, [this] { AdvGlowButtonOtworzClick(); });
    connect(ListViewPDF, &QTreeWidget::itemDoubleClicked, this, [this] { AdvGlowButtonPDFOtworzClick(); });
    connect(AdvGlowButtonNowyProjekt, &QPushButton::clicked, this, &TFormManager::AdvGlowButtonNowyProjektClick);
    connect(AdvGlowButtonOtworz, &QPushButton::clicked, this, &TFormManager::AdvGlowButtonOtworzClick);
    connect(AdvGlowButtonUsun, &QPushButton::clicked, this, &TFormManager::AdvGlowButtonUsunClick);
    connect(AdvGlowButtonZmien, &QPushButton::clicked, this, &TFormManager::ZmienNazweProjektu);
    connect(AdvGlowButtonPDFOtworz, &QPushButton::clicked, this, &TFormManager::AdvGlowButtonPDFOtworzClick);
    connect(AdvGlowButtonPDFUsun, &QPushButton::clicked, this, &TFormManager::AdvGlowButtonPDFUsunClick);
    connect(TimerAutoCreateProject, &QTimer::timeout, this, &TFormManager::TimerAutoCreateProjectTimer);
}

// --- Lists -------------------------------------------------------------------

void TFormManager::fillList(QTreeWidget* list, const QString& folder, const QString& extension,
                            int sortParameter) {
    // The rows are read and sorted before the old ones are cleared. clear() deletes the old items,
    // so no row pointer may be kept across a refill.
    std::vector<FileListItem> items = ListFolderFiles(folder, extension);
    SortFileList(items, sortParameter);
    list->clear();
    QList<QTreeWidgetItem*> rows;
    for (const FileListItem& entry : items) {
        auto* row = new QTreeWidgetItem({QString(), QString(), entry.Data, entry.Nazwa});
        // The path travels with the row itself, so sorting or renumbering cannot separate a name
        // from its file. The "LP" text stays blank until UpdateSortMarks numbers the rows at the
        // end.
        row->setData(ColumnHidden, kFileRole, entry.Plik);
        row->setTextAlignment(ColumnLp, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(ColumnData, Qt::AlignRight | Qt::AlignVCenter);
        rows << row;
    }
    list->addTopLevelItems(rows);
    UpdateSortMarks(list, sortParameter);
}

void TFormManager::RefreshLists(const QString& chosenProject) {
    // Both lists are read again from their folders with the sort orders last chosen by the user.
    // An empty `chosenProject`, or one that has no row, makes rowOfFile return null, so no
    // particular row is asked for.
    fillList(ListViewProjekty, ProjectsFolder, ProjectExtension, SortProjekty);
    ChooseListRow(ListViewProjekty, rowOfFile(ListViewProjekty, chosenProject));
    // Has to come before the PDF list is filled, so that files moved into the publications folder
    // appear in this same refresh.
    if (IsEditionYV())
        MovePdfFilesToPublicationsFolder();
    fillList(ListViewPDF, PublicationsFolder, QStringLiteral("pdf"), SortPDF);
    // Called directly because the signal comes only when the selection changes. After the first
    // fill with nothing chosen there is no change, and the buttons, which start out enabled, would
    // stay so.
    ListViewProjektySelectItem();
    ListViewPDFSelectItem();
}

void TFormManager::UpdateSortMarks(QTreeWidget* list, int sortParameter) {
    // Numbers follow the order on screen, starting at 1, so this must run after each sort or
    // refill; the row at index 0 shows "1".
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        list->topLevelItem(i)->setText(ColumnLp, QString::number(i + 1));
    QTreeWidgetItem* header = list->headerItem();
    for (int c = ColumnData; c <= ColumnNazwa; ++c) {
        const int tag = header->data(c, kTagRole).toInt();
        int image = -1;
        // One number holds both the column and the direction: the bare tag means ascending, the
        // tag plus SortDescending means descending. Sorting by name downwards is thus SortByName +
        // SortDescending, which marks "Nazwa" with the down arrow and clears the mark on "Data".
        if (sortParameter == tag)
            image = kImageAscending;
        else if (sortParameter == tag + SortDescending)
            image = kImageDescending;
        header->setData(c, kImageRole, image);
        header->setIcon(c, image == kImageAscending    ? style()->standardIcon(QStyle::SP_ArrowUp)
                           : image == kImageDescending ? style()->standardIcon(QStyle::SP_ArrowDown)
                                                       : QIcon());
    }
}

void TFormManager::columnClick(QTreeWidget* list, int column, int& sortParameter) {
    const int tag = list->headerItem()->data(column, kTagRole).toInt();
    if (tag == 0)
        return;
    // `sortParameter` refers to SortProjekty or SortPDF, so the new order is remembered and the
    // next RefreshLists uses it too.
    sortParameter = NextSortParameter(sortParameter, tag);
    // Sorting keeps each row's own data (its file), so only the order moves.
    std::vector<std::pair<FileListItem, QTreeWidgetItem*>> rows;
    // takeTopLevelItem() passes ownership of the row to this code. Each row must go back into a
    // list below, so a return added between the two loops would leak the rows and leave the list
    // empty.
    while (list->topLevelItemCount() > 0) {
        QTreeWidgetItem* row = list->takeTopLevelItem(0);
        // The file field is left empty in the sort key; the path remains in the row's own data.
        rows.push_back({{row->text(ColumnData), row->text(ColumnNazwa), QString()}, row});
    }
    // The stable sort keeps rows that compare equal in their present order: two projects with the
    // same date that stand as rows 2 and 5 stay in that order when sorted by date. The "< 0" gives
    // the strict ordering std::stable_sort requires.
    std::stable_sort(rows.begin(), rows.end(), [sortParameter](const auto& a, const auto& b) {
        return CompareFileListItems(a.first, b.first, sortParameter) < 0;
    });
    for (const auto& row : rows)
        list->addTopLevelItem(row.second);
    UpdateSortMarks(list, sortParameter);
}

void TFormManager::ListViewProjektyColumnClick(int column) { columnClick(ListViewProjekty, column, SortProjekty); }

void TFormManager::ListViewPDFColumnClick(int column) { columnClick(ListViewPDF, column, SortPDF); }

void TFormManager::enableListButtons(const QList<QPushButton*>& buttons, bool enabled) {
    // A focused button switched off would pass the focus along the chain,
    // to the next list, which makes its first row current and so chosen.
    if (!enabled)
        for (QPushButton* button : buttons)
            if (focusWidget() == button) {
                // The focus moves before any button is disabled. "Nowy" is the refuge because
                // neither caller includes it in `buttons`, so it is not about to be switched off
                // here.
                AdvGlowButtonNowyProjekt->setFocus();
                break;
            }
    for (QPushButton* button : buttons)
        button->setEnabled(enabled);
}

void TFormManager::ListViewProjektySelectItem() {
    // Open, delete and rename all need a chosen project, while "Nowy" works without one and is
    // left out.
    enableListButtons({AdvGlowButtonOtworz, AdvGlowButtonUsun, AdvGlowButtonZmien},
                      !ListViewProjekty->selectedItems().isEmpty());
}

void TFormManager::ListViewPDFSelectItem() {
    enableListButtons({AdvGlowButtonPDFOtworz, AdvGlowButtonPDFUsun}, !ListViewPDF->selectedItems().isEmpty());
}

// --- Project commands ----------------------------------------------------------

void TFormManager::ShowEditionWizard() {
    // Bound by reference to one of the three static hooks, without copying the function. Editions
    // other than ZT and YV get the book wizard.
    const std::function<void()>& window =
        IsEditionZT() ? RelativesTreeWindow : IsEditionYV() ? AncestorsChartWindow : BookWizardWindow;
    if (window)
        window();
    else
        Msg::ShowMessage(GetText(QStringLiteral("MSG_OKNO_PROJEKTU_NIEDOSTEPNE")));
    // Runs whether or not a window was available. The folders are read again because the window
    // may have saved a project or made a PDF, and the project worked on is chosen again if it has
    // a row.
    RefreshLists(ProjectFileWorkedOn(Projekt(), OpenedProjectFile));
    if (!ListViewProjekty->selectedItems().isEmpty())
        ListViewProjekty->setFocus();
}

void TFormManager::AdvGlowButtonNowyProjektClick() {
    // A new project has no file yet. Clearing the name first keeps the previously opened file from
    // being taken for it when the lists are refreshed.
    OpenedProjectFile.clear();
    GF_WachlarzProjekt& project = Projekt();
    // Order matters: the built-in defaults come first, the user's own defaults go over them, and
    // the command-line request is applied last so that it has the final word.
    project.SetDefaults(true);
    LoadUserDefaults(project);
    // value(3) gives an empty string when the list has fewer than four entries, where an index
    // would be out of range.
    const QString person = ParametryLinii.value(3);
    if (ApplyCommandLineRequest(project, ParametryLinii) == CommandLineResult::InvalidPersonId) {
        Msg::ShowError(InvalidPersonIdMessage(person));
        // No window opens after a bad person id, but the project has by now been reset to the
        // defaults.
        return;
    }
    ShowEditionWizard();
}

void TFormManager::AdvGlowButtonOtworzClick() {
    const QString file = selectedFile(ListViewProjekty);
    if (file.isEmpty())
        return;
    // The file is remembered only after it has opened, so a failed attempt leaves
    // OpenedProjectFile as it was.
    if (!OpenProjectFile(file))
        return;
    OpenedProjectFile = file;
    ShowEditionWizard();
}

bool TFormManager::ChooseProjectFile() {
    const QString file = Msg::AskOpenFile(GetText(QStringLiteral("WYBIERZ_ZAPISANA_KSIEGA")),
                                          GetText(QStringLiteral("KSIEGI")) + " (*." + ProjectExtension + ")",
                                          ProjectsFolder);
    // The tests run left to right: a cancelled dialog gives an empty name, which ends the chain
    // before the disk is asked or the project is touched. A true result means the project is
    // loaded and OpenedProjectFile is set; opening the window is left to the caller.
    if (file.isEmpty() || !Platform::FileExists(file) || !OpenProjectFile(file))
        return false;
    OpenedProjectFile = file;
    return true;
}

void TFormManager::Otwrz1Click() {
    if (ChooseProjectFile())
        ShowEditionWizard();
}

void TFormManager::AdvGlowButtonUsunClick() {
    const QString file = selectedFile(ListViewProjekty);
    if (file.isEmpty())
        return;
    const QString name = Platform::ExtractFileName(file);
    // Only an explicit Yes deletes; No and Cancel both leave the project alone.
    if (Msg::AskYesNoCancel(LangManager().FormatText(QStringLiteral("KSIEGA_USUNIECIE_PROJEKT_PYTANIE"), name)) !=
        Msg::Yes)
        return;
    // On failure the lists are not read again and the row stays selected. On success the refresh
    // names no project, as the chosen one is gone.
    if (!DeleteProjectFiles(file)) {
        Msg::ShowError(LangManager().FormatText(QStringLiteral("MSG_NIE_MOZNA_USUNAC_PLIKU_PROJEKTU"), file));
        return;
    }
    RefreshLists();
}

void TFormManager::ZmienNazweProjektu() {
    const QString file = selectedFile(ListViewProjekty);
    if (file.isEmpty())
        return;
    const QString name = selectedName(ListViewProjekty);
    // Set once, before the loop, so that after a refused name the dialog is not reset to the old
    // one and the user can correct the entry.
    AdvQueryDialog1->Text = name;
    for (;;) {
        // A result of 1 is the confirmation; anything else abandons the rename without a refresh.
        if (AdvQueryDialog1->ShowModal() != 1)
            return;
        // Spaces around the name are dropped before the check, so "  Drzewo " is tested and used
        // as "Drzewo".
        const QString newName = AdvQueryDialog1->Text.trimmed();
        const ProjectNameCheck check = CheckNewProjectName(name, newName);
        if (check == ProjectNameCheck::Unchanged)
            return;
        // An accepted name leaves the loop even when renaming fails: the error is shown once, and
        // the refresh below then shows what is really in the folder. Only a refused name leads
        // round to the dialog again.
        if (check == ProjectNameCheck::Ok) {
            QString error;
            if (!RenameProjectFiles(file, newName, &error))
                Msg::ShowError(error);
            break;
        }
        Msg::ShowMessage(ProjectNameMessage(check, newName));
    }
    RefreshLists();
}

void TFormManager::AdvGlowButtonPDFOtworzClick() {
    const QString file = selectedFile(ListViewPDF);
    // A double click also leads here, so the empty case is tested again although the button is
    // disabled without a selection.
    if (!file.isEmpty())
        OpenForUser(file);
}

void TFormManager::AdvGlowButtonPDFUsunClick() {
    const QString file = selectedFile(ListViewPDF);
    if (file.isEmpty())
        return;
    if (Msg::AskYesNoCancel(LangManager().FormatText(QStringLiteral("KSIEGA_USUNIECIE_PDF_PYTANIE"),
                                                     Platform::ExtractFileName(file))) != Msg::Yes)
        return;
    // remove() reports failure by returning false, for instance when another program holds the
    // file open on Windows. The row then stays, since the file is still there.
    if (!QFile::remove(file)) {
        Msg::ShowError(LangManager().FormatText(QStringLiteral("MSG_NIE_MOZNA_USUNAC_PLIKU"), file));
        return;
    }
    RefreshLists();
}

void TFormManager::TimerAutoCreateProjectTimer() {
    TimerAutoCreateProject->stop();
    // Indexing needs at least one entry in ParametryLinii. If the command line turns out to hold
    // no parameters, the other entries are kept and only this one is blank.
    ParametryLinii[0].clear();
    const QStringList parameters = CommandLineParameters(CommandLine);
    if (parameters.isEmpty())
        return;
    ParametryLinii = parameters;
    // The parameters must be stored before the click, because AdvGlowButtonNowyProjektClick reads
    // them from ParametryLinii. click() does nothing on a disabled button.
    AdvGlowButtonNowyProjekt->click();
}

void TFormManager::Ustawienia() {
    // The pointer is used straight after this, so the window's constructor has to set
    // FormUstawienia itself. Later calls reuse the same window.
    if (!FormUstawienia)
        new TFormUstawienia(this);  // kept for the program's life as the window's child
    FormUstawienia->SetMode(6);
    FormUstawienia->SetProject(&Projekt());
    // Remembered before the dialog runs, because the dialog can change the global setting and the
    // comparison below needs the old value.
    const bool before = WczytajMscZMiejsc;
    FormUstawienia->exec();
    // Applied however the dialog was closed, and before the lists are filled again.
    SetDateFormat(FormatDatyGlobal, FormatDatyAddSuffixR);
    if (WczytajMscZMiejsc != before) {
        // Places are taken from the data only while reading: read it again.
        GenealogyModel().WczytajMscZMiejsc = WczytajMscZMiejsc;
        GenealogyModel().OtwartyPlik.clear();
        if (FormListaOsobGQ)
            FormListaOsobGQ->PlikWczytany.clear();
    }
    RefreshLists();
}
