#pragma once
// A copy of one of the repository's scripts in a folder of its own, run with stand-in tools first
// on the path.

#include <filesystem>
#include <string>

#include "support/Fixtures.h"

class ScriptTree {
  public:
    // Copies the repository's file at relative (e.g. "scripts/lint") into the tree.
    explicit ScriptTree(const std::string& relative);

    const std::filesystem::path& Root() const { return root_; }
    // Writes a text file, or an executable one, into the tree (folders made as needed).
    void WriteText(const std::string& relative, const std::string& text) const;
    void WriteScript(const std::string& relative, const std::string& text) const;
    // Runs a shell command in the tree with its tools/ folder first on the path; returns all it
    // printed, and its exit status in status.
    std::string Run(const std::string& command, int* status = nullptr) const;

  private:
    TempFolder folder_;
    std::filesystem::path root_;
};
