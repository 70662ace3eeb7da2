// Graphics rows: on x86 with AVX2 or SSSE3 32 or 16 pixels at a time (the planes'
// bits to colour numbers by compare, the numbers to pixel bytes by a 16-entry
// byte shuffle), else two lookups a pixel pair. Text lines as
// bg ^ (mask & (fg ^ bg)) with a mask a pixel per glyph bit, in SSE2 on x86.
#include "hosts/common/pixel_rows.h"

#include <cstring>

// -DDIVEBOMB_NO_SIMD builds the portable kernels alone (as on other processors).
#if (defined(__x86_64__) || defined(__i386__)) && !defined(DIVEBOMB_NO_SIMD)
#include <immintrin.h>
#define DIVEBOMB_X86 1
#endif

namespace pc {
namespace {

// For a byte of plane p: the four pair indices' bits from that plane, byte j
// for the pair of pixels 2j (bit p) and 2j+1 (bit p + 4), pixel 0 the byte's
// high bit.
struct PairSpread {
  std::array<std::array<uint32_t, 256>, 4> t{};
  std::array<uint16_t, 256> used{};  // the two colours of a pair index
  PairSpread() {
    for (int p = 0; p < 4; ++p)
      for (int b = 0; b < 256; ++b) {
        uint32_t v = 0;
        for (int j = 0; j < 4; ++j) {
          if (b & (0x80 >> (2 * j))) v |= uint32_t(1) << (8 * j + p);
          if (b & (0x40 >> (2 * j))) v |= uint32_t(1) << (8 * j + p + 4);
        }
        t[size_t(p)][size_t(b)] = v;
      }
    for (int i = 0; i < 256; ++i) used[size_t(i)] = uint16_t((1u << (i & 15)) | (1u << (i >> 4)));
  }
};
const PairSpread kSpread;

// For each glyph byte, a mask of all ones for each set bit, pixel 0 first; and
// the same with every pixel twice.
struct BitMasks {
  alignas(64) std::array<std::array<uint32_t, 8>, 256> x1{};
  alignas(64) std::array<std::array<uint32_t, 16>, 256> x2{};
  BitMasks() {
    for (int b = 0; b < 256; ++b)
      for (int i = 0; i < 8; ++i) {
        const uint32_t m = (b & (0x80 >> i)) ? 0xFFFFFFFFu : 0u;
        x1[size_t(b)][size_t(i)] = m;
        x2[size_t(b)][size_t(2 * i)] = x2[size_t(b)][size_t(2 * i + 1)] = m;
      }
  }
};
const BitMasks kMasks;

inline uint32_t PairIndices(const VgaState& v, int off) {
  return kSpread.t[0][v.planes[0][size_t(off)]] | kSpread.t[1][v.planes[1][size_t(off)]] |
         kSpread.t[2][v.planes[2][size_t(off)]] | kSpread.t[3][v.planes[3][size_t(off)]];
}

}  // namespace

void ColorTables::Build(const std::array<uint8_t, kPaletteRegs>& palette, const PixelLayout& l) {
  for (int i = 0; i < kPaletteRegs; ++i) color[size_t(i)] = Pack(EgaRgb(palette[size_t(i)]), l);
  for (int i = 0; i < 256; ++i) {
    const uint64_t left = color[size_t(i & 15)], right = color[size_t(i >> 4)];
    pairs[size_t(i)] = left | right << 32;
    quads[size_t(i)] = {left | left << 32, right | right << 32};
  }
}

namespace {

uint16_t GraphicsRowScalar(const VgaState& v, int y, const ColorTables& t, int scale, uint32_t* out) {
  const int row = y * kPlaneBytesPerRow;
  uint16_t used = 0;
  if (scale == 2) {
    for (int i = 0; i < kPlaneBytesPerRow; ++i) {
      const uint32_t idx = PairIndices(v, row + i);
      for (int j = 0; j < 4; ++j) {
        const uint8_t pair = uint8_t(idx >> (8 * j));
        used |= kSpread.used[pair];
        std::memcpy(out + i * 16 + j * 4, t.quads[pair].data(), 16);
      }
    }
  } else {
    for (int i = 0; i < kPlaneBytesPerRow; ++i) {
      const uint32_t idx = PairIndices(v, row + i);
      for (int j = 0; j < 4; ++j) {
        const uint8_t pair = uint8_t(idx >> (8 * j));
        used |= kSpread.used[pair];
        std::memcpy(out + i * 8 + j * 2, &t.pairs[pair], 8);
      }
    }
  }
  return used;
}

#if DIVEBOMB_X86
// Two bytes of a plane as `value` in the lanes of the pixels whose bit is set.
__attribute__((target("ssse3"), always_inline)) inline __m128i PlaneBits(const uint8_t* p,
                                                                         __m128i spread,
                                                                         __m128i bit, int value) {
  uint16_t two;
  std::memcpy(&two, p, 2);
  const __m128i lanes = _mm_and_si128(_mm_shuffle_epi8(_mm_cvtsi32_si128(two), spread), bit);
  return _mm_and_si128(_mm_cmpeq_epi8(lanes, bit), _mm_set1_epi8(char(value)));
}

// Sixteen pixels a step. For each plane its two bytes go to the lanes of
// their pixels, a compare with each lane's bit gives all ones where set, and
// the planes' bits or-ed together give the 16 colour numbers. Four shuffles
// with the palette's byte columns give the pixels' bytes, interleaved into
// 16 pixels; the colours used are gathered the same way as bit masks.
__attribute__((target("ssse3"))) uint16_t GraphicsRowSsse3(const VgaState& v, int y,
                                                           const ColorTables& t, int scale,
                                                           uint32_t* out) {
  alignas(16) uint8_t column[4][16];
  for (int c = 0; c < 16; ++c)
    for (int k = 0; k < 4; ++k) column[k][c] = uint8_t(t.color[size_t(c)] >> (8 * k));
  const __m128i pal0 = _mm_load_si128(reinterpret_cast<const __m128i*>(column[0]));
  const __m128i pal1 = _mm_load_si128(reinterpret_cast<const __m128i*>(column[1]));
  const __m128i pal2 = _mm_load_si128(reinterpret_cast<const __m128i*>(column[2]));
  const __m128i pal3 = _mm_load_si128(reinterpret_cast<const __m128i*>(column[3]));
  const __m128i spread = _mm_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1);
  const __m128i bit = _mm_setr_epi8(char(0x80), 0x40, 0x20, 0x10, 8, 4, 2, 1, char(0x80), 0x40,
                                    0x20, 0x10, 8, 4, 2, 1);
  const __m128i low_bits = _mm_setr_epi8(1, 2, 4, 8, 16, 32, 64, char(128), 0, 0, 0, 0, 0, 0, 0, 0);
  const __m128i high_bits = _mm_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 4, 8, 16, 32, 64, char(128));
  __m128i seen_low = _mm_setzero_si128(), seen_high = _mm_setzero_si128();
  const size_t row = size_t(y) * kPlaneBytesPerRow;
  const uint8_t* p0 = &v.planes[0][row];
  const uint8_t* p1 = &v.planes[1][row];
  const uint8_t* p2 = &v.planes[2][row];
  const uint8_t* p3 = &v.planes[3][row];
  for (int i = 0; i < kPlaneBytesPerRow; i += 2) {
    const __m128i idx =
        _mm_or_si128(_mm_or_si128(PlaneBits(p0 + i, spread, bit, 1), PlaneBits(p1 + i, spread, bit, 2)),
                     _mm_or_si128(PlaneBits(p2 + i, spread, bit, 4), PlaneBits(p3 + i, spread, bit, 8)));
    seen_low = _mm_or_si128(seen_low, _mm_shuffle_epi8(low_bits, idx));
    seen_high = _mm_or_si128(seen_high, _mm_shuffle_epi8(high_bits, idx));
    const __m128i b0 = _mm_shuffle_epi8(pal0, idx), b1 = _mm_shuffle_epi8(pal1, idx);
    const __m128i b2 = _mm_shuffle_epi8(pal2, idx), b3 = _mm_shuffle_epi8(pal3, idx);
    const __m128i lo01 = _mm_unpacklo_epi8(b0, b1), hi01 = _mm_unpackhi_epi8(b0, b1);
    const __m128i lo23 = _mm_unpacklo_epi8(b2, b3), hi23 = _mm_unpackhi_epi8(b2, b3);
    const __m128i px[4] = {_mm_unpacklo_epi16(lo01, lo23), _mm_unpackhi_epi16(lo01, lo23),
                           _mm_unpacklo_epi16(hi01, hi23), _mm_unpackhi_epi16(hi01, hi23)};
    if (scale == 2) {
      __m128i* dst = reinterpret_cast<__m128i*>(out + i * 16);
      for (int k = 0; k < 4; ++k) {
        _mm_storeu_si128(dst + 2 * k, _mm_unpacklo_epi32(px[k], px[k]));
        _mm_storeu_si128(dst + 2 * k + 1, _mm_unpackhi_epi32(px[k], px[k]));
      }
    } else {
      __m128i* dst = reinterpret_cast<__m128i*>(out + i * 8);
      for (int k = 0; k < 4; ++k) _mm_storeu_si128(dst + k, px[k]);
    }
  }
  alignas(16) uint8_t lo[16], hi[16];
  _mm_store_si128(reinterpret_cast<__m128i*>(lo), seen_low);
  _mm_store_si128(reinterpret_cast<__m128i*>(hi), seen_high);
  uint16_t used = 0;
  for (int k = 0; k < 16; ++k) used = uint16_t(used | lo[k] | hi[k] << 8);
  return used;
}

__attribute__((target("avx2"), always_inline)) inline __m256i Broadcast(const uint8_t* c) {
  return _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(c)));
}

__attribute__((target("avx2"), always_inline)) inline __m256i PlaneBits32(const uint8_t* p,
                                                                          __m256i spread,
                                                                          __m256i bit, int value) {
  uint32_t four;
  std::memcpy(&four, p, 4);
  const __m256i lanes = _mm256_and_si256(_mm256_shuffle_epi8(_mm256_set1_epi32(int(four)), spread), bit);
  return _mm256_and_si256(_mm256_cmpeq_epi8(lanes, bit), _mm256_set1_epi8(char(value)));
}

// The same with AVX2, 32 pixels a step: the low 128-bit lane holds pixels
// 0-15 of the step, the high lane 16-31, put in order when stored.
__attribute__((target("avx2"))) uint16_t GraphicsRowAvx2(const VgaState& v, int y,
                                                         const ColorTables& t, int scale,
                                                         uint32_t* out) {
  alignas(16) uint8_t column[4][16];
  for (int c = 0; c < 16; ++c)
    for (int k = 0; k < 4; ++k) column[k][c] = uint8_t(t.color[size_t(c)] >> (8 * k));
  const __m256i pal0 = Broadcast(column[0]), pal1 = Broadcast(column[1]);
  const __m256i pal2 = Broadcast(column[2]), pal3 = Broadcast(column[3]);
  const __m256i spread = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2,
                                          2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3);
  const __m256i bit = _mm256_setr_epi8(char(0x80), 0x40, 0x20, 0x10, 8, 4, 2, 1, char(0x80), 0x40,
                                       0x20, 0x10, 8, 4, 2, 1, char(0x80), 0x40, 0x20, 0x10, 8, 4,
                                       2, 1, char(0x80), 0x40, 0x20, 0x10, 8, 4, 2, 1);
  const __m256i low_bits = _mm256_setr_epi8(1, 2, 4, 8, 16, 32, 64, char(128), 0, 0, 0, 0, 0, 0, 0,
                                            0, 1, 2, 4, 8, 16, 32, 64, char(128), 0, 0, 0, 0, 0, 0,
                                            0, 0);
  const __m256i high_bits = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 4, 8, 16, 32, 64,
                                             char(128), 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 4, 8, 16, 32,
                                             64, char(128));
  __m256i seen_low = _mm256_setzero_si256(), seen_high = _mm256_setzero_si256();
  const size_t row = size_t(y) * kPlaneBytesPerRow;
  const uint8_t* p0 = &v.planes[0][row];
  const uint8_t* p1 = &v.planes[1][row];
  const uint8_t* p2 = &v.planes[2][row];
  const uint8_t* p3 = &v.planes[3][row];
  for (int i = 0; i < kPlaneBytesPerRow; i += 4) {
    const __m256i idx = _mm256_or_si256(
        _mm256_or_si256(PlaneBits32(p0 + i, spread, bit, 1), PlaneBits32(p1 + i, spread, bit, 2)),
        _mm256_or_si256(PlaneBits32(p2 + i, spread, bit, 4), PlaneBits32(p3 + i, spread, bit, 8)));
    seen_low = _mm256_or_si256(seen_low, _mm256_shuffle_epi8(low_bits, idx));
    seen_high = _mm256_or_si256(seen_high, _mm256_shuffle_epi8(high_bits, idx));
    const __m256i b0 = _mm256_shuffle_epi8(pal0, idx), b1 = _mm256_shuffle_epi8(pal1, idx);
    const __m256i b2 = _mm256_shuffle_epi8(pal2, idx), b3 = _mm256_shuffle_epi8(pal3, idx);
    const __m256i lo01 = _mm256_unpacklo_epi8(b0, b1), hi01 = _mm256_unpackhi_epi8(b0, b1);
    const __m256i lo23 = _mm256_unpacklo_epi8(b2, b3), hi23 = _mm256_unpackhi_epi8(b2, b3);
    const __m256i q[4] = {_mm256_unpacklo_epi16(lo01, lo23), _mm256_unpackhi_epi16(lo01, lo23),
                          _mm256_unpacklo_epi16(hi01, hi23), _mm256_unpackhi_epi16(hi01, hi23)};
    if (scale == 2) {
      __m256i* dst = reinterpret_cast<__m256i*>(out + i * 16);
      for (int k = 0; k < 4; ++k) {
        const __m256i d_lo = _mm256_unpacklo_epi32(q[k], q[k]), d_hi = _mm256_unpackhi_epi32(q[k], q[k]);
        _mm256_storeu_si256(dst + k, _mm256_permute2x128_si256(d_lo, d_hi, 0x20));
        _mm256_storeu_si256(dst + 4 + k, _mm256_permute2x128_si256(d_lo, d_hi, 0x31));
      }
    } else {
      __m256i* dst = reinterpret_cast<__m256i*>(out + i * 8);
      _mm256_storeu_si256(dst + 0, _mm256_permute2x128_si256(q[0], q[1], 0x20));
      _mm256_storeu_si256(dst + 1, _mm256_permute2x128_si256(q[2], q[3], 0x20));
      _mm256_storeu_si256(dst + 2, _mm256_permute2x128_si256(q[0], q[1], 0x31));
      _mm256_storeu_si256(dst + 3, _mm256_permute2x128_si256(q[2], q[3], 0x31));
    }
  }
  alignas(32) uint8_t lo[32], hi[32];
  _mm256_store_si256(reinterpret_cast<__m256i*>(lo), seen_low);
  _mm256_store_si256(reinterpret_cast<__m256i*>(hi), seen_high);
  uint16_t used = 0;
  for (int k = 0; k < 32; ++k) used = uint16_t(used | lo[k] | hi[k] << 8);
  return used;
}

const bool kHasSsse3 = __builtin_cpu_supports("ssse3");
const bool kHasAvx2 = __builtin_cpu_supports("avx2");
#endif

KernelLevel g_level = KernelLevel::Avx2;

}  // namespace

void LimitKernels(KernelLevel level) { g_level = level; }

uint16_t GraphicsRow(const VgaState& v, int y, const ColorTables& t, int scale, uint32_t* out) {
#if DIVEBOMB_X86
  if (g_level >= KernelLevel::Avx2 && kHasAvx2) return GraphicsRowAvx2(v, y, t, scale, out);
  if (g_level >= KernelLevel::Ssse3 && kHasSsse3) return GraphicsRowSsse3(v, y, t, scale, out);
#endif
  return GraphicsRowScalar(v, y, t, scale, out);
}

void GraphicsRowIndices(const VgaState& v, int y, uint8_t* out) {
  const int row = y * kPlaneBytesPerRow;
  for (int i = 0; i < kPlaneBytesPerRow; ++i) {
    const uint32_t idx = PairIndices(v, row + i);
    for (int j = 0; j < 4; ++j) {
      out[i * 8 + j * 2] = uint8_t(idx >> (8 * j) & 15);
      out[i * 8 + j * 2 + 1] = uint8_t(idx >> (8 * j + 4) & 15);
    }
  }
}

#if DIVEBOMB_X86
namespace {

// A cell line in one 256-bit store (two at 2x).
__attribute__((target("avx2"))) void TextCellsAvx2(const uint8_t* cells, int count,
                                                   const uint8_t* font, int first_line,
                                                   int last_line, const uint32_t* colors,
                                                   bool blink_hidden, int scale, uint32_t* out,
                                                   int pitch) {
  for (int c = 0; c < count; ++c) {
    const uint8_t ch = cells[2 * c], attr = cells[2 * c + 1];
    const uint32_t bg = colors[(attr >> 4) & 7], x = colors[attr & 15] ^ bg;
    const uint8_t* glyph = &font[ch * 16];
    const bool hidden = blink_hidden && (attr & 0x80);
    uint32_t* cell = out + c * 8 * scale;
    const __m256i vbg = _mm256_set1_epi32(int(bg)), vx = _mm256_set1_epi32(int(x));
    for (int line = first_line; line <= last_line; ++line) {
      const uint8_t bits = hidden ? 0 : glyph[line];
      __m256i* px = reinterpret_cast<__m256i*>(cell + (line - first_line) * pitch);
      if (scale == 2) {
        const __m256i* m = reinterpret_cast<const __m256i*>(kMasks.x2[bits].data());
        _mm256_storeu_si256(px, _mm256_xor_si256(vbg, _mm256_and_si256(_mm256_load_si256(m), vx)));
        _mm256_storeu_si256(px + 1,
                            _mm256_xor_si256(vbg, _mm256_and_si256(_mm256_load_si256(m + 1), vx)));
      } else {
        const __m256i* m = reinterpret_cast<const __m256i*>(kMasks.x1[bits].data());
        _mm256_storeu_si256(px, _mm256_xor_si256(vbg, _mm256_and_si256(_mm256_load_si256(m), vx)));
      }
    }
  }
}

}  // namespace
#endif

void TextCells(const uint8_t* cells, int count, const uint8_t* font, int first_line,
               int last_line, const uint32_t* colors, bool blink_hidden, int scale,
               uint32_t* out, int pitch) {
#if DIVEBOMB_X86
  if (g_level >= KernelLevel::Avx2 && kHasAvx2)
    return TextCellsAvx2(cells, count, font, first_line, last_line, colors, blink_hidden, scale,
                         out, pitch);
#endif
  for (int c = 0; c < count; ++c) {
    const uint8_t ch = cells[2 * c], attr = cells[2 * c + 1];
    const uint32_t bg = colors[(attr >> 4) & 7], x = colors[attr & 15] ^ bg;
    const uint8_t* glyph = &font[ch * 16];
    const bool hidden = blink_hidden && (attr & 0x80);
    uint32_t* cell = out + c * 8 * scale;
#if DIVEBOMB_X86
    const __m128i vbg = _mm_set1_epi32(int(bg)), vx = _mm_set1_epi32(int(x));
    for (int line = first_line; line <= last_line; ++line) {
      const uint8_t bits = hidden ? 0 : glyph[line];
      __m128i* px = reinterpret_cast<__m128i*>(cell + (line - first_line) * pitch);
      if (scale == 2) {
        const __m128i* m = reinterpret_cast<const __m128i*>(kMasks.x2[bits].data());
        for (int k = 0; k < 4; ++k)
          _mm_storeu_si128(px + k, _mm_xor_si128(vbg, _mm_and_si128(_mm_load_si128(m + k), vx)));
      } else {
        const __m128i* m = reinterpret_cast<const __m128i*>(kMasks.x1[bits].data());
        for (int k = 0; k < 2; ++k)
          _mm_storeu_si128(px + k, _mm_xor_si128(vbg, _mm_and_si128(_mm_load_si128(m + k), vx)));
      }
    }
#else
    for (int line = first_line; line <= last_line; ++line) {
      const uint8_t bits = hidden ? 0 : glyph[line];
      uint32_t* px = cell + (line - first_line) * pitch;
      const int n = 8 * scale;
      const uint32_t* m = scale == 2 ? kMasks.x2[bits].data() : kMasks.x1[bits].data();
      for (int i = 0; i < n; ++i) px[i] = bg ^ (m[i] & x);
    }
#endif
  }
}

}  // namespace pc
