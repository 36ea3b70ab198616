/*
 * Keeps a list widget to a single selection: a handler reselects the current item whenever the
 * selection empties, and helpers read and set the selected line by row.
 */
#include "platform/ListBoxes.h"

#include <QListWidget>

void MakeOneSelectionList(QListWidget& list) {
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(&list, &QListWidget::itemSelectionChanged, &list, [&list] {
        // A deselected line stays selected while it is the current one.
        if (list.selectedItems().isEmpty() && list.currentItem()) {
            list.currentItem()->setSelected(true);
        }
    });
}

int SelectedLine(const QListWidget& list) {
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.front());
}

void SelectLine(QListWidget& list, int line) {
    if (line < 0 || line >= list.count()) {
        // The current row is cleared first: if the selection were cleared while a current item
        // remained, the handler would select that item again.
        list.setCurrentRow(-1);
        list.clearSelection();
        return;
    }
    list.setCurrentRow(line);
    list.item(line)->setSelected(true);
    list.scrollToItem(list.item(line));
}
