// index.html's lab overlay: its drawing code, lab.lzma.bin (cmake/wasm_split.cmake),
// fetched when the lab panel first opens and put into the program's table.
// A first visit, which need not open the lab, does not load it.
var labCode = null;
Module['labCode'] = function () {
  labCode = labCode || Promise.all([programReady, fetch('lab.lzma.bin').then(function (r) {
    if (!r.ok) throw new Error('lab.lzma.bin: ' + r.status);
    return r.arrayBuffer();
  })]).then(function (got) {
    return WebAssembly.instantiate(lzmaDecode(new Uint8Array(got[1])), { 'primary': got[0] });
  });
  // One that did not come is asked for again the next time.
  labCode.catch(function () { labCode = null; });
  return labCode;
};
document.getElementById('lab-panel').addEventListener('toggle', function () {
  if (this.open) Module['labCode']().catch(function (e) { console.error(e); });
});
