/*
 * Puts the battle scene together in code, with the controller made last because its fields take
 * the addresses of components created before it. Repeated things such as texts, bubbles and
 * shelves are not created here but described as templates: a name and a function that adds
 * components to a given root object. The shelf template and the controller hold the same material,
 * which is how a texture chosen by one reaches the other.
 */
#include "battle/battle_scene.h"

#include <memory>
#include <string>

#include "battle/all_levels.h"
#include "battle/game_logic.h"
#include "battle/path_class.h"
#include "battle/prefabs.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"
#include "screens/buble_text.h"
#include "screens/camera_debug.h"
#include "screens/comics_text.h"
#include "screens/fog_anim.h"
#include "screens/game_menu.h"
#include "screens/point_text.h"

namespace {

// The comic words' pictures, by COMICS_TEXT value.
const std::vector<std::string> kComicsPictures{
    "comics_kaboom", "comics_godlike",      "comics_smashed",    "comics_clink",  "comics_pow",
    "comics_flash",  "comics_freeze",       "comics_stun",       "comics_poison", "comics_seeds",
    "comics_rocks",  "comics_coins_silver", "comics_coins_gold", "comics_attack"};

// Speech bubbles; 4 is the fighters' reload call.
constexpr int kBubbleCount = 5;

engine::Template PointTextTemplate() {
  return {"PointText", [](engine::Object& root) { root.AddComponent<PointText>(); }};
}

// The renderer is added first because the word component is given its address. The order of
// kComicsPictures matters, as the list is handed over whole and indexed by value.
engine::Template ComicsTextTemplate() {
  return {"ComicsText", [](engine::Object& root) {
            auto& renderer = root.AddComponent<engine::SpriteRenderer>();
            auto& word = root.AddComponent<ComicsText>();
            word.spriteRenderer = &renderer;
            word.sprites = kComicsPictures;
          }};
}

// The picture name is captured by value, since the function runs after this call has returned.
// Index 4 gives the template "BubleText4" with the texture "buble_4".
engine::Template BubbleTemplate(int index) {
  const std::string picture = "buble_" + std::to_string(index);
  return {"BubleText" + std::to_string(index), [picture](engine::Object& root) {
            root.AddComponent<engine::SpriteRenderer>().material.texture = picture;
            root.AddComponent<BubleText>();
          }};
}

void BuildRegistry(engine::World& world) {
  auto& prefabs = world.CreateObject("Prefabs").AddComponent<Prefabs>();
  prefabs._pointText = PointTextTemplate();
  prefabs._comicsTextPrefab = ComicsTextTemplate();
  // Templates are appended in index order, so the position in _bubleTexts equals the number in the
  // picture's name.
  for (int i = 0; i < kBubbleCount; ++i) prefabs._bubleTexts.push_back(BubbleTemplate(i));
}

}  // namespace

void BuildBattleScene(engine::Scene& scene) {
  engine::World& world = scene.world();

  engine::Object& cameraObject = world.CreateObject("Main Camera");
  cameraObject.transform().SetPosition({0, 0, -10});
  cameraObject.AddComponent<engine::Camera>();
  cameraObject.AddComponent<CameraDebug>();

  engine::Object& levelsObject = world.CreateObject("AllLevels");
  auto& levels = levelsObject.AddComponent<AllLevels>();

  BuildRegistry(world);

  // The shelves share one material, whose texture the controller picks per location.
  auto shelfMaterial = std::make_shared<engine::Material>();
  shelfMaterial->name = "shelf";
  engine::Object& pathObject = world.CreateObject("PathClass");
  auto& path = pathObject.AddComponent<PathClass>();
  // The lambda keeps a shared_ptr, so the material outlives this builder. It is read when the
  // template runs, not now, so a shelf starts with the texture set by that moment.
  path.shelfPrefab = {"Shelf", [shelfMaterial](engine::Object& root) {
                        root.AddComponent<engine::MeshRenderer>().material = *shelfMaterial;
                      }};

  // The spawner's container: the parent of the enemies and of the battle texts.
  engine::Object& enemies = world.CreateObject("Enemies");
  // The hooks belong to the GameLogic class and not to an instance, so this link can be set before
  // the controller exists. Building the scene again replaces the link to the former container.
  GameLogic::hooks.enemiesContainer = [container = engine::Ref<engine::Object>(&enemies)] {
    return container.get();
  };

  engine::Object& fogObject = world.CreateObject("Fog");
  // The picture is a separate object created under Fog, and FogAnim reaches it through its child
  // field.
  engine::Object& fogPicture = world.CreateObject("FogPicture", &fogObject);
  fogPicture.AddComponent<engine::SpriteRenderer>().material.texture = "fog";
  auto& fog = fogObject.AddComponent<FogAnim>();
  fog.child = &fogPicture;
  // Fog is switched off once its component and child are in place; the controller keeps a pointer
  // to the FogAnim and can reach it while the object is inactive.
  fogObject.SetActive(false);

  engine::Object& menuObject = world.CreateObject("GameMenu");
  auto& menu = menuObject.AddComponent<GameMenu>();
  menuObject.SetActive(false);

  // The audio source is added before GameLogic, so it is already on the object when the controller
  // arrives.
  engine::Object& logicObject = world.CreateObject("GameLogic");
  logicObject.AddComponent<engine::AudioSource>();
  auto& logic = logicObject.AddComponent<GameLogic>();
  logic.allLevels = &levels;
  logic.fog = &fog;
  logic.gameMenu = &menu;
  // This is the same material object that the shelf template captured; a separate copy here would
  // leave new shelves without the controller's texture.
  logic.shelfMaterial = shelfMaterial;
  logic.shelfTextures = {"shelf_location1", "shelf_location2", "shelf_location3", "shelf_intro"};
  logic.musics = {engine::ClipLibrary::Sound("music_battle", 14.5f),
                  engine::ClipLibrary::Sound("music_win", 3.2f),
                  engine::ClipLibrary::Sound("music_lose", 4.8f)};
}

// Nothing is built at this point: the registry receives the builder function and the name,
// converted to std::string because the constant is a string_view.
void RegisterBattleScene() {
  engine::SceneRegistry::Register(std::string(kBattleSceneName), -1, BuildBattleScene);
}
