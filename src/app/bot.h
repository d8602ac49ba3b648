// The built-in player: it plays a battle the way a person does, only through the touches a
// finger makes on the screen. Before each frame it looks at the battle as it is drawn (the
// fighters, their rounds and reloads, the walking enemies, the bonuses and wicks lying on the
// field, the popups) and puts at most one finger down, moves it or lifts it:
//
//  - a bonus lying on a shelf, a bonus box coming down and an air bomb over enemies or about to
//    fall off are tapped (bot_drops.h), and any other tappable element (a wick) at once;
//  - otherwise it picks the most urgent enemy (the one nearest the bags, and a group where a
//    blast would catch several), a ready fighter whose shot suits it (a blast for a group, the
//    cheap seeds and peas for one walker), selects that fighter by tapping it when another is
//    selected, and taps where the enemy will be when the shot arrives (the lead from the
//    enemy's seen speed, the fighter's aim and attack time and the shot's flight);
//  - a boss at the right edge (a cage to break, the big zombie) takes the shots no walker
//    needs, blasts included;
//  - an enemy plane still carrying paratroopers is shot down before most walkers;
//  - a gorilla swinging in is shot as if it stood at the bags, one that has struck is left
//    alone, and the walking boss takes every kind of shot (bot_gorillas.h);
//  - a popup that stops the battle is closed and an offer is declined, by its own controls:
//    a tutorial hint is read for a moment and closed with its button, and the free
//    temporary-upgrade offer is taken (or turned down, as the options say).
//
// It presses only where it sees the field, never on a control drawn over it, and keeps a
// person's pace (a press lasts one frame; presses come no faster than
// `Options::pressInterval`) and never reads anything a player could not see. Used by
// `--headless --bot`, the tests and the benchmarks.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/vec.h"

class BaseEnemy;
class BasePlant;
class PlantControl;

class Bot {
 public:
  struct Options {
    // Seconds between two presses: a quick player's taps.
    float pressInterval = 0.12f;
    // Enemies further right than this column are not shot at yet (they are barely in view).
    float firstColumn = 11.2f;
    // Tap the bonuses and wicks lying on the field.
    bool tapElements = true;
    // Fight at all; without it the bot only answers the popups (an idle player who still
    // closes the hints).
    bool fight = true;
    // Shoot with the fighters; without it the bot fights only by tapping the field's elements.
    bool shoot = true;
    // Seconds a popup is looked at before its button is pressed.
    float readSeconds = 0.8f;
    // The answer to the temporary-upgrade offer.
    bool takeTempUpgrade = true;
  };

  struct Stats {
    int presses = 0;
    int selections = 0;
    int volleys = 0;
    int elementTaps = 0;
    int popupPresses = 0;
  };

  Bot();
  explicit Bot(const Options& options);

  // Looks at the battle and feeds the touch of the coming frame; call once before each frame.
  void Step();
  // Lifts the finger if it is down (a run that ends).
  void Stop();

  const Stats& stats() const { return stats_; }

  // World point -> screen pixel, the inverse of the fighter line's reading of a touch.
  static engine::Vec2 ToScreen(engine::Vec2 world);

  // A standing plate (bot_walkers.cpp): shot only while it stands between a fighter and a
  // walker behind it, scored just above that walker; none when it blocks nobody.
  static bool IsObstacle(const BaseEnemy& enemy);
  // The carrot escort (bot_carrots.cpp): the friends, the bomber and Dracula are never shot
  // at, and a shot that would strike a friend on its way or in its blast is held back.
  static bool IsSpared(const BaseEnemy& enemy);
  static bool IsFriend(const BaseEnemy& enemy);
  bool EndangersFriend(const BasePlant& plant, engine::Vec2 aim) const;
  static std::optional<float> ObstacleScore(const BaseEnemy& plate,
                                            const std::vector<const BaseEnemy*>& targets);
  // The King while he aims or stamps: worth every ready shot before any walker
  // (bot_kings.cpp); none otherwise.
  static std::optional<float> KingsBossScore(const BaseEnemy& boss);

 private:
  struct Track {
    engine::Vec2 position;
    engine::Vec2 velocity;
    float seen = 0;  // seconds tracked
    // The enemy tracked and what the bot makes of its kind, worked out once when it is first
    // seen (a kind never changes, and asking the type of every enemy every frame is dear).
    engine::HandleId who;
    bool friendly = false;
    bool spared = false;
    std::uint64_t look = 0;  // the look that made it (a track of an older look is gone)
  };
  struct Plan {
    int slot = -1;
    engine::Vec2 aim;
    float score = 0;
    std::uint32_t enemy = 0;
  };

  void UpdateTracks(float now);
  // The track of the enemy with that handle index at the last look; nullptr when none.
  const Track* TrackOf(std::uint32_t index) const {
    return index < tracks_.size() && tracks_[index].look == look_ ? &tracks_[index] : nullptr;
  }
  // IsSpared, answered from the enemy's track when it has one.
  bool Spared(const BaseEnemy& enemy) const;
  std::optional<engine::Vec2> ElementToTap() const;
  // The screen point of the button that answers the popup over the paused battle, once it
  // has been read; none while there is none or it is still being read.
  std::optional<engine::Vec2> PopupButton(float now);
  std::optional<Plan> ChooseShot() const;
  // Where the enemy will be when a shot of `plant` from now arrives.
  engine::Vec2 Lead(const BasePlant& plant, const BaseEnemy& enemy) const;
  static bool Ready(const BasePlant& plant);
  // The straight speed of a kind's shot (0 for a kind that does not shoot straight).
  static float ShotSpeed(const BasePlant& plant);
  static bool Splashes(const BasePlant& plant);
  static bool AllSplash(const PlantControl& line);
  // A boss standing at the right edge (a cage, the big zombie): shot whenever no walker is
  // nearer the bags, by any fighter (bot_boss.cpp).
  static bool IsBoss(const BaseEnemy& enemy);
  static float BossScore(const BaseEnemy& boss, bool splash);
  // An enemy plane (bot_planes.cpp): one still flying level has paratroopers on board and is
  // shot before they come down, with a blast too; one climbing away takes only spare shots.
  static bool IsPlane(const BaseEnemy& enemy);
  static float PlaneScore(const BaseEnemy& plane, bool splash);
  // Whether a press at `world` would reach the field (and not a button drawn over it).
  static bool OnField(engine::Vec2 world);
  void Press(engine::Vec2 world);
  void PressScreen(engine::Vec2 screen);
  void Release();

  Options options_;
  Stats stats_;
  bool fingerDown_ = false;
  engine::Vec2 fingerAt_;
  float lastPress_ = -1000;
  float lastTime_ = -1;
  // A volley asked of a fighter: it is not asked again until its attack is over.
  std::map<int, float> firedAt_;
  // The tracks by the enemies' handle index (a handle index names one living enemy at a time),
  // made anew at each look in place.
  std::vector<Track> tracks_;
  std::uint64_t look_ = 0;
  // The friends on the field at the last look (the few a shot must spare).
  std::vector<engine::Ref<BaseEnemy>> friends_;
  // Enemies a volley was fired at, and when.
  std::map<std::uint32_t, float> claimed_;
  // The enemies worth a shot at the last look (kept to spare a list a look).
  mutable std::vector<const BaseEnemy*> targets_;
  float now_ = 0;
  // The popup being read and since when.
  const void* popupSeen_ = nullptr;
  float popupSince_ = 0;
};
