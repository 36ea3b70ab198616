#pragma once
// A shell command run by a test.

#include <string>

// Runs command with sh; returns all it printed to its output (add 2>&1 for its errors), and its
// exit status in status (-1 when it did not exit).
std::string RunShellCommand(const std::string& command, int* status = nullptr);
