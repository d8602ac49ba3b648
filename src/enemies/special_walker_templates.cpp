/*
 * Assembles the special walkers as templates whose builders run later, on a given root object.
 * Template picks the builder by enemy kind; the builder adds the shared walker parts through
 * walker_body, then the kind's sounds, carried thing and wick. The pieces are wired together by
 * references set here: the walker points to its plate, rocket or wick, and a wick points back to
 * its walker. Object names matter where a child has to sit on a bone of the figure.
 */
#include "enemies/special_walker_templates.h"

#include "art/figure_renderer.h"
#include "enemies/enemy_effect.h"
#include "enemies/gravedigger.h"
#include "enemies/kamikaze.h"
#include "enemies/kamikaze_wick.h"
#include "enemies/plate_enemy.h"
#include "enemies/pyrotechnist.h"
#include "enemies/pyrotechnist_rocket.h"
#include "enemies/pyrotechnist_wick.h"
#include "enemies/senior_gravedigger.h"
#include "enemies/shuffler.h"
#include "enemies/walker_body.h"
#include "engine/anim/animation.h"
#include "engine/anim/figure.h"
#include "engine/audio/clip_library.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"

namespace special_walker_templates {

namespace {

using engine::ClipLibrary;

// The drawing, the clip player and the effect visuals every walker has; answers the kind.
template <class Kind>
Kind& AddWalker(engine::Object& root, const std::string& figure, int priority) {
  return walker_body::Add<Kind>(root, figure, priority);
}

// A thing the walker carries: a hidden child drawn from its own figure once it is let go.
template <class Thing>
Thing& AddCarried(engine::Object& root, const char* name, const std::string& figure,
                  engine::Vec3 at) {
  // Created under the walker's root, so the thing moves with its carrier and `at` is an offset
  // from it.
  engine::Object& object = root.world().CreateObject(name, &root);
  object.transform().SetLocalPosition(at);
  auto& drawing = object.AddComponent<FigureRenderer>();
  drawing.figureName = figure;
  // The walker's own figure draws the thing while it is carried; leaving this on would show it
  // twice.
  drawing.SetEnabled(false);
  auto& thing = object.AddComponent<Thing>();
  // Gives the thing its own drawing, so it can show itself once it is let go.
  thing.smr = &drawing;
  return thing;
}

template <class Carrier>
engine::Template CarrierTemplate(const std::string& name, const Figures& f) {
  // Chooses the figure by comparing the name, so any name other than "Gravedigger" gets the
  // senior's figure. A new carrier kind needs its own case here.
  const std::string figure = name == "Gravedigger" ? f.gravedigger : f.seniorGravedigger;
  // Captures the figure names by value: the builder can run long after the caller's Figures, often
  // a default temporary, is gone.
  return {
      name, [f, figure](engine::Object& root) {
        auto& walker = AddWalker<Carrier>(root, figure, kGravediggerPriority);
        walker.throwSound = ClipLibrary::Sound("plate_throw", 0.3f);
        auto& plate = AddCarried<PlateEnemy>(root, "CarriedPlate", f.plate, {0.12f, 0.55f, 0.02f});
        plate.deathSound = ClipLibrary::Sound("plate_break", 0.45f);
        plate.landSound = ClipLibrary::Sound("plate_land", 0.35f);
        // Links the walker to its plate; the senior gravedigger, for one, sends hits to it through
        // this reference.
        walker.plate = &plate;
      }};
}

engine::Template ShufflerTemplate(const Figures& f) {
  return {"Shuffler", [f](engine::Object& root) {
            auto& walker = AddWalker<Shuffler>(root, f.shuffler, kShufflerPriority);
            walker.specSound = ClipLibrary::Sound("shuffler_rush", 0.5f);
          }};
}

engine::Template KamikazeTemplate(const Figures& f) {
  return {"Kamikaze", [f](engine::Object& root) {
            auto& walker = AddWalker<Kamikaze>(root, f.kamikaze, kKamikazePriority);
            walker.specSound = ClipLibrary::Sound("wick_hiss", 0.6f);
            walker.blastSound = ClipLibrary::Sound("blast", 0.8f);
            // The wick sits on the fuse's bone, so it follows the bomb as the clips pose it.
            engine::Object& fuse = root.world().CreateObject("wick", &root);
            // A child of the fuse object, so the spark moves along with the bone.
            engine::Object& sparkObject = root.world().CreateObject("Spark", &fuse);
            sparkObject.transform().SetLocalPosition({0, 0, -0.05f});
            auto& spark = sparkObject.AddComponent<engine::SpriteRenderer>();
            spark.material.texture = "wick_spark";
            spark.size = {0.5f, 0.5f};
            auto& wick = fuse.AddComponent<KamikazeWick>();
            wick.kamikaze = &walker;
            wick.mr = &spark;
            // The same 0.5 as the sprite's size set above.
            wick.baseSize = 0.5f;
            // Linked both ways: the wick knows its walker, and the walker its wick.
            walker.wick = &wick;
          }};
}

engine::Template PyrotechnistTemplate(const Figures& f) {
  return {"Pyrotechnist", [f](engine::Object& root) {
            auto& walker = AddWalker<Pyrotechnist>(root, f.pyrotechnist, kPyrotechnistPriority);
            // Filled by index, so the order of the three sounds matters to the code that plays
            // them by number.
            walker.spec_sounds[0] = ClipLibrary::Sound("wick_hiss", 0.6f);
            walker.spec_sounds[1] = ClipLibrary::Sound("firework_blast", 1.0f);
            walker.spec_sounds[2] = ClipLibrary::Sound("rocket_plant", 0.3f);
            auto& rocket =
                AddCarried<PyrotechnistRocket>(root, "PlantedRocket", f.rocket, {0.3f, 0, 0.02f});
            rocket.sound = ClipLibrary::Sound("rocket_launch", 0.9f);
            rocket.blastSound = ClipLibrary::Sound("firework_blast", 1.0f);
            // Unlike the kamikaze, the walker is given its rocket but no reference to its wick;
            // the wick reads the walker's state by itself.
            walker.rocket = &rocket;
            // The carried rocket's bone (it pulses while the wick burns and vanishes once the
            // rocket is planted), and the wick on the bone of its fuse.
            engine::Object& item = root.world().CreateObject("rocket", &root);
            // Registers the bone's object with the walker; it is a different object from the
            // hidden PlantedRocket made above.
            walker.itemBones.emplace_back(&item);
            // The object is called "fuse" to match that part of the figure; the wick component
            // added to it is what judges presses by position.
            engine::Object& fuse = root.world().CreateObject("fuse", &root);
            engine::Object& sparkObject = root.world().CreateObject("Spark", &fuse);
            sparkObject.transform().SetLocalPosition({0, 0, -0.05f});
            auto& spark = sparkObject.AddComponent<engine::SpriteRenderer>();
            spark.material.texture = "wick_spark";
            spark.size = {0.45f, 0.45f};
            // Starts hidden; PyrotechnistWick::LateTick turns it on while the wick burns and the
            // walker lives.
            spark.SetEnabled(false);
            auto& wick = fuse.AddComponent<PyrotechnistWick>();
            wick.pyrotechnist = &walker;
            wick.spark = &spark;
          }};
}

}  // namespace

// The kinds handled here should stay in step with kKinds in the header.
engine::Template Template(ENEMY_TYPE kind, const Figures& figures) {
  switch (kind) {
    case ENEMY_TYPE::GRAVEDIGGER:
      return CarrierTemplate<Gravedigger>("Gravedigger", figures);
    case ENEMY_TYPE::SENIOR_GRAVEDIGGER:
      return CarrierTemplate<SeniorGravedigger>("SeniorGravedigger", figures);
    case ENEMY_TYPE::SHUFFLER:
      return ShufflerTemplate(figures);
    case ENEMY_TYPE::KAMIKAZE:
      return KamikazeTemplate(figures);
    case ENEMY_TYPE::PYROTECHNIST:
      return PyrotechnistTemplate(figures);
    // An unknown kind yields an empty template instead of an error, so callers have to allow for
    // that.
    default:
      return {};
  }
}

}  // namespace special_walker_templates
