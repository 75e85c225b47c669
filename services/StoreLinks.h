#pragma once
// The cross-promotion store links: the project settings' "crossPromotionLinks", four addresses
// numbered 0 to 3, each the store page of another of our games.
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace services {

inline constexpr int kStoreLinkCount = 4;

// The address of store link `index`; none (and logged) when the settings do not have it.
std::optional<std::string> StoreLink(const engine::Engine& engine, int index);
// Opens store link `index` through the application's address opener; an index outside 0..3
// opens nothing.
void OpenStoreLink(engine::Engine& engine, int index);
// The store link of the game the main menu's promolink shows: link 2 when the profile's
// "ImageNo" is not 0, else link 0.
int PromolinkGame(engine::Engine& engine);

}  // namespace services
