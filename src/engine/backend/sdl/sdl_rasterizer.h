// Draws a frame's draw list with a raster device (a GPU renderer or our own): meshes (their colours
// times the material's tint, textured through the material's offset and scale), sprites, lines and
// text, in list order (the list is sorted far to near). World items go through the view (an
// orthographic camera); UI items are in screen pixels with the origin at the lower left.
//
// How items read their material beyond its colour and texture:
//   - uvs outside 0..1 repeat the texture (a texture offset can scroll a look);
//   - `cutoff` hides texture pixels whose alpha is below it;
//   - lines: `floats["width"]` is the width in the item's units (default 2.5 pixels);
//   - text: `textSize` is the font size in the item's units; `spriteRect`, when it has a
//     width, is the box the text wraps to; `floats["alignX"]` / `floats["alignY"]` (0 left /
//     bottom .. 1 right / top, default 0.5) place the text in its box, or on the item's
//     origin when there is none; `floats["outline"]` is a dark outline as a fraction of the
//     font size.
#pragma once

#include "engine/backend/sdl/raster_device.h"
#include "engine/math/vec.h"

namespace engine {

class Camera;
class DrawList;
struct DrawItem;
class SdlText;
struct RasterPoint;

// Where the world is seen from.
struct View {
  Vec2 center;
  float orthographicSize = 3.2f;
  Color background{0.2f, 0.3f, 0.4f, 1};
  // The view of a camera (the default view when there is none).
  static View Of(const Camera* camera);
};

class SdlRasterizer {
 public:
  // `text` may be null (no text is drawn); it must upload its lines to `device`.
  SdlRasterizer(RasterDevice& device, SdlText* text);

  // Clears to the view's background and draws the list on a `width` x `height` pixel target.
  void Draw(const DrawList& list, const View& view, int width, int height);

 private:
  struct Target;
  void DrawMesh(const DrawItem& item, const Target& target);
  void DrawSprite(const DrawItem& item, const Target& target);
  void DrawLine(const DrawItem& item, const Target& target);
  void DrawText(const DrawItem& item, const Target& target);
  bool CopyUpright(RasterTexture texture, const DrawItem& item, const RasterPoint* corners);

  RasterDevice& device_;
  SdlText* text_;
};

}  // namespace engine
