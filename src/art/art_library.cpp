/*
 * Turns the SVG drawings of figures and pictures into packed textures and keeps a map from each
 * drawing's name to its texture and uv rectangle. The work has two steps: a plan lays a texture
 * out without drawing, and its paint makes the pixels. `RasteriseAll` carries out every plan at
 * once on worker threads; `RasteriseOnUse` only queues them, and `MakeOnUse`, `Region` and
 * `Prepare` start one when its name is first asked for. Both share one state, and starting either
 * discards jobs still queued. `CheckAll` stands apart and tests the art files without making a
 * texture.
 */
#include "art/art_library.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <fstream>
#include <future>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "art/atlas_packer.h"
#include "art/figure_art.h"
#include "art/picture_catalogue.h"
#include "art/svg_rasteriser.h"
#include "engine/anim/figure.h"
#include "engine/core/log.h"
#include "engine/storage/paths.h"

namespace {

constexpr int kGap = 2;

struct Made {
  Picture picture;
  std::vector<std::pair<std::string, ArtRegion>> regions;
  std::vector<std::string> errors;
};

// A texture's pixels, and which of its drawings could not be drawn.
struct Painted {
  Picture picture;
  std::vector<std::string> errors;
  std::vector<bool> failed;  // by region; all of them when the drawing file cannot be read
};

// A texture laid out: where each drawing goes, known before any pixel is drawn, and the work
// that draws them (none when the layout failed; its errors say why).
struct Plan {
  std::vector<std::pair<std::string, ArtRegion>> regions;
  std::vector<std::string> errors;
  std::function<Painted()> paint;
};

// A plan carried out at once: a drawing that failed has no region.
Made Carry(Plan plan) {
  Made made;
  made.errors = std::move(plan.errors);
  if (!plan.paint) return made;
  Painted painted = plan.paint();
  made.errors.insert(made.errors.end(), painted.errors.begin(), painted.errors.end());
  // A missing entry in `failed` counts as drawn: a figure fills the list only when its whole file
  // fails, so a single part that fails is reported but keeps its region.
  for (size_t i = 0; i < plan.regions.size(); ++i)
    if (i >= painted.failed.size() || !painted.failed[i])
      made.regions.push_back(std::move(plan.regions[i]));
  made.picture = std::move(painted.picture);
  return made;
}

// A texture (a figure's, an atlas's or a picture's own) waiting to be made on first use. When
// it is painted in the background, its regions are known as soon as it is laid out and its
// pixels are taken when its texture is first drawn.
struct Pending {
  // Called but not moved out when the texture is made, because `Forget` needs it to make the
  // texture again.
  std::function<Plan()> plan;
  bool done = false;     // its picture went to the sink (or there is none)
  bool laidOut = false;  // its regions are known and `painting` draws its pixels
  // A future from `std::async` waits when it is destroyed, so dropping a job that is still being
  // painted blocks until its paint ends.
  std::future<Painted> painting;
};

struct State {
  std::map<std::string, ArtRegion> regions;
  float pixelsPerUnit = 0;
  bool paintInBackground = false;
  // Made on first use: the textures still to make, by figure name and by picture or atlas
  // name, where their pictures go, and the textures handed out so far.
  std::vector<Pending> pending;
  std::map<std::string, size_t, std::less<>> figureJobs, pictureJobs;
  ArtLibrary::Sink sink;
  std::vector<std::string> handedOut;
};

// Used without a lock, so the calls that read or change it belong on one thread; jobs and paints
// on other threads work from what they captured and leave it alone.
State& state() {
  static State s;
  return s;
}

// The job that makes the texture or region of that name: a picture's or atlas's by its name, a
// figure's by its texture "figure/NAME" or a part's region "NAME/PART".
std::optional<size_t> JobOf(const State& s, std::string_view name) {
  // Whole picture names come first, so a picture with a slash in its name is not mistaken for a
  // figure's part. For figures, "figure/crow" loses its prefix, "crow/wing" is cut at the slash,
  // and both lead to the job of "crow".
  if (auto it = s.pictureJobs.find(name); it != s.pictureJobs.end()) return it->second;
  constexpr std::string_view kFigure = "figure/";
  std::string_view figure = name;
  if (figure.substr(0, kFigure.size()) == kFigure)
    figure.remove_prefix(kFigure.size());
  else if (const size_t slash = figure.find('/'); slash != std::string_view::npos)
    figure = figure.substr(0, slash);
  if (auto it = s.figureJobs.find(figure); it != s.figureJobs.end()) return it->second;
  return std::nullopt;
}

std::uint64_t& regionsMade() {
  static std::uint64_t made = 1;
  return made;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int Pixels(float units) {
  return std::max(1, static_cast<int>(std::ceil(units - 1e-3f)));
}

// A rectangle of the texture in texture units (v up) from pixels (y down).
engine::Rect ToUv(double x, double y, double w, double h, int width, int height) {
  // In a texture 100 high, a box at y 10 with height 20 ends at pixel 30, so its v starts at 1 -
  // 0.3 = 0.7 and runs to 0.9.
  return {static_cast<float>(x / width), static_cast<float>(1 - (y + h) / height),
          static_cast<float>(w / width), static_cast<float>(h / height)};
}

// Packs the boxes of the parts into one block and leaves room for a copy of the block for each
// look. Regions are made for the base copy alone; a look's drawing of a part lies at the look's
// offset from that part's region.
Plan PlanFigure(const std::filesystem::path& dataRoot, const std::string& name, float ppu) {
  Plan plan;
  const auto file = dataRoot / "figures" / (name + ".json");
  std::string error;
  auto text = ReadFile(file);
  if (!text) {
    plan.errors.push_back(file.string() + ": cannot be read");
    return plan;
  }
  auto parsed = ParseFigureArt(*text, file.string(), error);
  if (!parsed) {
    plan.errors.push_back(error);
    return plan;
  }
  // `drawn` points into this object, so `paint` captures the shared pointer along with the list to
  // keep the parts alive.
  auto art = std::make_shared<const FigureArt>(std::move(*parsed));
  std::vector<const FigureArtPart*> drawn;
  for (const FigureArtPart& p : art->parts)
    if (p.box) drawn.push_back(&p);
  // A figure without a drawing or without boxes is no fault: it gets no regions, no texture and no
  // error.
  if (art->art.empty() || drawn.empty()) return plan;
  std::vector<engine::Vec2> offsets;
  for (const FigureLook& l : art->looks) offsets.push_back(l.offset);
  const engine::Vec2 share = AtlasPacker::BlockShare(offsets);
  const engine::Vec2 origin = AtlasPacker::BlockOrigin(offsets);
  if (share.x <= 0 || share.y <= 0) {
    plan.errors.push_back(file.string() + ": looks: the offsets leave no room for the drawing");
    return plan;
  }
  float scale = ppu * art->size.y * art->pixelScale;
  std::vector<AtlasPacker::Place> sizes, places;
  int blockW = 0, blockH = 0, width = 0, height = 0;
  // A texture over the side limit is laid out again at a smaller scale. Rounding to pixels and
  // packing do not shrink exactly with the scale, hence the 2% extra: a side of twice the limit
  // brings the scale down to 0.98 / 2 = 0.49 of itself.
  for (int attempt = 0; attempt < 4; ++attempt) {
    sizes.clear();
    int widest = 0;
    double area = 0;
    for (const FigureArtPart* p : drawn) {
      AtlasPacker::Place s{0, 0, Pixels(p->box->width * scale), Pixels(p->box->height * scale)};
      widest = std::max(widest, s.width);
      area += double(s.width + kGap) * (s.height + kGap);
      sizes.push_back(s);
    }
    const int rowWidth = std::max(widest + 2 * kGap, static_cast<int>(std::sqrt(area) * 1.3));
    places = AtlasPacker::Pack(sizes, kGap, rowWidth, blockW, blockH);
    width = static_cast<int>(std::ceil(blockW / share.x));
    height = static_cast<int>(std::ceil(blockH / share.y));
    const int side = std::max(width, height);
    if (side <= ArtLibrary::kMaxTextureSide) break;
    scale *= 0.98f * ArtLibrary::kMaxTextureSide / side;
  }
  // The block's top-left corner in pixels; each look's copy lies its offset away.
  const double baseX = std::round(origin.x * width);
  // The origin gives the block's lower edge with v up. With height 400, origin 0.25 and a block
  // 100 high, that edge is at pixel 300 and the top at 200.
  const double baseTop = std::round((1 - origin.y) * height - blockH);
  const std::string texture = ArtLibrary::FigureTexture(name);
  for (size_t i = 0; i < drawn.size(); ++i)
    plan.regions.push_back({ArtLibrary::PartRegion(name, drawn[i]->id),
                            {texture, ToUv(baseX + places[i].x, baseTop + places[i].y,
                                           places[i].width, places[i].height, width, height)}});
  const std::string svgFile = (dataRoot / "art" / art->art).string();
  // The SVG is opened here, not during layout, so a drawing that cannot be loaded shows up only
  // when the pixels are made. The picture then stays nameless, which keeps it from the sink.
  plan.paint = [=] {
    Painted painted;
    std::string error;
    SvgRasteriser svg;
    if (!svg.LoadFile(svgFile, error)) {
      painted.errors.push_back(error);
      painted.failed.assign(drawn.size(), true);
      return painted;
    }
    ArtCanvas canvas(width, height);
    std::vector<FigureLook> looks{{"", {0, 0}}};
    looks.insert(looks.end(), art->looks.begin(), art->looks.end());
    for (const FigureLook& look : looks) {
      // v grows upwards and pixels downwards, so the offset is subtracted: 0.5 of a height of 400
      // puts the copy 200 pixels higher.
      const double lx = baseX + look.offset.x * width, ly = baseTop - look.offset.y * height;
      for (size_t i = 0; i < drawn.size(); ++i) {
        std::string group = FigureArt::GroupId(drawn[i]->id, look.name);
        // A look needs groups only for the parts it changes; the rest are drawn from the base
        // group, so that its copy of the block is complete.
        if (!svg.HasElement(group)) group = drawn[i]->id;
        if (!svg.RenderInto(canvas, group, FigureArt::ToDocument(*drawn[i]->box), lx + places[i].x,
                            ly + places[i].y, places[i].width, places[i].height, error))
          painted.errors.push_back(error);
      }
    }
    painted.picture = {texture, width, height, canvas.TakeRgba()};
    return painted;
  };
  return plan;
}

// Both sides shrink by the same factor when the longer one is over the limit: twice the limit by
// 90 becomes the limit by 45. Fractions are cut, not rounded up, to stay within it.
AtlasPacker::Place PictureSize(const PictureEntry& entry, float ppu) {
  const float scale = ppu * entry.pixelScale;
  int w = Pixels(entry.size.x * scale), h = Pixels(entry.size.y * scale);
  const int side = std::max(w, h);
  if (side > ArtLibrary::kMaxTextureSide) {
    const float shrink = float(ArtLibrary::kMaxTextureSide) / side;
    w = std::max(1, static_cast<int>(w * shrink));
    h = std::max(1, static_cast<int>(h * shrink));
  }
  return {0, 0, w, h};
}

// Pictures of one atlas (or one picture of its own when `atlas` is empty).
Plan PlanPictures(const std::filesystem::path& dataRoot, const std::string& atlas,
                  const std::vector<const PictureEntry*>& specs, float ppu) {
  Plan plan;
  std::vector<AtlasPacker::Place> sizes;
  double area = 0;
  int widest = 0;
  for (const PictureEntry* s : specs) {
    sizes.push_back(PictureSize(*s, ppu));
    area += double(sizes.back().width + kGap) * (sizes.back().height + kGap);
    widest = std::max(widest, sizes.back().width);
  }
  int width = 0, height = 0;
  std::vector<AtlasPacker::Place> places;
  const int gap = atlas.empty() ? 0 : kGap;
  const int rowWidth = std::max(widest + 2 * gap, static_cast<int>(std::sqrt(area) * 1.2));
  places = AtlasPacker::Pack(sizes, gap, rowWidth, width, height);
  const std::string texture = atlas.empty() ? specs.front()->name : atlas;
  for (size_t i = 0; i < specs.size(); ++i)
    plan.regions.push_back({specs[i]->name,
                            {texture, ToUv(places[i].x, places[i].y, places[i].width,
                                           places[i].height, width, height)}});
  // The entries are captured as pointers, so the catalogue has to keep them in place as long as a
  // job may run.
  plan.paint = [=] {
    Painted painted;
    painted.failed.assign(specs.size(), false);
    ArtCanvas canvas(width, height);
    for (size_t i = 0; i < specs.size(); ++i) {
      SvgRasteriser svg;
      std::string error;
      if (!svg.LoadFile((dataRoot / "art" / specs[i]->file).string(), error) ||
          !svg.RenderInto(canvas, "", svg.viewBox(), places[i].x, places[i].y, places[i].width,
                          places[i].height, error)) {
        painted.errors.push_back(error);
        painted.failed[i] = true;
      }
    }
    painted.picture = {texture, width, height, canvas.TakeRgba()};
    return painted;
  };
  return plan;
}

// The ids of <g> elements that open inside another group with an id, in a plain scan of the
// SVG text (enough for our own drawings).
std::vector<std::pair<std::string, std::string>> NestedGroups(const std::string& text) {
  // Keeps a stack of open groups and pairs each new id with every named group around it, not just
  // the nearest: a holding b holding c gives (a, b), (a, c) and (b, c).
  std::vector<std::pair<std::string, std::string>> nested;
  std::vector<std::string> open;  // ids of the open groups ("" for a group without id)
  size_t pos = 0;
  while ((pos = text.find('<', pos)) != std::string::npos) {
    if (text.compare(pos, 4, "</g>") == 0 || text.compare(pos, 4, "</g ") == 0) {
      if (!open.empty()) open.pop_back();
      pos += 3;
      continue;
    }
    if (text.compare(pos, 2, "<g") != 0 || (pos + 2 < text.size() && std::isalpha(text[pos + 2]))) {
      ++pos;
      continue;
    }
    const size_t end = text.find('>', pos);
    if (end == std::string::npos) break;
    const std::string tag = text.substr(pos, end - pos);
    std::string id;
    // The space in the search keeps attributes that merely end in id, such as data-id, from
    // matching.
    if (size_t at = tag.find(" id=\""); at != std::string::npos) {
      const size_t from = at + 5, to = tag.find('"', from);
      if (to != std::string::npos) id = tag.substr(from, to - from);
    }
    if (!id.empty())
      for (const std::string& outer : open)
        if (!outer.empty()) nested.push_back({outer, id});
    // A group closed within its own tag has no end tag to pop it, so it must not be pushed.
    if (tag.empty() || tag.back() != '/') open.push_back(id);
    pos = end;
  }
  return nested;
}

}  // namespace

bool ArtLibrary::RasteriseAll(float pixelsPerUnit, const Sink& sink,
                              std::vector<std::string>* errors) {
  return RasteriseAll(engine::DataRoot(), pixelsPerUnit, sink, errors);
}

bool ArtLibrary::RasteriseAll(const std::filesystem::path& dataRoot, float pixelsPerUnit,
                              const Sink& sink, std::vector<std::string>* errors) {
  // From here on nothing is pending, so `MakeOnUse` answers false until the next `RasteriseOnUse`,
  // and `Forget` knows no texture.
  state().pending.clear();
  state().figureJobs.clear();
  state().pictureJobs.clear();
  state().handedOut.clear();
  std::vector<std::function<Made()>> jobs;
  for (const std::string& name : FigureArtLibrary::Names(dataRoot))
    jobs.push_back([=] { return Carry(PlanFigure(dataRoot, name, pixelsPerUnit)); });
  std::map<std::string, std::vector<const PictureEntry*>> atlases;
  for (const PictureEntry& entry : PictureCatalogue::all()) {
    if (entry.atlas.empty())
      jobs.push_back(
          [=, &entry] { return Carry(PlanPictures(dataRoot, "", {&entry}, pixelsPerUnit)); });
    else
      atlases[entry.atlas].push_back(&entry);
  }
  for (const auto& [atlas, specs] : atlases)
    jobs.push_back([=] { return Carry(PlanPictures(dataRoot, atlas, specs, pixelsPerUnit)); });

  // Sized before the threads start: each job writes its own slot, which needs no lock, and the
  // results are merged in job order however the threads were scheduled.
  std::vector<Made> made(jobs.size());
  std::atomic<size_t> next{0};
  const unsigned workers =
      std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), jobs.size()));
  std::vector<std::thread> threads;
  for (unsigned w = 0; w < workers; ++w)
    threads.emplace_back([&] {
      for (size_t i = next++; i < jobs.size(); i = next++) made[i] = jobs[i]();
    });
  for (std::thread& t : threads) t.join();

  // The threads have ended, so the state changes and the sink is called on the calling thread
  // alone. A fault makes the answer false but does not hold back the textures that worked.
  State& s = state();
  s.regions.clear();
  ++regionsMade();
  s.pixelsPerUnit = pixelsPerUnit;
  bool ok = true;
  for (Made& m : made) {
    for (const std::string& e : m.errors) {
      ok = false;
      if (errors) errors->push_back(e);
    }
    for (auto& [name, region] : m.regions) s.regions[name] = region;
    if (!m.picture.name.empty() && sink) sink(m.picture);
  }
  return ok;
}

void ArtLibrary::RasteriseOnUse(float pixelsPerUnit, Sink sink,
                                const std::function<void(const std::string&)>& forget,
                                bool paintInBackground) {
  RasteriseOnUse(engine::DataRoot(), pixelsPerUnit, std::move(sink), forget, paintInBackground);
}

void ArtLibrary::RasteriseOnUse(const std::filesystem::path& dataRoot, float pixelsPerUnit,
                                Sink sink, const std::function<void(const std::string&)>& forget,
                                bool paintInBackground) {
  State& s = state();
  if (forget)
    for (const std::string& texture : s.handedOut) forget(texture);
  // The textures handed out had to be forgotten first, as their names are lost here. Paints still
  // running are waited for.
  s = State{};
  s.paintInBackground = paintInBackground;
  // Every texture these jobs make is dropped too, whoever registered it before (a texture
  // left from earlier art would otherwise be drawn at its old size, never made anew).
  std::vector<std::string> textures;
  ++regionsMade();
  s.pixelsPerUnit = pixelsPerUnit;
  s.sink = std::move(sink);
  // The same jobs as RasteriseAll's, so that each texture comes out as it would there.
  for (const std::string& name : FigureArtLibrary::Names(dataRoot)) {
    s.figureJobs[name] = s.pending.size();
    s.pending.emplace_back().plan = [=] { return PlanFigure(dataRoot, name, pixelsPerUnit); };
    textures.push_back(FigureTexture(name));
  }
  std::map<std::string, std::vector<const PictureEntry*>> atlases;
  for (const PictureEntry& entry : PictureCatalogue::all()) {
    if (!entry.atlas.empty()) {
      atlases[entry.atlas].push_back(&entry);
      continue;
    }
    s.pictureJobs[entry.name] = s.pending.size();
    s.pending.emplace_back().plan = [=, &entry] {
      return PlanPictures(dataRoot, "", {&entry}, pixelsPerUnit);
    };
    textures.push_back(entry.name);
  }
  for (const auto& [atlas, specs] : atlases) {
    s.pictureJobs[atlas] = s.pending.size();
    for (const PictureEntry* entry : specs) s.pictureJobs[entry->name] = s.pending.size();
    s.pending.emplace_back().plan = [=] {
      return PlanPictures(dataRoot, atlas, specs, pixelsPerUnit);
    };
    textures.push_back(atlas);
  }
  if (forget)
    for (const std::string& texture : textures) forget(texture);
}

bool ArtLibrary::MakeOnUse(std::string_view name) {
  return MakeOnUse(name, true);
}

// True means that a job moved on, even if it failed; false that the name has no job, that its job
// is finished or, when only regions are wanted, that it is already laid out.
bool ArtLibrary::MakeOnUse(std::string_view name, bool pixelsNeeded) {
  State& s = state();
  if (s.pending.empty()) return false;
  const std::optional<size_t> job = JobOf(s, name);
  if (!job) return false;
  Pending& pending = s.pending[*job];
  if (pending.done || (pending.laidOut && !pixelsNeeded)) return false;
  auto hand = [&s](Picture& picture) {
    if (picture.name.empty()) return;
    s.handedOut.push_back(picture.name);
    if (s.sink) s.sink(picture);
  };
  if (!s.paintInBackground) {
    // Set before the work, so a job that fails logs its errors once and not on each request.
    // Outside background mode the pixels are made even if only regions were asked for.
    pending.done = true;
    Made made = Carry(pending.plan());
    for (const std::string& e : made.errors) engine::LogError(e);
    for (auto& [region, where] : made.regions) s.regions[region] = where;
    ++regionsMade();
    hand(made.picture);
    return true;
  }
  if (!pending.laidOut) {
    // Where its drawings go is known at once; their pixels are drawn on another thread while
    // the game goes on (a scene asks for the regions of its figures one after another, and
    // they are drawn side by side), and taken when the texture is first drawn.
    Plan plan = pending.plan();
    pending.laidOut = true;
    for (const std::string& e : plan.errors) engine::LogError(e);
    for (auto& [region, where] : plan.regions) s.regions[region] = where;
    ++regionsMade();
    if (!plan.paint) {
      pending.done = true;
      return true;
    }
    // The policy is given because the default may put the work off until `get()`, which would
    // bring it back onto this thread.
    pending.painting = std::async(std::launch::async, std::move(plan.paint));
    if (!pixelsNeeded) return true;
  }
  pending.done = true;
  // Waits for the paint if needed. `get()` may be called just once per future, which `done`
  // ensures. The regions were set at layout and stay even for a drawing that failed, so the
  // generation does not move.
  Painted painted = pending.painting.get();
  for (const std::string& e : painted.errors) engine::LogError(e);
  hand(painted.picture);
  return true;
}

void ArtLibrary::Prepare(std::string_view name) {
  // Outside background mode the same call would paint on the spot.
  if (state().paintInBackground) MakeOnUse(name, false);
}

std::optional<ArtRegion> ArtLibrary::Region(const std::string& name) {
  const State& s = state();
  auto it = s.regions.find(name);
  // `s` is the very state that `MakeOnUse` changes, so a second look finds a region that has just
  // been laid out; a failed layout leaves it unfound.
  if (it == s.regions.end() && MakeOnUse(name, false)) it = s.regions.find(name);
  if (it == s.regions.end()) return std::nullopt;
  return it->second;
}

bool ArtLibrary::Apply(const std::string& name, engine::Material& material) {
  // The material stays untouched when there is no region. In background mode the texture named
  // here may still be unpainted; asking for a region does not wait for pixels.
  auto region = Region(name);
  if (!region) return false;
  material.texture = region->texture;
  material.textureOffset = {region->uv.x, region->uv.y};
  material.textureScale = {region->uv.width, region->uv.height};
  return true;
}

bool ArtLibrary::rasterised() {
  return state().pixelsPerUnit > 0;
}

float ArtLibrary::pixelsPerUnit() {
  return state().pixelsPerUnit;
}

std::uint64_t ArtLibrary::generation() {
  return regionsMade();
}

bool ArtLibrary::Forget(const std::string& texture) {
  State& s = state();
  auto handed = std::find(s.handedOut.begin(), s.handedOut.end(), texture);
  if (handed == s.handedOut.end()) return false;
  s.handedOut.erase(handed);
  const std::optional<size_t> job = JobOf(s, texture);
  // Its regions stay where they are: made again, the texture comes out the same.
  if (job) {
    // A fresh job has neither flag set, so the next `MakeOnUse` for the texture lays it out and
    // paints it again. `Region` does not start this, since it finds the kept regions first.
    Pending fresh;
    fresh.plan = std::move(s.pending[*job].plan);
    s.pending[*job] = std::move(fresh);
  }
  return true;
}

void ArtLibrary::Clear() {
  state() = State{};
  ++regionsMade();
}

void ArtLibrary::CheckAll(const std::filesystem::path& dataRoot, std::vector<std::string>& errors,
                          const std::set<std::string>& missingFigures) {
  // Gathers the drawing files in use, to find leftovers at the end. Figures known to be missing
  // count as using NAME.svg, so that their drawings are not reported as well.
  std::set<std::string> used;
  for (const std::string& name : missingFigures) used.insert(name + ".svg");
  for (const std::string& name : FigureArtLibrary::Names(dataRoot)) {
    const auto file = dataRoot / "figures" / (name + ".json");
    std::string error;
    auto text = ReadFile(file);
    if (!text) {
      errors.push_back(file.string() + ": cannot be read");
      continue;
    }
    auto art = ParseFigureArt(*text, file.string(), error);
    auto figure = engine::ParseFigure(*text, file.string(), error);
    if (!art || !figure) {
      errors.push_back(error);
      continue;
    }
    if (art->art.empty()) continue;
    used.insert(art->art);
    const auto svgPath = dataRoot / "art" / art->art;
    SvgRasteriser svg;
    if (!svg.LoadFile(svgPath.string(), error)) {
      errors.push_back(error + " (the drawing of " + file.string() + ")");
      continue;
    }
    std::set<std::string> partIds;
    for (const engine::FigurePart& part : figure->parts) {
      partIds.insert(part.id);
      if (!svg.HasElement(part.id)) {
        errors.push_back(svgPath.string() + ": no group '" + part.id + "' for the part of " +
                         file.string());
        continue;
      }
      const FigureArtPart* look = art->Part(part.id);
      // A look without a group for this part is no error, as painting falls back on the base
      // group.
      std::vector<std::string> groups{part.id};
      for (const FigureLook& l : art->looks)
        if (svg.HasElement(FigureArt::GroupId(part.id, l.name)))
          groups.push_back(FigureArt::GroupId(part.id, l.name));
      for (const std::string& g : groups) {
        // A group without ink needs no box; one that draws must have it, since parts without a box
        // are left out of the texture.
        auto ink = svg.InkBounds(g);
        if (!ink) continue;
        if (!look || !look->box) {
          errors.push_back(svgPath.string() + ": group '" + g + "' draws, but its part has no " +
                           "box in " + file.string());
          continue;
        }
        const engine::Rect box = FigureArt::ToDocument(*look->box);
        const float slack = 0.5f;
        if (ink->xMin() < box.xMin() - slack || ink->yMin() < box.yMin() - slack ||
            ink->xMax() > box.xMax() + slack || ink->yMax() > box.yMax() + slack) {
          std::ostringstream msg;
          msg << svgPath.string() << ": group '" << g << "' draws outside the box of its part in "
              << file.string() << " (it needs about [" << ink->x / FigureArt::kSvgUnits << ", "
              << -ink->yMax() / FigureArt::kSvgUnits << ", " << ink->width / FigureArt::kSvgUnits
              << ", " << ink->height / FigureArt::kSvgUnits << "])";
          errors.push_back(msg.str());
        }
      }
    }
    // Only a part within a part is a fault, as drawing the outer group would draw the inner part
    // with it; other groups may nest freely.
    if (auto svgText = ReadFile(svgPath))
      for (const auto& [outer, inner] : NestedGroups(*svgText))
        if (partIds.count(outer) && partIds.count(inner))
          errors.push_back(svgPath.string() + ": part group '" + inner +
                           "' lies inside part group '" + outer + "'; parts must be side by side");
  }
  for (const PictureEntry& entry : PictureCatalogue::all()) {
    used.insert(entry.file);
    const auto svgPath = dataRoot / "art" / entry.file;
    SvgRasteriser svg;
    std::string error;
    if (!svg.LoadFile(svgPath.string(), error)) {
      errors.push_back(error);
      continue;
    }
    // The whole viewBox is drawn into a place of the picture's shape, so the two must agree. A
    // picture of 2 x 1 with a viewBox of 200 x 97 gives 0.97, which is 3% off and refused.
    const float want = entry.size.x / entry.size.y;
    const float have = svg.viewBox().width / svg.viewBox().height;
    if (std::fabs(want / have - 1) > 0.02f)
      errors.push_back(svgPath.string() + ": the viewBox is not shaped like the picture '" +
                       entry.name + "' (" + std::to_string(entry.size.x) + " x " +
                       std::to_string(entry.size.y) + ")");
  }
  // With an error code, a folder that cannot be opened gives no entries instead of throwing.
  // Subfolders are not searched.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dataRoot / "art", ec))
    if (entry.path().extension() == ".svg" && !used.count(entry.path().filename().string()))
      errors.push_back(entry.path().string() + ": no figure or picture uses this drawing");
}
