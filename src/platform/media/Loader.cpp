/*
 * Turns a load request into a file read whose results wait in a queue until `deliver` runs them.
 * `load` checks the path, then wraps the three callbacks so that calling one only appends a report
 * to `reports_`. A refused path fails through that same queue.
 */
#include "platform/media/Loader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/Strings.h"

namespace platform {
namespace {

/// Paths come from content files, which must not be able to reach the rest of the disk or another site.
std::optional<std::string> insideAssets(std::string_view path) {
    constexpr std::string_view FOLDER = "assets/";
    if (!path.starts_with(FOLDER)) return std::nullopt;
    path.remove_prefix(FOLDER.size());

    const auto isForbidden = [](char letter) {
        // Without the cast, the bytes of accented UTF-8 letters would be negative where char is
        // signed, and count as control characters.
        return static_cast<unsigned char>(letter) < ' ' || std::string_view("\\:%?#").find(letter) != std::string::npos;
    };
    const auto steps = split(path, "/");
    if (steps.empty() || path.starts_with('/') || std::any_of(path.begin(), path.end(), isForbidden) ||
        std::find(steps.begin(), steps.end(), "..") != steps.end()) {
        return std::nullopt;
    }
    return std::string(path);
}

}  // namespace

void Loader::load(std::string_view path, std::weak_ptr<void> owner, LoadCallbacks callbacks) {
    const auto deferred = [&](auto callback) {
        // The queue is held weakly, so a read that ends after the loader has gone drops its
        // report.
        return [queue = std::weak_ptr(reports_), owner, callback = std::move(callback)](auto... details) {
            const auto reports = queue.lock();
            if (!reports || !callback) return;
            reports->emplace_back([owner, callback, ... details = std::move(details)]() mutable {
                if (const auto alive = owner.lock()) callback(std::move(details)...);
            });
        };
    };
    LoadCallbacks queued{deferred(std::move(callbacks.progress)), deferred(std::move(callbacks.complete)),
                         deferred(std::move(callbacks.failure))};
    if (const auto relative = insideAssets(path)) {
        files_.read(*relative, std::move(queued));
    } else {
        queued.failure("the path leads outside the assets folder");
    }
}

void Loader::deliver() {
    // The queue is emptied first: a report that starts another load may append to it, which would
    // invalidate this loop's iterators. What it adds waits for the next call.
    for (auto& report : std::exchange(*reports_, {})) report();
}

}  // namespace platform
