/*
 * Assembles the menu scene in one pass: camera, input, music, then the canvas root with its menus.
 * The menus are built first and linked to one another afterwards, and the controller that takes
 * charge of them is added at the end. The order of the `Build` calls matters, because start menus
 * are picked by index.
 */
#include "screens/menu_scene.h"

#include "battle/single_touch_input_module.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "screens/briefing_menu.h"
#include "screens/canvas_scaler_tq.h"
#include "screens/credits_menu.h"
#include "screens/exit_menu.h"
#include "screens/level_select_menu.h"
#include "screens/loading_menu.h"
#include "screens/main_menu.h"
#include "screens/menu_controller.h"
#include "screens/success_menu.h"
#include "screens/text_prompt_menu.h"
#include "screens/ui_look.h"
#include "screens/wait_menu.h"

namespace menu_scene {

void Build(engine::Scene& scene) {
  engine::World& world = scene.world();
  ui_look::InstallLabelWriter();
  auto& camera = world.CreateObject("Main Camera").AddComponent<engine::Camera>();
  camera.backgroundColor = {0.16f, 0.26f, 0.2f, 1};
  engine::Object& events = world.CreateObject("EventSystem");
  events.AddComponent<engine::EventSystem>();
  events.AddComponent<SingleTouchInputModule>();

  engine::Object& music = world.CreateObject("MenuMusic");
  // The source is fully set up before `Play`. The length goes along with the clip name for runs
  // without samples.
  auto& tune = music.AddComponent<engine::AudioSource>();
  tune.clip = engine::ClipLibrary::Sound(kMusic, kMusicSeconds);
  tune.loop = true;
  tune.volume = 0.7f;
  tune.Play();

  engine::Object& root = world.CreateObject("Interface");
  root.AddComponent<engine::Canvas>();
  root.AddComponent<CanvasScalerTQ>();
  root.AddComponent<engine::GraphicRaycaster>();
  // This source gets its clip here but is not started; it sits on the root beside the canvas.
  auto& click = root.AddComponent<engine::AudioSource>();
  click.clip = engine::ClipLibrary::Sound("ui_click", 0.04f);

  // The main menu has index 0, so a menu inserted among these first three would shift the indices
  // that `MenuController::startMenuIndex` selects by.
  MainMenu& main = MainMenu::Build(root);
  CreditsMenu::Build(root, main);                       // index 1: after the final comic
  LevelSelectMenu& map = LevelSelectMenu::Build(root);  // index 2
  LoadingMenu& loading = LoadingMenu::Build(root);
  BriefingMenu& briefing = BriefingMenu::Build(root);
  WaitMenu& wait = WaitMenu::Build(root, "WaitMenu");
  SuccessMenu::Build(root);
  ExitMenu& exit = ExitMenu::Build(root);
  TextPromptMenu& prompt = TextPromptMenu::Build(root);
  // The links wait until the menus exist because some run both ways: the main menu points to the
  // map and the map points back.
  main.loadingMenu = &loading;
  main.waitMenu = &wait;
  main.exitMenu = &exit;
  main.promptMenu = &prompt;
  main.levelMap = &map;
  // A second `WaitMenu` under its own name keeps the lives dialog apart from the general one; the
  // map and the briefing share it.
  WaitMenu& lives = WaitMenu::Build(root, "LivesMenu");
  map.briefingMenu = &briefing;
  map.healthMenu = &lives;
  map.waitMenu = &wait;
  // The location window is the same object as `waitMenu`, so showing one replaces the contents of
  // the other.
  map.openLocationWindow = &wait;
  map.mainMenu = &main;
  briefing.loadingMenu = &loading;
  briefing.healthMenu = &lives;
  briefing.waitMenu = &wait;

  // Last, once its menus are in place: it collects them and shows the start menu.
  root.AddComponent<MenuController>();
}

}  // namespace menu_scene
