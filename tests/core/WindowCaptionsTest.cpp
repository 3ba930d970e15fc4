#include <gtest/gtest.h>

#include <QLabel>

#include "core/windows/CaptionWindows.h"
#include "core/windows/WindowCaptions.h"

// Layers register their windows one after another; registering a layer
// again (a second start-up in one run) lists each window once, in place.
TEST(CaptionWindowList, LayersAddTheirWindowsAndARepeatReplacesInPlace) {
    const auto label = [](const char* text) {
        return [text] { return std::unique_ptr<QWidget>(new QLabel(QString::fromUtf8(text))); };
    };
    RegisterCaptionWindows({{"FormA", label("a")}, {"FormB", label("b")}});
    RegisterCaptionWindows({{"FormC", label("c")}});
    RegisterCaptionWindows({{"FormA", label("a2")}, CaptionWindowOf<QLabel>("FormD")});
    QStringList names;
    for (const CaptionWindow& window : CaptionWindows())
        names << window.FormName;
    EXPECT_EQ(names, QStringList({"FormA", "FormB", "FormC", "FormD"}));
    EXPECT_EQ(static_cast<QLabel*>(CaptionWindows().front().Build().get())->text(), "a2");
}

// A word with an alternative ending is a caption to translate; a path, an
// address and a text without letters are the same in every language.
TEST(WindowCaptionTexts, WordsWithAnAlternativeEndingAreCaptionsPathsAreNot) {
    const std::pair<const char*, bool> cases[] = {
        {" Współmałżonek/a ", true}, {"Autor/ka", true},       {"Ojciec / Matka", true},
        {"Lines/ramka.png", false},  {"C:\\Zdjęcia", false},  {"/home/jan", false},
        {"IMG/Lines", false},        {"https://a.pl/x", false}, {"12 / 40", false},
    };
    for (const auto& [text, caption] : cases) {
        QWidget window;
        auto* label = new QLabel(QString::fromUtf8(text), &window);
        label->setObjectName("LabelX");
        EXPECT_EQ(ListWindowCaptions(window, "FormX").size(), caption ? 1u : 0u) << text;
    }
}
