#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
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

template <typename Ask>
ShownBox showReal(Ask ask, const QString& press) {
    ShownBox shown;
    const Msg::Answerer previous = Msg::SetAnswerer({});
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
        const ShownBox question =
            showReal([] { return Msg::AskYesNoCancel(QStringLiteral("Pytanie?")); }, c.yesNoCancel[1]);
        QStringList sorted = question.buttons;
        sorted.sort();
        QStringList expected = c.yesNoCancel;
        expected.sort();
        EXPECT_EQ(sorted.join("|").toStdString(), expected.join("|").toStdString());
        EXPECT_EQ(question.result, Msg::No);
        const ShownBox message = showReal(
            [] {
                Msg::ShowError(QStringLiteral("Błąd"));
                return int(Msg::Ok);
            },
            QString::fromUtf8(c.ok));
        EXPECT_EQ(message.buttons.join("|").toStdString(), c.ok);
    }
    LangManager().Load(BuiltInLanguageTable(), QStringLiteral("PL"));
}
