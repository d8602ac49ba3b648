#include "engine/backend/sdl/line_breaker.h"

namespace engine {

namespace {

// One code point starting at `i`, and the length of its byte sequence (a bad byte is one
// code point of its own, so nothing is lost).
char32_t Next(std::string_view s, size_t i, size_t& length) {
  const auto c = static_cast<unsigned char>(s[i]);
  length = 1;
  const int extra = c < 0x80             ? 0
                    : (c & 0xE0) == 0xC0 ? 1
                    : (c & 0xF0) == 0xE0 ? 2
                    : (c & 0xF8) == 0xF0 ? 3
                                         : -1;
  if (extra == 0) return c;
  if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) return 0xFFFD;
  char32_t cp = c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    if ((n & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (n & 0x3F);
  }
  length = static_cast<size_t>(extra) + 1;
  return cp;
}

// A piece no line breaks inside, with the spaces that follow it.
struct Unit {
  std::string text;
  std::string spaces;
  bool cjk = false;      // ends in a CJK character: a break may follow directly
  bool opening = false;  // ends in opening punctuation: glued to what follows
};

std::vector<Unit> Units(std::string_view paragraph) {
  std::vector<Unit> units;
  bool open = false;  // the last unit still takes characters
  for (size_t i = 0; i < paragraph.size();) {
    size_t len = 1;
    const char32_t c = Next(paragraph, i, len);
    const std::string_view bytes = paragraph.substr(i, len);
    i += len;
    if (c == ' ' || c == '\t') {
      if (units.empty()) units.emplace_back();
      units.back().spaces += bytes;
      open = false;
      continue;
    }
    if (LineBreaker::IsClosing(c) && !units.empty()) {
      // Stays with what it closes, even across a space.
      Unit& u = units.back();
      u.text += u.spaces;
      u.spaces.clear();
      u.text += bytes;
      u.opening = false;
      open = !u.cjk;
      continue;
    }
    const bool cjk = LineBreaker::IsCjk(c);
    const bool glued = !units.empty() && units.back().opening && units.back().spaces.empty();
    const bool joins = glued || (open && !cjk && !units.back().cjk);
    if (!joins) units.emplace_back();
    Unit& u = units.back();
    u.text += bytes;
    u.cjk = cjk;
    u.opening = LineBreaker::IsOpening(c);
    open = !cjk;
  }
  return units;
}

}  // namespace

bool LineBreaker::IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool LineBreaker::IsClosing(char32_t c) {
  static constexpr char32_t kClosing[] = {U'，', U'。', U'！', U'？', U'）', U'」', U'』', U'】',
                                          U'》', U'〉', U'、', U'；', U'：', U'…',  U'”',  U'’',
                                          U'～', U'·',  U'％', U'〕', U'］', U'｝', U',',  U'.',
                                          U'!',  U'?',  U')',  U']',  U'}',  U';',  U':',  U'%'};
  for (char32_t k : kClosing)
    if (c == k) return true;
  return false;
}

bool LineBreaker::IsOpening(char32_t c) {
  static constexpr char32_t kOpening[] = {U'（', U'「', U'『', U'【', U'《', U'〈', U'“',
                                          U'‘',  U'〔', U'［', U'｛', U'(',  U'[',  U'{'};
  for (char32_t k : kOpening)
    if (c == k) return true;
  return false;
}

std::vector<std::string> LineBreaker::Break(std::string_view text, float maxWidth,
                                            const Measure& measure) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    const std::string_view paragraph =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (maxWidth <= 0) {
      lines.emplace_back(paragraph);
    } else {
      std::string line, pending;  // pending: spaces after the line, kept if more follows
      for (const Unit& u : Units(paragraph)) {
        std::string candidate = line + pending + u.text;
        if (!line.empty() && measure(candidate) > maxWidth) {
          lines.push_back(line);
          line.clear();
          candidate = u.text;
        }
        if (line.empty() && measure(candidate) > maxWidth) {
          // A word wider than a line: cut it where it must be cut.
          std::string piece;
          for (size_t i = 0; i < u.text.size();) {
            size_t len = 1;
            Next(u.text, i, len);
            const std::string next = piece + u.text.substr(i, len);
            if (!piece.empty() && measure(next) > maxWidth) {
              lines.push_back(piece);
              piece = u.text.substr(i, len);
            } else {
              piece = next;
            }
            i += len;
          }
          candidate = piece;
        }
        line = candidate;
        pending = u.spaces;
      }
      lines.push_back(line);
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace engine
