#pragma once
// A fresh program state for each test: new shared variables, no open files, a scripted host,
// and temporary settings and data folders (HOME and the XDG folders point into them).

#include <gtest/gtest.h>

#include <string>

#include "store/ByteCodec.h"
#include "support/ScriptedHost.h"

class TempFolder {
  public:
    // A folder under $TMPDIR (normally /tmp); with inMemory, under /dev/shm when there is one,
    // for tests that create and rename files by the thousand.
    explicit TempFolder(bool inMemory = false);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // The folder's path, ending with '/'.
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

class StoreTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The settings folder ($XDG_CONFIG_HOME/tallyard/) and the data folder in use.
    std::string SettingsFolder() const;
    std::string DataFolder() const { return data_; }

    ScriptedHost host_;

  private:
    TempFolder root_;
    std::string data_;
};

// "Дмитрий" in UTF-8: a folder name whose letters are all outside Windows-1252.
extern const std::string kCyrillicName;

// Makes a home folder of that name inside parent and points HOME at it, with XDG_CONFIG_HOME and
// XDG_DATA_HOME unset, so that the settings and data folders lie under it. Returns the home
// folder, ending with '/'.
std::string UseCyrillicHome(const std::string& parent);

Bytes ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const Bytes& bytes);
bool PathExists(const std::string& path);

// Bytes of a text, for building fixtures.
Bytes TextBytes(const std::string& text);
// A record image of the given length filled with one byte.
Bytes Filled(std::size_t length, std::uint8_t byte);
// Joins record images.
Bytes Concat(std::initializer_list<Bytes> parts);

// Writes bytes into an image at an offset (hand-written fixtures).
void Patch(Bytes& image, std::size_t offset, std::initializer_list<std::uint8_t> bytes);
void Patch(Bytes& image, std::size_t offset, const std::string& text);
