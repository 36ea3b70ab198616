#pragma once
// A folder chooser that lives inside a window: a short list of places (home, the data folder,
// the whole computer) and a tree of folders. The highlighted folder of the tree is the chosen
// one, so a folder clicked once counts.
//
// Both lists keep the keyboard to themselves: choosing a place with the arrow keys moves the tree
// as a click does, and Enter opens the place or the folder instead of pressing the window's
// default button.

#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

class QFileSystemModel;
class QLabel;
class QListWidget;
class QTreeView;

class FolderPicker : public QWidget {
    Q_OBJECT
  public:
    explicit FolderPicker(QWidget* parent = nullptr);

    // The places, as caption and folder; places whose folder does not exist are left out.
    void SetPlaces(const std::vector<std::pair<QString, QString>>& places);

    // Makes an existing folder the chosen one, opening the tree down to it; the tree keeps it in
    // view while its folders load, until the user moves in the tree. Returns false and keeps the
    // chosen folder when the path is not an existing folder.
    bool SetPath(const QString& folder);

    // The chosen folder, without a trailing '/' (except "/" itself); empty when none.
    QString Path() const;

    QLabel* lblPlaces = nullptr;
    QListWidget* lstPlaces = nullptr;
    QLabel* lblFolders = nullptr;
    QTreeView* tvwFolders = nullptr;

  signals:
    void PathChanged(const QString& path);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void lstPlaces_Click();
    void tvwFolders_Enter();
    // Brings the chosen folder into view once the pending layout of the tree has run.
    void QueueScrollToChosen();

    QFileSystemModel* model_ = nullptr;
    // True from SetPath until the user scrolls, clicks or types in the tree: folders that load
    // meanwhile must not push the chosen one out of view.
    bool keepChosenInView_ = false;
    bool scrollQueued_ = false;
};
