#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "simulation/actions/ActionArguments.h"
#include "simulation/script/ScriptActions.h"

namespace platform {
struct XmlElement;
}

namespace velmora {

/// What the names of a script stand for. A name that is not here means 0.
struct ScriptNames {
    template <typename Value>
    using Table = std::map<std::string, Value, std::less<>>;

    Table<int> activityIds;
    Table<int> categoryIds;
    Table<std::uint32_t> categoryColors;
};

/// Turns the `param` children of one calendar event into the arguments of its action.
class ParamReader final {
public:
    /// More deadlines than this in one event are an error.
    static constexpr int MAX_CHAINED_DEADLINES = 64;

    ParamReader(const platform::XmlElement& event, const ScriptNames& names, std::string_view scriptPath);

    /// Uses up the params of that action and of its follow-ups. Throws std::runtime_error when they are malformed.
    ActionArguments extractParams(std::string_view actionId);

private:
    void convert(Param param, ActionArguments& arguments);
    void convertValueChange(ActionArguments& arguments);
    void convertTest(ActionArguments& arguments);
    std::string_view takeRequired();
    std::string_view takeOptional();
    [[noreturn]] void fail(const std::string& reason) const;

    std::vector<const platform::XmlElement*> params_;
    std::size_t next_ = 0;
    int deadlines_ = 0;
    const platform::XmlElement& event_;
    const ScriptNames& names_;
    std::string scriptPath_;
};

}  // namespace velmora
