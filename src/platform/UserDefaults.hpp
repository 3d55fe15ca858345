#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/Service.hpp"

namespace zorvanta {

/// Small values that outlive the process, in one file of the writable folder. An absent key reads as 0, false or "".
class UserDefaults : public Service<UserDefaults> {
public:
    using Value = std::variant<int, bool, std::string>;
    static constexpr const char* fileName = "defaults.json";

    /// An unreadable file is set aside, and the game starts afresh.
    UserDefaults();
    /// Flushes.
    ~UserDefaults();

    int getInteger(const std::string& key) const;
    bool getBool(const std::string& key) const;
    std::string getString(const std::string& key) const;
    void set(const std::string& key, Value value);
    void flush();

    const std::map<std::string, Value>& all() const { return values_; }

private:
    std::string path_;
    std::map<std::string, Value> values_;
    bool isFlushed_ = true;
};

inline UserDefaults& userDefaults() { return UserDefaults::current(); }

}  // namespace zorvanta
