#pragma once

#include <memory>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/events/Listener.h"

namespace platform {
class Scheduler;
class Shape;
class TextField;
class TextPort;
}  // namespace platform

namespace velmora {

class LoadAnim;

/// What covers the stage while the social network is reached: a panel for its login page, a caption, a cancel button
/// and a spinner.
class ConnectingOverlay final : public platform::Sprite {
public:
    /// The panel is centred in `stageWidth`.
    ConnectingOverlay(platform::TextPort& text, platform::Scheduler& scheduler, double stageWidth,
                      std::string_view caption);

    platform::DisplayObject& cancelButton() { return *cancelButton_; }
    /// Where the login page goes: inside the panel.
    platform::Rect webViewport() const;

    void showSpinner();
    /// Hides the caption and the spinner.
    void showIdle();
    void stopSpinner();

private:
    void addCancelButton(platform::TextPort& text);
    void drawCancelButton(platform::Rgb outline, platform::Rgb fill);

    platform::Rect panel_;
    std::shared_ptr<platform::TextField> caption_;
    std::shared_ptr<platform::Sprite> cancelButton_;
    std::shared_ptr<platform::Shape> cancelFace_;
    std::shared_ptr<LoadAnim> spinner_;
    platform::Listener onRollOver_;
    platform::Listener onRollOut_;
};

}  // namespace velmora
