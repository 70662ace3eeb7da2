// An LZMA decoder for the page: unpacks a .lzma ("alone") file, as xz
// --format=lzma writes it, into a Uint8Array; corrupt input throws an Error.
// The file: a properties byte ((pb * 5 + lp) * 9 + lc), the dictionary size
// and the unpacked size (4 and 8 bytes little-endian; all ones: unknown, the
// data then close with an end marker), then the range coder's bytes. The
// unpacked bytes are the dictionary: a match copies from what is already out,
// no further back than the start or the dictionary's size. The output grows as
// it is written and never past the declared size, so a corrupt header claims
// no memory that the data do not fill; every byte read is checked against the
// input's end, and every symbol moves on by at least one byte.

// Where each group of adaptive bit probabilities starts in one array.
/** @const */ var LZMA_IS_MATCH = 0;       // [state][posState]: 12 x 16
/** @const */ var LZMA_IS_REP = 192;       // [state]; then G0, G1 and G2, 12 each
/** @const */ var LZMA_IS_REP0_LONG = 240; // [state][posState]
/** @const */ var LZMA_SLOT = 432;         // the distance's 6-bit slot, by length: 4 x 64
/** @const */ var LZMA_SPECIAL = 688;      // reverse trees of slots 4..13's low bits: 115
/** @const */ var LZMA_ALIGN = 803;        // a far distance's low 4 bits, reversed: 16
/** @const */ var LZMA_LEN = 819;          // choice, choice 2, low [16][8], mid [16][8], high 256
/** @const */ var LZMA_REP_LEN = 1333;
/** @const */ var LZMA_LITERAL = 1847;     // 0x300 for each literal context

/**
 * @param {!Uint8Array} src
 * @return {!Uint8Array}
 */
function lzmaDecode(src) {
  var n = src.length;
  // The range coder's first byte is always 0.
  if (n < 18 || src[0] >= 225 || src[13]) lzmaFail('no .lzma header');
  var lc = src[0] % 9, lp = (src[0] / 9 | 0) % 5, pb = src[0] / 45 | 0;
  var dict = Math.max(lzmaWord(src, 1), 4096), low = lzmaWord(src, 5), high = lzmaWord(src, 9);
  var size = (low & high) == -1 ? Infinity : high * 4294967296 + low;
  var rc = lzmaRangeDecoder(src, 1 << lc + lp);
  var out = new Uint8Array(Math.min(size, 4 * n + 4096)), pos = 0;
  // The state of the last symbols (0..6 after a literal, 7..11 after a
  // match) and the distances of the last four matches (1: the byte before).
  var state = 0, reps = new Float64Array([1, 1, 1, 1]);
  // Up to the declared size where the code is 0 there (as sound data end), or
  // up to the end marker.
  while (pos != size || rc.rangeCode[1]) {
    var posState = pos & (1 << pb) - 1, len;
    if (!lzmaBit(rc, LZMA_IS_MATCH + state * 16 + posState)) {
      out = lzmaRoom(out, pos + 1, size);
      var context = ((pos & (1 << lp) - 1) << lc) + ((pos ? out[pos - 1] : 0) >> 8 - lc);
      out[pos] = lzmaLiteral(rc, LZMA_LITERAL + 0x300 * context, state >= 7 ? out[pos - reps[0]] : -1);
      pos++;
      state = state < 4 ? 0 : state < 10 ? state - 3 : state - 6;
      continue;
    }
    if (lzmaBit(rc, LZMA_IS_REP + state)) {
      if (!pos) lzmaFail('a repeat before any data');
      if (!lzmaBit(rc, LZMA_IS_REP + 12 + state)) {
        if (!lzmaBit(rc, LZMA_IS_REP0_LONG + state * 16 + posState)) {  // one byte at rep0
          state = state < 7 ? 9 : 11;
          out = lzmaRoom(out, pos + 1, size);
          out[pos] = out[pos - reps[0]];
          pos++;
          continue;
        }
      } else {
        lzmaPickRep(rc, state, reps);
      }
      len = lzmaLength(rc, LZMA_REP_LEN, posState);
      state = state < 7 ? 8 : 11;
    } else {
      lzmaToFront(reps, 3, 0);
      len = lzmaLength(rc, LZMA_LEN, posState);
      state = state < 7 ? 7 : 10;
      var d = reps[0] = lzmaDistance(rc, len) + 1;
      if (d == 4294967296) {  // the end marker
        if (rc.rangeCode[1] || size < Infinity && pos != size) lzmaFail('a wrong end');
        break;
      }
      if (d > pos || d > dict) lzmaFail('a distance out of range');
    }
    len += 2;
    out = lzmaRoom(out, pos + len, size);
    for (var from = pos - reps[0]; len--;) out[pos++] = out[from++];
  }
  if (rc.at != n) lzmaFail('bytes after the end');
  return pos == out.length ? out : out.slice(0, pos);
}

function lzmaFail(what) { throw new Error('LZMA data: ' + what); }

function lzmaWord(src, i) {
  return (src[i] | src[i + 1] << 8 | src[i + 2] << 16 | src[i + 3] << 24) >>> 0;
}

// out, or a copy of it grown to hold end bytes; no more than size.
function lzmaRoom(out, end, size) {
  if (end > size) lzmaFail('longer than its declared size');
  if (end <= out.length) return out;
  var grown = new Uint8Array(Math.min(size, Math.max(out.length * 2, end)));
  grown.set(out);
  return grown;
}

// A repeated match at the distance rep1, rep2 or rep3, which moves to the front.
function lzmaPickRep(rc, state, reps) {
  var i = !lzmaBit(rc, LZMA_IS_REP + 24 + state) ? 1 : !lzmaBit(rc, LZMA_IS_REP + 36 + state) ? 2 : 3;
  lzmaToFront(reps, i, reps[i]);
}

// Moves the distances before reps[i] one on, over it, and puts d first.
function lzmaToFront(reps, i, d) {
  for (; i; i--) reps[i] = reps[i - 1];
  reps[0] = d;
}

// The range decoder over the bytes after src's header, with the adaptive
// probabilities for literalContexts literal contexts. Its range and code are
// 32 bits unsigned, worked on as int32 and compared after >>> 0, and held in
// a typed array (as fields or closure variables, large numbers are boxed).
// code < range holds for sound data.
function lzmaRangeDecoder(src, literalContexts) {
  var code = (src[14] << 24 | src[15] << 16 | src[16] << 8 | src[17]) >>> 0;
  var rc = { src: src, at: 18, rangeCode: new Int32Array([-1, code]),
    probs: new Uint16Array(LZMA_LITERAL + 0x300 * literalContexts).fill(1024) };
  lzmaNormalize(rc, -1, code);
  return rc;
}

// Takes the range and code after a bit, and a byte in when the range is narrow.
function lzmaNormalize(rc, range, code) {
  if ((code >>> 0) >= (range >>> 0)) lzmaFail('corrupt');
  if ((range >>> 0) < 16777216) {
    if (rc.at >= rc.src.length) lzmaFail('truncated');
    range <<= 8;
    code = code << 8 | rc.src[rc.at++];
  }
  rc.rangeCode[0] = range;
  rc.rangeCode[1] = code;
}

// A bit by the probability at i, which adapts towards it.
function lzmaBit(rc, i) {
  var probs = rc.probs, p = probs[i], range = rc.rangeCode[0], code = rc.rangeCode[1];
  var bound = Math.imul(range >>> 11, p);
  if ((code >>> 0) < (bound >>> 0)) {
    probs[i] = p + (2048 - p >> 5);
    lzmaNormalize(rc, bound, code);
    return 0;
  }
  probs[i] = p - (p >> 5);
  lzmaNormalize(rc, range - bound | 0, code - bound | 0);
  return 1;
}

// A number of bits bits, high bit first, by the tree of probabilities at base.
function lzmaTree(rc, base, bits) {
  var m = 1;
  while (m < 1 << bits) m = m * 2 + lzmaBit(rc, base + m);
  return m - (1 << bits);
}

// The same, low bit first.
function lzmaReverse(rc, base, bits) {
  for (var m = 1, s = 0, i = 0; i < bits; i++) {
    var b = lzmaBit(rc, base + m);
    m = m * 2 + b;
    s |= b << i;
  }
  return s;
}

// A literal by the probabilities at base; after a match, by the byte at rep0
// (match, else -1) as well until a bit differs from it.
function lzmaLiteral(rc, base, match) {
  var sym = 1, mb, b;
  if (match >= 0) {
    do {
      mb = match >> 7 & 1;
      match <<= 1;
      b = lzmaBit(rc, base + (1 + mb << 8) + sym);
      sym = sym * 2 + b;
    } while (sym < 256 && mb == b);
  }
  while (sym < 256) sym = sym * 2 + lzmaBit(rc, base + sym);
  return sym - 256;
}

// A match's length less 2, by the length coder at base.
function lzmaLength(rc, base, posState) {
  return !lzmaBit(rc, base) ? lzmaTree(rc, base + 2 + posState * 8, 3)
    : !lzmaBit(rc, base + 1) ? 8 + lzmaTree(rc, base + 130 + posState * 8, 3)
    : 16 + lzmaTree(rc, base + 258, 8);
}

// A match's distance less 1: its slot, then its low bits (the middle ones
// without probabilities for far distances).
function lzmaDistance(rc, len) {
  var slot = lzmaTree(rc, LZMA_SLOT + (len < 3 ? len : 3) * 64, 6);
  if (slot < 4) return slot;
  var bits = (slot >> 1) - 1, d = ((2 | slot & 1) << bits) >>> 0;
  if (slot < 14) return d + lzmaReverse(rc, LZMA_SPECIAL + d - slot, bits);
  for (var i = bits - 4, s = 0; i--;) {
    var range = rc.rangeCode[0] >>> 1, code = rc.rangeCode[1] >>> 0;
    s *= 2;
    if (code >= range) {
      code -= range;
      s++;
    }
    lzmaNormalize(rc, range, code);
  }
  return d + s * 16 + lzmaReverse(rc, LZMA_ALIGN, 4);
}
