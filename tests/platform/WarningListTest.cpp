#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include "TestSupport.h"
#include "platform/MessageService.h"

// A warning of many items (the problems of a large file) keeps to a box of
// a screen's size: its heading, the warning's icon, and every item in a
// list that scrolls, long items wrapped to its width.
TEST(WarningList, EveryItemCanBeReadInABoxOfAScreensSize) {
    const QString heading = QStringLiteral("Plik GEDCOM\n[/home/anna/royal.ged]\nzostał wczytany. Problemy (60):");
    QStringList items;
    for (int i = 1; i <= 60; ++i)
        items << QStringLiteral("Data \"wiosną\" (urodzenie, Margaret Percy @I%1@) nie jest czytelna.").arg(i);
    items[30] = QStringLiteral("Data \"%1\" (ślub, Frederick_II of_Germany & Isabella @F1@) nie jest czytelna.")
                    .arg(QString(40, QLatin1Char('x')).replace(QLatin1String("xxxx"), QLatin1String("abc ")));

    const Msg::Answerer previous = Msg::SetAnswerer({});
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        EXPECT_EQ(dialog->objectName(), "WarningListDialog");
        auto* label = dialog->findChild<QLabel*>("WarningListHeading");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), heading);
        // The warning's icon, not the error's.
        const int size = dialog->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, dialog);
        const QImage warning =
            dialog->style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, dialog).pixmap(size, size).toImage();
        bool warningIcon = false;
        for (const QLabel* l : dialog->findChildren<QLabel*>())
            warningIcon = warningIcon || (!l->pixmap().isNull() && l->pixmap().toImage() == warning);
        EXPECT_TRUE(warningIcon);

        auto* list = dialog->findChild<QListWidget*>("WarningList");
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), items.size());
        for (int i = 0; i < list->count(); ++i)
            EXPECT_EQ(list->item(i)->text(), items[i]);
        EXPECT_LE(dialog->height(), 520);
        EXPECT_GT(list->verticalScrollBar()->maximum(), 0);
        // The last item comes into sight, and the long one is wrapped
        // within the list's width.
        list->scrollToItem(list->item(list->count() - 1));
        EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(list->count() - 1))));
        list->scrollToItem(list->item(30));
        const QRect longItem = list->visualItemRect(list->item(30));
        EXPECT_LE(longItem.right(), list->viewport()->rect().right());
        EXPECT_GT(longItem.height(), list->visualItemRect(list->item(29)).height());
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    Msg::ShowWarningList(heading, items);
    Msg::SetAnswerer(previous);
    EXPECT_TRUE(seen);
}

// Unattended, the warning is answered OK; an answerer that writes messages
// down reads the heading and every item.
TEST(WarningList, AnswerersReadTheWholeWarning) {
    ScriptedAnswers answers;
    Msg::ShowWarningList("Problemy (2):", {"pierwszy", "drugi"});
    ASSERT_EQ(answers.Requests().size(), 1u);
    const Msg::Request& r = answers.Requests()[0];
    EXPECT_EQ(r.kind, Msg::Kind::WarningList);
    EXPECT_TRUE(Msg::IsMessage(r.kind));
    EXPECT_EQ(Msg::UnattendedReply(r).result, Msg::Ok);
    EXPECT_EQ(Msg::FullText(r), "Problemy (2):\npierwszy\ndrugi");
}
