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
/**
 * @param {!Uint8Array} src
 * @return {!Uint8Array}
 */
function lzmaDecode(src) {
  // Where each group of adaptive bit probabilities starts in one array.
  /** @const */ var IS_MATCH = 0;       // [state][posState]: 12 x 16
  /** @const */ var IS_REP = 192;       // [state]; then G0, G1 and G2, 12 each
  /** @const */ var IS_REP0_LONG = 240; // [state][posState]
  /** @const */ var SLOT = 432;         // the distance's 6-bit slot, by length: 4 x 64
  /** @const */ var SPECIAL = 688;      // reverse trees of slots 4..13's low bits: 115
  /** @const */ var ALIGN = 803;        // a far distance's low 4 bits, reversed: 16
  /** @const */ var LEN = 819;          // choice, choice 2, low [16][8], mid [16][8], high 256
  /** @const */ var REP_LEN = 1333;
  /** @const */ var LITERAL = 1847;     // 0x300 for each literal context
  /** @const */ var END = 4294967296;   // the end marker's distance
  var fail = function (what) { throw new Error('LZMA data: ' + what); };
  var n = src.length;
  // The range coder's first byte is always 0.
  if (n < 18 || src[0] >= 225 || src[13]) fail('no .lzma header');
  var lc = src[0] % 9, lp = (src[0] / 9 | 0) % 5, pb = src[0] / 45 | 0;
  var word = function (i) {
    return (src[i] | src[i + 1] << 8 | src[i + 2] << 16 | src[i + 3] << 24) >>> 0;
  };
  var dict = Math.max(word(1), 4096), low = word(5), high = word(9);
  var size = (low & high) == -1 ? Infinity : high * 4294967296 + low;
  var probs = new Uint16Array(LITERAL + (0x300 << lc + lp)).fill(1024);
  var out = new Uint8Array(Math.min(size, 4 * n + 4096));
  var pos = 0, at = 14, code = 0;
  while (at < 18) code = code * 256 + src[at++];

  // The range decoder: its range and code, 32 bits unsigned, are held in a
  // typed array (kept as closure variables, each store of a number that large
  // would allocate). code < range holds for sound data.
  var rc = new Uint32Array([0xFFFFFFFF, code]);
  var normalize = function (range, code) {
    if (code >= range) fail('corrupt');
    if (range < 16777216) {
      if (at >= n) fail('truncated');
      range *= 256;
      code = code * 256 + src[at++];
    }
    rc[0] = range;
    rc[1] = code;
  };
  var bit = function (i) {
    var p = probs[i], range = rc[0], code = rc[1], bound = (range >>> 11) * p;
    if (code < bound) {
      probs[i] = p + (2048 - p >> 5);
      normalize(bound, code);
      return 0;
    }
    probs[i] = p - (p >> 5);
    normalize(range - bound, code - bound);
    return 1;
  };
  var tree = function (base, bits) {
    var m = 1;
    while (m < 1 << bits) m = m * 2 + bit(base + m);
    return m - (1 << bits);
  };
  var reverse = function (base, bits) {
    for (var m = 1, s = 0, i = 0; i < bits; i++) {
      var b = bit(base + m);
      m = m * 2 + b;
      s |= b << i;
    }
    return s;
  };
  // A match's length less 2.
  var length = function (base, posState) {
    return !bit(base) ? tree(base + 2 + posState * 8, 3)
      : !bit(base + 1) ? 8 + tree(base + 130 + posState * 8, 3) : 16 + tree(base + 258, 8);
  };
  // A match's distance less 1: its slot, then its low bits (the middle ones
  // without probabilities for far distances).
  var distance = function (len) {
    var slot = tree(SLOT + (len < 3 ? len : 3) * 64, 6);
    if (slot < 4) return slot;
    var bits = (slot >> 1) - 1, d = ((2 | slot & 1) << bits) >>> 0;
    if (slot < 14) return d + reverse(SPECIAL + d - slot, bits);
    for (var i = bits - 4, s = 0; i--;) {
      var range = rc[0] >>> 1, code = rc[1];
      s *= 2;
      if (code >= range) {
        code -= range;
        s++;
      }
      normalize(range, code);
    }
    return d + s * 16 + reverse(ALIGN, 4);
  };
  // Room for count more bytes.
  var room = function (count) {
    if (pos + count > size) fail('longer than its declared size');
    if (pos + count > out.length) {
      var grown = new Uint8Array(Math.min(size, Math.max(out.length * 2, pos + count)));
      grown.set(out);
      out = grown;
    }
  };

  // The distances of the last four matches (1: the byte before), and the state
  // of the last symbols: 0..6 after a literal, 7..11 after a match.
  var state = 0, rep0 = 1, rep1 = 1, rep2 = 1, rep3 = 1;
  normalize(rc[0], rc[1]);
  while (pos != size || rc[1]) {
    var posState = pos & (1 << pb) - 1, len;
    if (!bit(IS_MATCH + state * 16 + posState)) {
      room(1);
      var base = LITERAL + 0x300 * (((pos & (1 << lp) - 1) << lc) + ((pos ? out[pos - 1] : 0) >> 8 - lc));
      var sym = 1;
      if (state >= 7) {  // after a match: by the byte at rep0 until a bit differs
        var match = out[pos - rep0], mb, b;
        do {
          mb = match >> 7 & 1;
          match <<= 1;
          b = bit(base + (1 + mb << 8) + sym);
          sym = sym * 2 + b;
        } while (sym < 256 && mb == b);
      }
      while (sym < 256) sym = sym * 2 + bit(base + sym);
      out[pos++] = sym;
      state = state < 4 ? 0 : state < 10 ? state - 3 : state - 6;
      continue;
    }
    if (bit(IS_REP + state)) {
      if (!pos) fail('a repeat before any data');
      if (!bit(IS_REP + 12 + state)) {
        if (!bit(IS_REP0_LONG + state * 16 + posState)) {  // one byte at rep0
          state = state < 7 ? 9 : 11;
          room(1);
          out[pos] = out[pos - rep0];
          pos++;
          continue;
        }
      } else {
        var d;
        if (!bit(IS_REP + 24 + state)) {
          d = rep1;
        } else {
          if (!bit(IS_REP + 36 + state)) {
            d = rep2;
          } else {
            d = rep3;
            rep3 = rep2;
          }
          rep2 = rep1;
        }
        rep1 = rep0;
        rep0 = d;
      }
      len = length(REP_LEN, posState);
      state = state < 7 ? 8 : 11;
    } else {
      rep3 = rep2;
      rep2 = rep1;
      rep1 = rep0;
      len = length(LEN, posState);
      state = state < 7 ? 7 : 10;
      rep0 = distance(len) + 1;
      if (rep0 == END) {
        if (rc[1] || size < Infinity && pos != size) fail('a wrong end');
        break;
      }
      if (rep0 > pos || rep0 > dict) fail('a distance out of range');
    }
    len += 2;
    room(len);
    for (; len--; pos++) out[pos] = out[pos - rep0];
  }
  if (at != n) fail('bytes after the end');
  return pos == out.length ? out : out.slice(0, pos);
}
