// index.html's lab overlay: its drawing code, lab.lzma.bin (cmake/wasm_split.cmake),
// fetched when the lab panel first opens and put into the program's table.
// A first visit, which need not open the lab, does not load it.
var labCode = null;
function buildMark(module) {
  return new Uint8Array(WebAssembly.Module.customSections(module, 'divebomb-lab')[0] || []);
}
Module['labCode'] = function () {
  labCode = labCode || Promise.all([programReady, fetch('lab.lzma.bin').then(function (r) {
    if (!r.ok) throw new Error('lab.lzma.bin: ' + r.status);
    return r.arrayBuffer();
  })]).then(function (got) {
    return WebAssembly.compile(lzmaDecode(new Uint8Array(got[1]))).then(function (lab) {
      // Both carry their build's mark (tools/wasm_tag.py): another build's
      // code would call into this program's functions by the wrong numbers.
      if (String(buildMark(lab)) !== String(buildMark(got[0][0])))
        throw new Error('lab.lzma.bin does not fit this page\'s program');
      return WebAssembly.instantiate(lab, { 'primary': got[0][1] });
    });
  });
  // One that did not come is asked for again the next time.
  labCode.catch(function () { labCode = null; });
  return labCode;
};
document.getElementById('lab-panel').addEventListener('toggle', function () {
  if (this.open) Module['labCode']().catch(function (e) { console.error(e); });
});
