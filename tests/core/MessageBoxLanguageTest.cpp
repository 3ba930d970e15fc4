/*
 * Opens real modal dialogs in each interface language and checks the texts on their buttons and
 * the answer each pressed button gives. A dialog blocks its caller, so a zero timer is started
 * first; it fires inside the dialog's own event loop, reads the buttons and clicks one. The
 * answerer and the language are shared by the whole program, so the tests put the answerer back
 * and end with Polish loaded.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QTimer>

#include "TestSupport.h"
#include "core/LangManager.h"
#include "platform/MessageService.h"

namespace {

// Shows a real box (no answerer), reads its button texts and presses the
// button whose text is `press`.
struct ShownBox {
    QStringList buttons;
    int result = -1;
};

// `ask` must open a message box and return its answer as a number. `press` has to be the text of
// one of its buttons, since nothing else here closes the box.
template <typename Ask>
ShownBox showReal(Ask ask, const QString& press) {
    ShownBox shown;
    const Msg::Answerer previous = Msg::SetAnswerer({});
    // Started before ask(), which does not return until the box closes; the locals captured by
    // reference are therefore still alive when the timer fires.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton* button : box->buttons())
            shown.buttons << button->text();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == press)
                button->click();
    });
    shown.result = ask();
    Msg::SetAnswerer(previous);
    return shown;
}

}  // namespace

// The buttons of questions and messages speak the interface language.
TEST(MessageBoxes, ButtonsSpeakTheInterfaceLanguage) {
    const struct {
        const char* language;
        QStringList yesNoCancel;
        const char* ok;
    } cases[] = {
        {"PL", {"Tak", "Nie", "Anuluj"}, "OK"},
        {"EN", {"Yes", "No", "Cancel"}, "OK"},
        {"DE", {"Ja", "Nein", "Abbrechen"}, "OK"},
        {"ES", {"Sí", "No", "Cancelar"}, "Aceptar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        LangManager().Load(BuiltInLanguageTable(), QString::fromLatin1(c.language));
        // Index 1 is the "no" text of the language, so the expected answer below is Msg::No.
        const ShownBox question =
            showReal([] { return Msg::AskYesNoCancel(QStringLiteral("Pytanie?")); }, c.yesNoCancel[1]);
        // The order of the buttons depends on the platform's style, so both lists are sorted
        // before they are compared.
        QStringList sorted = question.buttons;
        sorted.sort();
        QStringList expected = c.yesNoCancel;
        expected.sort();
        EXPECT_EQ(sorted.join("|").toStdString(), expected.join("|").toStdString());
        EXPECT_EQ(question.result, Msg::No);
        const ShownBox message = showReal(
            [] {
                // The message has one button and no answer to check; the fixed return value only
                // fits showReal(), which stores a number.
                Msg::ShowError(QStringLiteral("Błąd"));
                return int(Msg::Ok);
            },
            QString::fromUtf8(c.ok));
        EXPECT_EQ(message.buttons.join("|").toStdString(), c.ok);
    }
    LangManager().Load(BuiltInLanguageTable(), QStringLiteral("PL"));
}

// The union choice (a radio question) has the same OK and Cancel texts as
// the message boxes, and the button pressed by its text gives its answer.
TEST(MessageBoxes, RadioChoiceButtonsSpeakTheInterfaceLanguage) {
    const struct {
        const char* language;
        const char* ok;
        const char* cancel;
    } cases[] = {{"PL", "OK", "Anuluj"}, {"EN", "OK", "Cancel"}, {"DE", "OK", "Abbrechen"}, {"ES", "Aceptar", "Cancelar"}};
    const Msg::Answerer previous = Msg::SetAnswerer({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        LangManager().Load(BuiltInLanguageTable(), QString::fromLatin1(c.language));
        // Each language opens the dialog twice, once for each button.
        for (const char* press : {c.ok, c.cancel}) {
            QStringList shown;
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr);
                for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons())
                    shown << button->text();
                for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons())
                    if (button->text() == QString::fromUtf8(press))
                        return button->click();
                // Reached only when no text matched, as a click returns above. The dialog then
                // closes and the comparisons below report the wrong texts.
                dialog->done(-2);  // no button of that text: never wait
            });
            const int chosen = Msg::RadioChoice("Wybór", "Który związek?", {"Pierwszy", "Drugi"}, 1);
            shown.sort();
            QStringList expected{QString::fromUtf8(c.ok), QString::fromUtf8(c.cancel)};
            expected.sort();
            EXPECT_EQ(shown.join("|").toStdString(), expected.join("|").toStdString());
            // This compares pointers, not texts: `press` is a copy of c.ok or c.cancel. No radio
            // button is touched, so OK gives the 1 passed in as the last argument, and Cancel
            // gives -1.
            EXPECT_EQ(chosen, press == c.ok ? 1 : -1) << press;
        }
    }
    Msg::SetAnswerer(previous);
    LangManager().Load(BuiltInLanguageTable(), QStringLiteral("PL"));
}
