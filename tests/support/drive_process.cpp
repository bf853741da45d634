/*
 * Starts a built program as a child process and talks to it in lines over one socket, which is
 * both its standard input and its standard output, while its standard error goes to a file in a
 * scratch folder. `Wait` collects the exit status once and remembers it, and `Finish`, `Kill` and
 * the destructor end in it. A drive process adds a protocol on top: one command line out, one JSON
 * line back, read before the next command is sent.
 */
#include "support/drive_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "engine/core/files.h"
#include "support/drive_script.h"

namespace game::testing {
namespace {

// These follow the shell's convention: a child ended by SIGKILL (9) gives 128 + 9 = 137, and one
// whose program could not be run gives 127.
constexpr int kSignalledStatus = 128;
constexpr int kNotFoundStatus = 127;

std::vector<std::string> DriveArguments(const std::string& dataDir, std::vector<std::string> arguments) {
    if (std::count(arguments.begin(), arguments.end(), "--now") == 0)
        arguments.insert(arguments.end(), {"--now", "1800000000"});
    arguments.insert(arguments.end(), {"--data-dir", dataDir});
    return arguments;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments) {
    const std::string path = engine::ProgramFolder() + "/" + program;
    // The pointers borrow from `path` and `arguments`, and execv needs the null at the end.
    // Building the list before the fork spares the child any allocation.
    std::vector<const char*> words{path.c_str()};
    for (const std::string& argument : arguments) words.push_back(argument.c_str());
    words.push_back(nullptr);

    // A socket, unlike a pipe, can be written to without a signal when the other end has gone.
    int ends[2];
    const int errors = open((scratch.Path() + "/errors").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (errors < 0 || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id = fork()) < 0) {
        throw engine::Error("cannot start " + path);
    }
    if (id == 0) {
        // The kernel kills the child when the thread that forked it ends, so a crashed test leaves
        // no program behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Copies made by dup2 lack the close-on-exec flag, so these three stay open in the program
        // while execv closes the originals.
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        dup2(errors, STDERR_FILENO);
        execv(path.c_str(), const_cast<char* const*>(words.data()));
        // Unlike exit, this neither runs the exit handlers nor flushes the output buffers that the
        // child inherited from the test.
        _exit(kNotFoundStatus);
    }
    close(errors);
    // If the parent kept this end open, `ReadLine` would never see the output end.
    close(ends[1]);
    channel = ends[0];
}

ChildProcess::~ChildProcess() {
    Kill();
    close(channel);
}

void ChildProcess::WriteLine(std::string_view line) {
    const std::string bytes = std::string(line) + '\n';
    send(channel, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::ReadLine() {
    // One read may bring part of a line or several lines, and what follows the first newline waits
    // in `unread`. A last line without a newline is dropped: "a\nb" gives "a", then nothing.
    while (unread.find('\n') == unread.npos) {
        char bytes[4096];
        const ssize_t count = read(channel, bytes, sizeof bytes);
        if (count <= 0) return std::nullopt;
        unread.append(bytes, static_cast<std::size_t>(count));
    }
    std::string line = unread.substr(0, unread.find('\n'));
    unread.erase(0, line.size() + 1);
    return line;
}

void ChildProcess::Signal(int signal) {
    // Once the child has been waited for, its id may belong to another process.
    if (!status) kill(id, signal);
}

int ChildProcess::Wait() {
    if (!status) {
        int ending = 0;
        waitpid(id, &ending, 0);
        status = WIFEXITED(ending) ? WEXITSTATUS(ending) : kSignalledStatus + WTERMSIG(ending);
    }
    return *status;
}

int ChildProcess::Finish() {
    // Only the writing side closes, so the child sees the end of its input while its output can
    // still be read.
    shutdown(channel, SHUT_WR);
    return Wait();
}

void ChildProcess::Kill() {
    Signal(SIGKILL);
    Wait();
}

std::string ChildProcess::Errors() const { return engine::ReadFile(scratch.Path() + "/errors").value_or(""); }

DriveProcess::DriveProcess(const std::string& dataDir, std::vector<std::string> arguments)
    : ChildProcess("tuvrin-drive", DriveArguments(dataDir, std::move(arguments))) {}

engine::Json DriveProcess::Do(std::string_view lines) {
    return RunScript(lines, [this](std::string_view line) { return Try(line); });
}

engine::Json DriveProcess::Try(std::string_view line) {
    WriteLine(line);
    const std::optional<std::string> answer = ReadLine();
    if (!answer) throw engine::Error(engine::Format("tuvrin-drive ended with status {0}: {1}", Wait(), Errors()));
    return engine::Json::Parse(*answer);
}

}  // namespace game::testing
