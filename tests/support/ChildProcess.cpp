/*
 * Starts a program as a child with pipes on its standard input, output and error. The child gets
 * exactly the given environment and can have its working directory and address-space limit set.
 * The parent feeds standard input and collects both outputs in one poll loop until both output
 * pipes reach end of file. It then waits for the child and records its exit code or terminating
 * signal.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace {

void closeBoth(int pipe[2]) {
    close(pipe[0]);
    close(pipe[1]);
}

}  // namespace

ChildResult runChild(const std::string& program, const std::vector<std::string>& arguments,
                     const ChildOptions& options) {
    // Index 0 of each pipe is its read end and index 1 its write end.
    int out[2], err[2], in[2];
    if (pipe(out) != 0 || pipe(err) != 0 || pipe(in) != 0) {
        throw std::runtime_error("pipe failed");
    }

    // envp points into these strings, so they must live until execve, and they are built before
    // the fork.
    std::vector<std::string> environmentWords;
    for (const auto& [name, value] : options.environment) {
        environmentWords.push_back(name + "=" + value);
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& word : arguments) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& word : environmentWords) {
        envp.push_back(word.data());
    }
    envp.push_back(nullptr);

    pid_t pid = fork();
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        dup2(in[0], 0);
        if (options.standardOutputFile.empty()) {
            dup2(out[1], 1);
        } else {
            // Without O_CREAT the file must already exist; otherwise the child exits with 127.
            int file = open(options.standardOutputFile.c_str(), O_WRONLY);
            if (file < 0) {
                _exit(127);
            }
            dup2(file, 1);
            close(file);
        }
        dup2(err[1], 2);
        // The originals are closed after dup2 so that the only write ends left are the child's
        // descriptors 1 and 2, and end of file arrives when those close.
        closeBoth(in);
        closeBoth(out);
        closeBoth(err);
        if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0) {
            _exit(127);
        }
        if (options.addressSpaceLimit != 0) {
            const rlimit limit{options.addressSpaceLimit, options.addressSpaceLimit};
            if (setrlimit(RLIMIT_AS, &limit) != 0) {
                _exit(127);
            }
        }
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    // The parent closes its copies of the child's ends; otherwise reads would never see end of
    // file and the loop would never end.
    close(in[0]);
    close(out[1]);
    close(err[1]);

    // A child that exits without reading its input would otherwise kill the test process on write;
    // ignored, the write fails with EPIPE and the pipe is closed. This setting stays in force for
    // the test process.
    signal(SIGPIPE, SIG_IGN);
    std::size_t fed = 0;
    if (options.standardInput.empty()) {
        close(in[1]);
        in[1] = -1;
    } else {
        // Non-blocking writes take only what fits, so the loop can keep draining the child's
        // output while the child is blocked writing.
        fcntl(in[1], F_SETFL, O_NONBLOCK);
    }

    ChildResult result;
    bool outOpen = true, errOpen = true;
    char buffer[65536];
    while (outOpen || errOpen) {
        // poll skips entries whose descriptor is -1, which covers closed outputs and a finished
        // standard input.
        pollfd fds[3] = {{outOpen ? out[0] : -1, POLLIN, 0},
                         {errOpen ? err[0] : -1, POLLIN, 0},
                         {in[1], POLLOUT, 0}};
        if (poll(fds, 3, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // POLLERR and POLLHUP are included so that a reader that has gone away makes the write
        // fail and the pipe get closed.
        if (in[1] >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            ssize_t n = write(in[1], options.standardInput.data() + fed,
                              options.standardInput.size() - fed);
            if (n > 0)
                fed += static_cast<std::size_t>(n);
            // Closing the write end once every byte is fed gives the child end of file on its
            // input.
            if (n < 0 || fed == options.standardInput.size()) {
                close(in[1]);
                in[1] = -1;
            }
        }
        for (int i = 0; i < 2; ++i) {
            // POLLHUP leads to a read that returns 0, which marks that output closed.
            if (fds[i].fd >= 0 && (fds[i].revents & (POLLIN | POLLHUP | POLLERR))) {
                ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
                if (n > 0) {
                    (i == 0 ? result.standardOutput : result.standardError).append(buffer, n);
                } else if (n == 0 || errno != EINTR) {
                    (i == 0 ? outOpen : errOpen) = false;
                }
            }
        }
    }
    if (in[1] >= 0)
        close(in[1]);
    close(out[0]);
    close(err[0]);

    int status = 0;
    // waitpid is retried when interrupted by a signal.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // When neither case holds, exitCode keeps -1 and terminatingSignal keeps 0.
    if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.terminatingSignal = WTERMSIG(status);
    }
    return result;
}
