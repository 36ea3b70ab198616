#pragma once
// The text file of a printout. Lines are plain ANSI text without trailing blanks, each ended by
// CR LF; a page break and the end of a copy are a line holding only the form-feed character.
//
// The file is written in place, line by line: replace mode empties it when the printout opens,
// append mode adds to its end; either creates a file that does not exist. The file keeps its
// mode, owner and identity, so a hard link sees the new text and a named pipe is written to.
//
// File names are the file system's bytes (UTF-8), taken as typed.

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
    PrintFileOutput() = default;
    PrintFileOutput(const PrintFileOutput&) = delete;
    PrintFileOutput& operator=(const PrintFileOutput&) = delete;
    ~PrintFileOutput() { Discard(); }

    // Opens the file for the printout (appending, or emptied first). Returns 0 or the error
    // code. A named pipe that nobody reads is not ready (it does not wait for a reader).
    int Open(const std::string& path, bool append);
    // Queues one line; Flush writes it.
    void AddLine(std::string_view text);
    // Writes what is queued. Returns 0 or the error code; after a failure what was not written
    // stays queued, so that the next Flush carries on where this one stopped.
    int Flush();
    // Writes what is queued and closes the file. Returns 0 or the error code.
    int Close();
    // Closes the file without writing what is queued.
    void Discard();
    bool IsOpen() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
    std::string pending_;
};
