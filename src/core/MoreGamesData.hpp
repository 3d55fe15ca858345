#pragma once

#include <optional>
#include <string>

#include "core/Catalogue.hpp"
#include "engine/Lifetime.hpp"

namespace zorvanta {

struct HttpResponse;

/// Fetches the catalogue of other games, and then their icons one by one into the writable folder, where they stay.
class MoreGamesData : public Lifetime {
public:
    explicit MoreGamesData(std::string url) : url_(std::move(url)) {}

    /// The catalogue and all its icons are in place.
    bool isReady() const { return catalogue_ && !isRefreshing_ && !hasError_; }
    bool hasError() const { return hasError_; }
    const std::optional<Catalogue>& getData() const { return catalogue_; }

    /// Drops the catalogue and fetches it again, without waiting. Refused while a fetch is running.
    void refresh();

private:
    void onCatalogue(const HttpResponse& response);
    void fetchIconsFrom(std::size_t index);
    void downloadIcon(std::size_t index, const std::string& name);
    void onIcon(Catalogue::App& app, std::optional<std::string> path);
    void finish();

    std::string url_;
    std::optional<Catalogue> catalogue_;
    bool hasError_ = false;
    bool isRefreshing_ = false;
};

}  // namespace zorvanta
