/*
 * Runs the game on the headless host and offers a player's view of it: objects are found by the
 * end of their path, then pressed or read. The constructor drives frames until the start-up ends
 * one way or the other, so failure() is to be asked before anything else. press() and text() both
 * go through find(), which searches the stage from the top down.
 */
#include "backends/headless/playtest/Driver.h"

#include "app/Assembly.h"
#include "app/Velmora.h"
#include "platform/display/TextField.h"

namespace velmora::headless {
namespace {

/// The start-up takes a few rounds of loads; this many means that it waits for something that will not come.
constexpr int MAX_START_UP_FRAMES = 100;

// Compares from the last name back to the first. For "window/nextButton" the object must be named
// nextButton, which leaves "window/", and its parent must then match "window". An object named
// Button fails, as "window/next" does not end with a slash. An unnamed object matches nothing, so
// it also breaks a path that runs through it.
bool pathEndsWith(const platform::DisplayObject* object, std::string_view names) {
    if (!object || object->name().empty() || !names.ends_with(object->name())) return false;
    names.remove_suffix(object->name().size());
    return names.empty() || (names.ends_with('/') && pathEndsWith(object->parent(), names.substr(0, names.size() - 1)));
}

std::shared_ptr<platform::DisplayObject> findTopmost(const platform::Sprite& parent, std::string_view pathEnd) {
    // Later children are drawn over earlier ones, so going backwards meets the topmost first.
    for (auto child = parent.children().rbegin(); child != parent.children().rend(); ++child) {
        // Skips the whole branch, since nothing inside a hidden parent can be seen.
        if (!(*child)->visible()) continue;
        if (pathEndsWith(child->get(), pathEnd)) return *child;
        const auto* sprite = dynamic_cast<const platform::Sprite*>(child->get());
        if (auto found = sprite ? findTopmost(*sprite, pathEnd) : nullptr) return found;
    }
    return nullptr;
}

}  // namespace

Driver::Driver(HostOptions options) : Host(std::move(options)), app_(std::make_unique<Velmora>(runtime())) {
    // Stops at the first of three events: started, failed, or out of frames.
    for (int frame = 0; frame < MAX_START_UP_FRAMES && !app_->isStarted() && !app_->hasFailed(); ++frame) run(1, 0);
}

Driver::~Driver() = default;

std::optional<std::string> Driver::failure() const {
    // A failure that the game reports comes first; the second message is for a start-up that used
    // up its frames without one.
    if (const auto& failure = app_->failure()) return failure->file + ": " + failure->cause;
    if (!app_->isStarted()) return "the start-up does not end";
    return std::nullopt;
}

const std::string& Driver::topState() const {
    return app_->game().getState();
}

std::vector<TreeObject> Driver::tree() {
    std::vector<TreeObject> objects = treeOf(stage());
    if (app_->isStarted() && !app_->assembly().takesPresses()) {
        for (TreeObject& object : objects) object.press.reset();
    }
    return objects;
}

std::shared_ptr<platform::DisplayObject> Driver::find(std::string_view pathEnd) {
    return findTopmost(stage(), pathEnd);
}

bool Driver::press(std::string_view pathEnd) {
    const auto object = find(pathEnd);
    // Not found and found but without a reachable point both end as no point, and then nothing is
    // tapped.
    const auto point = object ? pointOn(*object) : std::nullopt;
    if (point) tap(*point);
    return point.has_value();
}

std::string Driver::text(std::string_view pathEnd) {
    const auto field = std::dynamic_pointer_cast<platform::TextField>(find(pathEnd));
    return field ? field->text() : "";
}

}  // namespace velmora::headless
