#pragma once
// Runs another program with pipes on its standard input and output (the game binary in --drive mode).
#include <string>
#include <vector>

#include <sys/types.h>

namespace test {

class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& argv);
    ~ChildProcess();  // closes the pipes and reaps the child (killing it if it still runs)
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    void WriteLine(const std::string& line);
    // The next line of its output without the newline; empty with `eof` set when none came in time.
    std::string ReadLine(int timeoutMs = 20000, bool* eof = nullptr);
    void CloseInput();
    // Ends it at once with SIGKILL, as a phone drops an app: no handler, no flush. Then reaps it.
    void Kill();
    // Waits for the end; the exit code, or -1 when it did not end in time or died from a signal.
    int Wait(int timeoutMs = 20000);

private:
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    std::string buffer_;
    int exitCode_ = -1;
    bool reaped_ = false;
};

}  // namespace test
