/*
 * Describes how the two bosses and their bullets are built. Each template pairs a name with a
 * function that receives a root object and adds its components, child objects and links;
 * FillPrefabs puts the two boss templates into the registry. The helpers hold what the bosses
 * share: the figure with its clip player, the bullet picture, and an effect with a picture of its
 * own.
 */
#include "enemies/kings_templates.h"

#include "art/figure_renderer.h"
#include "battle/prefabs.h"
#include "enemies/effect_picture.h"
#include "enemies/enemy_effect.h"
#include "enemies/king_boss.h"
#include "enemies/king_bullet.h"
#include "enemies/zombopoleon.h"
#include "enemies/zombopoleon_bullet.h"
#include "engine/anim/animation.h"
#include "engine/anim/figure.h"
#include "engine/audio/clip_library.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"

namespace kings_templates {

namespace {

using engine::ClipLibrary;

// The drawing and the clip player of a boss drawn from `figure`.
FigureRenderer& AddFigure(engine::Object& root, const std::string& figure,
                          engine::Ref<engine::Animation>& player) {
  // The clip player is passed back through the reference while the drawing is returned, because
  // the boss component needs links to both: KingBoss measures its clips through the one and shifts
  // the texture of the other.
  auto& clips = root.AddComponent<engine::Animation>();
  clips.SetFigure(engine::FigureLibrary::Get(figure));
  player = &clips;
  auto& drawing = root.AddComponent<FigureRenderer>();
  drawing.figureName = figure;
  return drawing;
}

// A bullet: its picture, spinning or not, and its kind.
template <class Kind>
engine::Template BulletTemplate(const char* name, const char* texture, float size) {
  // The function keeps the texture pointer, not a copy of the text, so the name must outlive the
  // template; the callers here pass string literals.
  return {name, [texture, size](engine::Object& root) {
            auto& picture = root.AddComponent<engine::SpriteRenderer>();
            picture.material.texture = texture;
            picture.size = {size, size};
            root.AddComponent<Kind>();
          }};
}

// A particle effect of a boss with its picture on a child object.
EnemyEffect& AddEffect(engine::Object& parent, const char* name, const char* texture,
                       engine::Vec2 size, float burstSeconds, float spin) {
  // The effect and its EffectPicture sit on the holder, and the sprite on a child below it, so the
  // sprite can be switched off without switching off the components that run it.
  engine::Object& holder = parent.world().CreateObject(name, &parent);
  auto& effect = holder.AddComponent<EnemyEffect>();
  engine::Object& look = parent.world().CreateObject("Picture", &holder);
  auto& sprite = look.AddComponent<engine::SpriteRenderer>();
  sprite.material.texture = texture;
  sprite.size = size;
  // The sprite starts switched off, so the picture does not show from the moment the boss is
  // built.
  sprite.SetEnabled(false);
  auto& picture = holder.AddComponent<EffectPicture>();
  picture.effect = &effect;
  picture.sprite = &sprite;
  picture.burstSeconds = burstSeconds;
  picture.spin = spin;
  return effect;
}

}  // namespace

engine::Template KingBulletTemplate() {
  return BulletTemplate<KingBullet>("KingBullet", "king_bullet", 0.42f);
}

engine::Template ZombopoleonBulletTemplate() {
  return BulletTemplate<ZombopoleonBullet>("ZombopoleonBullet", "cannon_ball", 0.34f);
}

engine::Template KingTemplate(const Figures& figures) {
  // The figure name is copied into the function. The default argument is a temporary that is gone
  // once the call ends, so a captured reference would dangle by the time the boss is built.
  return {"KingBoss", [figure = figures.king](engine::Object& root) {
            engine::Ref<engine::Animation> player;
            FigureRenderer& drawing = AddFigure(root, figure, player);
            // The orb's bone follows the throwing hand; the bullet starts there.
            engine::Object& orb = root.world().CreateObject("orb", &root);
            auto& king = root.AddComponent<KingBoss>();
            // The links must be set before KingBoss::Init runs, since it reads the clip lengths
            // through anim; without a player every length stays 0.
            king.anim = player;
            king.smr = &drawing;
            king.talks = true;
            king.bulletPosition = &orb;
            king.bulletPrefab = KingBulletTemplate();
            // The order must match the sound numbers that KingBoss plays, such as 2 for the wound
            // and 5 for the stamp. Both arrays need an entry for each of the eight sounds.
            const char* names[] = {"king_cry",  "king_jump",  "king_wound", "king_throw",
                                   "king_miss", "king_stamp", "king_death", "king_death_end"};
            const float seconds[] = {0.8f, 0.5f, 0.5f, 0.4f, 0.6f, 0.6f, 0.9f, 1.0f};
            for (size_t i = 0; i < king.sounds.size(); ++i)
              king.sounds[i] = ClipLibrary::Sound(names[i], seconds[i]);
          }};
}

engine::Template ZombopoleonTemplate(const Figures& figures) {
  return {
      "Zombopoleon", [figure = figures.zombopoleon](engine::Object& root) {
        engine::Ref<engine::Animation> player;
        FigureRenderer& drawing = AddFigure(root, figure, player);
        engine::Object& ball = root.world().CreateObject("ball", &root);
        // The muzzle's bone: the flash shows there and the balls start from it.
        engine::Object& muzzle = root.world().CreateObject("muzzle", &root);
        // The flash hangs from the muzzle and follows its bone; the stars hang from the root at a
        // fixed offset and stay clear of the cannon's movement.
        EnemyEffect& flash = AddEffect(muzzle, "BoomFx", "cannon_flash", {0.7f, 0.7f}, 0.25f, 0);
        EnemyEffect& stars = AddEffect(root, "Stars", "boss_stars", {0.9f, 0.6f}, 0, 90);
        stars.transform().SetLocalPosition({-0.05f, 1.55f, -0.05f});
        auto& boss = root.AddComponent<Zombopoleon>();
        boss.anim = player;
        boss.smr = &drawing;
        boss.talks = true;
        boss.ball = &ball;
        boss.boomFx = &flash;
        boss.stars = &stars;
        boss.bullet = ZombopoleonBulletTemplate();
        boss.boomSound = ClipLibrary::Sound("cannon_boom", 0.8f);
        // The loop runs to the size of boss.sounds, so both arrays must be at least that long and
        // in the same order as the sounds.
        const char* names[] = {"zombopoleon_gesture", "zombopoleon_miss", "zombopoleon_salute"};
        const float seconds[] = {0.6f, 0.6f, 0.6f};
        for (size_t i = 0; i < boss.sounds.size(); ++i)
          boss.sounds[i] = ClipLibrary::Sound(names[i], seconds[i]);
      }};
}

void FillPrefabs(Prefabs& prefabs, const Figures& figures) {
  // Slot 4 is the highest one used, so five entries are needed. A registry that is already longer
  // is left at its size, and the other slots keep what they hold.
  const size_t slots = kKingSlot + 1;
  if (prefabs._bossPrefabs.size() < slots) prefabs._bossPrefabs.resize(slots);
  prefabs._bossPrefabs[kZombopoleonSlot] = ZombopoleonTemplate(figures);
  prefabs._bossPrefabs[kKingSlot] = KingTemplate(figures);
}

}  // namespace kings_templates
