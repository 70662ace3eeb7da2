// The lesson's canvas (a part of the page's script, after page_lab.js): its
// 4:3 frame laid out in the room it has, and the program's picture drawn in it.
var canvas = byId('screen');
var stage = byId('stage');
var ctx = canvas.getContext('2d', { alpha: false });
// The layout: the largest 4:3 frame that fits the room; a whole multiple of
// 640x480 device pixels (crisp) where that is nearly as large, as on a
// desktop, else the room itself, as on a phone whose pixels are small.
// Text mode's 400 lines fill the same frame.
var WHOLE_MULTIPLE_SHARE = 0.9;
function layout() {
  var dpr = window.devicePixelRatio || 1;
  var w = stage.clientWidth, h = stage.clientHeight;
  if (w <= 0 || h <= 0) return;
  var fw = Math.min(w, h * 4 / 3);
  var k = Math.floor(fw * dpr / 640);
  if (k >= 1 && k * 640 / dpr >= WHOLE_MULTIPLE_SHARE * fw) fw = k * 640 / dpr;
  canvas.style.width = fw + 'px';
  canvas.style.height = (fw * 3 / 4) + 'px';
}
// The stage's room changes with the window, the key strip, full screen, the
// lab panel and the header's texts.
if (window.ResizeObserver) new ResizeObserver(layout).observe(stage);
else window.addEventListener('resize', layout);

// The picture. The program hands over its picture (which stays in place
// until its next present) and the rows that changed; they are drawn at the
// next display frame, the rows of several presents together.
var frame = null;   // what the next display frame draws: { ptr, w, h, y0, y1 }
function present(ptr, w, h, y0, y1) {
  if (!frame) {
    requestAnimationFrame(draw);
  } else if (frame.w === w && frame.h === h && frame.ptr === ptr) {
    y0 = Math.min(y0, frame.y0);
    y1 = Math.max(y1, frame.y1);
  } else {
    y0 = 0;  // another size: the canvas is cleared, the picture goes whole
    y1 = h;
  }
  frame = { ptr: ptr, w: w, h: h, y0: y0, y1: y1 };
}
function draw() {
  var f = frame;
  frame = null;
  if (canvas.width !== f.w || canvas.height !== f.h) {
    canvas.width = f.w;
    canvas.height = f.h;
    f.y0 = 0;
    f.y1 = f.h;
  }
  var t0 = performance.now();
  var rows = new Uint8ClampedArray(HEAPU8.buffer, f.ptr + f.y0 * f.w * 4, (f.y1 - f.y0) * f.w * 4);
  ctx.putImageData(new ImageData(rows, f.w, f.y1 - f.y0), 0, f.y0);
  stats['presentMs'] += performance.now() - t0;
  stats['presents']++;
  stats['lastRows'] = [f.y0, f.y1];
  if (stats['firstPresentMs'] < 0) stats['firstPresentMs'] = performance.now();
}
