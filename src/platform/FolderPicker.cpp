#include "platform/FolderPicker.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTreeView>

FolderPicker::FolderPicker(QWidget* parent) : QWidget(parent) {
    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    model_->setReadOnly(true);
    model_->setRootPath("/");

    lblPlaces = new QLabel("Places:");
    lstPlaces = new QListWidget;
    lstPlaces->setMaximumHeight(lstPlaces->fontMetrics().height() * 4);
    lblFolders = new QLabel("Directory:");
    tvwFolders = new QTreeView;
    tvwFolders->setModel(model_);
    tvwFolders->setRootIndex(model_->index("/"));
    for (int column = 1; column < model_->columnCount(); ++column)
        tvwFolders->hideColumn(column);
    tvwFolders->header()->hide();
    tvwFolders->setSortingEnabled(true);
    tvwFolders->sortByColumn(0, Qt::AscendingOrder);
    tvwFolders->setSelectionMode(QAbstractItemView::SingleSelection);
    tvwFolders->setMinimumSize(320, 220);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(lblPlaces, 0, 0, Qt::AlignTop);
    grid->addWidget(lstPlaces, 0, 1);
    grid->addWidget(lblFolders, 1, 0, Qt::AlignTop);
    grid->addWidget(tvwFolders, 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);

    connect(lstPlaces, &QListWidget::itemClicked, this, [this] { lstPlaces_Click(); });
    connect(lstPlaces, &QListWidget::itemActivated, this, [this] { lstPlaces_Click(); });
    connect(tvwFolders->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { emit PathChanged(Path()); });
}

void FolderPicker::SetPlaces(const std::vector<std::pair<QString, QString>>& places) {
    lstPlaces->clear();
    for (const auto& [caption, folder] : places) {
        if (!QFileInfo(folder).isDir()) continue;
        auto* item = new QListWidgetItem(caption, lstPlaces);
        item->setData(Qt::UserRole, folder);
        item->setToolTip(folder);
    }
}

bool FolderPicker::SetPath(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return false;
    QString path = QDir::cleanPath(folder);
    const QModelIndex index = model_->index(path);
    if (!index.isValid()) return false;
    tvwFolders->setCurrentIndex(index);
    tvwFolders->expand(index);
    tvwFolders->scrollTo(index);
    return true;
}

QString FolderPicker::Path() const {
    const QModelIndex index = tvwFolders->currentIndex();
    if (!index.isValid()) return {};
    return model_->filePath(index);
}

void FolderPicker::lstPlaces_Click() {
    // A place that is gone is left alone, without a message; the chosen folder stays.
    if (QListWidgetItem* item = lstPlaces->currentItem())
        SetPath(item->data(Qt::UserRole).toString());
}
