/*
 * Runs the program at GLOSSATOR_CLI_PATH as a child process, waits for it to end and returns its
 * exit status and output. Both streams go to files rather than pipes, so a long output cannot
 * block the child, and they are read only once it has ended. Standard input is /dev/null, so the
 * child cannot wait for typing.
 */
#include "cli_runner.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <stdexcept>

#include "test_support.h"

extern char** environ;

namespace glossator::testing {

CliRun RunGlossatorCli(const std::vector<std::string>& args, const std::string& stdoutPath,
                       const std::string& workingDir)
{
    TempDir streams;
    const std::string outPath = stdoutPath.empty() ? streams.File("stdout") : stdoutPath;
    const std::string errPath = streams.File("stderr");

    std::vector<std::string> argv{GLOSSATOR_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    // These point into argv's strings, so argv must not change before the spawn.
    std::vector<char*> raw;
    for (auto& a : argv)
        raw.push_back(a.data());
    raw.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The actions run in order: a relative stdoutPath is opened before the folder changes.
    if (!workingDir.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, raw[0], &actions, nullptr, raw.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + argv[0]);

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    CliRun run;
    // A signal gives 128 plus its number, as in a shell: 139 for SIGSEGV (11).
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (stdoutPath.empty())
        run.out = ReadBytes(outPath);
    run.err = ReadBytes(errPath);
    return run;
}

}  // namespace glossator::testing
