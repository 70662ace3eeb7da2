// The program's wasm travels LZMA-packed: this hands emscripten's loader the
// module unpacked (lzma_decode.js) and instantiated, and notes the unpacking's time.
// The page carries the packed bytes as base64 in the element #divebomb-wasm,
// after its script, so they are read once the page has come. Bytes that do
// not unpack end the loading as a failed one (the page's notice).
Module['instantiateWasm'] = function (imports, receive) {
  var packed = new Promise(function (resolve) {
    if (document.readyState !== 'loading') resolve();
    else document.addEventListener('DOMContentLoaded', function () { resolve(); });
  }).then(function () {
    var b = atob(document.getElementById('divebomb-wasm').textContent), bytes = new Uint8Array(b.length);
    for (var i = 0; i < b.length; i++) bytes[i] = b.charCodeAt(i);
    return bytes;
  });
  packed.then(function (bytes) {
    var t0 = performance.now(), wasm = lzmaDecode(bytes);
    window['divebombStats']['unpackMs'] = performance.now() - t0;
    // index.html's program leaves the lab overlay's code to lab.lzma.bin
    // (lab_code.js): until that has come, its table holds these in its place.
    // The page asks for the overlay only once it has come, so one that runs
    // is a fault, and ends the program as one.
    imports['placeholder'] = new Proxy({}, { 'get': function () {
      return function () { abort('lab.lzma.bin has not come'); };
    } });
    return WebAssembly.instantiate(wasm, imports);
  }).then(function (r) {
    programExports([r['module'], r['instance']['exports']]);
    receive(r['instance'], r['module']);
  }, function (e) { abort(e); });
  return {};  // the exports come with receive
};
// The program's module and its own exports (emscripten's Module['asm'] wraps
// them for Asyncify), for a module that the page instantiates with them later.
var programExports;
var programReady = new Promise(function (r) { programExports = r; });
