/*
 * The table lives in a function-local static made on first use; closing all ignores each result,
 * then empties it.
 */
#include "store/OpenFiles.h"

#include "store/OsFiles.h"

std::map<int, OpenFile>& OpenFiles() {
    static std::map<int, OpenFile> table;
    return table;
}

void CloseAllFilesQuietly() {
    for (auto& [number, f] : OpenFiles())
        OsClose(f.Fd, f.Path);
    OpenFiles().clear();
}
