/*
 * Runs a command through popen and gathers its output in 256-byte pieces; when popen fails, the
 * output is empty and status is left unchanged.
 */
#include "ShellCommand.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

std::string RunShellCommand(const std::string& command, int* status) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe))
        out += buffer.data();
    const int s = pclose(pipe);
    if (status) *status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return out;
}
