/*
 * Runs a test body in a forked child that writes its returned text into a pipe. The parent polls
 * the child every 5 ms until it exits or the time limit passes. A child that overruns is killed,
 * and its run has Finished false and empty Output.
 */
#include "support/ChildRun.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

ChildRun RunInChild(const std::function<std::string()>& body, std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    int out[2] = {-1, -1};
    // If the pipe cannot be made, the default run is returned: Finished false, no output, zero
    // time.
    if (::pipe(out) != 0) return {};
    const auto began = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(out[0]);
        const std::string text = body();
        // Partial writes are resumed from the count already written; an error or a zero-byte write
        // gives up.
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(out[1], text.data() + done, text.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(out[1]);
    ChildRun run;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        // The killed child is reaped, so no zombie is left behind.
        if (Clock::now() - began > limit) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ::close(out[0]);
            run.Took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began);
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    run.Took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began);
    run.Finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        run.Output.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    return run;
}
