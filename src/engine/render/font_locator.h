// Finding the game's one font and asking which characters it lacks. Every text of the game is
// drawn with a CJK font found through fontconfig: Debian's fonts-wqy-microhei ("WenQuanYi
// Micro Hei"). A missing font is a start-up error that names the package.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The Debian package that provides the font.
inline constexpr const char* kCjkFontPackage = "fonts-wqy-microhei";

// The file of the CJK font: "WenQuanYi Micro Hei" where its package puts it (unless the
// environment gives fontconfig a configuration of its own) or wherever fontconfig knows it,
// else the best
// font fontconfig has for Simplified Chinese that covers a common Chinese character; none
// when there is no such font.
std::optional<std::filesystem::path> FindCjkFont();

// The message for a missing font, naming the package to install.
std::string MissingCjkFontMessage();

// The characters of the UTF-8 `text` that the font file at `fontPath` has no glyph for, each
// once, in the order they first appear. Control characters (line breaks, tabs) are not drawn
// and never count as missing; a byte sequence that is not UTF-8 counts as U+FFFD. A font that
// cannot be opened lacks every character.
std::vector<char32_t> MissingGlyphs(const std::filesystem::path& fontPath, std::string_view text);

// The code points of a UTF-8 text (U+FFFD for every byte that does not start a valid sequence).
std::vector<char32_t> DecodeUtf8(std::string_view text);

}  // namespace engine
