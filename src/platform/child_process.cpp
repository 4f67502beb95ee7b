/*
 * Starts a program with pipes on its standard input and output and exchanges bytes with it under
 * time limits. The constructor makes the pipes and spawns; Write feeds input_, while ReadThrough
 * and ReadToEnd both draw on ReadMore, which gathers output in pending_ until a caller takes it.
 * End does the teardown for the destructor, Kill, Running and a failed start, and can be repeated
 * because it resets what it closes to -1. OutputOf wraps a whole run in one call.
 */
#include "platform/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/platform_error.h"

extern char** environ;

namespace glossator {

namespace {

PlatformError CannotRun(const std::string& program, int error)
{
    std::string problem = "Cannot run ";
    problem += program;
    problem += ": ";
    problem += std::strerror(error);
    return PlatformError(problem);
}

void CloseIfOpen(int& fd) noexcept
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        throw PlatformError(std::string("No program to run"));
    // -1 marks an end not made yet: when the second pipe fails, only the two ends of the first are
    // there to close.
    int toChild[2] = {-1, -1};
    int fromChild[2] = {-1, -1};
    if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0) {
        CloseIfOpen(toChild[0]);
        CloseIfOpen(toChild[1]);
        throw CannotRun(arguments[0], errno);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies dup2 makes stay open across the exec while O_CLOEXEC closes the originals;
    // otherwise the child would hold the write end of its own input and never see it end.
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Group 0 means a new group numbered as the child's pid, which is what lets End signal -pid_.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    const int failed = ::posix_spawnp(&pid_, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    input_ = toChild[1];
    output_ = fromChild[0];
    // posix_spawnp returns the error instead of setting errno. No destructor runs for a
    // constructor that throws, so End has to close our two pipe ends here.
    if (failed != 0) {
        pid_ = -1;
        End();
        throw CannotRun(arguments[0], failed);
    }
}

ChildProcess::~ChildProcess()
{
    End();
}

void ChildProcess::End() noexcept
{
    CloseIfOpen(input_);
    CloseIfOpen(output_);
    if (pid_ > 0) {
        // The whole group: a program may have started others (a pipeline).
        ::kill(-pid_, SIGKILL);
        // Collecting the exit status keeps a zombie from staying behind.
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    pid_ = -1;
}

bool ChildProcess::Write(std::string_view bytes) noexcept
{
    // A reader that went away must not end us with SIGPIPE.
    struct sigaction ignore {};
    struct sigaction old {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &old);
    bool written = input_ >= 0;
    // A pipe may take only part of the bytes, so the loop goes on with the rest.
    while (written && !bytes.empty()) {
        const ssize_t n = ::write(input_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            written = false;
        else
            bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    ::sigaction(SIGPIPE, &old, nullptr);
    return written;
}

bool ChildProcess::ReadMore(std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        // Worked out anew on each turn, so interruptions do not stretch the wait. Less than a
        // whole millisecond counts as none left.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (output_ < 0 || left.count() <= 0)
            return false;
        pollfd ready{output_, POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            return false;
        char buffer[65536];
        const ssize_t n = ::read(output_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // 0 means that the last writer closed the output.
        if (n <= 0)
            return false;
        pending_.append(buffer, static_cast<std::size_t>(n));
        return true;
    }
}

bool ChildProcess::ReadThrough(char end, std::chrono::milliseconds wait, std::string& out)
{
    out.clear();
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // With "ab\ncd" pending and '\n' as end, out becomes "ab\n" and "cd" waits for the next
        // call, which may then need no read at all.
        if (const std::size_t at = pending_.find(end); at != std::string::npos) {
            out = pending_.substr(0, at + 1);
            pending_.erase(0, at + 1);
            return true;
        }
        if (!ReadMore(deadline)) {
            pending_.clear();
            return false;
        }
    }
}

bool ChildProcess::ReadToEnd(std::chrono::milliseconds wait, std::string& out)
{
    // A program that reads its input to the end would otherwise wait for more while we wait for
    // it.
    CloseIfOpen(input_);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (ReadMore(deadline)) {
    }
    // Ended by the closed output, not by the time.
    const bool ended = std::chrono::steady_clock::now() < deadline;
    // out receives what came even when the time ran out.
    out = std::move(pending_);
    pending_.clear();
    return ended;
}

bool ChildProcess::Running() noexcept
{
    if (pid_ <= 0)
        return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == 0)
        return true;
    // The child is already reaped and its pid may be given to another process, so it is forgotten
    // before End could signal it.
    pid_ = -1;
    End();
    return false;
}

std::string OutputOf(const std::vector<std::string>& arguments, std::chrono::milliseconds wait)
{
    try {
        ChildProcess program(arguments);
        std::string out;
        // Output cut short by the time limit is dropped, and leaving the block ends the program if
        // it still runs.
        return program.ReadToEnd(wait, out) ? out : std::string();
    } catch (const PlatformError&) {
        return {};
    }
}

}  // namespace glossator
