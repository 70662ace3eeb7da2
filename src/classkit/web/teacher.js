// The teacher's page's glue: the form's range to the module's key search, a
// row at a time so the page stays alive; the tables, the worksheet, the logs
// (its texts and language: teacher_lang.js).
'use strict';

(function () {
  const byId = (id) => document.getElementById(id);
  const page = teacherPage;
  let keyCsv = '', sheetHtml = '', summaryCsv = '';

  // Calls an exported function; string arguments are copied into the module.
  function call(name, ...args) {
    const held = [];
    const raw = args.map((a) => {
      if (typeof a !== 'string') return a;
      const n = Module.lengthBytesUTF8(a) + 1, p = Module._malloc(n);
      Module.stringToUTF8(a, p, n);
      held.push(p);
      return p;
    });
    try { return Module['_' + name](...raw); } finally { held.forEach((p) => Module._free(p)); }
  }
  const text = (name, ...args) => Module.UTF8ToString(call(name, ...args));

  const escape = (s) => s.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

  // A table row's cells: a bar inside a cell (a pupil's name) comes as \|, a
  // backslash as \\.
  function cellsOf(row) {
    const cells = [];
    let cur = '';
    for (let i = 0; i < row.length; i++) {
      if (row[i] === '\\' && i + 1 < row.length) cur += row[++i];
      else if (row[i] === '|') { cells.push(cur); cur = ''; } else cur += row[i];
    }
    cells.push(cur);
    return cells;
  }

  // The tool's Markdown (tables and lines of text) as HTML; `code` spans stay code.
  function markdownHtml(md, caption, cell) {
    let html = '', table = false;
    for (const line of md.split('\n')) {
      if (!line.startsWith('|')) {
        if (table) html += '</tbody></table>';
        table = false;
        if (line.trim()) html += '<p>' + escape(line) + '</p>';
        continue;
      }
      if (/^\|[-:| ]+\|$/.test(line)) continue;
      const cells = cellsOf(line.slice(1, -1)).map((c) => cell(escape(c.trim())));
      if (!table) {
        html += '<table><caption>' + escape(caption) + '</caption><thead><tr>' +
          cells.map((c) => '<th scope="col">' + c + '</th>').join('') + '</tr></thead><tbody>';
        table = true;
        continue;
      }
      html += '<tr>' + cells.map((c) => '<td>' + c + '</td>').join('') + '</tr>';
    }
    return html + (table ? '</tbody></table>' : '');
  }

  function download(name, type, body) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([body], { type }));
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }

  // The lesson's page beside this one: the cards' QR codes open it.
  function lessonAddress() { return new URL('index.html', location.href).href; }

  async function makeKey(event) {
    event.preventDefault();
    const from = byId('from').value, to = byId('to').value, lang = byId('lang').value;
    const exam = byId('exam').checked ? 1 : 0;
    let url = byId('url').value.trim(), refused = '';
    byId('key-error').textContent = '';
    // Only an http: or https: address that fits a card's QR code goes into the
    // codes and the key's links; with another the cards have none.
    const fault = call('teacher_url_fault', url, exam);
    if (fault) {
      refused = fault === 1 ? page.badUrl : page.fill(page.longUrl, call('teacher_url_max', exam));
      url = '';
    }
    byId('key-error').textContent = refused;
    const count = call('teacher_key_begin', from + '-' + to);
    if (count < 0) {
      byId('key-error').textContent = page.badRange;
      return;
    }
    byId('make').disabled = true;
    byId('key-result').hidden = true;
    let left = count, slice = performance.now();
    while (left > 0) {
      left = call('teacher_key_step');
      if (performance.now() - slice > 40) {  // lets the page draw and take input
        byId('key-status').textContent = page.fill(page.progress, count - left, count);
        await new Promise((r) => setTimeout(r, 0));
        slice = performance.now();
      }
    }
    byId('make').disabled = false;
    const faults = text('teacher_key_faults');
    keyCsv = text('teacher_key_text', 1, lang);
    sheetHtml = text('teacher_worksheet', lang, url, 6, exam);
    const link = (c) => !url ? c : c.replace(/<code>\?variant=(\d+)<\/code>/, (m, n) =>
      `<a href="${escape(url + (url.includes('?') ? '&' : '?') + 'variant=' + n + '&lang=' + lang +
        (exam ? '&exam' : ''))}">${m}</a>`);
    byId('key-table').innerHTML = markdownHtml(text('teacher_key_text', 0, lang),
      page.keyCaption, (c) => link(c.replace(/`([^`]*)`/g, '<code>$1</code>')));
    byId('sheet').srcdoc = sheetHtml;
    byId('key-result').hidden = false;
    byId('key-status').textContent = page.keyDone(count);
    if (faults) byId('key-error').textContent = (refused ? refused + '\n' : '') + page.keyFaults + '\n' + faults;
  }

  async function summarise(files) {
    files = Array.from(files);
    if (!files.length) return;
    call('teacher_summary_clear');
    // Each file's bytes whole, NUL bytes included, as the native summary reads them.
    for (const f of files) {
      const bytes = new Uint8Array(await f.arrayBuffer());
      const p = Module._malloc(bytes.length || 1);
      Module.HEAPU8.set(bytes, p);
      try { call('teacher_summary_add', f.name, p, bytes.length); } finally { Module._free(p); }
    }
    const lang = byId('lang').value;
    summaryCsv = text('teacher_summary_text', 1, lang);
    byId('summary-table').innerHTML = markdownHtml(text('teacher_summary_text', 0, lang),
      page.summaryCaption, (c) => c);
    const bad = text('teacher_summary_bad');
    byId('summary-error').textContent = bad ? page.skipped + '\n' + bad : '';
    byId('summary-status').textContent = page.fill(page.summaryOf, files.map((f) => f.name).join(', '));
    byId('summary-result').hidden = false;
  }

  // The chooser offers every language of the lesson, the page's own first chosen.
  function fillLanguages() {
    const select = byId('lang');
    select.textContent = '';
    for (const line of text('teacher_languages').split('\n').filter(Boolean)) {
      const at = line.indexOf(' '), code = line.slice(0, at);
      const option = new Option(line.slice(at + 1), code, false, code === page.lang);
      option.lang = code;
      select.add(option);
    }
  }

  function start() {
    fillLanguages();
    byId('url').value = lessonAddress();
    byId('key-form').addEventListener('submit', makeKey);
    byId('print').addEventListener('click', () => {
      const w = byId('sheet').contentWindow;
      w.focus();
      w.print();
    });
    byId('key-csv').addEventListener('click', () => download('divebomb-key.csv', 'text/csv', keyCsv));
    byId('sheet-save').addEventListener('click', () =>
      download('worksheet.html', 'text/html', sheetHtml));
    byId('summary-csv').addEventListener('click', () =>
      download('divebomb-summary.csv', 'text/csv', summaryCsv));
    byId('logs').addEventListener('change', (e) => summarise(e.target.files));
    const drop = byId('drop');
    drop.addEventListener('dragover', (e) => { e.preventDefault(); drop.classList.add('over'); });
    drop.addEventListener('dragleave', () => drop.classList.remove('over'));
    drop.addEventListener('drop', (e) => {
      e.preventDefault();
      drop.classList.remove('over');
      summarise(e.dataTransfer.files);
    });
    byId('make').disabled = false;
    window.teacherReady = true;
  }

  Module.onRuntimeInitialized = start;
})();
