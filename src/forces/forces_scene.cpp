/*
 * Assembles fighters, shots, blasts and the fighter line out of engine components and links them
 * to each other. Install is the entry: it fills the registry, if the world has one, and then
 * instantiates the line. FillPrefabs asks PlantTemplate for each fighter, which in turn takes its
 * shot from ShotTemplate; MakePlant and MakeShot do the common wiring and branch at compile time
 * for the kinds with extra parts. Nearly all of this sits in builders that run when an object is
 * made, so they capture what they need by value.
 */
#include "forces/forces_scene.h"

#include <memory>

#include "art/art_library.h"
#include "art/figure_renderer.h"
#include "battle/const.h"
#include "battle/prefabs.h"
#include "engine/anim/animation.h"
#include "engine/anim/figure.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/box_collider_2d.h"
#include "engine/render/mesh.h"
#include "engine/render/renderable.h"
#include "forces/ammo_info.h"
#include "forces/boom.h"
#include "forces/corn.h"
#include "forces/corn_ammo.h"
#include "forces/cucumber.h"
#include "forces/cucumber_ammo.h"
#include "forces/eggplant.h"
#include "forces/fertilizer.h"
#include "forces/fighter_dressing.h"
#include "forces/fire.h"
#include "forces/peas.h"
#include "forces/peas_ammo.h"
#include "forces/pepper.h"
#include "forces/pepper_ammo.h"
#include "forces/plant_control.h"
#include "forces/pumpkin.h"
#include "forces/sunflower_ag.h"
#include "forces/sunflower_ammo.h"
#include "forces/tomato.h"
#include "forces/tomato_ammo.h"
#include "screens/circle_fill_mesh.h"

namespace forces_scene {
namespace {

// The clip indicator under the fighter: round icons in a row and the reload circle.
void AddAmmoInfo(engine::Object& root, BasePlant& plant) {
  engine::World& world = root.world();
  // Hung under the fighter, so the indicator moves and disappears with it.
  engine::Object& holder = world.CreateObject("AmmoInfo", &root);
  holder.transform().SetLocalPosition({-0.3f, -0.55f, -0.1f});
  auto& info = holder.AddComponent<AmmoInfo>();
  info.bulletMaterials[0].name = "bullet_spent";
  info.bulletMaterials[0].texture = "ammo_spent";
  info.bulletMaterials[1].name = "bullet_loaded";
  info.bulletMaterials[1].texture = "ammo_loaded";
  engine::Object& bullet = world.CreateObject("Bullet", &holder);
  auto& sprite = bullet.AddComponent<engine::SpriteRenderer>();
  sprite.size = {0.18f, 0.18f};
  // The icon starts with the loaded look, so both table entries have to be filled before this
  // line.
  sprite.material = info.bulletMaterials[1];
  info.firstBullet = &bullet;
  engine::Object& circle = world.CreateObject("Reload", &holder);
  circle.transform().SetLocalPosition({0.3f, 0.25f, 0});
  circle.transform().SetLocalScale({0.35f, 0.35f, 1});
  circle.AddComponent<engine::MeshRenderer>().material.texture = "reload_dial";
  auto& fill = circle.AddComponent<CircleFillMesh>();
  fill.fill = 0;
  // The dial starts empty and hidden; it stays reachable through info.reload although its object
  // is inactive.
  circle.SetActive(false);
  info.reload = &fill;
  plant.ammoInfo = &info;
}

// The pumpkin's landing arrow, its body's super look and its jump sounds.
void AddPumpkinParts(engine::Object& root, Pumpkin& pumpkin, FigureRenderer& drawing) {
  engine::Object& arrow = root.world().CreateObject("Arrow", &root);
  auto& sprite = arrow.AddComponent<engine::SpriteRenderer>();
  sprite.material.texture = "pumpkin_arrow";
  sprite.size = {0.45f, 0.6f};
  // The pivot sits at a tenth of the height and not in the middle, so the arrow's position marks a
  // point near one end of the picture.
  sprite.pivot = {0.5f, 0.1f};
  arrow.SetActive(false);
  pumpkin.arrow = &arrow;
  // The same renderer that draws the whole fighter is handed over; there is no separate one for
  // the body.
  pumpkin.smr = &drawing;
  pumpkin.jumpStart = engine::ClipLibrary::Sound("pumpkin_jump", 0.28f);
  pumpkin.jumpEnd = engine::ClipLibrary::Sound("pumpkin_land", 0.21f);
}

// Kind is the fighter's component class. The `if constexpr` branches touch members that only
// certain kinds have, so they must stay compile-time tests: a plain `if` would not compile for the
// others. A new kind with extra links gets its own branch here.
template <class Kind>
engine::Template MakePlant(const std::string& name, std::string figure, UPGRADE_ENTITY entity,
                           engine::Template shot) {
  // The name of the figure and the shot are captured by value because the builder runs long after
  // this function has returned, once for every fighter made.
  return {name, [figure = std::move(figure), entity, shot](engine::Object& root) {
            auto& anim = root.AddComponent<engine::Animation>();
            anim.SetFigure(engine::FigureLibrary::Get(figure));
            auto& drawing = root.AddComponent<FigureRenderer>();
            // The figure name has to be set before the Bone calls below, which look up parts of
            // that figure.
            drawing.figureName = figure;
            // Every fighter gets a source, but only the peas get a clip for it here; the other
            // shooters' sounds sit on their shots.
            auto& voice = root.AddComponent<engine::AudioSource>();
            if constexpr (std::is_same_v<Kind, Peas>)
              voice.clip = engine::ClipLibrary::Sound("shot_thwip", 0.1f);
            auto& plant = root.AddComponent<Kind>();
            plant.anim = &anim;
            plant.upgradeEntity = entity;
            plant.ammo = shot;
            plant.mouth = drawing.Bone("mouth", true);
            plant.head_ = drawing.Bone("head", true);
            // A part the figure lacks is left out, so `upgrade` holds 0 to 2 bones, and with only
            // "upgrade2" present that bone is at index 0.
            for (const char* part : {"upgrade1", "upgrade2"})
              if (engine::Object* bone = drawing.Bone(part, true)) plant.upgrade.push_back(bone);
            // `head` is the renderer of the corn's figure and is not the same as `head_`, the bone
            // set above for every kind.
            if constexpr (std::is_same_v<Kind, Corn>) plant.head = &drawing;
            if constexpr (std::is_same_v<Kind, Pumpkin>) AddPumpkinParts(root, plant, drawing);
            // Comes after the component is added, as both calls write into it.
            fighter_dressing::Dress(plant);
            AddAmmoInfo(root, plant);
          }};
}

// Each shot is heard as it leaves: a source on the shot that plays when the shot appears
// (empty: the fighter plays its own, as the peas do for a whole volley).
template <class Kind>
engine::Template MakeShot(const std::string& name, std::string figure, int ammoId,
                          std::shared_ptr<const engine::AudioClip> sound = nullptr) {
  // The clip is shared: all shots made from one template point to the same sound, and each has its
  // own source.
  return {name, [figure = std::move(figure), ammoId, sound](engine::Object& root) {
            auto& drawing = root.AddComponent<FigureRenderer>();
            drawing.figureName = figure;
            if (sound) {
              auto& source = root.AddComponent<engine::AudioSource>();
              source.clip = sound;
              source.playOnActivate = true;
            }
            auto& shot = root.AddComponent<Kind>();
            shot.ammoId = ammoId;
            shot.effect = fighter_dressing::ImpactSparkle();
            // The shot carries the fire as a template, so no patch exists until something
            // instantiates it.
            if constexpr (std::is_same_v<Kind, PepperAmmo>) shot.fire = FireTemplate();
            if constexpr (std::is_same_v<Kind, CornAmmo>) {
              shot._renderer = &drawing;
              engine::Object& smoke = root.world().CreateObject("Smoke", &root);
              // A quarter unit to the left and 0.01 deeper than the shot, so that the smoke lies
              // behind it.
              smoke.transform().SetLocalPosition({-0.25f, 0, 0.01f});
              auto& trail = smoke.AddComponent<engine::SpriteRenderer>();
              trail.material.texture = "shot_smoke";
              trail.size = {0.3f, 0.12f};
              shot._smoke = &trail;
            }
          }};
}

// The scene objects of the line that are not its children (building the line destroys those).
engine::Object& MakeArrow(engine::World& world) {
  engine::Object& arrow = world.CreateObject("PlantArrow");
  arrow.AddComponent<engine::SpriteRenderer>().material.texture = "plant_arrow";
  arrow.SetActive(false);
  return arrow;
}

// The sound sits on the parent and the picture on a child, so the two can be handled apart. Unlike
// the arrow, the cursor is left active here.
engine::Object& MakeCursor(engine::World& world) {
  engine::Object& cursor = world.CreateObject("NoCursor");
  cursor.AddComponent<engine::AudioSource>().clip =
      std::make_shared<engine::AudioClip>(engine::AudioClip{"no_aim", 0.2f});
  engine::Object& picture = world.CreateObject("Picture", &cursor);
  picture.AddComponent<engine::SpriteRenderer>().material.texture = "no_cursor";
  return cursor;
}

}  // namespace

// The number passed to MakeShot becomes the shot's ammoId. The ids 0 to 5 are each used once and
// do not follow the order of the cases, so a new shot needs a free one.
engine::Template ShotTemplate(PLANT_TYPE kind, const Figures& f) {
  switch (kind) {
    case PLANT_TYPE::SUNFLOWER_AG:
      return MakeShot<SunflowerAmmo>("SunflowerAmmo", f.sunflowerShot, 3,
                                     engine::ClipLibrary::Sound("shot_pop", 0.09f));
    case PLANT_TYPE::PEAS:
      // No sound is passed, so the shot gets no source; MakePlant puts the peas' clip on the
      // fighter.
      return MakeShot<PeasAmmo>("PeasAmmo", f.peasShot, 4);
    case PLANT_TYPE::CUCUMBER:
      return MakeShot<CucumberAmmo>("CucumberAmmo", f.cucumberShot, 1,
                                    engine::ClipLibrary::Sound("shot_splat", 0.2f));
    case PLANT_TYPE::CORN:
      return MakeShot<CornAmmo>("CornAmmo", f.cornShot, 5,
                                engine::ClipLibrary::Sound("shot_crunch", 0.16f));
    case PLANT_TYPE::TOMATO:
      return MakeShot<TomatoAmmo>("TomatoAmmo", f.tomatoShot, 2,
                                  engine::ClipLibrary::Sound("shot_lob", 0.24f));
    case PLANT_TYPE::PEPPER:
      return MakeShot<PepperAmmo>("PepperAmmo", f.pepperShot, 0,
                                  engine::ClipLibrary::Sound("shot_lob", 0.24f));
    // The eggplant and the pumpkin also end here, as they have no shot.
    default:
      return {};
  }
}

// Fighter and shot are built from the same kind and the same figures, so replacing a figure name
// in `f` reaches both.
engine::Template PlantTemplate(PLANT_TYPE kind, const Figures& f) {
  switch (kind) {
    case PLANT_TYPE::SUNFLOWER_AG:
      return MakePlant<SunflowerAG>("SunflowerAG", f.sunflower, UPGRADE_ENTITY::SUNFLOWER,
                                    ShotTemplate(kind, f));
    case PLANT_TYPE::PEAS:
      return MakePlant<Peas>("Peas", f.peas, UPGRADE_ENTITY::PEAS, ShotTemplate(kind, f));
    case PLANT_TYPE::CUCUMBER:
      return MakePlant<Cucumber>("Cucumber", f.cucumber, UPGRADE_ENTITY::CUCUMBER,
                                 ShotTemplate(kind, f));
    case PLANT_TYPE::CORN:
      return MakePlant<Corn>("Corn", f.corn, UPGRADE_ENTITY::CORN, ShotTemplate(kind, f));
    case PLANT_TYPE::EGGPLANT:
      // The eggplant is tied to the FERTILIZER upgrade, the one kind here whose entity is named
      // differently. Its empty shot is given outright.
      return MakePlant<Eggplant>("Eggplant", f.eggplant, UPGRADE_ENTITY::FERTILIZER, {});
    case PLANT_TYPE::TOMATO:
      return MakePlant<Tomato>("Tomato", f.tomato, UPGRADE_ENTITY::TOMATO, ShotTemplate(kind, f));
    case PLANT_TYPE::PEPPER:
      return MakePlant<Pepper>("Pepper", f.pepper, UPGRADE_ENTITY::PEPPER, ShotTemplate(kind, f));
    case PLANT_TYPE::PUMPKIN:
      return MakePlant<Pumpkin>("Pumpkin", f.pumpkin, UPGRADE_ENTITY::PUMPKIN, {});
    default:
      return {};
  }
}

engine::Template BoomTemplate(int id) {
  return {"Boom" + std::to_string(id), [id](engine::Object& root) {
            auto& renderer = root.AddComponent<engine::MeshRenderer>();
            // Made inside the builder, so every blast has a mesh of its own and changing one
            // leaves the others alone. The quad is one unit wide and centred on the object.
            auto mesh = std::make_shared<engine::Mesh>();
            mesh->AddQuad({-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0});
            renderer.mesh = mesh;
            renderer.material.name = "boom";
            // Only id 3 has a picture of its own; ids 0 to 2 differ in name alone.
            renderer.material.texture = id == 3 ? "boom_small" : "boom";
            auto& bang = root.AddComponent<engine::AudioSource>();
            bang.clip = engine::ClipLibrary::Sound("blast", 0.85f);
            bang.playOnActivate = true;
            root.AddComponent<Boom>();
          }};
}

engine::Template FireTemplate() {
  return {"Fire", [](engine::Object& root) {
            // The renderer starts without a mesh. Fire::Init looks for it on the same object at
            // the first frame and gives it one; without it the patch would burn unseen.
            auto& renderer = root.AddComponent<engine::MeshRenderer>();
            renderer.material.name = "fire";
            renderer.material.texture = "fire";
            root.AddComponent<Fire>();
          }};
}

void FillPrefabs(Prefabs& prefabs, const Figures& figures) {
  // One slot per PLANT_TYPE value, so that a kind can index the list directly. Slots of kinds not
  // named below are left as they were.
  prefabs._plantPrefabs.resize(static_cast<size_t>(PLANT_TYPE::TOTAL));
  for (PLANT_TYPE kind :
       {PLANT_TYPE::PEAS, PLANT_TYPE::CUCUMBER, PLANT_TYPE::CORN, PLANT_TYPE::SUNFLOWER_AG,
        PLANT_TYPE::EGGPLANT, PLANT_TYPE::TOMATO, PLANT_TYPE::PEPPER, PLANT_TYPE::PUMPKIN})
    prefabs._plantPrefabs[static_cast<size_t>(kind)] = PlantTemplate(kind, figures);
  // Emptied first, so a second call still leaves four blasts and the index stays equal to the id.
  prefabs._boom.clear();
  for (int i = 0; i < kBoomCount; ++i) prefabs._boom.push_back(BoomTemplate(i));
  prefabs._mat.name = "aim";
  prefabs._mat.texture = "aim_dot";
  prefabs._mat.color = engine::Color::white();
  // A bag the scene has already supplied is kept, whereas the fighters and blasts above are always
  // replaced.
  if (!prefabs._fertilizerPrefab) prefabs._fertilizerPrefab = Fertilizer::MakeTemplate();
  fighter_dressing::FillEffects(prefabs);
}

void Install(engine::World& world, const Figures& figures) {
  // Done before the line is made, so its creation already finds the slots filled. Without a
  // registry the line is still built.
  if (Prefabs* prefabs = world.FindFirst<Prefabs>(true)) FillPrefabs(*prefabs, figures);
  // A blast comes in the middle of a fight, and its picture is the largest of the battle: it
  // is painted while the battle starts, not at the first blast.
  ArtLibrary::Prepare("boom");
  // Built as a template, so that the line's creation step sees its links set.
  const engine::Template line{
      "PlantControl", [](engine::Object& root) {
        engine::World& w = root.world();
        // The touch area of the whole field, behind all else on it.
        root.transform().SetPosition({0, 0, 5});
        // Centred on the root, it reaches 50 units to each side.
        root.AddComponent<engine::BoxCollider2D>().size = {100, 100};
        root.AddComponent<engine::AudioSource>();
        auto& control = root.AddComponent<PlantControl>();
        // The arrow, cursor and stones are made in the world and only linked here. Each run of
        // this builder makes another set.
        control.arrow = &MakeArrow(w);
        control.noCursor = &MakeCursor(w);
        for (int i = 0; i < 3; ++i) {
          engine::Object& stone = w.CreateObject("QuakeStone" + std::to_string(i));
          stone.AddComponent<engine::SpriteRenderer>().material.texture = "quake_stone";
          stone.SetActive(false);
          control.stones[i] = &stone;
        }
        // The order matters to whoever plays them by index: the earthquake is 0 and the coin 1.
        control.sounds = {std::make_shared<engine::AudioClip>(engine::AudioClip{"earthquake", 2}),
                          std::make_shared<engine::AudioClip>(engine::AudioClip{"coin", 0.3f})};
      }};
  world.Instantiate(line);
}

}  // namespace forces_scene
