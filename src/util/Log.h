#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Numbers.h"

namespace velmora {

/// The debug log. Players never see it: without a sink, an entry costs one test and is not even formatted.
class Log {
public:
    using Entry = std::vector<std::string>;
    using Sink = std::function<void(const Entry&)>;

    /// Logs one entry: `Log::d(this, "loading", id)`. An object, or a pointer to one, shows as its class.
    template <class... Values>
    static void d(const Values&... values) {
        if (sink_) sink_(Entry{format(values)...});
    }

    /// Logs a fault that a developer must mend, such as content that the game had to skip, and also sends it to
    /// the warning sink, on which a check of the content fails. The game goes on.
    template <class... Values>
    static void w(const Values&... values) {
        if (!sink_ && !warningSink_) return;
        const Entry entry{format(values)...};
        if (sink_) sink_(entry);
        if (warningSink_) warningSink_(entry);
    }

    /// Sends the entries of the whole process to `sink`, or nowhere when it is empty. Answers the previous sink.
    static Sink setSink(Sink sink);
    /// The same for warnings alone, which also reach the other sink.
    static Sink setWarningSink(Sink sink);
    /// A sink that writes each entry as a line on standard error.
    static void toStandardError(const Entry& entry);

private:
    template <class Value>
    static std::string format(const Value& value) {
        if constexpr (std::is_null_pointer_v<Value>) {
            return "null";
        } else if constexpr (std::is_pointer_v<Value>) {
            if (value == nullptr) return "null";
            if constexpr (std::is_convertible_v<Value, std::string_view>) {
                return value;
            } else {
                return format(*value);
            }
        } else if constexpr (std::is_convertible_v<const Value&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<Value, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_arithmetic_v<Value>) {
            return platform::formatNumber(static_cast<double>(value));
        } else {
            return className(typeid(value));
        }
    }

    static std::string className(const std::type_info& type);

    static Sink sink_;
    static Sink warningSink_;
};

}  // namespace velmora
