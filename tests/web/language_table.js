// The table of languages (src/lang/languages.tsv) for the browser test: each
// row's code and own name, Russian first.
'use strict';
const fs = require('fs');
const path = require('path');

function languageTable() {
  const text = fs.readFileSync(path.join(__dirname, '..', '..', 'src', 'lang', 'languages.tsv'), 'utf8');
  return text.split('\n').filter((l) => l.trim() && !l.startsWith('#')).map((l) => {
    const f = l.trim().split(/\s+/);
    return { code: f[0], name: f.slice(4).join(' '), decimal: f[3] };
  });
}

module.exports = { languageTable };
