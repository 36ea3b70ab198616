#pragma once
// The text file of a printout. Lines are plain ANSI text without trailing blanks, each ended by
// CR LF; a page break and the end of a copy are a line holding only the form-feed character.
//
// The lines of a printout are collected while it prints and written when it is closed, in one
// step: the file then holds either its earlier content or the whole report (appended to the
// earlier content in append mode), never a report cut off by a failure or a cancelled printout.

#include <string>
#include <string_view>

// Error code of a print file that is one of the program's own data or settings files.
constexpr int kErrOwnDataFile = 1001;

// The message of a file name that is one of the program's own files.
extern const char* const kOwnDataFileMessage;

// One line as the text file holds it: trailing blanks removed, then CR LF.
std::string PrintFileLine(std::string_view text);

// True when the path names one of the program's own files: the settings file, the report
// formats file, or a data file (QZ*.DAT) of the data folder, whether it exists yet or not.
bool IsProgramFile(const std::string& path);

class PrintFileOutput {
  public:
    // Starts a printout into the file. The file is created when it does not exist, so that a
    // name that cannot be written fails here. Returns 0 or the error code.
    int Open(const std::string& path, bool append);
    // Adds one line to the printout.
    void AddLine(std::string_view text);
    // Writes the printout into the file and ends it. Returns 0 or the error code; after a
    // failure the printout stays open, so that the close can run again.
    int Close();
    // Ends the printout without writing it.
    void Discard();
    bool IsOpen() const { return open_; }

  private:
    bool open_ = false;
    bool append_ = false;
    std::string path_;
    std::string lines_;
};
