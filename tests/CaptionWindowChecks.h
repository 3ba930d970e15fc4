#pragma once
#include <gtest/gtest.h>

#include "core/windows/CaptionWindows.h"
#include "core/LangManager.h"
#include "core/windows/WindowCaptions.h"

// The translation editor offers a window's captions only through their
// sections of the language table: every caption of every registered window
// needs one, holding the Polish text the window shows, and every caption
// needs a named control to be keyed by.
inline void ExpectEveryRegisteredCaptionInTheLanguageTable() {
    XJ_LangManager table;
    table.Load(BuiltInLanguageTable(), QStringLiteral("PL"));
    for (const CaptionWindow& window : CaptionWindows()) {
        SCOPED_TRACE(window.FormName.toStdString());
        const std::unique_ptr<QWidget> widget = window.Build();
        const QStringList unkeyed = UnkeyedWindowCaptions(*widget);
        EXPECT_TRUE(unkeyed.isEmpty()) << unkeyed.join(QStringLiteral("; ")).toStdString();
        for (const WindowCaption& caption : ListWindowCaptions(*widget, window.FormName)) {
            const QString problem = CaptionSectionProblem(table, caption);
            EXPECT_TRUE(problem.isEmpty())
                << caption.Key.toStdString() << " " << CaptionTableValue(caption.Text).toStdString() << ": "
                << problem.toStdString();
        }
    }
}
