#pragma once

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zorvanta {

/// Another program, with its output and its errors in one stream. It never outlives the test.
class Process {
public:
    explicit Process(std::vector<std::string> command) {
        std::vector<char*> arguments;
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        std::array<int, 2> ends{};
        if (pipe2(ends.data(), O_CLOEXEC) != 0 || (id_ = fork()) < 0)
            throw std::runtime_error("cannot start a program");
        if (id_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            dup2(ends[1], STDOUT_FILENO);
            dup2(ends[1], STDERR_FILENO);
            execvp(arguments[0], arguments.data());
            _exit(127);
        }
        close(ends[1]);
        output_ = ends[0];
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        if (id_ != 0) stop();
        close(output_);
    }

    pid_t id() const { return id_; }

    /// Waits for the next line, or with '\0' for all that is left.
    std::string readUntil(char end) const {
        std::string text;
        for (char next = 0; read(output_, &next, 1) == 1 && next != end;) text += next;
        return text;
    }

    /// Waits for the exit code, which is -1 after a crash.
    int finish() {
        int status = 0;
        waitpid(std::exchange(id_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int stop(int signal = SIGTERM) {
        kill(id_, signal);
        return finish();
    }

private:
    pid_t id_ = 0;
    int output_ = -1;
};

}  // namespace zorvanta
