#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/render/DisplayList.h"

namespace platform {

/// Notices what is being turned or scaled from one painting to the next. An image of it would never serve twice.
class Reshaping {
public:
    void update(const DisplayList& list);
    bool affects(const PaintItem& item) const;

private:
    struct Record {
        Matrix shape;
        int restlessPaintings = 0;  ///< How many more must pass without a change before it counts as at rest.
    };

    std::unordered_map<std::uint64_t, Record> byContent_;
};

}  // namespace platform
