#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace platform {

/// Sums values up into a 64-bit fingerprint, by which the renderer recognises what it has already drawn.
class Hash {
public:
    template <class... Values>
    Hash& add(const Values&... values) {
        (addOne(values), ...);
        return *this;
    }

    std::uint64_t value() const { return state_; }

private:
    void addOne(std::uint64_t word) {
        state_ = (state_ ^ word) * 0x9E3779B97F4A7C15;
        state_ ^= state_ >> 29;
    }
    void addOne(int number) { addOne(static_cast<std::uint64_t>(number)); }
    void addOne(std::uint32_t number) { addOne(std::uint64_t{number}); }
    void addOne(double number) {
        std::uint64_t word = 0;
        std::memcpy(&word, &number, sizeof word);
        addOne(word);
    }
    void addOne(std::string_view text) {
        for (const char letter : text) addOne(int{letter});
        addOne(std::uint64_t{text.size()});
    }

    std::uint64_t state_ = 0x243F6A8885A308D3;
};

}  // namespace platform
