#include "platform/windows/ListRowChoice.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace {

// The first column the list shows, in the order it shows them.
int firstShownColumn(const QTreeWidget* list) {
    const QHeaderView* header = list->header();
    for (int place = 0; place < header->count(); ++place) {
        const int column = header->logicalIndex(place);
        if (!header->isSectionHidden(column))
            return column;
    }
    return 0;
}

}  // namespace

void ChooseListRow(QTreeWidget* list, QTreeWidgetItem* row, QAbstractItemView::ScrollHint hint) {
    if (!row)
        return;
    // Never in a hidden column (setCurrentItem's column 0 is one in the
    // lists with a hidden file or key column): there the current index has
    // no place on screen, and a key moving it chooses the row at the top of
    // the view instead of the one it reaches, so that the buttons act on a
    // row the user never chose.
    list->setCurrentItem(row, firstShownColumn(list),
                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list->scrollToItem(row, hint);
}
