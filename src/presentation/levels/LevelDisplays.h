#pragma once

namespace platform {
class Clip;
class Sprite;
}  // namespace platform

namespace velmora {

struct GameLevel;
class WishSystem;

/// Fills a tile of the level menu. Without a level, or with a locked one, it is dimmed.
void displayTile(platform::Sprite& tile, const GameLevel* level);

/// Fills the window of a victory or a defeat: the verdict, the place obtained and its stars.
void displayEndLevel(platform::Clip& window, const GameLevel& level, const WishSystem& wishes);

}  // namespace velmora
