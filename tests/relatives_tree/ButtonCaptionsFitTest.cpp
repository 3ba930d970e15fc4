// Buttons whose captions once touched their frames on an X display: each
// shows its caption in every language of the table with a clear margin on
// both sides, and the main window's two lists end at the same edge.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "TestSupport.h"
#include "core/windows/CaptionWindows.h"
#include "core/LangManager.h"
#include "relatives_tree/windows/CaptionWindows.h"

namespace {

// Room between a caption and the frame that reads as a margin, not a clip
// (the usual style leaves about 5 pixels).
constexpr int kLeastSideMargin = 8;

std::unique_ptr<QWidget> buildWindow(const QString& formName) {
    RegisterRelativesTreeCaptionWindows();
    for (const CaptionWindow& window : CaptionWindows())
        if (window.FormName == formName)
            return window.Build();
    ADD_FAILURE() << "no window " << formName.toStdString();
    return nullptr;
}

}  // namespace

TEST(ButtonCaptionsFit, EveryLanguagesCaptionHasRoomOnBothSides) {
    TempHome home;
    XJ_LangManager table;
    table.Load(BuiltInLanguageTable(), QStringLiteral("PL"));
    const std::pair<const char*, QStringList> windows[] = {
        {"FormManager",
         {"AdvGlowButtonNowyProjekt", "AdvGlowButtonOtworz", "AdvGlowButtonUsun", "AdvGlowButtonZmien",
          "AdvGlowButtonPDFOtworz", "AdvGlowButtonPDFUsun"}},
        {"FormZlecenieWydruku", {"ButtonPokazPlikPDF", "ButtonZamowWydruk", "ButtonZamknij"}},
        {"FormGenerowaniePDF",
         {"ButtonPrzerwij", "AdvGlowButtonZamowWydruk", "AdvGlowButtonPokaz", "AdvGlowButtonAnuluj"}},
    };
    for (const auto& [form, buttons] : windows) {
        for (const char* language : {"PL", "EN", "DE", "ES"}) {
            SCOPED_TRACE(std::string(form) + " " + language);
            const std::unique_ptr<QWidget> window = buildWindow(QString::fromLatin1(form));
            ASSERT_TRUE(window);
            for (const QString& name : buttons) {
                auto* button = window->findChild<QPushButton*>(name);
                ASSERT_NE(button, nullptr) << name.toStdString();
                const QString caption =
                    table.ReadValue(QStringLiteral("%1_%2_Caption").arg(QLatin1String(form), name), language);
                ASSERT_FALSE(caption.isEmpty()) << name.toStdString();
                button->setText(caption);
            }
            window->show();
            QApplication::processEvents();
            for (const QString& name : buttons) {
                const auto* button = window->findChild<QPushButton*>(name);
                const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
                EXPECT_GE(button->width(), textWidth + 2 * kLeastSideMargin)
                    << name.toStdString() << " '" << button->text().toStdString() << "'";
            }
            if (QLatin1String(form) != QLatin1String("FormManager"))
                continue;
            // The main window's two button columns are one: its lists end
            // at the same edge.
            const auto* top = window->findChild<QPushButton*>(QStringLiteral("AdvGlowButtonZmien"));
            const auto* bottom = window->findChild<QPushButton*>(QStringLiteral("AdvGlowButtonPDFOtworz"));
            EXPECT_EQ(top->width(), bottom->width());
            EXPECT_EQ(top->mapTo(window.get(), QPoint()).x(), bottom->mapTo(window.get(), QPoint()).x());
        }
    }
}
