/*
 * Starts one real program at a time on a private display and measures it from outside: the time to
 * its first picture, its memory and its processor use. A program must be running before either of
 * the last two is asked for, because both read its process id.
 */
#include "Desk.hpp"

#include <chrono>
#include <ctime>
#include <fstream>
#include <thread>

#include "platform/Format.hpp"

namespace zorvanta {
namespace {

using Duration = std::chrono::duration<Seconds>;

// Reads the processor time that all threads of another process have used together, in seconds.
Seconds processorTime(pid_t process) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("the program has gone");
    }
    return static_cast<Seconds>(time.tv_sec) + static_cast<Seconds>(time.tv_nsec) / 1e9;
}

}  // namespace

double memoryMiB(pid_t process, const std::string& field) {
    std::ifstream status(formatted("/proc/%d/status", process));
    for (std::string line; std::getline(status, line);) {
        // A line such as "VmRSS:  20480 kB" gives 20: the number parser skips the blanks before
        // the digits and stops at the unit, and the kernel counts in units of 1024 bytes.
        if (line.starts_with(field + ':')) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error("the program has gone");
}

Desk::Desk() {
    // These are set before any window opens, and programs started later inherit them.
    setenv("DISPLAY", display_.name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("no_proxy", "127.0.0.1", 1);
}

Seconds Desk::startGame(std::vector<std::string> options) {
    options.insert(options.begin(), {GAME_PROGRAM, "--data-dir", dataDir()});
    return run(std::move(options));
}

Seconds Desk::startBareWindow() {
    return run({BARE_WINDOW_PROGRAM, resourceRoot() + "/assets/iPhone/backgrounds/lv3-i5.png"});
}

void Desk::clear() {
    program_.reset();
    eventually([this] { return !display_.showsPicture(); });
}

Seconds Desk::run(std::vector<std::string> command) {
    // The old picture must be gone before the wait below, which would otherwise take it for the
    // new program's. Clearing before the clock starts also keeps it out of the time.
    clear();
    const auto launched = std::chrono::steady_clock::now();
    program_.emplace(std::move(command));
    if (!eventually([this] { return display_.showsPicture(); }, 0.002)) throw std::runtime_error("no picture came");
    return Duration(std::chrono::steady_clock::now() - launched).count();
}

double Desk::residentMiB() const {
    std::this_thread::sleep_for(Duration(3));
    return memoryMiB(program_.value().id(), "VmRSS");
}

double Desk::percentOfACore(Seconds settling) const {
    constexpr Duration watched{5};
    std::this_thread::sleep_for(Duration(settling));
    const Seconds before = processorTime(program_.value().id());
    std::this_thread::sleep_for(watched);
    // Half a second of processor time within the 5 seconds gives 10. Several busy threads can
    // exceed 100.
    return 100 * (processorTime(program_.value().id()) - before) / watched.count();
}

}  // namespace zorvanta
