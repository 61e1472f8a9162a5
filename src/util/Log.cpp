#include "util/Log.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace velmora {

Log::Sink Log::sink_;
Log::Sink Log::warningSink_;

Log::Sink Log::setSink(Sink sink) {
    return std::exchange(sink_, std::move(sink));
}

Log::Sink Log::setWarningSink(Sink sink) {
    return std::exchange(warningSink_, std::move(sink));
}

void Log::toStandardError(const Entry& entry) {
    std::string line;
    for (const std::string& text : entry) line += (line.empty() ? "" : " ") + text;
    std::fprintf(stderr, "%s\n", line.c_str());
}

std::string Log::className(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

}  // namespace velmora
