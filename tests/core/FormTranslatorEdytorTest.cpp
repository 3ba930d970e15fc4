/*
 * Drives a real translation editor window over a small table held in memory and checks what it
 * shows, what it writes back and what it asks. A test loads a language, which fills the group
 * list, then opens a group, which fills the text list and the edit panel, and only then types and
 * saves. Saving one text changes the shared language table in memory, while saving all writes that
 * table and a string export to files. A leading "$" in a translation marks it as not yet checked,
 * and the counts, fonts and filter follow from that mark. Messages are caught by scripted answers,
 * so no test waits for a user.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include "ProgramTexts.h"
#include "TestSupport.h"
#include "core/windows/FormTranslatorEdytor.h"
#include "core/windows/HTMLDialog.h"
#include "core/LangGroups.h"
#include "core/LangManager.h"
#include "platform/TextCodec.h"

namespace {
// Three messages (one translated into English) and two captions of one
// window (both translated).
const QStringList kTable = {
    "[UWAGA]",        "PL='Uwaga'",           "Type='MSG'", "EN='Attention'", "DE='$Achtung'", "",
    "[LABEL_KOT]",    "PL='Ala\\nma <kota>'", "Type='MSG'", "EN='$Ala has a cat'", "",
    "[LABEL_PUSTY]",  "PL='Bez'",             "Type='MSG'", "",
    "[FormX_ButtonZapisz_Caption]", "PL='Zapisz'", "Status='same'", "Type='UI'", "EN='Save'", "",
    "[FormX_ListView_Column_1__Caption]", "PL='Nazwa'", "Status='same'", "Type='UI'", "EN='Name'", "",
};

// The tests change and read the table through lang, the same object the editor works on, so each
// save can be checked without going through files.
class TranslatorEditor : public ::testing::Test {
protected:
    void SetUp() override {
        // The table comes from the lines above, not from disk; TableFile only says where a later
        // save goes, and nothing exists there yet.
        lang.Load(kTable, "EN");
        lang.TableFile = dir.filePath("lang.ini");
        editor = std::make_unique<TFormTranslatorEdytor>(lang);
        editor->show();
    }

    void loadGroups(const QString& language = "EN") {
        editor->ComboBoxJezyk->setCurrentText(language);
        // The language must be chosen before this click, as the click counts the groups for the
        // language then shown.
        editor->ButtonWczytajGrupy->click();
    }
    // Opens a group as the user does: a double click on its row.
    void openGroup(int row) {
        QTreeWidgetItem* item = editor->ListViewGrupy->topLevelItem(row);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's
        // later checks still run.
        ASSERT_NE(item, nullptr);
        emit editor->ListViewGrupy->itemDoubleClicked(item, 1);
    }
    QTreeWidgetItem* itemRow(int row) const { return editor->ListViewWpisy->topLevelItem(row); }
    void typeTranslation(const QString& text) { editor->MemoTlumaczenie->setPlainText(text); }

    QTemporaryDir dir;
    // An answer has to be pushed before the step that asks, since the question is answered while
    // that step runs; the requests add up in order over the whole test.
    ScriptedAnswers answers;
    XJ_LangManager lang;
    // Declared last, so it is destroyed first, while the table, the answers and the folder it was
    // used with still exist.
    std::unique_ptr<TFormTranslatorEdytor> editor;
};
}  // namespace

TEST_F(TranslatorEditor, GroupsShowTranslatedCountsAndOverallProgress) {
    EXPECT_EQ(editor->LabelGrupa->text(), "{Nie wybrano grupy}");
    EXPECT_FALSE(editor->ProgressBarPostep->isVisible());
    loadGroups();

    QTreeWidget* groups = editor->ListViewGrupy;
    // All the messages form one group and the captions of FormX another.
    ASSERT_EQ(groups->topLevelItemCount(), 2);
    QTreeWidgetItem* messages = groups->topLevelItem(0);
    QTreeWidgetItem* window = groups->topLevelItem(1);
    EXPECT_EQ(messages->text(0), "MSG");
    EXPECT_EQ(messages->text(1), "Komunikaty");
    // Only UWAGA counts: LABEL_KOT has its English text marked with "$" and LABEL_PUSTY has none.
    EXPECT_EQ(messages->text(2), "1 / 3");
    EXPECT_EQ(window->text(0), "UI");
    EXPECT_EQ(window->text(1), "FormX");
    EXPECT_EQ(window->text(2), "2 / 2");
    // A finished group turns blue; a started one is drawn normally.
    EXPECT_EQ(window->foreground(1).color(), QColor(Qt::blue));
    EXPECT_NE(messages->foreground(1).color(), QColor(Qt::blue));
    EXPECT_FALSE(messages->font(1).bold());

    EXPECT_TRUE(editor->ProgressBarPostep->isVisible());
    // The bar adds up the groups: 1 of 3 messages and 2 of 2 captions make 3 of 5.
    EXPECT_EQ(editor->ProgressBarPostep->value(), 3);
    EXPECT_EQ(editor->ProgressBarPostep->maximum(), 5);
    EXPECT_EQ(editor->ProgressBarPostep->text(), "3 z 5");
    EXPECT_TRUE(editor->LabelGrupa->text().startsWith("{Żadna grupa nie została wybrana}"));

    // German: nothing checked yet, so both groups are drawn bold.
    loadGroups("DE");
    // The one German text, "$Achtung", is marked unchecked, and the other entries have no German
    // at all.
    EXPECT_EQ(groups->topLevelItem(0)->text(2), "0 / 3");
    EXPECT_TRUE(groups->topLevelItem(0)->font(1).bold());
    EXPECT_EQ(editor->ProgressBarPostep->text(), "0 z 5");
}

TEST_F(TranslatorEditor, GroupListsItsTextsThroughTheFilter) {
    loadGroups();
    openGroup(0);
    EXPECT_EQ(editor->LabelGrupa->text(), "Komunikaty");
    EXPECT_EQ(editor->ListViewWpisy->headerItem()->text(4), "EN");
    ASSERT_EQ(editor->ListViewWpisy->topLevelItemCount(), 3);
    // The shown number counts from 1, while rows count from 0.
    EXPECT_EQ(itemRow(1)->text(1), "2");
    EXPECT_EQ(itemRow(1)->text(2), "LABEL_KOT");
    // The table holds a line break as a backslash and "n"; the row has it as CR LF, and the memo,
    // being a QPlainTextEdit, gives back a bare "\n".
    EXPECT_EQ(itemRow(1)->text(3), "Ala\r\nma <kota>");
    EXPECT_EQ(itemRow(1)->text(4), "$Ala has a cat");
    EXPECT_FALSE(itemRow(0)->font(2).bold());  // translated
    EXPECT_TRUE(itemRow(1)->font(2).bold());

    // The first text is shown at once.
    EXPECT_TRUE(editor->PanelEdycja->isVisible());
    EXPECT_EQ(editor->LabelKlucz->text(), "UWAGA");
    EXPECT_EQ(editor->MemoTlumaczenie->toPlainText(), "Attention");
    EXPECT_FALSE(editor->ButtonPrev->isEnabled());
    EXPECT_TRUE(editor->ButtonNext->isEnabled());

    // Picking a row shows its texts.
    editor->ListViewWpisy->setCurrentItem(itemRow(1));
    EXPECT_EQ(editor->LabelKlucz->text(), "LABEL_KOT");
    EXPECT_EQ(editor->MemoOryginal->toPlainText(), "Ala\nma <kota>");
    EXPECT_TRUE(editor->ButtonPrev->isEnabled());
    editor->ButtonNext->click();
    EXPECT_EQ(editor->LabelKlucz->text(), "LABEL_PUSTY");
    EXPECT_FALSE(editor->ButtonNext->isEnabled());

    editor->ComboBoxFiltr->setCurrentText("Nie przetłumaczone");
    // The unchecked LABEL_KOT and the missing LABEL_PUSTY both count as not translated, which
    // leaves UWAGA alone for the opposite filter.
    EXPECT_EQ(editor->ListViewWpisy->topLevelItemCount(), 2);
    editor->ComboBoxFiltr->setCurrentText("Przetłumaczone");
    EXPECT_EQ(editor->ListViewWpisy->topLevelItemCount(), 1);

    // A finished group has nothing left to translate: no rows, no edit panel.
    openGroup(1);
    editor->ComboBoxFiltr->setCurrentText("Nie przetłumaczone");
    EXPECT_EQ(editor->LabelGrupa->text(), "FormX");
    EXPECT_EQ(editor->ListViewWpisy->topLevelItemCount(), 0);
    EXPECT_FALSE(editor->PanelEdycja->isVisible());
}

// The text "Dalej" shows is the list's chosen and current row: the arrow
// keys move from it to the next text alone.
TEST_F(TranslatorEditor, TheKeysMoveFromTheTextShown) {
    loadGroups();
    openGroup(0);
    editor->ButtonNext->click();
    ASSERT_EQ(editor->LabelKlucz->text(), "LABEL_KOT");
    QTreeWidget* list = editor->ListViewWpisy;
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Down);
    // Selection and current item are separate in Qt, so both are checked. Had the current row
    // stayed at 0 while the button moved the text to row 1, the Down key would have landed on row
    // 1 instead of 2.
    EXPECT_EQ(list->selectedItems(), QList<QTreeWidgetItem*>{itemRow(2)});
    EXPECT_EQ(list->currentItem(), itemRow(2));
    EXPECT_EQ(editor->LabelKlucz->text(), "LABEL_PUSTY");
}

TEST_F(TranslatorEditor, SavingMarksTextsCheckedOrUncheckedAndRecounts) {
    loadGroups();
    openGroup(0);

    // Unchecked: a "$" goes in front, in the table and in the row.
    typeTranslation("Attention please");
    editor->ButtonZapiszNieprzetlumaczony->click();
    EXPECT_EQ(lang.ReadValue("UWAGA", "EN"), "$Attention please");
    EXPECT_EQ(itemRow(0)->text(4), "$Attention please");
    EXPECT_TRUE(itemRow(0)->font(2).bold());
    // UWAGA was the group's only checked text, so the group falls from 1 to 0 and the total from 3
    // to 2.
    EXPECT_EQ(editor->ListViewGrupy->topLevelItem(0)->text(2), "0 / 3");
    EXPECT_EQ(editor->ProgressBarPostep->text(), "2 z 5");

    // Checked: exactly one leading "$" goes; the next text follows.
    editor->ListViewWpisy->setCurrentItem(itemRow(1));
    typeTranslation("$$Ala has a cat\nand a dog");
    editor->ButtonZapiszDalej->click();
    // Of "$$" one "$" is left, so this text still reads as unchecked even though it was saved as
    // checked.
    EXPECT_EQ(lang.ReadValue("LABEL_KOT", "EN"), "$Ala has a cat\r\nand a dog");
    EXPECT_EQ(lang.ReadRawValue("LABEL_KOT", "EN"), "'$Ala has a cat\\nand a dog'");
    EXPECT_EQ(editor->LabelKlucz->text(), "LABEL_PUSTY");

    // An empty text saved as unchecked stays empty; on the last row
    // "Zapisz >>" saves and stays.
    editor->ButtonZapiszNieprzetlumaczony->click();
    EXPECT_EQ(lang.ReadRawValue("LABEL_PUSTY", "EN"), "''");
    typeTranslation("Without");
    editor->ButtonZapiszDalej->click();
    EXPECT_EQ(lang.ReadValue("LABEL_PUSTY", "EN"), "Without");
    EXPECT_EQ(editor->LabelKlucz->text(), "LABEL_PUSTY");
    EXPECT_EQ(editor->AktualnyWpis, 2);
    // UWAGA and LABEL_KOT both start with "$" now, so only "Without" counts; with the two captions
    // the total is 3.
    EXPECT_EQ(editor->ListViewGrupy->topLevelItem(0)->text(2), "1 / 3");
    EXPECT_EQ(editor->ProgressBarPostep->text(), "3 z 5");
}

TEST_F(TranslatorEditor, SavesTheLanguageItShowsOnly) {
    // The interface runs in English while German is being reviewed.
    loadGroups("DE");
    openGroup(0);
    EXPECT_EQ(editor->MemoTlumaczenie->toPlainText(), "$Achtung");
    typeTranslation("Achtung");
    editor->ButtonZapisz->click();
    EXPECT_EQ(lang.ReadValue("UWAGA", "DE"), "Achtung");
    EXPECT_EQ(lang.ReadValue("UWAGA", "EN"), "Attention");
    EXPECT_EQ(editor->ListViewGrupy->topLevelItem(0)->text(2), "1 / 3");

    // Nothing is typed in between: the text just saved as checked is saved again, now with the
    // mark in front, and English stays untouched.
    editor->ButtonZapiszNieprzetlumaczony->click();
    EXPECT_EQ(lang.ReadValue("UWAGA", "DE"), "$Achtung");
    EXPECT_EQ(lang.ReadValue("UWAGA", "EN"), "Attention");
}

TEST_F(TranslatorEditor, SaveAllWritesTableAndStringExport) {
    loadGroups();
    openGroup(0);
    typeTranslation("Heads up");
    editor->ButtonZapisz->click();
    editor->ButtonZapiszZmiany->click();
    EXPECT_FALSE(editor->ButtonZapiszZmiany->isEnabled());
    // This stays true after the files are written, so it does not tell whether anything is
    // unsaved; the window still closes below without a question.
    EXPECT_TRUE(lang.IsModified());

    QFile table(dir.filePath("lang.ini"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    const QByteArray bytes = table.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.contains("EN='Heads up'"));

    QString exported;
    Platform::TextEncoding encoding;
    ASSERT_TRUE(Platform::ReadTextFile(editor->ExportFile(), exported, &encoding));
    EXPECT_EQ(editor->ExportFile(), dir.filePath("text.xml"));
    EXPECT_EQ(encoding, Platform::TextEncoding::Utf8Bom);
    // Skipping empty parts drops the piece after a final line break. The 8 lines are the XML
    // declaration, the opening and closing tags and one line for each of the 5 entries.
    const QStringList lines = exported.split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], R"(<?xml version="1.0" encoding="UTF-8"?>)");
    EXPECT_EQ(lines[1], "<resources>");
    // The export holds the Polish text, not the "Heads up" typed above. A message's key gets
    // "MSG_" in front, while a caption's key already begins with its window's name and stays as it
    // is.
    EXPECT_EQ(lines[2], R"(<string name="MSG_UWAGA">"Uwaga"</string>)");
    // Angle brackets are escaped for XML, and the line break is written as a backslash and "n".
    EXPECT_EQ(lines[3], R"(<string name="MSG_LABEL_KOT">"Ala\nma &lt;kota&gt;"</string>)");
    EXPECT_EQ(lines[5], R"(<string name="FormX_ButtonZapisz_Caption">"Zapisz"</string>)");
    EXPECT_EQ(lines[7], "</resources>");

    // Nothing unsaved: the window closes without asking.
    editor->ButtonZamknij->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(answers.Requests().empty());
}

TEST_F(TranslatorEditor, ClosingWithUnsavedChangesAsksFirst) {
    loadGroups();
    openGroup(0);
    // Saving a text without editing it is enough to count as a change. This button writes only to
    // the table in memory, so the files are still behind.
    editor->ButtonZapisz->click();

    answers.Push(Msg::No);
    editor->ButtonZamknij->click();
    // "No" keeps the window open and the changes with it.
    EXPECT_TRUE(editor->isVisible());
    ASSERT_EQ(answers.Requests().size(), 1u);
    EXPECT_EQ(answers.Requests()[0].kind, Msg::Kind::YesNoCancel);
    EXPECT_EQ(answers.Requests()[0].text, "Wprowadzono zmiany. Czy na pewno zamknąć?");

    answers.Push(Msg::Yes);
    editor->close();
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(TranslatorEditor, UnwritableFilesAreToldWithThePathAndWhy) {
    // The expected messages are built through LangManager(), not the fixture's lang, whose small
    // table has none of these keys.
    LoadProgramTexts();
    const auto told = [](const QString& path, const QString& reasonKey, const QString& folder) {
        return LangManager().FormatText("MSG_NIE_MOZNA_ZAPISAC_PLIKU", path) + "\r\n\r\n" +
               LangManager().FormatText(reasonKey, folder);
    };
    lang.TableFile = dir.filePath("missing/folder/lang.ini");
    // The unnamed QFile creates the file and closes it at the end of the statement. With "missing"
    // being a file, no folder can be made under that name.
    QFile(dir.filePath("missing")).open(QIODevice::WriteOnly);  // a file where the folder should be
    loadGroups();
    EXPECT_FALSE(editor->SaveAll());
    EXPECT_TRUE(editor->ButtonZapiszZmiany->isEnabled());
    // One failed save gives one message: after the table fails, nothing is told about the export.
    ASSERT_EQ(answers.Requests().size(), 1u);
    EXPECT_EQ(answers.Requests()[0].kind, Msg::Kind::Error);
    EXPECT_EQ(answers.Requests()[0].text,
              told(lang.TableFile, "ZAPIS_POWOD_PLIK_ZAMIAST_FOLDERU", dir.filePath("missing")));

    // The table is written; the string export beside it is a folder.
    lang.TableFile = dir.filePath("lang.ini");
    // The subfolder keeps text.xml from being an empty folder, which could be removed to make room
    // for the file.
    ASSERT_TRUE(QDir(dir.path()).mkpath("text.xml/zajety"));
    EXPECT_FALSE(editor->SaveAll());
    ASSERT_EQ(answers.Requests().size(), 2u);
    EXPECT_EQ(answers.Requests()[1].text, told(dir.filePath("text.xml"), "ZAPIS_POWOD_BRAK_UPRAWNIEN", dir.path()));
}

TEST_F(TranslatorEditor, PreviewShowsTheTextAsHtml) {
    loadGroups();
    openGroup(0);
    editor->ListViewWpisy->setCurrentItem(itemRow(1));
    QString shown;
    bool wasModal = false;
    // Queued before the click because the preview is modal: the click returns only once the dialog
    // is closed, so this must run inside the dialog's own event loop, read what is shown and press
    // OK. Without it the test would hang.
    QTimer::singleShot(0, [&] {
        THTMLDialog* dialog = editor->HTMLDialog;
        wasModal = QApplication::activeModalWidget() == dialog;
        shown = dialog->Browser->toPlainText();
        dialog->findChild<QPushButton*>("ButtonOk")->click();
    });
    editor->ButtonPreviewOriginal->click();
    EXPECT_TRUE(wasModal);
    // 1 is QDialog::Accepted, so the dialog was closed by its OK button and not dismissed.
    EXPECT_EQ(editor->HTMLDialog->result(), 1);
    EXPECT_TRUE(shown.startsWith("Ala\nma")) << shown.toStdString();  // the line break became <br>
}
