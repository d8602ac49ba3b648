/*
 * Turns strings into line textures: Layout breaks a text using Width as its measure, Line
 * rasterises and uploads one line, and EndFrame moves on the frame count by which unused textures
 * age. All of them get their font from Font, which opens each pixel size on first use. If the
 * library or the font fails in the constructor, fontPath_ stays empty, Font gives null and the
 * callers fall back to plain values.
 */
#include "engine/backend/sdl/sdl_text.h"

#include <algorithm>

#include "engine/backend/sdl/line_breaker.h"
#include "engine/backend/sdl/sdl_functions.h"
#include "engine/backend/sdl/ttf_functions.h"
#include "engine/core/log.h"
#include "engine/render/font_locator.h"

namespace engine {

namespace {

constexpr int kMinSize = 4;
constexpr int kMaxSize = 512;
// The size past which a cache is trimmed, not a hard limit: layouts are then dropped all at once,
// line textures only when idle.
constexpr size_t kKeepLines = 400;
constexpr int kIdleFrames = 90;
constexpr SDL_Color kOutline{34, 26, 40, 255};

// The font fontconfig found (looked up once), and whether its absence was told.
struct FontSearch {
  // The outer optional is empty until a search has run; the inner one is empty when the search
  // found nothing. A failed search is therefore remembered too.
  std::optional<std::optional<std::filesystem::path>> found;
  bool told = false;
};

FontSearch& Search() {
  static FontSearch search;
  return search;
}

}  // namespace

std::optional<std::filesystem::path> SdlText::SystemFont() {
  FontSearch& search = Search();
  if (!search.found) search.found = FindCjkFont();
  return *search.found;
}

void SdlText::ForgetSystemFont() {
  Search() = FontSearch{};
}

SdlText::SdlText(RasterDevice* device, const std::optional<std::filesystem::path>& fontPath)
    : sdl_(SdlFunctions::Opened()), device_(device) {
  bool& told = Search().told;
  const std::optional<std::filesystem::path> path = fontPath ? fontPath : SystemFont();
  std::string error;
  ttf_ = TtfFunctions::Open(error);
  if (ttf_ && ttf_->Init() != 0) {
    error = sdl_.GetError();
    // Cleared so that the test below treats a failed start like a missing library, and the
    // destructor has nothing to quit.
    ttf_ = nullptr;
  }
  if (!ttf_) {
    if (!told) LogWarning("No text: the font library did not start: " + error);
    told = true;
    return;
  }
  ttfStarted_ = true;
  // Opening one size shows that the file can be used before fontPath_ makes available() true. The
  // probe is then kept as the font for size 16.
  TTF_Font* probe = path ? ttf_->OpenFont(path->c_str(), 16) : nullptr;
  if (!probe) {
    if (!told) {
      LogWarning(MissingCjkFontMessage() + " The game runs without text.");
      if (path) LogWarning(path->string() + ": " + sdl_.GetError());
    }
    told = true;
    return;
  }
  fontPath_ = *path;
  fonts_[16] = probe;
}

SdlText::~SdlText() {
  // Textures go back to the device, which must still exist, and fonts are closed before the
  // library quits.
  for (auto& [key, line] : lines_)
    if (line.texture.texture) device_->Free(line.texture.texture);
  for (auto& [size, font] : fonts_) ttf_->CloseFont(font);
  if (ttfStarted_) ttf_->Quit();
}

TTF_Font* SdlText::Font(int pixelSize) {
  if (!available()) return nullptr;
  // Clamped before the lookup, so sizes 600 and 512 share one font. A failed open is stored as
  // null and not tried again.
  pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = ttf_->OpenFont(fontPath_.c_str(), pixelSize);
  if (font) ttf_->SetFontHinting(font, TTF_HINTING_LIGHT);
  fonts_[pixelSize] = font;
  return font;
}

float SdlText::Width(std::string_view line, int pixelSize) {
  TTF_Font* font = Font(pixelSize);
  if (!font || line.empty()) return 0;
  int w = 0, h = 0;
  // A string view need not end in a zero byte, which the library's C string needs.
  const std::string copy(line);
  if (ttf_->SizeUTF8(font, copy.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

int SdlText::LineSkip(int pixelSize) {
  TTF_Font* font = Font(pixelSize);
  return font ? ttf_->FontLineSkip(font) : pixelSize;
}

int SdlText::Height(int pixelSize) {
  TTF_Font* font = Font(pixelSize);
  return font ? ttf_->FontHeight(font) : pixelSize;
}

const std::vector<std::string>& SdlText::Layout(const std::string& text, int pixelSize,
                                                int maxWidth) {
  auto key = std::make_tuple(text, pixelSize, std::max(0, maxWidth));
  auto it = layouts_.find(key);
  if (it != layouts_.end()) return it->second;
  // This invalidates references returned by earlier calls, so a caller must be done with one
  // layout before asking for the next.
  if (layouts_.size() > kKeepLines) layouts_.clear();
  auto lines = LineBreaker::Break(text, static_cast<float>(std::max(0, maxWidth)),
                                  [&](std::string_view s) { return Width(s, pixelSize); });
  return layouts_.emplace(std::move(key), std::move(lines)).first->second;
}

SdlText::LineTexture SdlText::Line(const std::string& line, int pixelSize, std::uint32_t rgb,
                                   int outline) {
  TTF_Font* font = Font(pixelSize);
  if (!font || line.empty()) return {};
  // Size and outline are clamped before the key is built, so requests that would look the same
  // share an entry. At size 32 the outline is at most 8 pixels.
  pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
  outline = std::clamp(outline, 0, pixelSize / 4);
  LineKey key{line, pixelSize, rgb, outline};
  auto it = lines_.find(key);
  if (it != lines_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }

  const SDL_Color fill{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                       static_cast<Uint8>(rgb), 255};
  SDL_Surface* surface = ttf_->RenderUTF8_Blended(font, line.c_str(), fill);
  if (surface && outline > 0) {
    ttf_->SetFontOutline(font, outline);
    SDL_Surface* back = ttf_->RenderUTF8_Blended(font, line.c_str(), kOutline);
    // The font is shared with Width and with lines that have no outline, so the outline must not
    // stay set.
    ttf_->SetFontOutline(font, 0);
    if (back) {
      sdl_.SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
      // The outlined rendering is larger by the outline on every side, so the fill is moved in by
      // that much to sit in its middle. If it could not be made, the plain fill is used.
      SDL_Rect at{outline, outline, surface->w, surface->h};
      sdl_.UpperBlit(surface, nullptr, back, &at);
      sdl_.FreeSurface(surface);
      surface = back;
    }
  }
  LineTexture texture;
  if (surface) {
    if (device_) texture.texture = device_->Upload(surface);
    texture.width = surface->w;
    texture.height = surface->h;
    sdl_.FreeSurface(surface);
  }
  // A failed rendering is stored as well, so it is not repeated every frame.
  lines_[std::move(key)] = CachedLine{texture, frame_};
  return texture;
}

void SdlText::EndFrame() {
  ++frame_;
  if (lines_.size() <= kKeepLines) return;
  for (auto it = lines_.begin(); it != lines_.end();) {
    // A line last used in frame 10 is kept through frame 100 and dropped at 101, provided the
    // cache is over its size by then.
    if (frame_ - it->second.lastUsed > kIdleFrames) {
      if (it->second.texture.texture) device_->Free(it->second.texture.texture);
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
