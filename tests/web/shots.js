// The headless runner's side of the browser test: its runs of a key script,
// its shots read back (PNG, .idx) and its speaker events as timer tones.
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const TIMER_HZ = 1193182;

// An 8-bit RGB, non-interlaced PNG (what the headless runner writes) as RGB bytes.
function readPng(file) {
  const buf = fs.readFileSync(file);
  let pos = 8, width = 0, height = 0;
  const idat = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos);
    const type = buf.toString('latin1', pos + 4, pos + 8);
    const data = buf.subarray(pos + 8, pos + 8 + len);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      if (data[8] !== 8 || data[9] !== 2 || data[12] !== 0) throw new Error(file + ': not RGB8');
    } else if (type === 'IDAT') {
      idat.push(data);
    }
    pos += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * 3;
  const out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const src = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= 3 ? out[y * stride + x - 3] : 0;
      const b = y > 0 ? out[(y - 1) * stride + x] : 0;
      const c = x >= 3 && y > 0 ? out[(y - 1) * stride + x - 3] : 0;
      let p;
      switch (filter) {
        case 0: p = 0; break;
        case 1: p = a; break;
        case 2: p = b; break;
        case 3: p = (a + b) >> 1; break;
        case 4: {
          const pa = Math.abs(b - c), pb = Math.abs(a - c), pc = Math.abs(a + b - 2 * c);
          p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
          break;
        }
        default: throw new Error(file + ': bad filter');
      }
      out[y * stride + x] = (src[x] + p) & 255;
    }
  }
  return { width, height, rgb: out };
}

function runHeadless(headless, dataDir, workDir, name, script, options = []) {
  const dir = path.join(workDir, name);
  fs.rmSync(dir, { recursive: true, force: true });
  execFileSync(headless, ['--data', dataDir, '--out', dir, '--keys', script, ...options],
    { stdio: 'ignore' });
  const events = fs.readFileSync(path.join(dir, 'events.jsonl'), 'utf8').trim().split('\n')
    .map((l) => JSON.parse(l));
  return { dir, events };
}

// What the page must show for a shot: RGB, and which pixels to leave out (the
// cycling explosion colour of graphics shots, known from the .idx file).
function expected(dir, shot, skipColors) {
  const png = readPng(path.join(dir, shot + '.png'));
  const skip = Buffer.alloc(png.width * png.height);
  const idxFile = path.join(dir, shot + '.idx');
  if (skipColors.length && fs.existsSync(idxFile)) {
    const idx = fs.readFileSync(idxFile);
    for (let i = 0; i < skip.length; i++) skip[i] = skipColors.includes(idx[i]) ? 1 : 0;
  }
  return { id: dir + '/' + shot, width: png.width, height: png.height,
    rgb: png.rgb.toString('base64'),
    skip: skip.toString('base64') };
}

// The tones the program asked for, as the timer gives them, in order.
function tonesOf(events) {
  return events.filter((e) => e.event === 'sound')
    .map((e) => TIMER_HZ / Math.floor(TIMER_HZ / e.hz));
}

module.exports = { TIMER_HZ, readPng, runHeadless, expected, tonesOf };
