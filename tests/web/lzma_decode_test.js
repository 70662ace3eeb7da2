// The page's LZMA decoder (src/hosts/web/lzma_decode.js) against xz: what xz
// --format=lzma packs with several settings comes back byte for byte, and
// truncated, altered or foreign input throws instead of yielding bytes.
//   node lzma_decode_test.js DECODER_JS FILE...   (FILE: real files to pack too)
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');

const [decoderFile, ...realFiles] = process.argv.slice(2);
// The decoder's file as the body of a function, its names local to it.
const lzmaDecode = new Function(fs.readFileSync(decoderFile, 'utf8') + '\nreturn lzmaDecode;')();

let failures = 0;
function check(ok, what) {
  console.log((ok ? 'ok: ' : 'FAIL: ') + what);
  if (!ok) failures++;
}
const pack = (bytes, options) =>
  new Uint8Array(execFileSync('xz', ['--format=lzma', ...options, '-c'], { input: bytes, maxBuffer: 1 << 26 }));
const same = (a, b) => a.length === b.length && Buffer.compare(Buffer.from(a), Buffer.from(b)) === 0;
// { bytes } or { error: the message }.
function decodes(packed) {
  try {
    return { bytes: lzmaDecode(packed) };
  } catch (e) {
    return { error: String(e.message) };
  }
}

// ---- Inputs that call on each part of the format ----
let seed = 12345;
const random = () => (seed = (seed * 1103515245 + 12345) >>> 0) >>> 16;
const randomBytes = (n) => Uint8Array.from({ length: n }, () => random() & 255);
const words = ['bomb', 'dive', 'angle', 'height', 'speed', 'target', ' ', '\n', '5000 m', '45'];
const text = Array.from({ length: 20000 }, () => words[random() % words.length]).join('');
// Blocks repeated at a few distances in turn: matches at the last four distances.
const reps = new Uint8Array(60000);
for (let i = 0; i < reps.length; i++)
  reps[i] = i < 64 ? random() & 255 : i % 7 === 0 ? random() & 255 : reps[i - [16, 32, 48, 64][(i >> 4) & 3]];
const inputs = [
  ['empty', new Uint8Array(0)],
  ['one byte', Uint8Array.of(42)],
  ['a few bytes', Buffer.from('hello')],
  ['a long run (the longest matches)', new Uint8Array(300000).fill(7)],
  ['words in random order', Buffer.from(text)],
  ['blocks at four distances (repeated matches)', reps],
  ['random bytes (literals)', randomBytes(20000)],
  ...realFiles.map((f) => [path.basename(f), new Uint8Array(fs.readFileSync(f))])
];
const settings = [
  ['-9e'],
  ['--lzma1=preset=9e,lc=3,lp=0,pb=0,nice=273,mf=bt3'],  // the build's, for the program
  ['--lzma1=preset=9e,lc=1,lp=0,pb=0,nice=273,mf=bt3'],  // for the language packs
  ['--lzma1=preset=0,lc=0,lp=0,pb=0'],
  ['--lzma1=preset=6,lc=0,lp=4,pb=4'],
  ['--lzma1=preset=6,lc=4,lp=0,pb=1,mf=hc4']
];
for (const [name, bytes] of inputs) {
  for (const options of settings) {
    const out = decodes(pack(bytes, options));
    check(out.bytes && same(out.bytes, bytes),
      `${name} (${bytes.length} bytes), xz ${options.join(' ')}: unpacked as it was` +
      (out.error ? ` (${out.error})` : ''));
  }
}

// The unpacked size in the header (xz writes "unknown" and an end marker):
// the marker may close the declared size, a size too small or too large throws.
function withSize(packed, size) {
  const p = packed.slice();
  new DataView(p.buffer).setBigUint64(5, BigInt(size), true);
  return p;
}
const word = Buffer.from(text).subarray(0, 5000);
const packedWord = pack(word, ['-9e']);
const declared = decodes(withSize(packedWord, word.length));
check(declared.bytes && same(declared.bytes, word), 'the declared size with an end marker');
for (const size of [word.length - 1, word.length + 1, 0]) {
  const out = decodes(withSize(packedWord, size));
  check(/^LZMA data: /.test(out.error), `declared ${size} of ${word.length} bytes: throws (${out.error})`);
}

// ---- Faults: each must throw ----
const real = inputs[inputs.length - 1];
const packed = pack(real[1], settings[1]);
const faults = [
  ['shorter than a header', packed.subarray(0, 12)],
  ['the header alone', packed.subarray(0, 13)],
  ['cut after a tenth', packed.subarray(0, packed.length / 10 | 0)],
  ['cut in the middle', packed.subarray(0, packed.length / 2 | 0)],
  ['the last byte missing', packed.subarray(0, packed.length - 1)],
  ['a byte more', Uint8Array.from([...packed, 0])],
  ['properties out of range (225)', Uint8Array.from(packed, (b, i) => (i === 0 ? 225 : b))],
  ["the range coder's first byte not 0", Uint8Array.from(packed, (b, i) => (i === 13 ? 1 : b))],
  ['a gzip file', new Uint8Array(execFileSync('gzip', ['-9c'], { input: real[1] }))],
  ...[0.02, 0.1, 0.3, 0.5, 0.7, 0.9, 0.999].map((at) => {
    const i = 14 + Math.floor(at * (packed.length - 15));
    return [`byte ${i} of ${packed.length} flipped`, Uint8Array.from(packed, (b, j) => (j === i ? b ^ 0xff : b))];
  }),
  ['the last byte flipped', Uint8Array.from(packed, (b, j) => (j === packed.length - 1 ? b ^ 1 : b))]
];
for (const [name, bytes] of faults) {
  const out = decodes(bytes);
  check(/^LZMA data: /.test(out.error), `${real[0]}, ${name}: throws (${out.error})`);
}

const t0 = process.hrtime.bigint();
lzmaDecode(packed);
console.log(`${real[0]}: ${real[1].length} bytes unpacked in ${(Number(process.hrtime.bigint() - t0) / 1e6).toFixed(1)} ms`);
console.log(failures ? `${failures} check(s) failed` : 'all checks passed');
process.exit(failures ? 1 : 0);
