#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace glossator {

// A program run beside ours, talked to through its standard input and
// output; its errors go nowhere. Started from an argument vector, never
// through a shell of our making, in a process group of its own, which is
// ended (killed and waited for) with it.
class ChildProcess {
public:
    // Throws PlatformError when the program cannot be started.
    explicit ChildProcess(const std::vector<std::string>& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // False when it has ended or closed its input.
    bool Write(std::string_view bytes) noexcept;
    // What it writes up to and including the first byte of that value,
    // waiting at most that long in all; false (with what came so far lost)
    // when it ends, closes its output or takes longer.
    bool ReadThrough(char end, std::chrono::milliseconds wait, std::string& out);
    // Closes its input, then takes all it writes until it closes its output,
    // waiting at most that long; false when it takes longer.
    bool ReadToEnd(std::chrono::milliseconds wait, std::string& out);
    bool Running() noexcept;
    // Ends it and all it started now.
    void Kill() noexcept { End(); }

private:
    void End() noexcept;

    pid_t pid_ = -1;
    int input_ = -1;   // its standard input, ours to write
    int output_ = -1;  // its standard output, ours to read
    std::string pending_;  // read past the last end byte

    bool ReadMore(std::chrono::steady_clock::time_point deadline);
};

// What a program writes to its standard output when given no input, or
// empty when it cannot be run or fails.
std::string OutputOf(const std::vector<std::string>& arguments, std::chrono::milliseconds wait);

}  // namespace glossator
