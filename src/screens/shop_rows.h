// What the shop's lists share: a catalogue row's lines in the language shown, the stacking of
// rows from the top, and the switches of a row that can or cannot be bought.
#pragma once

#include <array>
#include <string>

#include "economy/shop_item.h"
#include "engine/core/handle.h"
#include "engine/math/vec.h"

namespace engine {
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace engine

class ShopPowerupsSlot;

namespace shop_rows {

// Canvas units between two stacked rows, and below the last.
inline constexpr float kGap = 8;
// The backgrounds of a row that can be bought ([0]) and of one that cannot ([1]).
inline constexpr std::array<engine::Color, 2> kBackColors{engine::Color{0.99f, 0.93f, 0.76f, 1},
                                                          engine::Color{0.72f, 0.7f, 0.68f, 1}};

// Line `index` of `item`'s description in the language shown (0 the caption); empty when the
// row has no such line.
std::string Line(SHOP_ITEM item, int index);
std::string Line(int item, int index);
// The row's price label.
const std::string& Price(int item);

// `text` with every `mark` replaced by `with`.
std::string Replace(std::string text, const std::string& mark, const std::string& with);

void SetShown(const engine::Ref<engine::Object>& object, bool shown);
void SetShown(const engine::Ref<engine::Image>& image, bool shown);
void SetShown(const engine::Ref<engine::Text>& text, bool shown);
void SetText(const engine::Ref<engine::Text>& label, const std::string& text);
void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite);

// Whether a row of a list is shown in the scene: it is shown itself and its list is. (A list's
// activation step runs before its rows are marked active in the scene.)
bool RowActive(const engine::Object& row);

// Places a row `y` units below the top of its list, `height` high and as wide as the list.
void PlaceRow(engine::Object& row, float y, float height);
// The row's height now.
float RowHeight(const engine::Object& row);
// The list's content becomes `height` high.
void SetContentHeight(const engine::Ref<engine::RectTransform>& content, float height);

// A row that can be bought shows its buy controls and fold control and takes presses; one that
// cannot is greyed.
void SetBuyable(ShopPowerupsSlot& slot, bool buyable);

// Whether a level of the first location counts as reached for the shop's locks: it has points,
// or it is the level being played.
bool LevelReached(int level);

}  // namespace shop_rows
