#pragma once

#include <cassert>

namespace zorvanta {

/// Base of an object that a game has exactly one of. Its owner decides when it starts and ends; in between,
/// everything above it may reach it through `current()`.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& current() {
        assert(instance != nullptr);
        return static_cast<T&>(*instance);
    }
    static bool isRunning() { return instance != nullptr; }

protected:
    Service() {
        assert(instance == nullptr);
        instance = this;
    }
    ~Service() { instance = nullptr; }

private:
    static inline Service* instance = nullptr;
};

}  // namespace zorvanta
