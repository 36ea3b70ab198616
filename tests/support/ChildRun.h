#pragma once
// Runs a piece of a test in a child process that must end within a time limit, so that a step
// that would wait forever (opening a FIFO) or read without end (a link to /dev/zero) fails the
// test instead of stopping it.

#include <chrono>
#include <functional>
#include <string>

struct ChildRun {
    bool Finished = false;  // the child ended within the limit (else it was killed)
    std::string Output;     // what body returned
    std::chrono::milliseconds Took{0};
};

ChildRun RunInChild(const std::function<std::string()>& body, std::chrono::milliseconds limit);
