/*
 * Shows a places list above a folder tree fed by a QFileSystemModel that lists only folders under
 * "/". Choosing a place goes through SetPath, which makes that folder the tree's current index,
 * expands it and sets keepChosenInView_. After that, the model's loading signals and the tree's
 * show and resize events queue a deferred scroll back to it, until mouse, wheel or key input in
 * the tree clears the flag. The tree's current index is the chosen folder, and every change of it
 * emits PathChanged. One event filter on the list, the tree, its viewport and its scroll bar
 * handles Enter and notices user input.
 */
#include "platform/FolderPicker.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <functional>

namespace {

// The keypad flag is masked out, so Enter on the numeric keypad counts like Return. Any other
// modifier, such as Shift+Enter, does not count.
bool IsEnterKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           modifiers == Qt::NoModifier;
}

// The places list: a row reached by the keyboard is chosen at once, as a clicked one is. Taking
// the focus (which marks the first row without choosing it) chooses nothing.
class PlacesList : public QListWidget {
  public:
    explicit PlacesList(std::function<void()> chosen) : chosen_(std::move(chosen)) {}

  protected:
    // Only a key that moves the current row to a real row chooses. A key that leaves the row as it
    // was, or an empty list (row -1), chooses nothing.
    void keyPressEvent(QKeyEvent* event) override {
        const int before = currentRow();
        QListWidget::keyPressEvent(event);
        if (currentRow() != before && currentRow() >= 0) chosen_();
    }

  private:
    std::function<void()> chosen_;
};

}  // namespace

FolderPicker::FolderPicker(QWidget* parent) : QWidget(parent) {
    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    model_->setReadOnly(true);
    // Loading starts from the root and runs in the background. The tree fills in as the
    // directoryLoaded and rowsInserted signals arrive.
    model_->setRootPath("/");

    lblPlaces = new QLabel("Places:");
    lstPlaces = new PlacesList([this] { lstPlaces_Click(); });
    // The list is about four text lines tall.
    lstPlaces->setMaximumHeight(lstPlaces->fontMetrics().height() * 4);
    lblFolders = new QLabel("Directory:");
    tvwFolders = new QTreeView;
    tvwFolders->setModel(model_);
    tvwFolders->setRootIndex(model_->index("/"));
    // Only the name column stays; the model's other columns are hidden.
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

    // Mouse and wheel input goes to the viewport, and dragging the scroll bar goes to the scroll
    // bar, not to the tree itself. All three are watched so that every kind of user movement is
    // seen.
    for (QObject* watched : {static_cast<QObject*>(lstPlaces), static_cast<QObject*>(tvwFolders),
                             static_cast<QObject*>(tvwFolders->viewport()),
                             static_cast<QObject*>(tvwFolders->verticalScrollBar())})
        watched->installEventFilter(this);

    connect(lstPlaces, &QListWidget::itemClicked, this, [this] { lstPlaces_Click(); });
    // This fires for SetPath and for the user's own moves alike.
    connect(tvwFolders->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { emit PathChanged(Path()); });
    // The model fills the tree a folder at a time, in the background, and sorts what it found.
    connect(model_, &QFileSystemModel::directoryLoaded, this, [this] { QueueScrollToChosen(); });
    // Inserted rows and a re-sort can shift the chosen row, so each of these queues another
    // scroll.
    connect(model_, &QAbstractItemModel::rowsInserted, this, [this] { QueueScrollToChosen(); });
    connect(model_, &QAbstractItemModel::layoutChanged, this, [this] { QueueScrollToChosen(); });
}

void FolderPicker::SetPlaces(const std::vector<std::pair<QString, QString>>& places) {
    lstPlaces->clear();
    for (const auto& [caption, folder] : places) {
        // Existence is checked only here. A place whose folder disappears later stays in the list,
        // and choosing it then changes nothing, because SetPath refuses it.
        if (!QFileInfo(folder).isDir()) continue;
        auto* item = new QListWidgetItem(caption, lstPlaces);
        // The folder is kept in UserRole, where lstPlaces_Click reads it back.
        item->setData(Qt::UserRole, folder);
        item->setToolTip(folder);
    }
}

bool FolderPicker::SetPath(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return false;
    // Cleaning drops a trailing '/' and resolves "..", so "/home/x/../y/" becomes "/home/y" and
    // matches the model's own path.
    QString path = QDir::cleanPath(folder);
    const QModelIndex index = model_->index(path);
    if (!index.isValid()) return false;
    tvwFolders->setCurrentIndex(index);
    tvwFolders->expand(index);
    keepChosenInView_ = true;
    // This scrolls at once, as far as the rows loaded so far allow. The queued scroll repeats it
    // after the tree has been laid out.
    tvwFolders->scrollTo(index);
    QueueScrollToChosen();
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

void FolderPicker::tvwFolders_Enter() {
    const QModelIndex index = tvwFolders->currentIndex();
    // Enter only opens the folder; the chosen folder stays the same.
    if (index.isValid()) tvwFolders->expand(index);
}

void FolderPicker::QueueScrollToChosen() {
    // At most one scroll waits at a time, so a burst of model signals costs a single scroll.
    if (!keepChosenInView_ || scrollQueued_) return;
    scrollQueued_ = true;
    // A zero-delay timer runs after the pending events, so the new layout is in place. The flag is
    // checked again because user input may have arrived in between.
    QTimer::singleShot(0, this, [this] {
        scrollQueued_ = false;
        if (!keepChosenInView_) return;
        const QModelIndex index = tvwFolders->currentIndex();
        // The root of the tree ("/") has no row of its own: its folders start at the top.
        if (index == tvwFolders->rootIndex()) {
            tvwFolders->scrollToTop();
        } else if (index.isValid()) {
            tvwFolders->scrollTo(index, QAbstractItemView::PositionAtCenter);
        }
    });
}

bool FolderPicker::eventFilter(QObject* watched, QEvent* event) {
    const bool inTree = watched == tvwFolders || watched == tvwFolders->viewport() ||
                        watched == tvwFolders->verticalScrollBar();
    // Enter is handled only on the list and the tree, the widgets that take the keyboard focus.
    if (IsEnterKey(event) && (watched == lstPlaces || watched == tvwFolders)) {
        // Enter belongs to the list: it must not reach the window's default button.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        if (watched == lstPlaces) {
            lstPlaces_Click();
        } else {
            tvwFolders_Enter();
        }
        return true;
    }
    if (inTree) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::Wheel:
            case QEvent::KeyPress:
                // Any click, wheel notch or key in the tree stops the picker following the chosen
                // folder. Only a later SetPath starts it again.
                keepChosenInView_ = false;
                break;
            case QEvent::Show:
            // A show or resize changes which rows are visible, so the chosen folder is scrolled
            // back into view while it is still followed.
            case QEvent::Resize:
                QueueScrollToChosen();
                break;
            default:
                break;
        }
    }
    // Every other event, and the input noted above, goes on to its widget as usual.
    return QWidget::eventFilter(watched, event);
}
