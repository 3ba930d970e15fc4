/*
 * Checks that the radio-button dialog returns the zero-based index of the chosen item, or -1 when
 * none is chosen, first by clicking through the real modal dialog and then with scripted answers
 * in its place.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "TestSupport.h"
#include "platform/MessageService.h"

namespace {
// Runs `step` on the radio dialog once it is shown modally.
void whenShown(std::function<void(QDialog&)> step) {
    // The timer fires only once an event loop runs, here the one of the modal dialog, so the step
    // has to be queued before the call that blocks.
    QTimer::singleShot(0, [step = std::move(step)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        step(*dialog);
    });
}

QPushButton* button(QDialog& dialog, QDialogButtonBox::StandardButton which) {
    return dialog.findChild<QDialogButtonBox*>()->button(which);
}
}  // namespace

TEST(RadioChoice, ThePreselectedItemIsCheckedAndOkGivesTheCheckedOne) {
    // The real dialog, driven as a user would.
    const Msg::Answerer previous = Msg::SetAnswerer({});
    whenShown([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Wybór");
        auto* second = dialog.findChild<QRadioButton*>("RadioItem1");
        auto* third = dialog.findChild<QRadioButton*>("RadioItem2");
        ASSERT_NE(third, nullptr);
        EXPECT_TRUE(second->isChecked());
        EXPECT_EQ(third->text(), "Trzeci");
        third->click();
        button(dialog, QDialogButtonBox::Ok)->click();
    });
    // Item 1 was preselected and the step clicked item 2, so 2 shows that the click counts.
    EXPECT_EQ(Msg::RadioChoice("Wybór", "Który?", {"Pierwszy", "Drugi", "Trzeci"}, 1), 2);

    whenShown([](QDialog& dialog) { button(dialog, QDialogButtonBox::Cancel)->click(); });
    // Cancel gives -1 even though item 0 was preselected.
    EXPECT_EQ(Msg::RadioChoice("Wybór", "Który?", {"Pierwszy", "Drugi"}, 0), -1);
    Msg::SetAnswerer(previous);
}

TEST(RadioChoice, UnattendedAndScriptedAnswers) {
    ScriptedAnswers answers;
    // With no answer pushed the result is -1, not the preselected 1.
    EXPECT_EQ(Msg::RadioChoice("Wybór", "Który?", {"A", "B"}, 1), -1);
    answers.Push(1);
    EXPECT_EQ(Msg::RadioChoice("Wybór", "Który?", {"A", "B"}, 0), 1);
    // The unanswered call is recorded too, as request 0.
    ASSERT_EQ(answers.Requests().size(), 2u);
    EXPECT_EQ(answers.Requests()[0].kind, Msg::Kind::RadioChoice);
    EXPECT_EQ(answers.Requests()[0].choices, QStringList({"A", "B"}));
    EXPECT_EQ(answers.Requests()[0].defaultChoice, 1);
}
