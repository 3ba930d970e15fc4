/*
 * Turns a Request into a modal box and the user's action into a Reply. BoxReply picks the box by
 * the request's kind: the local helpers build most of them, while paths come from
 * Platform::ChooseWithFileDialog and a line of text from QInputDialog. Each box runs its own event
 * loop, so BoxReply returns only after it closes. What `result` means depends on the kind: an
 * index into the choices, or -1, for TaskChoice and RadioChoice, and an Answer for the others.
 * Likewise `choices` holds items, button captions, file filters or a prompt.
 */
#include "platform/windows/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/windows/FileDialogs.h"

namespace Msg {

namespace {
// Boxes are centred on the active window.
QWidget* parent() { return QApplication::activeWindow(); }

// The top of the program's own boxes: the style's icon, and beside it the
// text, wrapped; the text's label.
QLabel* addIconAndText(QDialog& dialog, QVBoxLayout& layout, QStyle::StandardPixmap kind, const QString& text) {
    auto* top = new QHBoxLayout;
    auto* icon = new QLabel(&dialog);
    const int size = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &dialog);
    icon->setPixmap(dialog.style()->standardIcon(kind, nullptr, &dialog).pixmap(size, size));
    icon->setAlignment(Qt::AlignTop);
    top->addWidget(icon);
    auto* label = new QLabel(text, &dialog);
    label->setWordWrap(true);
    // The stretch of 1 gives the text all the spare width, while the icon keeps its own.
    top->addWidget(label, 1);
    layout.addLayout(top);
    return label;
}

// A small modal question with radio items, OK and Cancel.
int radioBox(const Request& r) {
    QDialog dialog(parent());
    dialog.setObjectName(QStringLiteral("RadioChoiceDialog"));
    dialog.setWindowTitle(r.caption);
    auto* layout = new QVBoxLayout(&dialog);
    // A wrapping label can be squeezed narrow, so the minimum width keeps a short question from
    // becoming a tall, thin column.
    addIconAndText(dialog, *layout, QStyle::SP_MessageBoxQuestion, r.text)->setMinimumWidth(320);
    auto* group = new QButtonGroup(&dialog);
    for (int i = 0; i < r.choices.size(); ++i) {
        auto* radio = new QRadioButton(r.choices[i], &dialog);
        radio->setObjectName(QStringLiteral("RadioItem%1").arg(i));
        // The id is the item's index in `choices`, which checkedId() hands back as the answer.
        group->addButton(radio, i);
        // A defaultChoice outside the list, such as -1, leaves every item unchecked; OK then
        // returns -1 as well, because checkedId() gives -1 when nothing is checked.
        radio->setChecked(i == r.defaultChoice);
        layout->addWidget(radio);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // Where ButtonText has no caption for an answer, the button keeps Qt's own text.
    for (const auto& [standard, answer] : {std::pair{QDialogButtonBox::Ok, Ok}, std::pair{QDialogButtonBox::Cancel, Cancel}})
        if (const QString caption = ButtonText(answer); !caption.isEmpty())
            buttons->button(standard)->setText(caption);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Cancel, Esc and closing the window all end here, so the caller sees -1 whichever item was
    // checked.
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    return group->checkedId();
}

// A warning with its items in a list below the heading. The list opens at
// most kShownLines high and scrolls, so that the box keeps to a screen
// however many items there are; long items wrap, and the items chosen can
// be copied.
void warningListBox(const Request& r) {
    QDialog dialog(parent());
    dialog.setObjectName(QStringLiteral("WarningListDialog"));
    dialog.setWindowTitle(r.caption);
    auto* layout = new QVBoxLayout(&dialog);
    QLabel* heading = addIconAndText(dialog, *layout, QStyle::SP_MessageBoxWarning, r.text);
    heading->setObjectName(QStringLiteral("WarningListHeading"));
    heading->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("WarningList"));
    list->addItems(r.choices);
    list->setWordWrap(true);
    // Wrapping needs the full text: eliding is off, and without a horizontal scroll bar a long
    // item has to break into lines within the list's width.
    list->setTextElideMode(Qt::ElideNone);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setResizeMode(QListView::Adjust);
    list->setLayoutMode(QListView::Batched);  // a file with thousands of problems opens at once
    list->setAlternatingRowColors(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Wide enough for most items on a line or two; as high as their lines,
    // up to kShownLines, and higher when the user makes the box so.
    constexpr int kShownLines = 16;
    const int lineHeight = list->fontMetrics().lineSpacing() + 2;
    // Two lines are reckoned for each item, as long ones wrap: 1 item still gets 4 lines, 5 items
    // get 10, and 8 or more stop at 16.
    const int shown = std::clamp(2 * int(r.choices.size()), 4, kShownLines);
    list->setMinimumSize(80 * list->fontMetrics().averageCharWidth(), shown * lineHeight + 2 * list->frameWidth());
    auto* copy = new QAction(list);
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut works only while the list itself has the focus, so it does not take the Copy
    // key from the heading, whose text can be selected too.
    copy->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(copy, &QAction::triggered, list, [list] {
        QStringList chosen;
        // Walking the rows from the top copies the items in list order, whatever order they were
        // selected in.
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isSelected())
                chosen << list->item(i)->text();
        QApplication::clipboard()->setText(chosen.join(QLatin1Char('\n')));
    });
    // The shortcut is heard only once the action is added to a widget; being the list's child is
    // not enough.
    list->addAction(copy);
    layout->addWidget(list, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    if (const QString caption = ButtonText(Ok); !caption.isEmpty())
        buttons->button(QDialogButtonBox::Ok)->setText(caption);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    // The focus starts on OK rather than in the list, so Space as well as Enter closes the box.
    buttons->button(QDialogButtonBox::Ok)->setFocus();
    dialog.exec();
}

// A message box whose buttons speak the interface language and whose text
// can be selected and copied (a path or an address to open by hand).
int showBox(QMessageBox::Icon icon, const Request& r, QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, r.caption, r.text, buttons, parent());
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    const std::pair<QMessageBox::StandardButton, Answer> named[] = {
        {QMessageBox::Ok, Ok}, {QMessageBox::Yes, Yes}, {QMessageBox::No, No}, {QMessageBox::Cancel, Cancel}};
    for (const auto& [standard, answer] : named) {
        // button() gives null for a button the box was not made with: an information box has only
        // OK, so the other three entries are skipped.
        QAbstractButton* button = box.button(standard);
        const QString text = ButtonText(answer);
        if (button && !text.isEmpty())
            button->setText(text);
    }
    // This is QMessageBox's button value, not an Answer; callers that offer more than OK must
    // translate it.
    return box.exec();
}

}  // namespace

Reply BoxReply(const Request& r) {
    Reply reply;
    switch (r.kind) {
    case Kind::Information:
        showBox(QMessageBox::Information, r, QMessageBox::Ok);
        reply.result = Ok;
        break;
    case Kind::Error:
        showBox(QMessageBox::Critical, r, QMessageBox::Ok);
        reply.result = Ok;
        break;
    case Kind::WarningList:
        warningListBox(r);
        reply.result = Ok;
        break;
    case Kind::YesNo: {
        const int b = showBox(QMessageBox::Question, r, QMessageBox::Yes | QMessageBox::No);
        // Only an explicit Yes counts as consent; any other outcome is No.
        reply.result = b == QMessageBox::Yes ? Yes : No;
        break;
    }
    case Kind::YesNoCancel: {
        const int b = showBox(QMessageBox::Question, r, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        reply.result = b == QMessageBox::Yes ? Yes : b == QMessageBox::No ? No : Cancel;
        break;
    }
    case Kind::TaskChoice: {
        QMessageBox box(parent());
        box.setWindowTitle(r.caption);
        box.setText(r.text);
        QList<QPushButton*> buttons;
        for (const QString& c : r.choices)
            buttons << box.addButton(c, QMessageBox::AcceptRole);
        // An index outside the choices sets no default here and leaves the pick to Qt.
        if (r.defaultChoice >= 0 && r.defaultChoice < buttons.size())
            box.setDefaultButton(buttons[r.defaultChoice]);
        box.exec();
        // The buttons were added in the order of `choices`, so the position found is the choice's
        // index: clicking the second gives 1. Comparing pointers keeps choices with equal captions
        // apart. When Qt reports no clicked button, the null pointer is not in the list and the
        // result is -1.
        reply.result = buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
        break;
    }
    case Kind::Folder:
        reply.text = Platform::ChooseWithFileDialog(parent(), Platform::FileDialogKind::Folder, r.caption, r.initial, {});
        // The dialog reports cancelling as an empty path, so the path alone decides the answer.
        reply.result = reply.text.isEmpty() ? Cancel : Ok;
        break;
    case Kind::OpenFile:
        reply.text = Platform::ChooseWithFileDialog(parent(), Platform::FileDialogKind::Open, r.caption, r.initial, r.choices);
        reply.result = reply.text.isEmpty() ? Cancel : Ok;
        break;
    case Kind::RadioChoice:
        reply.result = radioBox(r);
        break;
    case Kind::Text: {
        bool ok = false;
        // The prompt is the first choice, or empty when there are none; r.text is not shown by
        // this kind.
        reply.text = QInputDialog::getText(parent(), r.caption, r.choices.value(0), QLineEdit::Normal, r.initial, &ok);
        // The flag decides, not the text: confirming an empty line is still Ok.
        reply.result = ok ? Ok : Cancel;
        break;
    }
    }
    return reply;
}


void InstallMessageBoxes() { SetBoxes(BoxReply); }

}  // namespace Msg
