#pragma once
// System calls that pass through to the real ones and count, by path, the opens and the looks at
// a name (stat, lstat), and every look at an open file (fstat).

#include <map>
#include <string>

#include "store/SystemCalls.h"

class CountedCalls : public SystemCalls {
  public:
    std::map<std::string, int> Opens;
    std::map<std::string, int> Looks;
    int Fstats = 0;

    int Open(const std::string& path, int flags, mode_t mode) override {
        ++Opens[path];
        return SystemCalls::Open(path, flags, mode);
    }
    int Stat(const std::string& path, struct stat& st) override {
        ++Looks[path];
        return SystemCalls::Stat(path, st);
    }
    int Lstat(const std::string& path, struct stat& st) override {
        ++Looks[path];
        return SystemCalls::Lstat(path, st);
    }
    int Fstat(int fd, struct stat& st) override {
        ++Fstats;
        return SystemCalls::Fstat(fd, st);
    }
};
