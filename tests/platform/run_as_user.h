#pragma once

// Permission cases that root would pass run as another user: in a child
// process, which reports what it saw back through a pipe.

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "test_support.h"

namespace glossator::testing {

inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

// Runs action as uid/gid with the given supplementary groups (the caller must
// be root) and returns what it returned.
inline std::string RunAsUser(uid_t uid, gid_t gid, const std::vector<gid_t>& groups,
                             const std::function<std::string()>& action)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::string result;
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) {
            result = "cannot become user " + std::to_string(uid);
        } else {
            try {
                result = action();
            } catch (...) {
                result = "unexpected exception";
            }
        }
        for (std::string_view rest = result; !rest.empty();) {
            const ssize_t n = ::write(channel[1], rest.data(), rest.size());
            if (n <= 0)
                break;
            rest.remove_prefix(static_cast<std::size_t>(n));
        }
        ::_exit(0);  // never back into the test runner
    }
    ::close(channel[1]);
    std::string result;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        result += " (the child process failed)";
    return result;
}

// Runs action as a user without privileges: as nobody in a child when the
// test runs as root, in this process otherwise.
inline std::string RunUnprivileged(const std::function<std::string()>& action)
{
    return RunningAsRoot() ? RunAsUser(kNobody, kNoGroup, {}, action) : action();
}

}  // namespace glossator::testing
