#include "platform/Disk.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/Format.hpp"

namespace zorvanta::disk {
namespace {

namespace fs = std::filesystem;

/// The content of a file that has not been given its name yet.
class Draft {
public:
    Draft(const fs::path& target, std::string_view content)
        : path_(target.parent_path() / formatted(".%s.part", target.filename().string())) {
        // A draft left by a killed game may still be a second name of the file that it became.
        unlink(path_.c_str());
        std::ofstream file(path_, std::ios::binary);
        file << content;
        file.close();
        isWhole_ = file.good();
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    ~Draft() { unlink(path_.c_str()); }

    bool isWhole() const { return isWhole_; }
    bool replace(const fs::path& target) const { return std::rename(path_.c_str(), target.c_str()) == 0; }

    /// Fails with `EEXIST` if the name is taken. Each of the two ways is lacking on some file system.
    bool claim(const fs::path& target) const {
        return renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0 ||
               (errno != EEXIST && link(path_.c_str(), target.c_str()) == 0);
    }

private:
    fs::path path_;
    bool isWhole_ = false;
};

fs::path numbered(const fs::path& path, int number) {
    if (number == 1) return path;
    return path.parent_path() / formatted("%s-%d%s", path.stem().string(), number, path.extension().string());
}

}  // namespace

std::optional<std::string> read(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

bool replace(const std::string& path, std::string_view content) {
    const Draft draft(path, content);
    return draft.isWhole() && draft.replace(path);
}

std::optional<std::string> add(const std::string& path, std::string_view content) {
    const Draft draft(path, content);
    if (!draft.isWhole()) return std::nullopt;
    for (int number = 1;; ++number) {
        const fs::path target = numbered(path, number);
        if (draft.claim(target)) return target.string();
        if (errno != EEXIST) return std::nullopt;
    }
}

}  // namespace zorvanta::disk
