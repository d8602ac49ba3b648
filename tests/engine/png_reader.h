// A small PNG reader for tests: inflate (stored, fixed and dynamic Huffman blocks) and the five
// row filters, for 8-bit RGBA pictures. It checks what the game's PNG writer makes without
// sharing any of its code.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace png_reader {

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  const std::uint8_t* at(int x, int y) const {
    return rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 4;
  }
};

class Inflater {
 public:
  explicit Inflater(const std::vector<std::uint8_t>& in) : in_(in) {}

  std::vector<std::uint8_t> Run() {
    std::vector<std::uint8_t> out;
    bool last = false;
    while (!last) {
      last = Bits(1);
      const int type = Bits(2);
      if (type == 0) {
        bit_ = 0;
        ++pos_;
        const int len = in_.at(pos_) | in_.at(pos_ + 1) << 8;
        pos_ += 4;
        for (int i = 0; i < len; ++i) out.push_back(in_.at(pos_++));
      } else if (type == 1) {
        std::vector<int> lit(288), dist(30, 5);
        for (int i = 0; i < 288; ++i) lit[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
        Block(out, Table(lit), Table(dist));
      } else if (type == 2) {
        const int hlit = Bits(5) + 257, hdist = Bits(5) + 1, hclen = Bits(4) + 4;
        static const int order[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                      11, 4,  12, 3, 13, 2, 14, 1, 15};
        std::vector<int> cl(19, 0);
        for (int i = 0; i < hclen; ++i) cl[order[i]] = Bits(3);
        const Huffman clt = Table(cl);
        std::vector<int> lengths;
        while (static_cast<int>(lengths.size()) < hlit + hdist) {
          const int s = Decode(clt);
          if (s < 16)
            lengths.push_back(s);
          else if (s == 16)
            lengths.insert(lengths.end(), 3 + Bits(2), lengths.back());
          else if (s == 17)
            lengths.insert(lengths.end(), 3 + Bits(3), 0);
          else
            lengths.insert(lengths.end(), 11 + Bits(7), 0);
        }
        Block(out, Table({lengths.begin(), lengths.begin() + hlit}),
              Table({lengths.begin() + hlit, lengths.end()}));
      } else {
        throw std::runtime_error("bad deflate block type");
      }
    }
    return out;
  }

 private:
  struct Huffman {
    std::vector<int> counts, symbols;
  };
  int Bits(int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) {
      v |= ((in_.at(pos_) >> bit_) & 1) << i;
      if (++bit_ == 8) bit_ = 0, ++pos_;
    }
    return v;
  }
  static Huffman Table(const std::vector<int>& lengths) {
    Huffman h;
    h.counts.assign(16, 0);
    for (int l : lengths) h.counts[l]++;
    h.counts[0] = 0;
    std::vector<int> offs(16, 0);
    for (int i = 1; i < 16; ++i) offs[i] = offs[i - 1] + h.counts[i - 1];
    h.symbols.assign(lengths.size(), 0);
    for (size_t s = 0; s < lengths.size(); ++s)
      if (lengths[s]) h.symbols[offs[lengths[s]]++] = static_cast<int>(s);
    return h;
  }
  int Decode(const Huffman& h) {
    int code = 0, first = 0, index = 0;
    for (int len = 1; len < 16; ++len) {
      code |= Bits(1);
      const int count = h.counts[len];
      if (code - count < first) return h.symbols[index + (code - first)];
      index += count;
      first = (first + count) << 1;
      code <<= 1;
    }
    throw std::runtime_error("bad Huffman code");
  }
  void Block(std::vector<std::uint8_t>& out, const Huffman& lit, const Huffman& dist) {
    static const int lbase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                  31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static const int lextra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                   2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    static const int dbase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                  33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                  1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    static const int dextra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                   6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
    while (true) {
      const int s = Decode(lit);
      if (s < 256) {
        out.push_back(static_cast<std::uint8_t>(s));
      } else if (s == 256) {
        return;
      } else {
        const int len = lbase[s - 257] + Bits(lextra[s - 257]);
        const int d = Decode(dist);
        const size_t back = static_cast<size_t>(dbase[d] + Bits(dextra[d]));
        if (back > out.size()) throw std::runtime_error("distance too far back");
        for (int i = 0; i < len; ++i) out.push_back(out[out.size() - back]);
      }
    }
  }
  const std::vector<std::uint8_t>& in_;
  size_t pos_ = 0;
  int bit_ = 0;
};

inline std::uint32_t Be32(const std::vector<std::uint8_t>& b, size_t at) {
  return static_cast<std::uint32_t>(b.at(at)) << 24 | b.at(at + 1) << 16 | b.at(at + 2) << 8 |
         b.at(at + 3);
}

// Reads an 8-bit RGBA PNG; throws on anything else or on a damaged file.
inline Picture Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
  static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() < 8 || !std::equal(sig, sig + 8, b.begin())) throw std::runtime_error("not a PNG");
  Picture pic;
  std::vector<std::uint8_t> z;
  for (size_t at = 8; at + 8 <= b.size();) {
    const size_t len = Be32(b, at);
    const std::string type(b.begin() + static_cast<long>(at) + 4,
                           b.begin() + static_cast<long>(at) + 8);
    const size_t data = at + 8;
    if (type == "IHDR") {
      pic.width = static_cast<int>(Be32(b, data));
      pic.height = static_cast<int>(Be32(b, data + 4));
      if (b.at(data + 8) != 8 || b.at(data + 9) != 6) throw std::runtime_error("not 8-bit RGBA");
    } else if (type == "IDAT") {
      z.insert(z.end(), b.begin() + static_cast<long>(data),
               b.begin() + static_cast<long>(data + len));
    } else if (type == "IEND") {
      break;
    }
    at = data + len + 4;
  }
  if (z.size() < 6) throw std::runtime_error("no picture data");
  const std::vector<std::uint8_t> deflated(z.begin() + 2, z.end() - 4);
  const std::vector<std::uint8_t> raw = Inflater(deflated).Run();
  const size_t stride = static_cast<size_t>(pic.width) * 4;
  if (raw.size() != (stride + 1) * static_cast<size_t>(pic.height))
    throw std::runtime_error("wrong amount of picture data");
  pic.rgba.resize(stride * static_cast<size_t>(pic.height));
  for (int y = 0; y < pic.height; ++y) {
    const std::uint8_t* line = raw.data() + static_cast<size_t>(y) * (stride + 1);
    std::uint8_t* row = pic.rgba.data() + static_cast<size_t>(y) * stride;
    const std::uint8_t* up = y > 0 ? row - stride : nullptr;
    for (size_t x = 0; x < stride; ++x) {
      const int a = x >= 4 ? row[x - 4] : 0, bb = up ? up[x] : 0, c = up && x >= 4 ? up[x - 4] : 0;
      int p = 0;
      switch (line[0]) {
        case 0:
          p = 0;
          break;
        case 1:
          p = a;
          break;
        case 2:
          p = bb;
          break;
        case 3:
          p = (a + bb) / 2;
          break;
        case 4: {
          const int e = a + bb - c, pa = std::abs(e - a), pb = std::abs(e - bb),
                    pc = std::abs(e - c);
          p = pa <= pb && pa <= pc ? a : pb <= pc ? bb : c;
          break;
        }
        default:
          throw std::runtime_error("bad row filter");
      }
      row[x] = static_cast<std::uint8_t>(line[1 + x] + p);
    }
  }
  return pic;
}

}  // namespace png_reader
