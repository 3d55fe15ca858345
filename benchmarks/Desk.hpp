#pragma once

#include <optional>

#include "support/Display.hpp"
#include "support/Sandbox.hpp"

namespace zorvanta {

/// A memory figure of a process, such as "VmRSS" or its peak "VmHWM".
double memoryMiB(pid_t process, const std::string& field);

/// A display of its own, on which one real program runs at a time. This process's windows open there too.
class Desk : public Sandbox {
public:
    Desk();

    /// Each ends the program before, and answers the time until the new one's first picture.
    Seconds startGame(std::vector<std::string> options = {});
    Seconds startBareWindow();
    /// Ends the program, and waits until its window has gone.
    void clear();

    const Display& display() const { return display_; }
    /// Both first give the program time to settle.
    double residentMiB() const;
    double percentOfACore(Seconds settling) const;

private:
    Seconds run(std::vector<std::string> command);

    Display display_{resourceRoot()};
    std::optional<Process> program_;
};

}  // namespace zorvanta
