#include "backends/web/WebFiles.h"

#include <emscripten/bind.h>

namespace velmora::web {
namespace {

/// How the script reports on a download. It owns this object, and deletes it after the last report.
struct Report {
    void progress(double loaded, double total) const { callbacks.progress(loaded, total); }
    void complete(std::string bytes) const { callbacks.complete(std::move(bytes)); }
    void fail(std::string reason) const { callbacks.failure(std::move(reason)); }

    platform::LoadCallbacks callbacks;
};

EMSCRIPTEN_BINDINGS(files) {
    emscripten::class_<Report>("Report")
        .function("progress", &Report::progress)
        .function("complete", &Report::complete)
        .function("fail", &Report::fail);
}

}  // namespace

void WebFiles::read(const std::string& path, platform::LoadCallbacks callbacks) {
    files_.call<void>("read", path, emscripten::val(Report{std::move(callbacks)}));
}

}  // namespace velmora::web
