#pragma once
// Copying and deleting whole folders. Each operation returns 0 or the program's error code of
// the first failure (see FileErrorCode); a failure stops the operation where it happened.

#include <string>

// Copies a folder with everything in it into target, which is made when missing; an existing
// target folder is merged into, files of the same name are replaced. Symbolic links inside the
// folder are copied as links.
int CopyFolderTree(const std::string& source, const std::string& target);

// Deletes a folder with everything in it. A symbolic link is removed itself, never followed.
int DeleteFolderTree(const std::string& folder);

// Makes a folder and every missing folder above it, with the given permissions.
int MakeFolderChain(const std::string& path, unsigned mode);
