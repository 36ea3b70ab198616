#pragma once
// The folder tree of the folder chooser fills itself in the background: a folder's sub-folders
// arrive a few at a time and are sorted by name after they arrive.

#include <QCollator>
#include <QFileSystemModel>
#include <QTest>

// Waits until the model holds the `count` sub-folders of `folder`, in the order of their names
// (as the tree sorts them: digits by their value, capitals as small letters).
inline bool WaitForSortedFolders(const QFileSystemModel& model, const QModelIndex& folder,
                                 int count) {
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto sorted = [&] {
        if (model.rowCount(folder) != count) return false;
        for (int row = 1; row < count; ++row) {
            if (collator.compare(model.index(row - 1, 0, folder).data().toString(),
                                 model.index(row, 0, folder).data().toString()) > 0)
                return false;
        }
        return true;
    };
    return QTest::qWaitFor(sorted, 10000);
}
