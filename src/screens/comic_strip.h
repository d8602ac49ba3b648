// The running order of a comic: its panels come on one after another (each slides in when it
// is shown), with the caption of the panel under it and a bar at the bottom that fills with
// the comic's progress; after the last panel has been read the comic leaves by itself through
// the scene's CameraHorFOV, as a press of the skip button would. The final comic rolls its
// credits over the last panel before it leaves.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

class CameraHorFOV;
class LinearFillMesh;

class ComicStrip : public engine::Component {
 public:
  struct Page {
    engine::Ref<engine::Object> panel;
    std::string caption;
  };
  std::vector<Page> pages;
  // Seconds each panel stays before the next one comes.
  float pageSeconds = 4;
  // Seconds the credits roll after the last panel came (0: none).
  float creditsSeconds = 0;
  engine::Ref<engine::Object> credits;
  engine::Ref<engine::Text> caption;
  engine::Ref<LinearFillMesh> progress;
  engine::Ref<CameraHorFOV> camera;

  void OnFirstFrame() override;
  void Tick() override;

  // The page on screen (-1 before the first frame).
  int page() const { return page_; }
  float length() const { return pageSeconds * static_cast<float>(pages.size()) + creditsSeconds; }

 private:
  void Show(int index);
  void DimPanel();
  float time_ = 0;
  int page_ = -1;
  bool ended_ = false;
};
