#pragma once

#include <string>
#include <vector>

#include "util/Log.h"

namespace velmora {

/// Collects the debug log for as long as it lives; `CapturedLog warnings(Log::setWarningSink)` only its warnings.
class CapturedLog {
public:
    using SetSink = Log::Sink (*)(Log::Sink);

    explicit CapturedLog(SetSink setSink = Log::setSink)
        : setSink_(setSink), previous_(setSink([this](const Log::Entry& entry) { entries.push_back(entry); })) {}
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
    ~CapturedLog() { setSink_(previous_); }

    /// One line per entry, its texts separated by spaces.
    std::string text() const {
        std::string all;
        for (const Log::Entry& entry : entries) {
            for (const std::string& word : entry) all += word + ' ';
            all += '\n';
        }
        return all;
    }

    std::vector<Log::Entry> entries;

private:
    SetSink setSink_;
    Log::Sink previous_;
};

}  // namespace velmora
