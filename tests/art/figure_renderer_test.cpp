// Drawing figures from their clips' poses.
#include <gtest/gtest.h>

#include "art/art_library.h"
#include "art/figure_art.h"
#include "art/figure_renderer.h"
#include "engine/anim/animation.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace {

struct Actor {
  engine::Object* object;
  engine::Animation* anim;
  FigureRenderer* renderer;
};

Actor MakeActor(engine::TestHost& host, const std::string& figure, engine::Vec3 at) {
  engine::Object& o = host.world().CreateObject(figure);
  o.transform().SetLocalPosition(at);
  auto& anim = o.AddComponent<engine::Animation>();
  anim.SetFigure(engine::FigureLibrary::Get(figure));
  auto& renderer = o.AddComponent<FigureRenderer>();
  return {&o, &anim, &renderer};
}

std::vector<engine::DrawItem> Draw(FigureRenderer& r) {
  engine::DrawList list;
  r.Draw(list);
  return list.items();
}

engine::Vec3 Centre(const engine::DrawItem& item) {
  const engine::Vec2 c = item.spriteRect.center();
  return item.transform.Apply({c.x, c.y, 0});
}

TEST(FigureRendererTest, OneItemPerVisiblePartWhereTheActorStands) {
  engine::TestHost host;
  Actor a = MakeActor(host, "infantry", {2, -1, -0.3f});
  auto art = FigureArtLibrary::Get("infantry");
  ASSERT_TRUE(art);
  size_t shown = 0;
  for (const FigureArtPart& p : art->parts) shown += p.box && !p.hidden;
  std::vector<engine::DrawItem> items = Draw(*a.renderer);
  EXPECT_EQ(items.size(), shown) << "at rest the parachute and the grenade stay hidden";
  for (const engine::DrawItem& item : items) {
    EXPECT_EQ(item.kind, engine::DrawItem::Kind::Sprite);
    EXPECT_TRUE(item.material.texture.empty()) << "nothing rasterised: plain colours";
    const engine::Vec3 c = Centre(item);
    EXPECT_NEAR(c.x, 2, 0.4f);
    EXPECT_GT(c.y, -1.05f);
    EXPECT_LT(c.y, -1 + 0.85f);
    EXPECT_NEAR(item.z, -0.3f, 0.01f) << "parts layer within the actor's depth";
  }
  // The head (z -2) lies nearer than the body (z 0); each part shows its box in its colour.
  auto itemOf = [&](const std::string& part) {
    for (const auto& item : items)
      if (item.spriteRect == *art->Part(part)->box) return item;
    ADD_FAILURE() << "no item for " << part;
    return engine::DrawItem{};
  };
  EXPECT_LT(itemOf("head").z, itemOf("body").z);
  EXPECT_EQ(itemOf("head").material.color, art->Part("head")->color);

  a.anim->Play("land_loop");
  EXPECT_EQ(Draw(*a.renderer).size(), shown + 1) << "the descent shows the parachute";
  a.anim->Play("at");
  EXPECT_EQ(Draw(*a.renderer).size(), shown + 1) << "the throw shows the grenade";
  a.anim->Stop();
  EXPECT_EQ(Draw(*a.renderer).size(), shown + 1) << "a stopped player keeps its last pose";
  a.renderer->SetPartHidden("head", true);
  EXPECT_EQ(Draw(*a.renderer).size(), shown) << "a hidden head (and what hangs on it) is gone";
}

TEST(FigureRendererTest, PosesMoveFlipAndTexture) {
  engine::TestHost host;
  Actor a = MakeActor(host, "infantry", {0, 0, 0});
  auto centreOf = [&](const std::string& part) {
    const engine::Rect box = *FigureArtLibrary::Get("infantry")->Part(part)->box;
    for (const auto& item : Draw(*a.renderer))
      if (item.spriteRect == box) return Centre(item);
    return engine::Vec3{99, 99, 99};
  };
  const engine::Vec3 rest = centreOf("arm_front");
  a.renderer->flipX = true;
  EXPECT_NEAR(centreOf("arm_front").x, -rest.x, 1e-4) << "mirrored about the actor";
  a.renderer->flipX = false;
  // Turning the body carries the arm (its child) along.
  a.renderer->SetPartAngle("body", 90);
  EXPECT_GT(engine::Vec3::Distance(centreOf("arm_front"), rest), 0.1f);
  a.renderer->SetPartAngle("body", std::nullopt);
  EXPECT_LT(engine::Vec3::Distance(centreOf("arm_front"), rest), 1e-4);

  ASSERT_TRUE(ArtLibrary::RasteriseAll(MF_SOURCE_DATA_DIR, 20, nullptr, nullptr));
  auto region = ArtLibrary::Region("infantry/body");
  ASSERT_TRUE(region);
  ASSERT_TRUE(a.renderer->SetLook("hurt"));
  EXPECT_FALSE(a.renderer->SetLook("golden"));
  bool found = false;
  for (const auto& item : Draw(*a.renderer)) {
    EXPECT_EQ(item.material.texture, "figure/infantry");
    if (std::fabs(item.material.textureScale.x - region->uv.width) < 1e-6f &&
        std::fabs(item.material.textureOffset.y - region->uv.y) < 1e-6f) {
      found = true;
      EXPECT_NEAR(item.material.textureOffset.x, region->uv.x + 0.25f, 1e-6f);
    }
  }
  EXPECT_TRUE(found) << "the body shows its look a quarter to the right";
  ArtLibrary::Clear();
}

TEST(FigureRendererTest, BonesAddToThePoseAndFollowIt) {
  engine::TestHost host;
  Actor a = MakeActor(host, "tomato", {-4, 1, 0});
  a.anim->Play("at_start");
  a.anim->Advance(0.2f);
  engine::Object* mouth = a.renderer->Bone("mouth", true);
  ASSERT_TRUE(mouth);
  EXPECT_EQ(a.renderer->Bone("mouth"), mouth) << "found again, not made twice";
  EXPECT_FALSE(a.renderer->Bone("tail", true));
  engine::Object* head = a.renderer->Bone("head", true);
  head->transform().SetLocalEulerAngles({0, 0, 30});
  a.renderer->LateTick();
  const engine::Vec3 at = mouth->transform().position();
  const auto expected = a.renderer->PartWorldPoint("mouth");
  ASSERT_TRUE(expected);
  EXPECT_LT(engine::Vec3::Distance(at, *expected), 1e-4f);
  head->transform().SetLocalEulerAngles({0, 0, 0});
  a.renderer->LateTick();
  EXPECT_GT(engine::Vec3::Distance(mouth->transform().position(), at), 0.01f)
      << "the head's turn moved it";
  // A zero-scaled bone hides its part, as the fighters hide upgrade parts.
  const size_t before = Draw(*a.renderer).size();
  a.renderer->Bone("upgrade1", true)->transform().SetLocalScale(engine::Vec3::zero());
  EXPECT_EQ(Draw(*a.renderer).size(), before - 1);
}

// A bone is posed only when read, from what the last late step kept: turning the head or moving
// the actor after the step changes nothing of it until the next step, exactly as a bone placed
// in the step. A bone that does not hang straight from the actor is still placed in the step,
// so it shows the numbers the lazy bone must match.
TEST(FigureRendererTest, ABoneReadLateFindsWhereTheLateStepPutIt) {
  engine::TestHost host;
  Actor lazy = MakeActor(host, "tomato", {-4, 1, 0});
  Actor eager = MakeActor(host, "tomato", {-4, 1, 0});
  engine::Object* lazyMouth = lazy.renderer->Bone("mouth", true);
  engine::Object& holder = host.world().CreateObject("holder", eager.object);
  engine::Object& eagerMouth = host.world().CreateObject("mouth", &holder);
  engine::Object* heads[] = {lazy.renderer->Bone("head", true), eager.renderer->Bone("head", true)};
  lazy.anim->CrossFade("idle", 0);
  eager.anim->CrossFade("idle", 0);
  const engine::Vec3 start = lazyMouth->transform().position();
  for (int frame = 0; frame < 40; ++frame) {
    if (frame == 20) {
      lazy.anim->CrossFade("at_start", 0.2f);
      eager.anim->CrossFade("at_start", 0.2f);
    }
    host.RunFrames(1);
    for (int k = 0; k < 2; ++k) {
      heads[k]->transform().SetLocalEulerAngles({0, 0, 2.0f * frame});
      (k ? eager : lazy).object->transform().SetLocalPosition({-4 + 0.05f * frame, 1, 0});
    }
    if (frame % 3 == 2) continue;  // unread: the next step owes it anew
    EXPECT_EQ(lazyMouth->transform().position(), eagerMouth.transform().position())
        << "frame " << frame;
    EXPECT_EQ(lazyMouth->transform().localPosition(), eagerMouth.transform().localPosition());
  }
  EXPECT_GT(engine::Vec3::Distance(lazyMouth->transform().position(), start), 0.1f);
  // An actor leaves with its bones still owed.
  host.world().Destroy(*lazy.object);
  host.RunFrames(2);
}

// A drawing without a clip player stands at rest in its own figure, and takes the player's figure
// once one is added.
TEST(FigureRendererTest, AClipPlayerAddedLaterIsFound) {
  engine::TestHost host;
  engine::Object& o = host.world().CreateObject("actor");
  auto& renderer = o.AddComponent<FigureRenderer>();
  renderer.figureName = "tomato";
  renderer.LateTick();
  ASSERT_TRUE(renderer.figure());
  EXPECT_EQ(renderer.figure()->name, "tomato");
  o.AddComponent<engine::Animation>().SetFigure(engine::FigureLibrary::Get("infantry"));
  renderer.LateTick();
  EXPECT_EQ(renderer.figure()->name, "infantry");
}

}  // namespace
