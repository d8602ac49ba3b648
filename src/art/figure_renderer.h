// Draws an actor's figure: each drawn part of the figure as a sprite of its drawing, posed by
// the actor's clip player (`engine::Animation` on the same object: angle about the part's
// pivot, offset, scale and visibility, each part moving with its parent part), layered by the
// parts' z and placed at the object's transform. The figure is the clip player's; without one
// it is `figureName`, standing at rest.
//
// Looks the battle switches by moving texture offsets (a damaged walker, the super cob) work
// as they do on a model's texture: `textureOffset` moves every part's texture rectangle, a
// part offset moves one part's, and the art is laid out so that the moved rectangle shows the
// other look.
//
// Bones: a child object of the actor (at any depth) named after a part is that part's bone, as
// a model's bones are. Its local turn about z and its local scale are added to the clip's pose
// of the part (a head turned towards the aim, a zero scale that hides an upgrade part), and
// every late step moves the bone object to the part's posed pivot, so that code reading a
// "mouth" bone's position finds the mouth where the clip has put it.
//
// Headless nobody draws, and most bones are read seldom: so the late step only keeps what the
// pose of that instant depends on (the clips' times and weights, the bones' turns and scales,
// the actor's matrix) and leaves each bone's position owed (`Transform::Owe`). The bone is posed
// from what was kept when anything first reads it or what hangs on it, with the very numbers
// the late step would have set; drawing poses the whole figure as before. A figure with a bone
// that hangs below another object than the actor places its bones in the late step.
//
// Before the art is rasterised (headless runs) the parts are drawn untextured in
// their plain colours, where they stand, so that tests can find the actor in the draw list.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "art/picture.h"
#include "engine/anim/animation_snapshot.h"
#include "engine/anim/figure.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/math/affine.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"

struct FigureArt;
struct FigureArtPart;
namespace engine {
class Animation;
}

class FigureRenderer : public engine::Renderable, private engine::TransformPlacer {
 public:
  FigureRenderer() = default;
  ~FigureRenderer() override;
  FigureRenderer(const FigureRenderer&) = delete;
  FigureRenderer& operator=(const FigureRenderer&) = delete;

  // The figure drawn when the object has no clip player with a figure.
  std::string figureName;
  // Multiplies every part's colour (a hit flash, a freeze's cyan).
  engine::Color tint = engine::Color::white();
  // Mirrors the figure about its own vertical axis (facing right instead of left).
  bool flipX = false;
  // Added to every part's texture rectangle.
  engine::Vec2 textureOffset;
  // Further material settings copied onto every part: its colour (times `tint`), name, shader
  // floats, second texture and cut-off. Its texture, texture offset and texture scale are not
  // used: each part shows its own drawing's rectangle (moved by the offsets above).
  engine::Material material;
  // Depth between two neighbouring part layers (z 1 apart).
  float layerDepth = 0.001f;

  // Moves one part's texture rectangle (on top of `textureOffset`); zero ends it.
  void SetPartOffset(const std::string& part, engine::Vec2 offset);
  // The part's own offset now (zero when none is set).
  engine::Vec2 PartOffset(const std::string& part) const;
  // Shows the look of that name on every part (its offset becomes `textureOffset`); an empty
  // name shows the figure's own look. False for a look the figure does not have.
  bool SetLook(const std::string& look);
  // Shows one part in a look (`SetPartOffset` with the look's offset).
  bool SetPartLook(const std::string& part, const std::string& look);
  // Hides a part whatever its clip says (upgrade parts, a thrown tomato).
  void SetPartHidden(const std::string& part, bool hidden);
  bool IsPartHidden(const std::string& part) const { return hidden_.count(part) > 0; }
  // Replaces the clip's angle of a part (a head turned towards the aim); none gives it back.
  void SetPartAngle(const std::string& part, std::optional<float> degrees);

  // The world point of a point given in a part's own rest frame (figure units), posed as in
  // the last pose: a part's pivot by default (a mouth, a hand). None for an unknown part.
  std::optional<engine::Vec3> PartWorldPoint(const std::string& part,
                                             std::optional<engine::Vec2> point = {}) const;

  // The bone object of a part; with `create`, a new child object of the actor at the part's
  // pivot when there is none. None for an unknown part (or none found without `create`).
  engine::Object* Bone(const std::string& part, bool create = false);

  const std::shared_ptr<const engine::Figure>& figure() const;
  void LateTick() override;
  void Draw(engine::DrawList& list) override;

 private:
  struct Posed {
    engine::Affine local;  // figure units to figure units
    bool visible = true;
    std::uint64_t round = 0;  // posed in that round of `poseRound_`
  };
  void Pose(const engine::Figure& figure) const;
  // Poses every part from the kept clips and the bones as they stand now.
  void PoseAll(const engine::Figure& figure) const;
  // Keeps what the playing clips blend now as the last pose (the first half of Pose).
  void SampleClips(const engine::Figure& figure) const;
  // The last pose of one part, blended from the kept clips when first asked for.
  const engine::PartPose& Sampled(size_t index) const;
  // Keeps each bone's turn and scale, which the pose adds to the clips'.
  void KeepBones() const;
  const Posed& PoseOf(const engine::Figure& figure, size_t index) const;
  // Whether the bones may be left owed: each hangs straight from the actor (its local place
  // then follows from the actor's matrix kept now) and nobody else owes it.
  bool BonesMayWait() const;
  // Gives every owed bone its place now (before what it was posed from changes).
  void SettleBones() const;
  void Place(engine::Transform& bone, int part) override;
  void Forget(engine::Transform& bone) override;
  engine::Affine FigureToWorld(const engine::Figure& figure) const;
  void Resolve() const;
  // Takes `figure` as the one drawn, when it is another one (or its art is still missing).
  void Adopt(const std::shared_ptr<const engine::Figure>& figure) const;
  engine::Object* FindBone(const std::string& part) const;
  bool AnyClipPlaying() const;
  engine::Animation* Anim() const;
  // Works out the parts' parents and looks for a new figure, and the parts' bones again when
  // the actor's tree changed.
  void ResolveParts() const;
  void ResolveBones() const;

  std::map<std::string, engine::Vec2> partOffsets_;
  std::set<std::string> hidden_;
  std::map<std::string, float> angles_;
  mutable std::shared_ptr<const engine::Figure> figure_;
  mutable std::shared_ptr<const FigureArt> art_;
  mutable std::vector<Posed> posed_;
  mutable std::uint64_t poseRound_ = 1;
  // The last pose drawn from a playing clip: a stopped player (the battle's pause) keeps it,
  // as a model keeps the pose its animation left it in.
  // Parts are blended lazily: `lastPose_[i]` is the last pose when `sampledRound_[i]` is
  // `clipRound_`, else it is blended from `clips_`.
  mutable std::vector<engine::PartPose> lastPose_;
  mutable engine::AnimationSnapshot clips_;
  mutable std::uint64_t clipRound_ = 0;
  mutable std::vector<std::uint64_t> sampledRound_;
  // Each bone's turn about z and scale when the pose was taken (by part index).
  mutable std::vector<float> boneTurns_;
  mutable std::vector<engine::Vec2> boneScales_;
  // What the owed bones are placed from: the actor's matrix at the late step, the figure's
  // matrix made from it, and its inverse when first needed.
  mutable engine::Affine roundWorld_;
  mutable engine::Affine roundToWorld_;
  mutable engine::Affine roundInverse_;
  mutable bool roundInverseKnown_ = false;
  mutable bool roundKnown_ = false;
  mutable bool roundFlip_ = false;
  mutable float roundUnit_ = 0;
  // Each part's own matrix (before its parent's) and the pose numbers it was made from.
  struct Own {
    float key[5] = {};
    engine::Affine local;
    bool known = false;
  };
  mutable std::vector<Own> owns_;
  mutable std::vector<engine::Transform*> owing_;
  // What each part of the figure stands for, found once rather than by name in every frame:
  // the index of its parent part (-1: the root), its drawing, its texture region (kept for
  // one rasterising of the art), and its bone (kept while the actor's tree is unchanged).
  mutable std::vector<int> parents_;
  mutable std::vector<const FigureArtPart*> looks_;
  mutable std::vector<std::optional<ArtRegion>> regions_;
  mutable std::uint64_t regionsOf_ = 0;
  mutable std::vector<engine::Object*> bones_;
  mutable std::uint64_t bonesOf_ = 0;
  mutable bool bonesKnown_ = false;
  mutable bool anyBone_ = false;
  mutable engine::Ref<engine::Animation> anim_;
  // The object's components when it was last found to have no clip player.
  mutable size_t animAskedCount_ = static_cast<size_t>(-1);
  mutable engine::HandleId animAskedLast_;
};
