/*
 * Edits the translations of a language table, one language at a time. LoadGroups fixes the
 * language and fills the group list, ShowGroup lists the group's keys that pass the filter, and
 * ShowItem puts one key into the memos. SaveItem stores the edited text and its mark in the table
 * held by Lang_; SaveAll then writes that table to its file and an export beside it. Jezyk,
 * AktualnaGrupa and AktualnyWpis hold the current language, group and row, while Selecting_ keeps
 * list changes made by the code from being taken for the user's.
 */
#include "core/windows/FormTranslatorEdytor.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/Globals.h"
#include "core/windows/HTMLDialog.h"
#include "core/LangManager.h"
#include "core/SaveFailure.h"
#include "platform/MessageService.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "platform/windows/ListRowChoice.h"

namespace {
// Shown until the groups are first loaded; after that ShowGroup puts the next title up whenever no
// group is open.
const QString kNoGroupTitle = QStringLiteral("{Nie wybrano grupy}");
const QString kPickGroupTitle =
    QStringLiteral("{Żadna grupa nie została wybrana} /dwukrotnie kliknij aby wybrać grupę/");

// Columns of the item list; the first one only carries the row's caption.
enum ItemColumn { ColCaption = 0, ColLp, ColName, ColPL, ColTranslate };
// Columns of the group list.
enum GroupColumn { ColType = 0, ColGroupName, ColCount };

// The values are the positions of the entries in ComboBoxFiltr, so both must keep the same order.
enum Filter { FilterAll = 0, FilterTranslated, FilterUntranslated };

// The table keeps CR LF; the memos work with plain line feeds.
QString toMemo(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
// Expects plain line feeds, as the memo gives them: "a\nb" becomes "a\r\nb". A text that already
// had CR LF would get a second CR.
QString fromMemo(QString text) { return text.replace('\n', QStringLiteral("\r\n")); }

QString countText(const XJ_LangObject& group) {
    return QString::number(group.Translated) + " / " + QString::number(group.Count);
}

void setRowBold(QTreeWidgetItem* row, bool bold) {
    for (int c = 0; c < row->columnCount(); ++c) {
        QFont font = row->font(c);
        font.setBold(bold);
        row->setFont(c, font);
    }
}

void markItemRow(QTreeWidgetItem* row, bool translated) {
    // The mark is data under a user role, which the view does not draw; what the user sees is the
    // bold type set below.
    row->setData(ColCaption, Qt::UserRole, translated ? TFormTranslatorEdytor::TranslatedMark : 0);
    // Rows still to be done stand out.
    setRowBold(row, !translated);
}

QPushButton* makeButton(const QString& caption, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Otherwise a button in a dialog may become the default one and be pressed by Enter from
    // another field.
    button->setAutoDefault(false);
    return button;
}
}  // namespace

TFormTranslatorEdytor::TFormTranslatorEdytor(XJ_LangManager& lang, QWidget* parent) : QDialog(parent), Lang_(lang) {
    setObjectName(QStringLiteral("Translator"));
    setWindowTitle(QStringLiteral("Translator"));
    buildWindow();
    // Before the move, which centres the window by its current size.
    resize(1184, 591);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TFormTranslatorEdytor::~TFormTranslatorEdytor() = default;

void TFormTranslatorEdytor::buildWindow() {
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    ButtonZapiszZmiany = makeButton(QStringLiteral("Zapisz zmiany"), QStringLiteral("ButtonZapiszZmiany"), this);
    ButtonWczytajGrupy = makeButton(QStringLiteral("Wczytaj grupy z wybranego języka"),
                                    QStringLiteral("ButtonWczytajGrupy"), this);
    ComboBoxJezyk = new QComboBox(this);
    ComboBoxJezyk->setObjectName(QStringLiteral("ComboBoxJezyk"));
    // These texts are more than captions: LoadGroups takes the chosen one as the language code for
    // reading and writing the table.
    ComboBoxJezyk->addItems({QStringLiteral("EN"), QStringLiteral("DE"), QStringLiteral("ES")});
    ButtonZamknij = makeButton(QStringLiteral("Zamknij"), QStringLiteral("ButtonZamknij"), this);
    top->addWidget(ButtonZapiszZmiany);
    top->addWidget(ButtonWczytajGrupy);
    top->addWidget(ComboBoxJezyk);
    top->addStretch();
    top->addWidget(ButtonZamknij);
    layout->addLayout(top);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    ListViewGrupy = new QTreeWidget(this);
    ListViewGrupy->setObjectName(QStringLiteral("ListViewGrupy"));
    ListViewGrupy->setRootIsDecorated(false);
    ListViewGrupy->setHeaderLabels({QStringLiteral("Typ"), QStringLiteral("Nazwa grupy"), QStringLiteral("Ilość")});
    ListViewGrupy->setColumnWidth(ColType, 50);
    ListViewGrupy->setColumnWidth(ColGroupName, 220);
    ListViewGrupy->setColumnWidth(ColCount, 70);
    ListViewGrupy->setFixedWidth(360);
    ProgressBarPostep = new QProgressBar(this);
    ProgressBarPostep->setObjectName(QStringLiteral("ProgressBarPostep"));
    ProgressBarPostep->setFixedWidth(360);
    // Stays hidden until LoadGroups has something to count.
    ProgressBarPostep->setVisible(false);
    left->addWidget(ListViewGrupy);
    left->addWidget(ProgressBarPostep);
    body->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* header = new QHBoxLayout;
    LabelGrupa = new QLabel(kNoGroupTitle, this);
    LabelGrupa->setObjectName(QStringLiteral("LabelGrupa"));
    QFont titleFont = LabelGrupa->font();
    titleFont.setBold(true);
    LabelGrupa->setFont(titleFont);
    ComboBoxFiltr = new QComboBox(this);
    ComboBoxFiltr->setObjectName(QStringLiteral("ComboBoxFiltr"));
    ComboBoxFiltr->addItems(
        {QStringLiteral("Wszystko"), QStringLiteral("Przetłumaczone"), QStringLiteral("Nie przetłumaczone")});
    header->addWidget(LabelGrupa, 1);
    header->addWidget(ComboBoxFiltr);
    right->addLayout(header);

    PanelEdycja = new QWidget(this);
    PanelEdycja->setObjectName(QStringLiteral("PanelEdycja"));
    auto* edit = new QVBoxLayout(PanelEdycja);
    edit->setContentsMargins(0, 0, 0, 0);
    LabelKlucz = new QLabel(PanelEdycja);
    LabelKlucz->setObjectName(QStringLiteral("LabelKlucz"));
    // Lets the key be selected and copied, though not edited.
    LabelKlucz->setTextInteractionFlags(Qt::TextSelectableByMouse);
    MemoOryginal = new QPlainTextEdit(PanelEdycja);
    MemoOryginal->setObjectName(QStringLiteral("MemoOryginal"));
    // The Polish text is the source; the editor never writes it back.
    MemoOryginal->setReadOnly(true);
    MemoTlumaczenie = new QPlainTextEdit(PanelEdycja);
    MemoTlumaczenie->setObjectName(QStringLiteral("MemoTlumaczenie"));
    auto* buttons = new QHBoxLayout;
    ButtonZapisz = makeButton(QStringLiteral("Zapisz"), QStringLiteral("ButtonZapisz"), PanelEdycja);
    ButtonZapiszDalej = makeButton(QStringLiteral("Zapisz >>  [F3]"), QStringLiteral("ButtonZapiszDalej"), PanelEdycja);
    ButtonNext = makeButton(QStringLiteral("Next F7"), QStringLiteral("ButtonNext"), PanelEdycja);
    ButtonPrev = makeButton(QStringLiteral("Prev F6"), QStringLiteral("ButtonPrev"), PanelEdycja);
    ButtonZapiszNieprzetlumaczony = makeButton(QStringLiteral("Zapisz [nieprzetłumaczony]"),
                                               QStringLiteral("ButtonZapiszNieprzetlumaczony"), PanelEdycja);
    ButtonPreviewOriginal = makeButton(QStringLiteral("HTML Preview Original"),
                                       QStringLiteral("ButtonPreviewOriginal"), PanelEdycja);
    ButtonPreviewTranslation = makeButton(QStringLiteral("HTML Preview Translation"),
                                          QStringLiteral("ButtonPreviewTranslation"), PanelEdycja);
    for (QPushButton* b : {ButtonZapisz, ButtonZapiszDalej, ButtonPrev, ButtonNext, ButtonZapiszNieprzetlumaczony,
                           ButtonPreviewOriginal, ButtonPreviewTranslation})
        buttons->addWidget(b);
    buttons->addStretch();
    edit->addWidget(LabelKlucz);
    edit->addWidget(MemoOryginal);
    edit->addWidget(MemoTlumaczenie);
    edit->addLayout(buttons);
    // ShowGroup brings the panel up once at least one row is listed.
    PanelEdycja->setVisible(false);
    right->addWidget(PanelEdycja, 1);

    PageControlWpisy = new QTabWidget(this);
    PageControlWpisy->setObjectName(QStringLiteral("PageControlWpisy"));
    ListViewWpisy = new QTreeWidget(PageControlWpisy);
    ListViewWpisy->setObjectName(QStringLiteral("ListViewWpisy"));
    ListViewWpisy->setRootIsDecorated(false);
    // The view can then measure one row instead of all of them, which helps with long groups.
    ListViewWpisy->setUniformRowHeights(true);
    ListViewWpisy->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewWpisy->setHeaderLabels({QString(), QStringLiteral("LP"), QStringLiteral("Name"), QStringLiteral("PL"),
                                    QStringLiteral("Translate")});
    ListViewWpisy->headerItem()->setTextAlignment(ColLp, Qt::AlignRight | Qt::AlignVCenter);
    // The hidden column still counts, so the visible ones start at index 1 (ColLp).
    ListViewWpisy->setColumnHidden(ColCaption, true);
    ListViewWpisy->setColumnWidth(ColLp, 40);
    ListViewWpisy->setColumnWidth(ColName, 150);
    ListViewWpisy->setColumnWidth(ColPL, 300);
    ListViewWpisy->setColumnWidth(ColTranslate, 300);
    PageControlWpisy->addTab(ListViewWpisy, QStringLiteral("Wpisy w ramach grupy"));
    right->addWidget(PageControlWpisy, 1);
    body->addLayout(right, 1);
    layout->addLayout(body, 1);

    // One child dialog serves all previews and is deleted together with this window.
    HTMLDialog = new THTMLDialog(this);

    // Signals are connected only after the widgets exist and are filled. Connected earlier, adding
    // the filter's entries would already run ShowGroup, which uses the item list.
    connect(ButtonWczytajGrupy, &QPushButton::clicked, this, &TFormTranslatorEdytor::LoadGroups);
    connect(ButtonZapiszZmiany, &QPushButton::clicked, this, &TFormTranslatorEdytor::SaveAll);
    connect(ButtonZamknij, &QPushButton::clicked, this, &QWidget::close);
    // The row's position is used as the index into Groups_, so the group list must stay in the
    // order LoadGroups filled it and not be sorted.
    connect(ListViewGrupy, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* row) { ShowGroup(ListViewGrupy->indexOfTopLevelItem(row)); });
    // A new filter lists the open group again from its first row. With no group open, ShowGroup
    // only shows the request to pick one.
    connect(ComboBoxFiltr, &QComboBox::currentIndexChanged, this, [this] { ShowGroup(AktualnaGrupa); });
    connect(ListViewWpisy, &QTreeWidget::currentItemChanged, this, &TFormTranslatorEdytor::itemSelected);
    connect(ButtonZapisz, &QPushButton::clicked, this, &TFormTranslatorEdytor::zapiszClick);
    connect(ButtonZapiszNieprzetlumaczony, &QPushButton::clicked, this,
            &TFormTranslatorEdytor::zapiszNieprzetlumaczonyClick);
    connect(ButtonZapiszDalej, &QPushButton::clicked, this, &TFormTranslatorEdytor::zapiszDalejClick);
    connect(ButtonNext, &QPushButton::clicked, this, &TFormTranslatorEdytor::nextClick);
    connect(ButtonPrev, &QPushButton::clicked, this, &TFormTranslatorEdytor::prevClick);
    connect(ButtonPreviewOriginal, &QPushButton::clicked, this, [this] { Preview(MemoOryginal); });
    connect(ButtonPreviewTranslation, &QPushButton::clicked, this, [this] { Preview(MemoTlumaczenie); });

    // A shortcut fires whatever the state of the button it stands for, hence the check: F6 on the
    // first row does nothing because ButtonPrev is disabled there.
    auto shortcut = [this](Qt::Key key, QPushButton* button, void (TFormTranslatorEdytor::*action)()) {
        auto* s = new QShortcut(QKeySequence(key), this);
        connect(s, &QShortcut::activated, this, [this, button, action] {
            if (button->isEnabled())
                (this->*action)();
        });
    };
    shortcut(Qt::Key_F3, ButtonZapiszDalej, &TFormTranslatorEdytor::zapiszDalejClick);
    shortcut(Qt::Key_F6, ButtonPrev, &TFormTranslatorEdytor::prevClick);
    shortcut(Qt::Key_F7, ButtonNext, &TFormTranslatorEdytor::nextClick);
}

void TFormTranslatorEdytor::LoadGroups() {
    // Counting and marking follow the language the editor shows, so the
    // progress and the "$" marks always belong to the texts being edited.
    Jezyk = ComboBoxJezyk->currentText();
    ListViewGrupy->clear();
    int translatedTotal = 0;
    Groups_ = BuildLangGroups(Lang_, Jezyk, translatedTotal);
    updateProgress();
    ProgressBarPostep->setVisible(true);
    // Rows are added in the order of Groups_, which keeps row number and group index equal for
    // ShowGroup and SaveItem.
    for (int i = 0; i < static_cast<int>(Groups_.size()); ++i) {
        const XJ_LangObject& group = Groups_[i];
        auto* row = new QTreeWidgetItem(ListViewGrupy, {group.Type, group.GroupName, countText(group)});
        paintGroupRow(row, group);
    }
    // Drops the items of the language shown before, so that no row is left whose text belongs to
    // another one.
    ShowGroup(-1);
}

void TFormTranslatorEdytor::paintGroupRow(QTreeWidgetItem* row, const XJ_LangObject& group) {
    // Untouched groups stand out in bold; finished ones turn blue.
    setRowBold(row, group.Translated == 0);
    // The colour is set in both cases, so a group that is no longer finished loses its blue. With
    // 5 keys, 0 translated is bold, 3 is plain and 5 is blue. An empty group counts as untouched,
    // not as finished.
    const QBrush colour = group.Count > 0 && group.Translated == group.Count ? QBrush(Qt::blue)
                                                                            : palette().brush(QPalette::WindowText);
    for (int c = 0; c < row->columnCount(); ++c)
        row->setForeground(c, colour);
}

void TFormTranslatorEdytor::updateProgress() {
    // Counts the keys of the whole table, not only those of the open group.
    const int keys = static_cast<int>(Lang_.SectionNames().size());
    const int translated = CountTranslatedKeys(Lang_, Jezyk);
    // A range of 0 to 0 would turn the bar into a busy indicator, so an empty table gets a range
    // of 0 to 1.
    ProgressBarPostep->setRange(0, qMax(keys, 1));
    ProgressBarPostep->setValue(translated);
    ProgressBarPostep->setFormat(QString::number(translated) + " z " + QString::number(keys));
}

void TFormTranslatorEdytor::ShowGroup(int row) {
    const int filter = ComboBoxFiltr->currentIndex();
    const bool showTranslated = filter == FilterAll || filter == FilterTranslated;
    const bool showUntranslated = filter == FilterAll || filter == FilterUntranslated;

    // Any row outside the list becomes -1, "no group". This covers the -1 from LoadGroups as well
    // as a filter change before groups are loaded.
    AktualnaGrupa = row >= 0 && row < static_cast<int>(Groups_.size()) ? row : -1;
    if (AktualnaGrupa < 0) {
        LabelGrupa->setText(kPickGroupTitle);
        PanelEdycja->setVisible(false);
        ListViewWpisy->clear();
        return;
    }
    const XJ_LangObject& group = Groups_[AktualnaGrupa];
    LabelGrupa->setText(group.GroupName);
    ListViewWpisy->headerItem()->setText(ColTranslate, Jezyk);

    // Holds back repainting while the rows are added one by one.
    ListViewWpisy->setUpdatesEnabled(false);
    Selecting_ = true;  // clearing and filling the list is no choice of the user
    ListViewWpisy->clear();
    // Counts only the rows that pass the filter, so the numbers shown run from 1 without gaps and
    // the total tells whether anything is listed.
    int lp = 0;
    for (const QString& key : Lang_.SectionNames()) {
        if (!KeyBelongsToGroup(Lang_, key, group))
            continue;
        const bool translated = Lang_.IsTranslated(key, Jezyk);
        // A key is tested against the half of the filter that concerns it: under
        // FilterUntranslated a translated key is skipped and an untranslated one is kept.
        if (translated ? !showTranslated : !showUntranslated)
            continue;
        auto* item = new QTreeWidgetItem(ListViewWpisy, {QString(), QString::number(++lp), key,
                                                         Lang_.ReadValue(key, QStringLiteral("PL")),
                                                         Lang_.ReadValue(key, Jezyk)});
        item->setTextAlignment(ColLp, Qt::AlignRight | Qt::AlignVCenter);
        markItemRow(item, translated);
    }
    Selecting_ = false;
    ListViewWpisy->setUpdatesEnabled(true);

    // Must come before ShowItem, which gives the translation memo the focus only when it is
    // visible. With an empty list ShowItem returns at once and the panel stays hidden.
    PanelEdycja->setVisible(lp > 0);
    ShowItem(0, true);
}

// `selecting` is true when the code picks the row and the list has to follow, false when the user
// has just picked it in the list. A row out of range changes nothing. Text typed but not stored by
// SaveItem is replaced by the new row's.
void TFormTranslatorEdytor::ShowItem(int row, bool selecting) {
    const int count = ListViewWpisy->topLevelItemCount();
    if (count == 0 || row < 0 || row >= count)
        return;
    AktualnyWpis = row;
    QTreeWidgetItem* item = ListViewWpisy->topLevelItem(row);
    if (selecting) {
        // Choosing the row makes the list report a new current item; without the flag itemSelected
        // would call ShowItem a second time for the same row.
        Selecting_ = true;
        ChooseListRow(ListViewWpisy, item);
        ListViewWpisy->setFocus();
        Selecting_ = false;
    }
    // The name column is the link from a row back to the table, so its text must remain the exact
    // key.
    const QString key = item->text(ColName);
    LabelKlucz->setText(key);
    MemoOryginal->setPlainText(toMemo(Lang_.ReadValue(key, QStringLiteral("PL"))));
    MemoTlumaczenie->setPlainText(toMemo(Lang_.ReadValue(key, Jezyk)));
    // With 3 rows, row 2 turns Next off and leaves Prev on. The shortcuts and zapiszDalejClick
    // rely on these states.
    ButtonNext->setEnabled(row + 1 < count);
    ButtonPrev->setEnabled(row > 0);
    // Takes the focus over from the list, so the user can type straight away.
    if (MemoTlumaczenie->isVisible() && MemoTlumaczenie->isEnabled())
        MemoTlumaczenie->setFocus();
}

QString TFormTranslatorEdytor::currentKey() const {
    // AktualnyWpis may be left from a longer list, for example after a filter that matches
    // nothing. The list then returns null and the key is empty, which makes SaveItem do nothing.
    const QTreeWidgetItem* item = ListViewWpisy->topLevelItem(AktualnyWpis);
    return item ? item->text(ColName) : QString();
}

// Stores the memo's text for the current key and sets its mark as told, then brings the row, its
// group and the progress up to date. The table's file is not written here; that is left to
// SaveAll.
void TFormTranslatorEdytor::SaveItem(bool translated) {
    const QString key = currentKey();
    if (key.isEmpty())
        return;
    Lang_.WriteValue(key, Jezyk, fromMemo(MemoTlumaczenie->toPlainText()));
    Lang_.SetTranslated(key, translated, Jezyk);
    QTreeWidgetItem* item = ListViewWpisy->topLevelItem(AktualnyWpis);
    // Read back from the table, so the row shows what was stored.
    item->setText(ColTranslate, Lang_.ReadValue(key, Jezyk));
    // The row stays listed even when its new mark no longer fits the filter; it goes at the next
    // ShowGroup. AktualnyWpis therefore stays valid and Next still leads to the following row.
    markItemRow(item, Lang_.IsTranslated(key, Jezyk));

    if (AktualnaGrupa >= 0) {
        XJ_LangObject& group = Groups_[AktualnaGrupa];
        // Only the open group is counted again, which spares rebuilding all groups after each
        // save.
        RecountLangGroup(Lang_, group, Jezyk);
        if (QTreeWidgetItem* row = ListViewGrupy->topLevelItem(AktualnaGrupa)) {
            row->setText(ColCount, countText(group));
            paintGroupRow(row, group);
        }
    }
    updateProgress();
    // The button's enabled state doubles as the sign of unsaved changes: closeEvent reads it and
    // SaveAll clears it.
    ButtonZapiszZmiany->setEnabled(true);
}

void TFormTranslatorEdytor::zapiszClick() {
    SaveItem(true);
    // Loads the stored text into the memos again and returns the focus to the translation.
    ShowItem(AktualnyWpis, true);
}

void TFormTranslatorEdytor::zapiszNieprzetlumaczonyClick() {
    // The text is kept as a draft: it goes into the table, but the key still counts as
    // untranslated and its row stays bold.
    SaveItem(false);
    ShowItem(AktualnyWpis, true);
}

void TFormTranslatorEdytor::zapiszDalejClick() {
    SaveItem(true);
    // On the last row there is nowhere to go, so the same row is shown again.
    if (ButtonNext->isEnabled())
        nextClick();
    else
        ShowItem(AktualnyWpis, true);
}

void TFormTranslatorEdytor::nextClick() {
    // The button states alone are not enough: an emptied list leaves them as they were, and the
    // bound is then -1, so nothing moves.
    if (AktualnyWpis < ListViewWpisy->topLevelItemCount() - 1)
        ShowItem(AktualnyWpis + 1, true);
}

void TFormTranslatorEdytor::prevClick() {
    if (AktualnyWpis > 0)
        ShowItem(AktualnyWpis - 1, true);
}

void TFormTranslatorEdytor::itemSelected() {
    // Passes over changes made by ShowGroup and ShowItem themselves, and signals sent while the
    // application is shutting down.
    if (QCoreApplication::closingDown() || Selecting_)
        return;
    // Clearing the list leaves no current item; the index is then -1 and the memos are left alone.
    const int row = ListViewWpisy->indexOfTopLevelItem(ListViewWpisy->currentItem());
    if (row >= 0)
        ShowItem(row, false);
}

QString TFormTranslatorEdytor::ExportFile() const {
    const QString folder = Lang_.TableFile.isEmpty() ? SettingsFolder : Platform::ExtractFilePath(Lang_.TableFile);
    // The name is appended as it is, so either folder must end with a separator.
    return folder + QStringLiteral("text.xml");
}

// Writes the table first and the export second; true means that both succeeded. When the table
// fails, the export is not tried and the button stays enabled, so closing still asks.
bool TFormTranslatorEdytor::SaveAll() {
    if (!Lang_.SaveToFile()) {
        TellSaveFailed(Lang_.TableFile, Lang_.SaveError());
        return false;
    }
    // Done before the export, because the edits are already in the table's file by now, even if
    // the export fails.
    ButtonZapiszZmiany->setEnabled(false);
    const QString exportFile = ExportFile();
    // join puts breaks only between lines, so the last line gets its own.
    const QString text = BuildStringResourceExport(Lang_).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    int error = 0;
    if (!Platform::WriteTextFile(exportFile, text, Platform::TextEncoding::Utf8Bom, &error)) {
        TellSaveFailed(exportFile, error);
        return false;
    }
    return true;
}

void TFormTranslatorEdytor::Preview(QPlainTextEdit* memo) {
    // Takes the text from the memo, so edits not yet saved are shown too. Line feeds become <br>
    // because HTML would run the lines together; tags in the text work as markup.
    HTMLDialog->SetHTML(memo->toPlainText().replace('\n', QStringLiteral("<br>")));
    HTMLDialog->exec();
}

void TFormTranslatorEdytor::closeEvent(QCloseEvent* event) {
    // Only Yes closes the window; No and Cancel both keep it open with the edits in place.
    if (ButtonZapiszZmiany->isEnabled() &&
        Msg::AskYesNoCancel(QStringLiteral("Wprowadzono zmiany. Czy na pewno zamknąć?")) != Msg::Yes) {
        event->ignore();
        return;
    }
    event->accept();
    // Ends a running exec with Rejected. QDialog's own closeEvent is not called, as it would go
    // through reject, which here leads back to close.
    done(QDialog::Rejected);
}

// Esc goes the same way as the window's close button, question included.
void TFormTranslatorEdytor::reject() { close(); }
