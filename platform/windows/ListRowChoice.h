#pragma once
#include <QAbstractItemView>

class QTreeWidget;
class QTreeWidgetItem;

// Chooses `row` of `list` as a click on it does: the one selected row and
// the current one, in the first column the list shows, scrolled into view
// by `hint`. Every row the program chooses goes through here, so that the
// arrow keys, Home and End move from the row the user sees chosen.
void ChooseListRow(QTreeWidget* list, QTreeWidgetItem* row,
                   QAbstractItemView::ScrollHint hint = QAbstractItemView::EnsureVisible);
