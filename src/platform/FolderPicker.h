#pragma once
// A folder chooser that lives inside a window: a short list of places (home, the data folder,
// the whole computer) and a tree of folders. The highlighted folder of the tree is the chosen
// one, so a folder clicked once counts.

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

    // Makes an existing folder the chosen one, opening the tree down to it. Returns false and
    // keeps the chosen folder when the path is not an existing folder.
    bool SetPath(const QString& folder);

    // The chosen folder, without a trailing '/' (except "/" itself); empty when none.
    QString Path() const;

    QLabel* lblPlaces = nullptr;
    QListWidget* lstPlaces = nullptr;
    QLabel* lblFolders = nullptr;
    QTreeView* tvwFolders = nullptr;

  signals:
    void PathChanged(const QString& path);

  private:
    void lstPlaces_Click();

    QFileSystemModel* model_ = nullptr;
};
