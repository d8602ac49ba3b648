/*
 * Turns a figure and the clips playing on it into sprites for a draw list, and moves child objects
 * named after its parts (bones) along with them. Resolve picks the figure; SampleClips then takes
 * the clips, and PoseOf joins each part's matrix to its parent's in posed_, which Draw and
 * PartWorldPoint read. LateTick places the bones at once, or owes them a position that Place works
 * out later. Owed positions depend on the pose state, so SettleBones runs before that state
 * changes, unless the bones are owed anew.
 */
#include "art/figure_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "art/art_library.h"
#include "art/figure_art.h"
#include "engine/anim/animation.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace {

engine::Affine Translate(engine::Vec2 t) {
  engine::Affine a;
  a.t = {t.x, t.y, 0};
  return a;
}

// Scales first and turns second, so the scale acts along the part's own axes.
engine::Affine RotateScale(float degrees, engine::Vec2 scale) {
  const float r = degrees * engine::mathf::kDeg2Rad;
  const float c = std::cos(r), s = std::sin(r);
  engine::Affine a;
  a.m[0][0] = c * scale.x;
  a.m[0][1] = -s * scale.y;
  a.m[1][0] = s * scale.x;
  a.m[1][1] = c * scale.y;
  return a;
}

engine::Affine Scale(float x, float y) {
  engine::Affine a;
  a.m[0][0] = x;
  a.m[1][1] = y;
  return a;
}

// Goes depth first: a child's whole subtree is searched before its next sibling. The root itself
// is not tested.
engine::Object* FindNamed(const engine::Object& root, const std::string& name) {
  for (engine::Object* c : root.children()) {
    if (c->name() == name) return c;
    if (engine::Object* found = FindNamed(*c, name)) return found;
  }
  return nullptr;
}

}  // namespace

// A bone may outlive its drawing: it keeps the place it was owed. (Owed bones are alive, and
// stale, so placing them touches nothing else.)
FigureRenderer::~FigureRenderer() {
  SettleBones();
}

// A zero offset is erased rather than stored, so the map stays empty while no part is shifted and
// Draw can skip the lookups.
void FigureRenderer::SetPartOffset(const std::string& part, engine::Vec2 offset) {
  if (offset == engine::Vec2{})
    partOffsets_.erase(part);
  else
    partOffsets_[part] = offset;
}

// Resolves first so that the look is sought in the current figure. An unknown look leaves the
// offset as it was.
bool FigureRenderer::SetLook(const std::string& look) {
  Resolve();
  if (look.empty()) {
    textureOffset = {};
    return true;
  }
  const FigureLook* l = art_ ? art_->Look(look) : nullptr;
  if (!l) return false;
  textureOffset = l->offset;
  return true;
}

engine::Vec2 FigureRenderer::PartOffset(const std::string& part) const {
  const auto found = partOffsets_.find(part);
  return found == partOffsets_.end() ? engine::Vec2() : found->second;
}

bool FigureRenderer::SetPartLook(const std::string& part, const std::string& look) {
  Resolve();
  if (look.empty()) {
    SetPartOffset(part, {});
    return true;
  }
  const FigureLook* l = art_ ? art_->Look(look) : nullptr;
  if (!l) return false;
  SetPartOffset(part, l->offset);
  return true;
}

void FigureRenderer::SetPartHidden(const std::string& part, bool hidden) {
  if (hidden)
    hidden_.insert(part);
  else
    hidden_.erase(part);
}

// The angle given here replaces the one from the clips; a bone's own turn is still added to it.
void FigureRenderer::SetPartAngle(const std::string& part, std::optional<float> degrees) {
  SettleBones();  // owed bones were posed with the angles before
  if (degrees)
    angles_[part] = *degrees;
  else
    angles_.erase(part);
}

const std::shared_ptr<const engine::Figure>& FigureRenderer::figure() const {
  Resolve();
  return figure_;
}

engine::Animation* FigureRenderer::Anim() const {
  if (engine::Animation* anim = anim_.get()) return anim;
  // Most objects without a clip player (the shots) never get one: ask again only when the
  // object's components changed (one added last, or the removed ones cleared away).
  const auto& components = object().components();
  const engine::HandleId last =
      components.empty() ? engine::HandleId{} : components.back()->handleId();
  if (components.size() == animAskedCount_ && last == animAskedLast_) return nullptr;
  engine::Animation* anim = object().GetComponent<engine::Animation>();
  anim_ = anim;
  // With a player found the count is set to zero, which no filled component list matches, so the
  // search runs again should the handle later answer null.
  animAskedCount_ = anim ? 0 : components.size();
  animAskedLast_ = anim ? engine::HandleId{} : last;
  return anim;
}

// The figure of the clip player wins over figureName. A figure already held under the right name
// is passed on again without asking the library, but still through Adopt, which then retries art
// that was not found.
void FigureRenderer::Resolve() const {
  if (const engine::Animation* anim = Anim(); anim && anim->figure())
    Adopt(anim->figure());
  else if (figureName.empty())
    Adopt(nullptr);
  else if (figure_ && figure_->name == figureName)
    Adopt(figure_);
  else
    Adopt(engine::FigureLibrary::Get(figureName));
}

void FigureRenderer::Adopt(const std::shared_ptr<const engine::Figure>& figure) const {
  if (figure == figure_ && (!figure || art_)) return;
  std::shared_ptr<const engine::Figure> adopted = figure;  // `figure` may be `figure_` itself
  SettleBones();  // owed bones are posed on the figure they were owed on
  figure_ = std::move(adopted);
  art_ = figure_ ? FigureArtLibrary::Get(figure_->name) : nullptr;
  lastPose_.clear();
  clips_.Clear();
  // These matrices also depend on the part's pivot, which their key leaves out, so they must not
  // outlive the figure.
  owns_.clear();
  roundKnown_ = false;
  ResolveParts();
}

// Turns parent names into indices once, so that posing needs no text comparison. A part naming
// itself or an unknown parent gets -1 and is posed as a root. The pointers in looks_ go into art_
// and stay good while it is held.
void FigureRenderer::ResolveParts() const {
  parents_.clear();
  looks_.clear();
  regionsOf_ = 0;
  bonesKnown_ = false;
  if (!figure_) return;
  const auto& parts = figure_->parts;
  for (size_t i = 0; i < parts.size(); ++i) {
    int parent = -1;
    if (!parts[i].parent.empty())
      for (size_t p = 0; p < parts.size(); ++p)
        if (parts[p].id == parts[i].parent && p != i) {
          parent = static_cast<int>(p);
          break;
        }
    parents_.push_back(parent);
    looks_.push_back(art_ ? art_->Part(parts[i].id) : nullptr);
  }
}

// Searches the object tree again only when its version has changed. Parts without a bone keep a
// null entry, so bones_ runs parallel to the figure's parts.
void FigureRenderer::ResolveBones() const {
  const std::uint64_t version = object().treeVersion();
  if (bonesKnown_ && bonesOf_ == version) return;
  bonesKnown_ = true;
  bonesOf_ = version;
  anyBone_ = false;
  bones_.assign(figure_->parts.size(), nullptr);
  for (size_t i = 0; i < bones_.size(); ++i) {
    bones_[i] = FindBone(figure_->parts[i].id);
    anyBone_ = anyBone_ || bones_[i];
  }
}

engine::Object* FigureRenderer::FindBone(const std::string& part) const {
  return FindNamed(object(), part);
}

// Only a part of the figure can have a bone. A new one hangs directly under the actor, as
// BonesMayWait requires, and starts at the part's present place.
engine::Object* FigureRenderer::Bone(const std::string& part, bool create) {
  Resolve();
  if (!figure_) return nullptr;
  const auto it = std::find_if(figure_->parts.begin(), figure_->parts.end(),
                               [&](const engine::FigurePart& p) { return p.id == part; });
  if (it == figure_->parts.end()) return nullptr;
  if (engine::Object* bone = FindBone(part)) return bone;
  if (!create) return nullptr;
  engine::Object& bone = object().world().CreateObject(part, &object());
  if (auto at = PartWorldPoint(part)) bone.transform().SetPosition(*at);
  return &bone;
}

bool FigureRenderer::AnyClipPlaying() const {
  const auto* anim = anim_.get();  // Resolve has just looked it up
  if (!anim || !anim->figure()) return false;
  return anim->anyWeighted();
}

// Works out each part once per round, asking for its parent on the way, so the parts may stand in
// any order in the file. Before a round, posed_ must have its size, KeepBones must have run and
// poseRound_ must have been raised.
const FigureRenderer::Posed& FigureRenderer::PoseOf(const engine::Figure& figure,
                                                    size_t index) const {
  Posed& out = posed_[index];
  if (out.round == poseRound_) return out;
  out.round = poseRound_;  // also stops a loop of parents
  const engine::FigurePart& part = figure.parts[index];
  engine::PartPose pose = Sampled(index);
  if (!angles_.empty())
    if (auto it = angles_.find(part.id); it != angles_.end()) pose.angle = it->second;
  // The bone adds to the clip rather than replacing it: an angle of 10 with a bone turned by 5
  // gives 15, and scales 2 and 0.5 give 1.
  if (bones_[index]) {
    pose.angle += boneTurns_[index];
    pose.scale = engine::Vec2::Scale(pose.scale, boneScales_[index]);
  }
  // A part's own matrix is a function of these five numbers alone: kept while they stay the
  // same (a part no clip moves, the upgrade parts).
  const float key[5] = {pose.angle, pose.offset.x, pose.offset.y, pose.scale.x, pose.scale.y};
  if (owns_.size() != posed_.size()) owns_.assign(posed_.size(), Own{});
  Own& own = owns_[index];
  // Compares the bytes, so 0 and -0 count as different; that costs only a fresh calculation.
  if (!own.known || std::memcmp(own.key, key, sizeof key) != 0) {
    // Read from right to left: the pivot goes to the origin, the part is scaled and turned, then
    // moved back with its offset. With pivot (0, 0.4) and 90 degrees, the point (0, 0.5) ends at
    // (-0.1, 0.4).
    own.local = Translate(part.pivot + pose.offset) * RotateScale(pose.angle, pose.scale) *
                Translate(-part.pivot);
    std::memcpy(own.key, key, sizeof key);
    own.known = true;
  }
  out.local = own.local;
  out.visible = pose.visible && (hidden_.empty() || !hidden_.count(part.id));
  // The parent's matrix is applied after the part's own, so a part follows its parent's turn. A
  // hidden parent hides all that hangs from it.
  if (const int p = parents_[index]; p >= 0) {
    const Posed& parent = PoseOf(figure, static_cast<size_t>(p));
    out.local = parent.local * out.local;
    out.visible = out.visible && parent.visible;
  }
  return out;
}

// A newly adopted figure starts from rest poses marked as current, with the hidden parts off.
// While clips play, raising clipRound_ makes the kept poses stale; when none plays the round
// stands still and the last poses remain.
void FigureRenderer::SampleClips(const engine::Figure& figure) const {
  if (lastPose_.size() != figure.parts.size()) {
    lastPose_.assign(figure.parts.size(), {});
    for (size_t i = 0; i < figure.parts.size(); ++i)
      if (const FigureArtPart* p = art_ ? art_->Part(figure.parts[i].id) : nullptr)
        lastPose_[i].visible = !p->hidden;
    sampledRound_.assign(figure.parts.size(), clipRound_);
  }
  if (AnyClipPlaying()) {
    clips_.Take(*anim_.get(), figure);
    ++clipRound_;
  }
}

// Samples a part only when it is needed. That may be after the clips have stopped, so clips_ has
// to keep what it last took.
const engine::PartPose& FigureRenderer::Sampled(size_t index) const {
  if (sampledRound_[index] != clipRound_) {
    lastPose_[index] = clips_.PoseOf(index);
    sampledRound_[index] = clipRound_;
  }
  return lastPose_[index];
}

// Copies the turns and scales so that a round uses those from its start, even when a bone is
// turned before its owed place is worked out.
void FigureRenderer::KeepBones() const {
  boneTurns_.resize(bones_.size());
  boneScales_.resize(bones_.size());
  for (size_t i = 0; i < bones_.size(); ++i)
    if (const engine::Object* bone = bones_[i]) {
      const engine::Transform& t = bone->transform();
      boneTurns_[i] = t.localEulerAngles().z;
      boneScales_[i] = t.localScale().xy();
    }
}

void FigureRenderer::PoseAll(const engine::Figure& figure) const {
  KeepBones();
  posed_.resize(figure.parts.size());
  ++poseRound_;
  for (size_t i = 0; i < figure.parts.size(); ++i) PoseOf(figure, i);
}

// The order matters: owed bones are settled on the old samples before SampleClips takes new ones.
void FigureRenderer::Pose(const engine::Figure& figure) const {
  SettleBones();
  SampleClips(figure);
  ResolveBones();
  PoseAll(figure);
}

// Place turns a world point into a local one with the actor's inverse alone, which is right only
// for direct children of the actor. A bone already owed a place by another placer also rules out
// waiting.
bool FigureRenderer::BonesMayWait() const {
  for (const engine::Object* bone : bones_)
    if (bone && (bone->parent() != &object() ||
                 (bone->transform().owed() && bone->transform().placer() != this)))
      return false;
  return true;
}

// The loop ends because placing a bone takes it out of owing_: Place begins with Forget.
void FigureRenderer::SettleBones() const {
  while (!owing_.empty()) owing_.back()->Settle();
}

// Does the work LateTick put off, for one bone. It uses the matrices kept for the round, and
// PoseOf poses only this part and its parents if they are not yet done.
void FigureRenderer::Place(engine::Transform& bone, int part) {
  Forget(bone);
  const size_t i = static_cast<size_t>(part);
  const engine::Vec2 p = figure_->parts[i].pivot;
  const engine::Vec3 world = (roundToWorld_ * PoseOf(*figure_, i).local).Apply({p.x, p.y, 0});
  if (!roundInverseKnown_) {
    roundInverse_ = roundWorld_.Inverse();  // what the actor's transform keeps as its inverse
    roundInverseKnown_ = true;
  }
  bone.SetLocalPosition(roundInverse_.Apply(world));
}

// The last entry fills the hole, as the order of owing_ has no meaning.
void FigureRenderer::Forget(engine::Transform& bone) {
  const auto it = std::find(owing_.begin(), owing_.end(), &bone);
  if (it == owing_.end()) return;
  *it = owing_.back();
  owing_.pop_back();
}

// Both axes use the figure's height, since figure units are heights. With size (0.6, 0.75), the
// point (0.2, 1) becomes (0.15, 0.75) before the actor's matrix, or (-0.15, 0.75) when flipped.
engine::Affine FigureRenderer::FigureToWorld(const engine::Figure& figure) const {
  const float unit = figure.size.y;
  return transform().WorldMatrix() * Scale(flipX ? -unit : unit, unit);
}

// `point` is in figure units on the part at rest, and its pivot is taken when none is given. Each
// call for a known part poses the whole figure afresh, so the answer includes bone turns made
// since the last one.
std::optional<engine::Vec3> FigureRenderer::PartWorldPoint(
    const std::string& part, std::optional<engine::Vec2> point) const {
  Resolve();
  if (!figure_) return std::nullopt;
  for (size_t i = 0; i < figure_->parts.size(); ++i) {
    if (figure_->parts[i].id != part) continue;
    Pose(*figure_);
    const engine::Vec2 p = point.value_or(figure_->parts[i].pivot);
    return (FigureToWorld(*figure_) * posed_[i].local).Apply({p.x, p.y, 0});
  }
  return std::nullopt;
}

void FigureRenderer::LateTick() {
  Resolve();
  if (!figure_) return;
  // Bones found anew: the old ones get what they are owed first.
  if (!bonesKnown_ || bonesOf_ != object().treeVersion()) SettleBones();
  ResolveBones();
  const bool wait = anyBone_ && BonesMayWait();
  // Bones still owed from the last late step were not read since: they are owed anew below.
  if (!wait) SettleBones();
  SampleClips(*figure_);  // with no bone: only the pose a stopped player keeps
  if (!anyBone_) return;
  if (wait) {
    // The same actor matrix (a fighter stands still) keeps the matrices made from it.
    const engine::Affine& world = transform().WorldMatrix();
    const float unit = figure_->size.y;
    if (!roundKnown_ || std::memcmp(&world, &roundWorld_, sizeof world) != 0 ||
        roundFlip_ != flipX || std::memcmp(&roundUnit_, &unit, sizeof unit) != 0) {
      roundWorld_ = world;
      roundToWorld_ = FigureToWorld(*figure_);
      roundInverseKnown_ = false;
      roundFlip_ = flipX;
      roundUnit_ = unit;
      roundKnown_ = true;
    }
    // Only the inputs are fixed here. Raising the round drops the earlier poses, and no part is
    // posed until a bone's place is asked for.
    KeepBones();
    posed_.resize(figure_->parts.size());
    ++poseRound_;
    for (size_t i = 0; i < figure_->parts.size(); ++i)
      if (engine::Object* bone = bones_[i]) {
        engine::Transform& t = bone->transform();
        // A bone that already has this placer is in owing_ from before; adding it again would
        // leave a second entry behind when Forget removes one.
        if (t.placer() != this) owing_.push_back(&t);
        t.Owe(this, static_cast<int>(i));  // a later part of the same bone wins, as it would
      }
    return;
  }
  // Poses all parts before any bone moves. This path sets world positions, so it also serves bones
  // that hang deeper in the tree.
  PoseAll(*figure_);
  const engine::Affine toWorld = FigureToWorld(*figure_);
  for (size_t i = 0; i < figure_->parts.size(); ++i)
    if (engine::Object* bone = bones_[i]) {
      const engine::Vec2 p = figure_->parts[i].pivot;
      bone->transform().SetPosition((toWorld * posed_[i].local).Apply({p.x, p.y, 0}));
    }
}

void FigureRenderer::Draw(engine::DrawList& list) {
  Resolve();
  if (!figure_ || !art_) return;
  Pose(*figure_);
  // Regions are looked up again only when the library's generation changes. Unknown ones are
  // stored as empty entries, so that regions_ keeps the parts' indices.
  if (regionsOf_ != ArtLibrary::generation()) {
    regions_.clear();
    for (const engine::FigurePart& part : figure_->parts)
      regions_.push_back(ArtLibrary::Region(ArtLibrary::PartRegion(figure_->name, part.id)));
    regionsOf_ = ArtLibrary::generation();  // after any texture the lookups made
  }
  const engine::Affine toWorld = FigureToWorld(*figure_);
  for (size_t i = 0; i < figure_->parts.size(); ++i) {
    const engine::FigurePart& part = figure_->parts[i];
    const FigureArtPart* look = looks_[i];
    if (!look || !look->box || !posed_[i].visible) continue;
    const engine::Affine& m = posed_[i].local;
    // The determinant is the factor by which the part's area is scaled, taken before the figure's
    // size. Scales 0.0001 and 0.00005 give 5e-9 and the part is dropped. The absolute value lets
    // mirrored parts through.
    if (std::fabs(m.m[0][0] * m.m[1][1] - m.m[0][1] * m.m[1][0]) < 1e-8f) continue;  // scaled away
    engine::DrawItem item;
    item.kind = engine::DrawItem::Kind::Sprite;
    item.transform = toWorld * posed_[i].local;
    // Parts are layered around the actor's own depth: actor z 5, part z 2 and a layerDepth of 0.01
    // give 5.02.
    item.z = toWorld.t.z + part.z * layerDepth;
    item.transform.t.z = item.z;
    item.spriteRect = *look->box;
    item.material = material;
    item.material.color = material.color * tint;
    if (const std::optional<ArtRegion>& region = regions_[i]) {
      // The part's look is added to the whole figure's: 0.25 from each shifts the texture by 0.5.
      engine::Vec2 shift = textureOffset;
      if (!partOffsets_.empty())
        if (auto it = partOffsets_.find(part.id); it != partOffsets_.end()) shift += it->second;
      item.material.texture = region->texture;
      item.material.textureOffset = engine::Vec2{region->uv.x, region->uv.y} + shift;
      item.material.textureScale = {region->uv.width, region->uv.height};
    } else {
      // Without a region the material's own texture must go, or it would be drawn on the part; the
      // part's flat colour stands in for the drawing.
      item.material.texture.clear();
      item.material.color = item.material.color * look->color;
    }
    item.owner = object().name();
    list.Add(std::move(item));
  }
}
