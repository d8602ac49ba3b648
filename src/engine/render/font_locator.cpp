/*
 * Finds a font file in up to three steps, each tried only when the one before fails: the packaged
 * path, a fontconfig match by family name, then a match by language. A candidate counts only if it
 * covers the probe character. MissingGlyphs works separately on a given file: it decodes the text
 * with DecodeUtf8 and asks FreeType for each code point. The FreeType and fontconfig objects are
 * created and released within each call, so nothing is cached between calls.
 */
#include "engine/render/font_locator.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

constexpr const char* kFamily = "WenQuanYi Micro Hei";
constexpr FcChar32 kProbe = 0x79CD;  // 种, as in seed: any Chinese font has it
// Where the package puts the font. Asking fontconfig reads its whole configuration, which is a
// good part of the window's start; the file where it belongs is taken without asking.
constexpr const char* kPackagedFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// True when `file` opens as a font of the family that has the probe character.
bool IsTheFont(const std::filesystem::path& file) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // The && stops at the first failure, so the face is opened only with a working library, and both
  // pointers stay null if nothing was made.
  const bool open =
      FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file.c_str(), 0, &face) == 0;
  const bool ok = open && face->family_name && std::string_view(face->family_name) == kFamily &&
                  FT_Get_Char_Index(face, kProbe) != 0;
  // The face goes before the library that it was opened from.
  if (face) FT_Done_Face(face);
  if (library) FT_Done_FreeType(library);
  return ok;
}

// The file of the best match for `pattern` when that match covers the probe character.
std::optional<std::filesystem::path> Match(FcConfig* config, FcPattern* pattern,
                                           bool familyMustMatch) {
  // Fontconfig expects both substitutions, the configured rules and then the defaults, before a
  // pattern is matched.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* font = FcFontMatch(config, pattern, &result);
  std::optional<std::filesystem::path> path;
  if (font) {
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    FcCharSet* charset = nullptr;
    // FcFontMatch returns the closest font even when the family asked for is not installed, so the
    // name of the result has to be compared.
    const bool familyOk =
        !familyMustMatch || (FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch &&
                             std::string_view(reinterpret_cast<char*>(family)) == kFamily);
    const bool covers = FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) == FcResultMatch &&
                        FcCharSetHasChar(charset, kProbe);
    // The file name belongs to the font pattern, so it is copied into the path before the pattern
    // is destroyed.
    if (familyOk && covers && FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch)
      path = std::filesystem::path(reinterpret_cast<char*>(file));
    FcPatternDestroy(font);
  }
  return path;
}

}  // namespace

std::optional<std::filesystem::path> FindCjkFont() {
  // A configuration of fontconfig's own choosing (FONTCONFIG_FILE, FONTCONFIG_PATH) decides.
  const bool configured = std::getenv("FONTCONFIG_FILE") || std::getenv("FONTCONFIG_PATH");
  std::error_code ec;
  if (!configured && std::filesystem::is_regular_file(kPackagedFile, ec) &&
      IsTheFont(kPackagedFile))
    return std::filesystem::path(kPackagedFile);
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return std::nullopt;
  FcPattern* byName = FcNameParse(reinterpret_cast<const FcChar8*>(kFamily));
  std::optional<std::filesystem::path> path = byName ? Match(config, byName, true) : std::nullopt;
  if (byName) FcPatternDestroy(byName);
  // No match by name: accept any family that fontconfig picks for the language, as long as it
  // covers the probe character.
  if (!path) {
    FcPattern* byLang = FcPatternCreate();
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddLangSet(byLang, FC_LANG, langs);
    FcLangSetDestroy(langs);
    path = Match(config, byLang, false);
    FcPatternDestroy(byLang);
  }
  FcConfigDestroy(config);
  return path;
}

std::string MissingCjkFontMessage() {
  return std::string("No Chinese font found: the game draws its texts with \"") + kFamily +
         "\". Install the Debian package " + kCjkFontPackage + " (apt-get install " +
         kCjkFontPackage + ").";
}

// The lead byte gives the number of continuation bytes and the top bits, and each continuation
// byte adds six more. E7 A7 8D starts with 7, becomes 0x1E7 after A7 and 0x79CD after 8D.
std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    // -1 marks a byte that cannot start a character: a stray continuation byte, C0, C1 or anything
    // above F4.
    int extra = c < 0x80                 ? 0
                : c >= 0xC2 && c <= 0xDF ? 1
                : c >= 0xE0 && c <= 0xEF ? 2
                : c >= 0xF0 && c <= 0xF4 ? 3
                                         : -1;
    char32_t cp = extra == 0 ? c : extra == 1 ? c & 0x1F : extra == 2 ? c & 0x0F : c & 0x07;
    bool ok = extra >= 0;
    for (int k = 1; ok && k <= extra; ++k) {
      if (i + k >= text.size()) {
        ok = false;
        break;
      }
      const auto n = static_cast<unsigned char>(text[i + k]);
      if ((n & 0xC0) != 0x80)
        ok = false;
      else
        cp = (cp << 6) | (n & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Skips only the bad lead byte, so what follows is still read: E7 41 gives U+FFFD and then
      // 'A'.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

std::vector<char32_t> MissingGlyphs(const std::filesystem::path& fontPath, std::string_view text) {
  std::vector<char32_t> missing;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  const bool open =
      FT_Init_FreeType(&library) == 0 && FT_New_Face(library, fontPath.c_str(), 0, &face) == 0;
  for (char32_t cp : DecodeUtf8(text)) {
    if (cp < 0x20 || cp == 0x7F) continue;
    // Glyph index 0 is FreeType's answer for a character the font does not map.
    const bool has = open && FT_Get_Char_Index(face, cp) != 0;
    if (!has && std::find(missing.begin(), missing.end(), cp) == missing.end())
      missing.push_back(cp);
  }
  if (face) FT_Done_Face(face);
  if (library) FT_Done_FreeType(library);
  return missing;
}

}  // namespace engine
