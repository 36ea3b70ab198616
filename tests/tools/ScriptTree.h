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

    // Copies one more of the repository's files into the tree, at the same place.
    void Copy(const std::string& relative) const;

    const std::filesystem::path& Root() const { return root_; }
    // Writes a text file, or an executable one, into the tree (folders made as needed).
    void WriteText(const std::string& relative, const std::string& text) const;
    void WriteScript(const std::string& relative, const std::string& text) const;
    // A stand-in clang-tidy that gives its version as "stand-in VERSION", notes each file it is
    // given in tidied.txt and warns about files named Bad.cpp.
    void WriteTidyStandIn(const std::string& version = "1") const;
    // The files the stand-in clang-tidy was given since the last call.
    std::string TakeTidied() const;
    // Runs a shell command in the tree with its tools/ folder first on the path; returns all it
    // printed, and its exit status in status.
    std::string Run(const std::string& command, int* status = nullptr) const;

  private:
    TempFolder folder_;
    std::filesystem::path root_;
};
