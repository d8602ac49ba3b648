// The carrot box: a carrot that fetches a box from the boss's end of the field. A carrot bomber
// drops it by parachute over column 8 or 9; it walks right (the reverse route) to the boss's
// end, turns about there picking up its box, and carries it to one of the three exits on the
// left. Delivered at the left edge, a coin box pays silver coins and a gadget box gives one
// gadget level to a fighter; either is worth 400 points. Killed on the way it costs 100 points
// and, when it carried the box, the box bursts.
//
// It walks one cell per 1 / 1.5 s with or without its box, whatever the difficulty; the frog
// never swallows it, it never retreats at a win, and it walks with the *_2 clips (the box in
// its arms) once it has turned about.
//
// The gadgets are spread over the three fighters: the gadget levels delivered this level per
// target are kept, a box picks a target that lags behind, and once every target has the
// third level the box turns into a coin box. The lists start empty at each level start
// (`Reset`, registered with the battle controller).
#pragma once

#include <array>
#include <vector>

#include "enemies/jump_enemy.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
}

enum class CARROT_BOX_TYPE : int { NO = -1, COINS = 0, GADGET = 1 };

class CarrotBox : public JumpEnemy {
 public:
  // The highest gadget level one target takes.
  static constexpr int kMaxGadgetLevel = 3;
  // The shift of the box's texture that shows its gadget face, and its bruised look.
  static constexpr engine::Vec2 kGadgetFace{0, 0.5f};
  static constexpr engine::Vec2 kBoxDamagedShift{0.25f, 0};

  // Level markers on the box: element k marks gadget level k + 1; all hidden at start.
  std::array<engine::Ref<engine::Object>, 3> glows;
  // The box's own drawing, carried in the carrot's arms.
  engine::Ref<FigureRenderer> box;
  CARROT_BOX_TYPE boxType = CARROT_BOX_TYPE::NO;

  // The types of the boxes delivered this level, in delivery order.
  static inline std::vector<CARROT_BOX_TYPE> takenBox;
  // Gadget levels delivered this level per target 0, 1, 2.
  static inline std::array<int, 3> gadgetLevels{0, 0, 0};
  // Every carrot box that exists.
  static inline std::vector<engine::Ref<CarrotBox>> all;

  void Init() override;
  void OnCreate() override;
  void OnRemove() override;
  Orvex::Box _GetCollider() override;
  bool PumpkinCollide(const Node& node) override;
  void StartDeath(bool burn) override;
  void StartAttack() override;
  void StartRetire() override;
  float PlayAnim(int anim, float time, bool blend) override;
  void ChangeState() override;
  bool CanEat() override;
  bool CanAttack() override;
  using BaseEnemy::PlayAnim;

  // Empties the delivered lists: a level starts with no gadget delivered.
  static void Reset();
  // The kind of box the carrot bombers bring when nothing says otherwise.
  static CARROT_BOX_TYPE GetType() { return CARROT_BOX_TYPE::GADGET; }
  // Picks the target of a box at its turnaround and answers the gadget level it brings there
  // (0 for coins); may turn a gadget box into a coin box.
  int SelectTargeet();
  // The fighter-line slot that the gadget of a target goes to.
  static int GadgetSlot(int target);

  // The box is in the carrot's arms (it has turned about).
  bool carried() const { return !_back; }

 protected:
  // Delivery at the left edge.
  void ReachLeftEdge() override;
};
