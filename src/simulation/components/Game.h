#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ruxa/Component.h"

namespace velmora {

/// The stack of game states: its top names the screen, and a level lives for as long as INGAME lies in it.
/// It changes only through game actions, so every system sees one stack for a whole frame.
class Game final : public ruxa::Component {
public:
    static constexpr std::string_view MAIN_MENU = "MAIN_MENU";
    static constexpr std::string_view LEVEL_MENU = "LEVEL_MENU";
    static constexpr std::string_view LEVEL_DESC = "LEVEL_DESC";
    static constexpr std::string_view LEVEL_DETAIL = "LEVEL_DETAIL";
    static constexpr std::string_view LEVEL_CONFIG = "LEVEL_CONFIG";
    static constexpr std::string_view LEVEL_OBJECTIVES = "LEVEL_OBJECTIVES";
    static constexpr std::string_view LOADING = "LOADING";
    static constexpr std::string_view INGAME = "INGAME";
    static constexpr std::string_view OPTIONS = "OPTIONS";
    static constexpr std::string_view DASHBOARD = "DASHBOARD";
    static constexpr std::string_view TUTORIAL_VIEW = "TUTORIAL_VIEW";
    static constexpr std::string_view MESSAGE = "MESSAGE";
    static constexpr std::string_view SEMESTER_MESSAGE = "SEMESTER_MESSAGE";
    static constexpr std::string_view NOTES = "NOTES";
    static constexpr std::string_view RESULTS = "RESULTS";
    static constexpr std::string_view VALIDATION = "VALIDATION";
    static constexpr std::string_view KVZ = "KVZ";
    static constexpr std::string_view KVZ_DETAIL = "KVZ_DETAIL";
    static constexpr std::string_view KVZ_MESSAGE = "KVZ_MESSAGE";
    static constexpr std::string_view KVZ_CONFIRM = "KVZ_CONFIRM";
    static constexpr std::string_view KVZ_NEW_WISH = "KVZ_NEW_WISH";
    static constexpr std::string_view KVZ_ORDERING = "KVZ_ORDERING";
    static constexpr std::string_view VICTORY = "VICTORY";
    static constexpr std::string_view DEFEAT = "DEFEAT";
    static constexpr std::string_view CREDITS = "CREDITS";
    static constexpr std::string_view SITES = "SITES";
    static constexpr std::string_view DISCLAIMER = "DISCLAIMER";
    static constexpr std::string_view NONE = "NONE";

    /// Pushing or asking `containsState` about more distinct names than this throws std::length_error.
    static constexpr std::size_t MAX_STATE_NAMES = 32;

    explicit Game(std::string_view initialState) { pushState(initialState); }

    std::string pushState(std::string_view name);
    /// The bottom state is never popped: nothing is returned then.
    std::optional<std::string> popState();
    void setState(std::string_view name);
    void resetState(std::string_view name);

    /// Adds a hook that runs at every reset to MAIN_MENU, after those added before it.
    void onResetToMainMenu(std::function<void()> hook) { mainMenuHooks_.push_back(std::move(hook)); }

    const std::string& getState() const { return stack_.back(); }
    bool isTopState(std::string_view name) const { return getState() == name; }
    bool containsState(std::string_view name) const;
    /// Bottom first.
    const std::vector<std::string>& getStateStack() const { return stack_; }
    /// Identifies the push that put each state of the stack there, bottom first. An id survives its state being
    /// covered, and a later push has a higher one.
    const std::vector<std::uint64_t>& getPushIds() const { return pushIds_; }

private:
    void admitName(std::string_view name) const;

    std::vector<std::string> stack_;
    std::vector<std::uint64_t> pushIds_;
    std::uint64_t pushCount_ = 0;
    mutable std::vector<std::string> knownNames_;
    std::vector<std::function<void()>> mainMenuHooks_;
};

}  // namespace velmora
