/*
 * Carries one bonus from its creation to its removal. The first frame draws the kind and fixes the
 * start point, and Tick then computes the fall from that point until a shelf stops it. One clock
 * drives the fall, the blink and the expiry, so time in the air uses up visible time. A tap, the
 * expiry, a drop below the field and the battle's end all finish in Destroy, and OnRemove then
 * asks Bonuses for a win check.
 */
#include "forces/bonus.h"

#include <algorithm>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/orvex_circle.h"
#include "battle/path_class.h"
#include "battle/shelf.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"
#include "forces/bonuses.h"
#include "screens/comics_text.h"

namespace {

// The depth of a bonus: in front of the shelves and the walkers.
constexpr float kDepth = -7.7f;

// RELOAD has no word here and falls through to UNKNOWN, on which Press shows no text.
COMICS_TEXT WordOf(BONUS_TYPE type) {
  switch (type) {
    case BONUS_TYPE::HEALTH:
      return COMICS_TEXT::SEEDS;
    case BONUS_TYPE::FROZE:
      return COMICS_TEXT::FREEZE;
    case BONUS_TYPE::SLOW:
      return COMICS_TEXT::STUN;
    case BONUS_TYPE::COIN_SILVER:
      return COMICS_TEXT::COINS_SILVER;
    case BONUS_TYPE::COIN_GOLD:
      return COMICS_TEXT::COINS_GOLD;
    case BONUS_TYPE::POISON:
      return COMICS_TEXT::POISON;
    case BONUS_TYPE::EARTHQUAKE:
      return COMICS_TEXT::ROCKS;
    default:
      return COMICS_TEXT::UNKNOWN;
  }
}

}  // namespace

const std::array<engine::Vec2, 8> Bonus::_offset{{{0.5f, 0.75f},
                                                  {0.25f, 0.5f},
                                                  {0.75f, 0.75f},
                                                  {0.25f, 0.25f},
                                                  {0.5f, 0.5f},
                                                  {0.75f, 0.5f},
                                                  {0, 0.5f},
                                                  {0, 0.25f}}};

float Bonus::Radius() {
  return CONST::CHARACTER_SIZE_MULTIPLIER * SIZE * 0.5f;
}

void Bonus::OnCreate() {
  InputElementBase::OnCreate();
  std::erase_if(all, [](const engine::Ref<Bonus>& ref) { return !ref; });
  all.emplace_back(this);
}

void Bonus::OnFirstFrame() {
  // GetBonusType turns TOTAL into a silver coin, so the kind has a picture in `_offset`.
  _type = Bonuses::GetBonusType();
  if (_type == BONUS_TYPE::EARTHQUAKE) GameLogic::ViewEnemy(typeid(Bonus));
  if (engine::SpriteRenderer* sprite = picture.get())
    sprite->material.textureOffset = _offset[static_cast<size_t>(_type)];
  _startPosition = transform().position();
  _startPosition.z = kDepth;
  const float size = CONST::CHARACTER_SIZE_MULTIPLIER * SIZE;
  transform().SetLocalScale({size, size, size});
}

void Bonus::Tick() {
  if (GameLogic::isEnd()) {
    PlayEffect();
    world().Destroy(object());
    return;
  }
  if (GameLogic::isPause()) return;
  _time += time().deltaTime;
  if (_fall) {
    const engine::Vec3 before = transform().position();
    const engine::Vec3 up{0, 1, 0};
    // Computed from the whole elapsed time rather than frame by frame, so the path does not depend
    // on the frame rate. With startSpeed 0 and _time 2 the shift is GRAVITY * 0.5 * CELL_SIZE.y *
    // 2, that is GRAVITY * CELL_SIZE.y.
    const engine::Vec3 at =
        _startPosition +
        (up * startSpeed + CONST::GRAVITY * (0.25f * _time) * CONST::CELL_SIZE.y) * _time;
    transform().SetPosition(at);
    // Only a falling bonus lands: one thrown upwards passes through the shelves on its way up.
    if (at.y <= before.y) {
      const Orvex::Circle body(at.xy(), Radius());
      for (const auto& shelf : Shelf::all) {
        const Orvex::IntersectResult contact = shelf->IsCollision(body);
        if (!contact.isExist) continue;
        const engine::Vec2 p = contact.position();
        // The centre goes one radius above the contact point, so the body rests on the shelf.
        // Clearing `_fall` then keeps later frames from moving it or playing the sound again.
        transform().SetPosition({p.x, p.y + Radius(), kDepth});
        _fall = false;
        if (engine::AudioSource* sound = landSound.get()) sound->Play();
        break;
      }
    }
  }
  if (_time / CONST::BONUS_VISIBLE_TIME > 1 ||
      transform().position().y < PathClass::YToCellCenterY(9)) {
    world().Destroy(object());
    return;
  }
  if (engine::SpriteRenderer* sprite = picture.get())
    sprite->material.color.a = getFlastValue(_time / CONST::BONUS_VISIBLE_TIME);
}

void Bonus::OnRemove() {
  InputElementBase::OnRemove();
  std::erase_if(
      all, [this](const engine::Ref<Bonus>& ref) { return ref.get_unchecked() == this || !ref; });
  Bonuses::CheckBonusLevelWin();
}

InputElementBase* Bonus::Press(engine::Vec2 position) {
  if (!InputElementBase::Press(position) || GameLogic::isPause() || !HitTest(position))
    return nullptr;
  const COMICS_TEXT word = WordOf(_type);
  if (word != COMICS_TEXT::UNKNOWN) ComicsText::Appearance(transform().position().xy(), word);
  GameLogic::TakeBonus(_type);
  PlayEffect();
  world().Destroy(object());
  return this;
}

// The squared distance is held against the radius itself, not its square: the tap area is a
// little wider than the picture, as players are used to.
bool Bonus::HitTest(engine::Vec2 position) const {
  return (position - transform().position().xy()).sqrMagnitude() <= Radius();
}

// Interpolates linearly between neighbouring knots of the two tables, which must match in length
// and have ascending times. Between knots (0.5, 1) and (0.6, 0), for example, x = 0.55 gives t =
// 0.5 and opacity 0.5. Past the last knot the result is 0.
float Bonus::getFlastValue(float x) {
  const auto& times = CONST::BONUS_FLASH_TIMES;
  const auto& values = CONST::BONUS_FLASH_VALUES;
  for (size_t i = 0; i + 1 < times.size(); ++i) {
    if (x > times[i + 1]) continue;
    const float t = (x - times[i]) / (times[i + 1] - times[i]);
    return values[i] + (values[i + 1] - values[i]) * t;
  }
  return 0;
}

// The effect hangs under the scheduler, not under the bonus, which its callers destroy right
// afterwards. StartLevel clears it with the scheduler's other children.
void Bonus::PlayEffect() {
  if (!effect) return;
  const engine::Vec3 at = transform().position();
  const Bonuses* scheduler = Bonuses::_this.get();
  world().Instantiate(effect, scheduler ? &scheduler->object() : nullptr,
                      {at.x, at.y, at.z - 0.5f});
}
