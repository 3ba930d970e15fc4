/*
 * Checks the text-query window at three levels: the dialog-unit arithmetic alone, the form built
 * by CreateForm without showing it, and whole ShowModal runs. The runs either drive a real window
 * through a queued action or take a scripted answer in its place. In each run the result code and
 * the query's Text are read together, since 1 goes with a stored answer and 2 with an unchanged
 * Text.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "TestSupport.h"
#include "core/windows/AdvQueryDialog.h"

namespace {
// Lets the real window come up for the test's lifetime (the test program
// normally answers every question itself).
class RealWindows {
public:
    // SetAnswerer hands back the answerer it replaces, so installing an empty one and saving the
    // old one is a single step. The destructor puts it back even when an ASSERT leaves the test
    // early, so later tests get their answers again.
    RealWindows() : previous_(Msg::SetAnswerer({})) {}
    ~RealWindows() { Msg::SetAnswerer(previous_); }

private:
    Msg::Answerer previous_;
};

// Runs `user` on the query window once it is up, then returns ShowModal's
// result. A window that never comes up fails the test instead of hanging.
int showAndAct(TAdvQueryDialog& query, const std::function<void(QDialog*)>& user) {
    // ShowModal blocks, so the action has to be queued before the call. The zero timer fires only
    // once an event loop runs, which here is the window's own modal loop.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        user(form);
        // An action that left the window open would keep the modal loop running, so the window is
        // closed here with 0, which is neither the confirm nor the cancel result.
        if (form->isVisible())
            form->done(0);
    });
    return query.ShowModal();
}
}  // namespace

TEST(AdvQueryDialog, DialogUnitsFollowTheFontBase) {
    // Horizontal units are quarters of BaseX and vertical units eighths of BaseY: 250 * 6 / 4 =
    // 375, and 63 * 13 / 8 = 102.375, rounded to 102.
    const DialogUnits du{6, 13};
    EXPECT_EQ(du.X(250), 375);
    EXPECT_EQ(du.Y(63), 102);
    EXPECT_EQ(du.X(250 - 16), 351);
    EXPECT_EQ(du.X(250 / 2 - 55), 105);
    EXPECT_EQ(du.X(250 / 2 + 5), 195);
    // MulDiv rounds halves up: 1 unit of a 7-pixel base is 1.75 -> 2, of a
    // 6-pixel base 1.5 -> 2.
    EXPECT_EQ((DialogUnits{7, 12}.X(1)), 2);
    EXPECT_EQ((DialogUnits{6, 12}.X(1)), 2);
    EXPECT_EQ((DialogUnits{6, 12}.Y(1)), 2);
}

TEST(AdvQueryDialog, WindowIsLaidOutInDialogUnits) {
    TAdvQueryDialog query;
    query.Caption = "Zmiana nazwy projektu";
    query.Prompt = "Wpisz nową nazwę";
    query.Text = "Kowalscy";
    query.DialogUnitWidth = 250;
    std::unique_ptr<QDialog> form(query.CreateForm());
    // Expected positions come from the form's own font, so the test holds whatever font the
    // platform picks. A base of 0 would turn them all into 0 and prove nothing.
    const DialogUnits du = DialogUnitsOf(form->font());
    ASSERT_GT(du.BaseX, 0);

    EXPECT_EQ(form->windowTitle(), "Zmiana nazwy projektu");
    EXPECT_EQ(form->size(), QSize(du.X(250), du.Y(63)));
    auto* prompt = form->findChild<QLabel*>("LabelPrompt");
    auto* edit = form->findChild<QLineEdit*>("Edit");
    auto* confirm = form->findChild<QPushButton*>("ButtonOK");
    auto* cancel = form->findChild<QPushButton*>("ButtonCancel");
    ASSERT_TRUE(prompt && edit && confirm && cancel);
    EXPECT_EQ(prompt->pos(), QPoint(du.X(8), du.Y(8)));
    EXPECT_EQ(prompt->text(), "Wpisz nową nazwę");
    EXPECT_EQ(edit->geometry().topLeft(), QPoint(du.X(8), du.Y(19)));
    // 234 is the width of 250 less a margin of 8 units on each side.
    EXPECT_EQ(edit->width(), du.X(234));
    EXPECT_EQ(edit->maxLength(), 255);
    EXPECT_EQ(edit->text(), "Kowalscy");
    EXPECT_EQ(edit->selectedText(), "Kowalscy");
    // The buttons sit around the middle of the window: 250 / 2 - 55 = 70 and 250 / 2 + 5 = 130,
    // leaving 10 units between them.
    EXPECT_EQ(confirm->geometry(), QRect(du.X(70), du.Y(41), du.X(50), du.Y(14)));
    EXPECT_EQ(cancel->geometry(), QRect(du.X(130), du.Y(41), du.X(50), du.Y(14)));
    EXPECT_EQ(confirm->text(), "Zmień");
    EXPECT_EQ(cancel->text(), "Anuluj");
    EXPECT_TRUE(confirm->isDefault());

    // A new project is named with "Zapisz"; an odd width halves toward zero.
    query.Tag = 10;
    // 181 / 2 gives 90, so the confirm button starts at unit 35.
    query.DialogUnitWidth = 181;
    std::unique_ptr<QDialog> named(query.CreateForm());
    EXPECT_EQ(named->findChild<QPushButton*>("ButtonOK")->text(), "Zapisz");
    EXPECT_EQ(named->findChild<QPushButton*>("ButtonOK")->x(), du.X(90 - 55));
    EXPECT_EQ(named->property("Tag").toInt(), 10);
}

TEST(AdvQueryDialog, ConfirmStoresTheTextCancelKeepsIt) {
    RealWindows real;
    TAdvQueryDialog query;
    query.Text = "Stara";

    // The edit is changed before cancelling, so an unchanged Text shows that typing alone does not
    // reach the query.
    EXPECT_EQ(showAndAct(query,
                         [](QDialog* form) {
                             form->findChild<QLineEdit*>("Edit")->setText("Nowa nazwa");
                             form->findChild<QPushButton*>("ButtonCancel")->click();
                         }),
              2);
    EXPECT_EQ(query.Text, "Stara");

    EXPECT_EQ(showAndAct(query,
                         [](QDialog* form) {
                             form->findChild<QLineEdit*>("Edit")->setText("Inna");
                             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                             QApplication::sendEvent(form, &esc);
                         }),
              2);
    EXPECT_EQ(query.Text, "Stara");

    EXPECT_EQ(showAndAct(query,
                         [](QDialog* form) {
                             form->findChild<QLineEdit*>("Edit")->setText("Nowa nazwa");
                             form->findChild<QPushButton*>("ButtonOK")->click();
                         }),
              1);
    EXPECT_EQ(query.Text, "Nowa nazwa");

    // Confirming an emptied edit stores the empty text.
    EXPECT_EQ(showAndAct(query,
                         [](QDialog* form) {
                             form->findChild<QLineEdit*>("Edit")->clear();
                             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                             // The key is sent to the edit, as when the user is typing; the dialog
                             // then answers it by clicking its default button.
                             QApplication::sendEvent(form->findChild<QLineEdit*>("Edit"), &enter);
                         }),
              1);
    EXPECT_EQ(query.Text, "");
}

TEST(AdvQueryDialog, ScriptedAnswersStandInForTheWindow) {
    ScriptedAnswers answers;
    TAdvQueryDialog query;
    query.Caption = "Nazwa projektu";
    query.Prompt = "Wpisz nazwę projektu";
    query.Text = "Projekt";
    EXPECT_EQ(query.ShowModal(), 2);  // unscripted: cancelled
    EXPECT_EQ(query.Text, "Projekt");
    answers.Push(Msg::Ok, "Nowak");
    EXPECT_EQ(query.ShowModal(), 1);
    EXPECT_EQ(query.Text, "Nowak");
    // The cancelled call is recorded too, so the scripted one is at index 1. The size is asserted
    // first because that index is read next.
    ASSERT_EQ(answers.Requests().size(), 2u);
    EXPECT_EQ(answers.Requests()[1].kind, Msg::Kind::Text);
    EXPECT_EQ(answers.Requests()[1].caption, "Nazwa projektu");
    // The second question still starts from "Projekt", because the cancelled first one left Text
    // alone.
    EXPECT_EQ(answers.Requests()[1].initial, "Projekt");
}
