#include "app/bot.h"

#include <algorithm>
#include <cmath>

#include "app/bot_aim.h"
#include "app/bot_drops.h"
#include "app/bot_fliers.h"
#include "app/bot_gorillas.h"
#include "app/bot_powerups.h"
#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/input_element_base.h"
#include "battle/path_class.h"
#include "enemies/base_enemy.h"
#include "engine/core/component_cast.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/input/pointer_event_data.h"
#include "engine/input/raycast_result.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "forces/base_plant.h"
#include "forces/corn.h"
#include "forces/cucumber.h"
#include "forces/peas.h"
#include "forces/plant_control.h"
#include "forces/sunflower_ag.h"
#include "screens/base_menu.h"
#include "screens/button_only_left.h"
#include "screens/hint_popup.h"
#include "screens/temp_upgrade_popup.h"

namespace {

// Seconds the enemy's speed is averaged over.
constexpr float kTrackSmoothing = 0.25f;
// How near two enemies must be (in cell radii) for one blast to catch both.
constexpr float kGroupRadius = 1.2f;
// An enemy nearer the bags than this column is shot by every fighter that can.
constexpr float kUrgentColumn = 4;
// Seconds an enemy shot at is left to that volley.
constexpr float kClaimSeconds = 1.2f;

engine::Vec2 Centre(const BaseEnemy& enemy) {
  return enemy.GetCollider().center();
}

bool Alive(const BaseEnemy& enemy) {
  return enemy.health() > 0 && !enemy._isEating && enemy.GetCollider().width() > 0;
}

}  // namespace

Bot::Bot() : Bot(Options{}) {}
Bot::Bot(const Options& options) : options_(options) {}

engine::Vec2 Bot::ToScreen(engine::Vec2 world) {
  const float pixel = BaseMenu::pixelSize > 0 ? BaseMenu::pixelSize : 1;
  return world / pixel + engine::Vec2(static_cast<float>(engine::Screen::width()) * 0.5f,
                                      static_cast<float>(engine::Screen::height()) * 0.5f);
}

bool Bot::OnField(engine::Vec2 world) {
  engine::EventSystem* events = engine::EventSystem::current();
  const PlantControl* line = PlantControl::_this.get();
  if (!events || !line) return true;
  engine::PointerEventData data(events);
  data.position = ToScreen(world);
  std::vector<engine::RaycastResult> hits;
  events->RaycastAll(data, hits);
  if (hits.empty() || !hits.front().object()) return false;
  const engine::Object* hit = hits.front().object();
  return hit == &line->object() || hit->IsChildOf(line->object());
}

void Bot::Press(engine::Vec2 world) {
  PressScreen(ToScreen(world));
}

void Bot::PressScreen(engine::Vec2 screen) {
  if (engine::Input::touchSupported()) {
    engine::Input::FeedTouchDown(0, screen);
  } else {
    engine::Input::FeedMousePosition(screen);
    engine::Input::FeedMouseButton(engine::MouseButton::Left, true);
  }
  fingerDown_ = true;
  fingerAt_ = screen;
  ++stats_.presses;
}

void Bot::Release() {
  if (!fingerDown_) return;
  if (engine::Input::touchSupported())
    engine::Input::FeedTouchUp(0, fingerAt_);
  else
    engine::Input::FeedMouseButton(engine::MouseButton::Left, false);
  fingerDown_ = false;
}

void Bot::Stop() {
  Release();
}

// --- What the bot sees.

void Bot::UpdateTracks(float now) {
  const float dt = lastTime_ < 0 ? 0 : now - lastTime_;
  lastTime_ = now;
  const std::uint64_t last = look_++;
  friends_.clear();
  for (const auto& ref : BaseEnemy::all) {
    const BaseEnemy* enemy = ref.get();
    if (!enemy) continue;
    const std::uint32_t id = enemy->handleId().index;
    if (id >= tracks_.size()) tracks_.resize(id + 1);
    Track& slot = tracks_[id];
    // The track of the last look under this index, if any (it may be of an enemy gone since,
    // whose index this one took).
    const Track* seen = slot.look == last && last != 0 ? &slot : nullptr;
    Track t;
    t.position = Centre(*enemy);
    t.who = enemy->handleId();
    t.look = look_;
    const bool known = seen && seen->who == t.who;
    t.friendly = known ? seen->friendly : IsFriend(*enemy);
    t.spared = known ? seen->spared : t.friendly || IsSpared(*enemy);
    if (t.friendly) friends_.push_back(ref);
    if (seen && dt > 0) {
      const engine::Vec2 v = (t.position - seen->position) / dt;
      const float k = std::min(1.0f, dt / kTrackSmoothing);
      // A jump of the box (a walker set onto a new cell) is not a speed.
      const bool teleported = (t.position - seen->position).magnitude() > CONST::CELL_SIZE.x;
      t.velocity = teleported ? seen->velocity : seen->velocity * (1 - k) + v * k;
      t.seen = seen->seen + dt;
    }
    slot = t;
  }
}

std::optional<engine::Vec2> Bot::ElementToTap() const {
  if (!options_.tapElements) return std::nullopt;
  if (auto drop = BotDrops::Choose()) return drop;
  if (auto bird = BotFliers::Choose()) return bird;
  for (const auto& ref : InputElementBase::all) {
    const InputElementBase* element = ref.get();
    if (!element || !element->CanProcess() || !element->object().activeInHierarchy()) continue;
    if (BotDrops::IsDrop(*element) || BotPowerups::IsAlly(*element) ||
        BotFliers::IsBirdTarget(*element))
      continue;
    const engine::Vec2 at = element->transform().position().xy();
    if (std::fabs(at.x) > PathClass::XToCellCenterX(11.5f) ||
        std::fabs(at.y) > PathClass::YToCellCenterY(-0.4f))
      continue;  // off the screen
    return at;
  }
  return std::nullopt;
}

std::optional<engine::Vec2> Bot::PopupButton(float now) {
  BaseMenu* popup = BaseMenu::activePopupMenu();
  ButtonOnlyLeft* button = nullptr;
  if (auto* hint = engine::ComponentCast<HintPopup>(popup))
    button = hint->closeButton.get();
  else if (auto* offer = engine::ComponentCast<TempUpgradePopup>(popup))
    button = (options_.takeTempUpgrade ? offer->takeButton : offer->declineButton).get();
  else if (!popup)
    button = BotPowerups::HighlightedButton();
  if (!button || !button->object().activeInHierarchy()) {
    popupSeen_ = nullptr;
    return std::nullopt;
  }
  const void* seen = popup ? static_cast<const void*>(popup) : button;
  if (popupSeen_ != seen) {
    popupSeen_ = seen;
    popupSince_ = now;
  }
  // A popup scales in and is read before it is answered.
  if (now - popupSince_ < options_.readSeconds) return std::nullopt;
  const auto* rect = button->object().GetComponent<engine::RectTransform>();
  if (!rect) return std::nullopt;
  return rect->screenRect().center();
}

bool Bot::Ready(const BasePlant& plant) {
  if (bot_aim::Aims(plant)) return bot_aim::Ready(plant);
  const PLANT_PHASE p = plant.phase();
  return (p == PLANT_PHASE::IDLE || p == PLANT_PHASE::AIM_START || p == PLANT_PHASE::AIM_LOOP) &&
         plant._ammoCount > 0;
}

float Bot::ShotSpeed(const BasePlant& plant) {
  if (engine::ComponentCast<const SunflowerAG>(&plant)) return SunflowerAG::kSpeed;
  if (engine::ComponentCast<const Peas>(&plant)) return Peas::kSpeed;
  if (engine::ComponentCast<const Cucumber>(&plant)) return CONST::CUCUMBER_AMMO_MAX_SPEED;
  if (engine::ComponentCast<const Corn>(&plant)) return CONST::CORN_AMMO_MAX_SPEED;
  return 0;
}

bool Bot::Splashes(const BasePlant& plant) {
  return engine::ComponentCast<const Cucumber>(&plant) ||
         engine::ComponentCast<const Corn>(&plant) || bot_aim::Aims(plant);
}

engine::Vec2 Bot::Lead(const BasePlant& plant, const BaseEnemy& enemy) const {
  const engine::Vec2 now = Centre(enemy);
  engine::Vec2 velocity;
  if (const Track* track = TrackOf(enemy.handleId().index); track && track->seen > 0.1f)
    velocity = track->velocity;
  const float speed = ShotSpeed(plant);
  if (speed <= 0 && !bot_aim::Aims(plant)) return now;
  // The shot leaves after the aim starts and one attack period; a held aim fires sooner.
  const float wait =
      (plant.phase() == PLANT_PHASE::AIM_LOOP ? 0 : plant.PhaseLength(PLANT_PHASE::AIM_START)) +
      plant.PhaseLength(PLANT_PHASE::ATTACK) + 2 * (1.0f / 60.0f) + bot_aim::ExtraLead(plant);
  const engine::Vec2 mouth = plant.MouthPosition().xy();
  engine::Vec2 at = now;
  for (int i = 0; i < 4; ++i) {
    const float flight = speed > 0 ? (at - mouth).magnitude() / (speed * 0.97f)
                                   : bot_aim::FlightSeconds(plant, at).value_or(0);
    at = now + velocity * (wait + flight);
  }
  return at;
}

// Whether every fighter of the line sets off a blast (no cheap shot to spare them for).
bool Bot::AllSplash(const PlantControl& line) {
  for (int slot = 0; slot < 3; ++slot)
    if (const BasePlant* plant = line.plant(slot); plant && !Splashes(*plant)) return false;
  return true;
}

std::optional<Bot::Plan> Bot::ChooseShot() const {
  const PlantControl* line = PlantControl::_this.get();
  if (!line) return std::nullopt;
  const float r = CONST::CELL_RADIUS;
  const float rightmost = PathClass::XToCellCenterX(options_.firstColumn);
  std::vector<const BaseEnemy*>& targets = targets_;
  targets.clear();
  for (const auto& ref : BaseEnemy::all)
    if (const BaseEnemy* e = ref.get();
        e && Alive(*e) && !Spared(*e) && Centre(*e).x < rightmost &&
        std::fabs(Centre(*e).y) < PathClass::YToCellCenterY(-0.4f) && !bot_gorillas::Leaving(*e))
      targets.push_back(e);
  if (targets.empty()) return std::nullopt;

  std::optional<Plan> best;
  for (int slot = 0; slot < 3; ++slot) {
    const BasePlant* plant = line->plant(slot);
    if (!plant || !Ready(*plant) || (ShotSpeed(*plant) <= 0 && !bot_aim::Aims(*plant))) continue;
    if (auto it = firedAt_.find(slot); it != firedAt_.end() && plant->phase() != PLANT_PHASE::IDLE)
      continue;  // its volley is under way
    const bool splash = Splashes(*plant);
    for (const BaseEnemy* enemy : targets) {
      if (!BotFliers::MayShoot(*plant, *enemy)) continue;
      const float column = PathClass::CellCenterXToX(Centre(*enemy).x);
      const bool urgent = column < kUrgentColumn;
      if (auto c = claimed_.find(enemy->handleId().index);
          c != claimed_.end() && now_ - c->second < kClaimSeconds && !urgent)
        continue;  // a volley is on its way to it
      const engine::Vec2 at = Lead(*plant, *enemy);
      const engine::Vec2 from = plant->transform().position().xy();
      // The aim rules of the fighter: far enough to the right, and off the fighter itself.
      if (at.x - from.x < 1.3f * r || (at - (from + engine::Vec2(0, r))).magnitude() < 2.1f * r)
        continue;
      if (std::fabs(at.x) > PathClass::XToCellCenterX(11.8f) ||
          std::fabs(at.y) > PathClass::YToCellCenterY(-0.45f))
        continue;
      if (EndangersFriend(*plant, at)) continue;
      int group = 0;
      for (const BaseEnemy* other : targets)
        if ((Centre(*other) - Centre(*enemy)).magnitude() < kGroupRadius * r) ++group;
      // A blast wasted on one walker is dear: only when it is urgent, or when the line has
      // no cheaper shot. A standing boss is one big target that every shot is worth.
      const bool boss = IsBoss(*enemy) || bot_gorillas::WorthABlast(*enemy);
      const bool plane = IsPlane(*enemy);
      if (splash && group < 2 && !urgent && !boss && !plane && !BotFliers::IsCrate(*enemy) &&
          !AllSplash(*line))
        continue;
      // Urgency: how near the enemy is to the bags (the left edge), in columns.
      float score = 20 - column;
      score += splash ? 4.0f * group : 2;
      if (enemy->health() > 3 && splash) score += 2;
      if (boss) score = BossScore(*enemy, splash);
      if (plane) score = PlaneScore(*enemy, splash);
      if (auto busy = boss ? KingsBossScore(*enemy) : std::nullopt) score = *busy;
      if (auto roster = bot_gorillas::Score(*enemy, column, splash)) score = *roster;
      if (IsObstacle(*enemy)) {
        const std::optional<float> blocking = ObstacleScore(*enemy, targets);
        if (!blocking) continue;
        score = *blocking + (splash ? 4.0f * group : 2);
      }
      if (slot == line->_activePlant) score += 1.5f;  // no selection tap needed
      if (!best || score > best->score) best = Plan{slot, at, score, enemy->handleId().index};
    }
  }
  return best;
}

// --- One look, one touch.

void Bot::Step() {
  engine::World* world = engine::World::Current();
  if (!world) return;
  const float now = world->time().time;
  now_ = now;
  UpdateTracks(now);

  // A press lasts one frame.
  if (fingerDown_) {
    Release();
    return;
  }
  const bool playing = GameLogic::phase() == GAME_PHASE::PLAY;
  if (!playing) {
    // A popup that pauses the battle is answered by its own button.
    if (auto button = PopupButton(now); button && now - lastPress_ >= options_.pressInterval) {
      PressScreen(*button);
      lastPress_ = now;
      popupSeen_ = nullptr;
      ++stats_.popupPresses;
    }
    return;
  }
  popupSeen_ = nullptr;
  if (!options_.fight) return;
  if (now - lastPress_ < options_.pressInterval) return;

  if (auto press = options_.tapElements ? BotPowerups::Choose() : std::nullopt;
      press && (press->screen || OnField(press->at))) {
    press->screen ? PressScreen(press->at) : Press(press->at);
    lastPress_ = now;
    ++stats_.elementTaps;
    return;
  }
  if (auto element = ElementToTap(); element && OnField(*element)) {
    Press(*element);
    lastPress_ = now;
    ++stats_.elementTaps;
    return;
  }
  if (!options_.shoot) return;

  // A fighter whose volley is over may be asked again.
  if (const PlantControl* line = PlantControl::_this.get())
    for (auto it = firedAt_.begin(); it != firedAt_.end();) {
      const BasePlant* plant = line->plant(it->first);
      const bool over =
          !plant || (now - it->second > 0.1f && plant->phase() == PLANT_PHASE::IDLE) ||
          static_cast<int>(plant->phase()) >= static_cast<int>(PLANT_PHASE::RELOAD_START);
      it = over ? firedAt_.erase(it) : std::next(it);
    }

  const auto plan = ChooseShot();
  if (!plan || !OnField(plan->aim)) return;
  PlantControl* line = PlantControl::_this.get();
  if (plan->slot != line->_activePlant) {
    // Tap the fighter to select it; the shot comes with the next press.
    const BasePlant* plant = line->plant(plan->slot);
    const float r = CONST::CELL_RADIUS;
    const engine::Vec2 at = plant->transform().position().xy() + engine::Vec2(-0.5f * r, 0.25f * r);
    if (!OnField(at)) return;
    Press(at);
    lastPress_ = now - options_.pressInterval * 0.5f;
    ++stats_.selections;
    return;
  }
  Press(plan->aim);
  lastPress_ = now;
  firedAt_[plan->slot] = now;
  claimed_[plan->enemy] = now;
  ++stats_.volleys;
}
