// The teacher's page's counted texts in every language, under node: its
// script (teacher_lang.js) run with each language's ?lang= against the texts
// and plural rules the native build generated, the key's status for 1, 2 and
// 5 variants compared with what a teacher of that language reads.
// usage: node teacher_plurals_test.js SOURCE_DIR BUILD_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const [src, build] = process.argv.slice(2);
const texts = fs.readFileSync(path.join(build, 'generated/teacher_texts.js'), 'utf8');
// The page's scripts in the order teacher.html runs them: the table of
// languages, the language's choice, then the page's texts.
const script = [path.join(build, 'generated/page_languages.js'),
  path.join(src, 'src/hosts/web/language_choice.js'),
  path.join(src, 'src/classkit/web/teacher_lang.js')].map((f) => fs.readFileSync(f, 'utf8')).join('\n');

// The page as the script sees it: elements that keep what is put in them.
function pageIn(lang) {
  const elements = {};
  const element = () => ({ textContent: '', content: '', title: '', append() {}, add() {} });
  const context = {
    location: { search: '?lang=' + lang },
    navigator: { languages: [] },
    window: {},
    Option: function () {},
    document: {
      documentElement: {},
      getElementById: (id) => (elements[id] = elements[id] || element()),
      createElement: element,
    },
    URLSearchParams,
  };
  vm.createContext(context);
  vm.runInContext(texts + '\n' + script + '\nthis.page = teacherPage;', context);
  return context.page;
}

const want = {
  ru: ['Ключ и карточки готовы: вариантов 1.', 'Ключ и карточки готовы: вариантов 2.',
    'Ключ и карточки готовы: вариантов 5.'],
  en: ['The key and the cards are ready: 1 variant.', 'The key and the cards are ready: 2 variants.',
    'The key and the cards are ready: 5 variants.'],
  uk: ['Ключ і картки готові: 1 варіант.', 'Ключ і картки готові: 2 варіанти.',
    'Ключ і картки готові: 5 варіантів.'],
  de: ['Schlüssel und Karten sind fertig: 1 Variante.', 'Schlüssel und Karten sind fertig: 2 Varianten.',
    'Schlüssel und Karten sind fertig: 5 Varianten.'],
  fr: ['Le corrigé et les fiches sont prêts : 1 variante.', 'Le corrigé et les fiches sont prêts : 2 variantes.',
    'Le corrigé et les fiches sont prêts : 5 variantes.'],
  es: ['La clave y las tarjetas están listas: 1 variante.', 'La clave y las tarjetas están listas: 2 variantes.',
    'La clave y las tarjetas están listas: 5 variantes.'],
  pl: ['Klucz i karty są gotowe: 1 wariant.', 'Klucz i karty są gotowe: 2 warianty.',
    'Klucz i karty są gotowe: 5 wariantów.'],
  be: ['Ключ і карткі гатовыя: 1 варыянт.', 'Ключ і карткі гатовыя: 2 варыянты.',
    'Ключ і карткі гатовыя: 5 варыянтаў.'],
  it: ['Soluzioni e schede pronte: 1 variante.', 'Soluzioni e schede pronte: 2 varianti.',
    'Soluzioni e schede pronte: 5 varianti.'],
  pt: ['As soluções e as fichas estão prontas: 1 variante.', 'As soluções e as fichas estão prontas: 2 variantes.',
    'As soluções e as fichas estão prontas: 5 variantes.'],
};

let failed = 0;
const languages = ['ru'].concat(Object.keys(vm.runInNewContext(texts + '; DIVEBOMB_PAGE_TEXTS')));
for (const lang of languages) {
  if (!want[lang]) {
    console.log(`FAIL: no case for ${lang}`);
    failed++;
    continue;
  }
  const page = pageIn(lang);
  [1, 2, 5].forEach((n, i) => {
    const got = page.keyDone(n);
    const ok = got === want[lang][i];
    if (!ok) failed++;
    console.log(`${ok ? 'ok' : 'FAIL'}: ${lang} ${n}: ${got}`);
  });
}
process.exit(failed ? 1 : 0);
