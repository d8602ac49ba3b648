/*
 * Takes a plate through its three phases: carried (`NO`), flying (`THROW`) and standing (`STAY`).
 * The order is fixed: `Prepare` reserves a node, `Throw` records the two ends of the flight,
 * `PhaseUpdate` moves the plate along it and `Land` makes it an obstacle. Hits, eating, the
 * pumpkin and `GetCount` all depend on `STAY`. The reserved node stays busy until `OnRemove` frees
 * it, however the plate ends.
 */
#include "enemies/plate_enemy.h"

#include <algorithm>
#include <cmath>

#include "art/figure_renderer.h"
#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/node.h"
#include "battle/path_class.h"
#include "enemies/enemy_depth_sort.h"
#include "enemies/walker_puff.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "screens/camera_debug.h"

void PlateEnemy::Add(PlateEnemy* plate) {
  all.emplace_back(plate);
}

void PlateEnemy::Remove(PlateEnemy* plate) {
  // Entries whose reference has already gone empty are swept out in the same pass.
  std::erase_if(all, [plate](const engine::Ref<PlateEnemy>& ref) {
    return ref.get_unchecked() == plate || !ref;
  });
}

int PlateEnemy::GetCount() {
  int count = 0;
  for (const auto& ref : all)
    if (const PlateEnemy* plate = ref.get(); plate && plate->_phase == PLATE_PHASE::STAY) ++count;
  return count;
}

void PlateEnemy::OnCreate() {
  BaseEnemy::OnCreate();
  Add(this);
}

void PlateEnemy::OnRemove() {
  BaseEnemy::OnRemove();
  Remove(this);
  EnemyDepthSort::RemoveItem(this);
  if (node) {
    node->isBusy = false;
    node.reset();
  }
}

void PlateEnemy::Init() {
  _health = _healthMax = CONST::PLATE_HEALTH;
}

// The node is marked busy at once, before the plate flies, so that a second carrier cannot choose
// it in the meantime.
bool PlateEnemy::Prepare() {
  std::vector<std::shared_ptr<Node>> free;
  for (const auto& n : Node::all)
    if ((n->x == 4 || n->x == 5) && !n->isBusy) free.push_back(n);
  if (free.empty()) return false;
  node = free[engine::RandomIndex(static_cast<int>(free.size()))];
  node->isBusy = true;
  return true;
}

// Needs a node from `Prepare`. The row is taken from that node, not from the argument.
void PlateEnemy::Throw(int /*y*/) {
  _phase = PLATE_PHASE::THROW;
  _time = 0;
  _startThrowPosition = transform().position();
  // Both angles are stored 90 degrees lower than shown, and `PhaseUpdate` and `Land` add the 90
  // back. The end angle of -90 plus or minus 10 thus gives a landing tilt between -10 and 10
  // degrees.
  _startAngle = transform().localEulerAngles().z - 90;
  _endAngle += (2 * engine::Random::value() - 1) * 10;
  _endThrowPosition = PathClass::NodeToCellBottom(*node);
  _y = node->y;
  EnemyDepthSort::AddItem(this);
}

Orvex::Box PlateEnemy::_GetCollider() {
  const engine::Vec3 p = transform().position();
  // Until it stands, the box shrinks to a single point.
  if (_phase != PLATE_PHASE::STAY) return Orvex::Box({p.x, p.y}, {p.x, p.y});
  const float r = CONST::CELL_RADIUS;
  return Orvex::Box({p.x - 0.35f * r, p.y}, {p.x + 0.35f * r, p.y + 1.25f * r});
}

bool PlateEnemy::CanCollide() {
  return _phase == PLATE_PHASE::STAY;
}

bool PlateEnemy::CanEat() {
  return BaseEnemy::CanEat() && _phase == PLATE_PHASE::STAY;
}

// Covers the plate's node and its neighbours, diagonals included: a plate on column 4, row 2
// answers for columns 3 to 5 and rows 1 to 3.
bool PlateEnemy::PumpkinCollide(const Node& n) {
  return _phase == PLATE_PHASE::STAY && node && std::abs(node->x - n.x) <= 1 &&
         std::abs(node->y - n.y) <= 1;
}

void PlateEnemy::PhaseUpdate() {
  if (_phase != PLATE_PHASE::THROW) return;
  // `_time` serves directly as the share of the flight, which holds only because `TIME` is 1.
  const float t = std::clamp(_time, 0.0f, 1.0f);
  const float s = 1 - t;
  const engine::Vec3 p = transform().position();
  const engine::Vec3 at = _endThrowPosition * t + _startThrowPosition * s;
  // The arc term is 0 at both ends and greatest halfway, where 0.5 * 0.5 * 10 lifts the plate 2.5
  // cell heights above the straight line. Depth is left as it was.
  transform().SetPosition({at.x, at.y + t * s * CONST::CELL_SIZE.y * 10, p.z});
  // The drawing is flat: the throw's spin shows as one turn about the view axis, ending at the
  // landing's small tilt.
  const float angle = t * _endAngle + s * _startAngle;
  transform().SetLocalEulerAngles({0, 0, angle + 90 + s * 360});
  if (_time >= TIME) Land();
}

void PlateEnemy::Land() {
  _phase = PLATE_PHASE::STAY;
  transform().SetLocalEulerAngles({0, 0, _endAngle + 90});
  CameraDebug::Shake();
  PlaySound(landSound);
  WalkerPuff::Show(world(), object().parent(), transform().position(), WalkerPuff::kDust);
}

void PlateEnemy::ChangeState() {
  // The plate's picture holds its cracked look a quarter of its width to the right.
  if (FigureRenderer* drawing = smr.get()) drawing->textureOffset.x += 0.25f;
}

void PlateEnemy::StartDeath(bool /*burn*/) {
  // A plate broken while still carried is hidden, so it shows no shards, but its sound and its
  // kill still count.
  if (_phase != PLATE_PHASE::NO) {
    const engine::Vec3 p = transform().position();
    WalkerPuff::Show(world(), object().parent(), p + engine::Vec3(0, 0.6f * CONST::CELL_RADIUS, 0),
                     WalkerPuff::kShards);
  }
  PlaySound(deathSound);
  ReportKill();
  if (!object().destroyRequested()) world().Destroy(object());
}
