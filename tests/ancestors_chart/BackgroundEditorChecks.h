#pragma once
#include <QFrame>
#include <QImage>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "ancestors_chart/windows/BackgroundEditor.h"
#include "platform/MessageService.h"
#include "projects/GFTlo.h"
#include "projects/GFWachlarzProjekt.h"

// The page background's texture tiles as both settings windows (the book
// wizard, the chart settings) show and take them: `show` loads the window's
// controls from the program's project.
inline void ExpectTheTextureChoices(BackgroundEditor& editor, const std::function<void()>& show) {
    GF_Tlo& tlo = Projekt().Tlo;
    const auto expectSelected = [&editor](int tag) {
        for (QFrame* tile : editor.TextureTiles) {
            const bool selected = tile->property("Tag").toInt() == tag;
            EXPECT_EQ(tile->property("Selected").toBool(), selected) << tile->objectName().toStdString();
            // The selected tile alone is framed, in black.
            const QImage look = tile->grab().toImage();
            EXPECT_EQ(look.pixelColor(1, 1) == Qt::black, selected) << tile->objectName().toStdString();
        }
    };

    // A texture no tile stands for: none is selected, and the project keeps it.
    tlo.Type = 2;
    tlo.Texture = 10;
    tlo.TextureCustomFile.clear();
    show();
    EXPECT_EQ(editor.SelectedTextureTag(), -1);
    expectSelected(-1);
    EXPECT_EQ(tlo.Texture, 10);

    editor.TextureTileClick(101);
    EXPECT_EQ(editor.SelectedTextureTag(), 101);
    expectSelected(101);
    EXPECT_EQ(tlo.Texture, 1);

    // The own picture is looked for among the program's backgrounds first.
    const QString own = SourcePath("resources/samples/rodzina_nowakow.vk8");
    ScriptedAnswers answers;
    answers.Push(Msg::Ok, own);
    editor.ButtonWlasnaTekstura->click();
    ASSERT_EQ(answers.Requests().size(), 1u);
    EXPECT_EQ(answers.Requests()[0].kind, Msg::Kind::OpenFile);
    EXPECT_EQ(answers.Requests()[0].initial, ProgramImgPath(QStringLiteral("Backgrounds/")));
    EXPECT_EQ(editor.SelectedTextureTag(), 123);
    expectSelected(123);
    EXPECT_EQ(tlo.Texture, 23);
    EXPECT_EQ(tlo.TextureCustomFile, own);

    // A picture tile forgets the own file.
    editor.TextureTileClick(100);
    EXPECT_EQ(tlo.Texture, 0);
    EXPECT_TRUE(tlo.TextureCustomFile.isEmpty());
    answers.Push(Msg::Ok, own);
    editor.ButtonWlasnaTekstura->click();
    answers.Push(Msg::Cancel);
    editor.ButtonWlasnaTekstura->click();  // cancelled: the choice stays
    EXPECT_EQ(tlo.TextureCustomFile, own);
}
