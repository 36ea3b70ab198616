/*
 * Gives each store test its own temporary root folder holding settings, shared data and data
 * folders, with HOME and the XDG variables pointed into it. Shared state is reset in SetUp and
 * again in TearDown. The remaining helpers read, write and build byte images of files for
 * fixtures.
 */
#include "support/Fixtures.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "store/DataFiles.h"
#include "store/OsFiles.h"
#include "store/Shared.h"

namespace fs = std::filesystem;

TempFolder::TempFolder(bool inMemory) {
    std::error_code ec;
    // /dev/shm is used only when it is a folder this process can write to; otherwise the system
    // temporary folder is used.
    const fs::path base =
        inMemory && fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
            ? fs::path("/dev/shm")
            : fs::temp_directory_path();
    std::string pattern = (base / "tallyard-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in pattern's own buffer and returns null on failure.
    char* made = ::mkdtemp(pattern.data());
    if (!made) throw std::runtime_error("mkdtemp failed");
    path_ = std::string(made) + "/";
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // Giving the owner back full rights on the root folder lets remove_all proceed when a test
    // took them away; errors are ignored through ec.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

void StoreTest::SetUp() {
    // Files left open and a fault hook left set by an earlier test are cleared before the shared
    // variables are reset.
    CloseAllFilesQuietly();
    SetFileFaultHook(nullptr);
    ResetVars();
    SetHost(&host_);
    const std::string config = root_.Path() + "config";
    const std::string share = root_.Path() + "share";
    fs::create_directories(config + "/tallyard");
    fs::create_directories(share);
    ::setenv("HOME", root_.Path().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ::setenv("XDG_DATA_HOME", share.c_str(), 1);
    data_ = root_.Path() + "data/";
    fs::create_directories(data_);
    // Data files and format files both go to the one data folder.
    Vars().DataPath = data_;
    Vars().FormatPath = data_;
}

void StoreTest::TearDown() {
    SetFileFaultHook(nullptr);
    CloseAllFilesQuietly();
    SetHost(nullptr);
}

std::string StoreTest::SettingsFolder() const {
    return GetWindowsDir();
}

const std::string kCyrillicName = "\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9";

// With the XDG variables unset, the settings and data folders are derived from HOME.
std::string UseCyrillicHome(const std::string& parent) {
    const std::string home = parent + kCyrillicName + "/";
    fs::create_directories(home);
    ::setenv("HOME", home.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_DATA_HOME");
    return home;
}

Bytes ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // A missing or unreadable file gives empty bytes, just as an empty file does.
    if (!in) return {};
    // The file is opened at its end, so tellg gives its size before the read seeks back to 0.
    Bytes bytes(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void WriteFileBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

bool PathExists(const std::string& path) {
    return fs::exists(path);
}

Bytes TextBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

Bytes Filled(std::size_t length, std::uint8_t byte) {
    return Bytes(length, byte);
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

void Patch(Bytes& image, std::size_t offset, std::initializer_list<std::uint8_t> bytes) {
    std::size_t i = offset;
    for (std::uint8_t b : bytes)
        image.at(i++) = b;
}

void Patch(Bytes& image, std::size_t offset, const std::string& text) {
    std::size_t i = offset;
    for (char c : text)
        image.at(i++) = static_cast<std::uint8_t>(c);
}
