// The browser test's cases of a keyboard and a screen reader: Tab through every
// control and back, the key help, the lesson played in its role="application"
// area by the live regions alone, the end and address notices, and the
// attempt kept at the outcome.
'use strict';

module.exports = ({ check, openPage, waitKeysRead, axeViolations }) => {
  const press = async (page, key) => {
    await page.keyboard.press(key);
    await waitKeysRead(page);
  };
  const active = (page) => page.evaluate(() => {
    const e = document.activeElement;
    return e ? (e.id || e.tagName.toLowerCase() + ':' + (e.textContent || '').trim().slice(0, 20)) : 'none';
  });

  // Every announcement of the live regions from now on, in order.
  const listen = (page) => page.evaluate(() => {
    window.__heard = [];
    for (const id of ['say', 'alert']) {
      const region = document.getElementById(id);
      new MutationObserver(() => window.__heard.push([id, region.textContent.replace(/\u200b/g, '')]))
        .observe(region, { childList: true, characterData: true, subtree: true });
    }
  });
  const heard = (page) => page.evaluate(() => window.__heard.splice(0));
  const hear = async (page, id, re, timeoutMs = 40000) => page.waitForFunction(([i, src]) =>
    window.__heard.some(([r, t]) => r === i && new RegExp(src).test(t)), [id, re.source],
  { timeout: timeoutMs, polling: 50 }).then(() => true, () => false);

  // From the lesson's area Tab reaches every control of the page, and comes
  // back; Shift+Tab goes the other way. A control keeps its own keys.
  async function tabCase(browser, site) {
    const page = await openPage(browser, site + '/index.html');
    await page.click('#lab-panel summary');
    await page.waitForFunction(() => window.divebombPage.translateLab, null, { timeout: 10000 });
    await page.focus('#lesson');
    const controls = await page.evaluate(() => [...document.querySelectorAll(
      'button, select, input, summary, [tabindex="0"]')]
      .filter((e) => !e.disabled && e.getClientRects().length && !e.closest('dialog:not([open])'))
      .map((e) => e.id || e.tagName.toLowerCase() + ':' + e.textContent.trim().slice(0, 20)));
    const seen = [];
    for (let i = 0; i < 3 * controls.length; i++) {
      await page.keyboard.press('Tab');
      const a = await active(page);
      if (a === 'lesson') break;
      seen.push(a);
    }
    const missed = controls.filter((c) => c !== 'lesson' && !seen.includes(c));
    check(missed.length === 0 && (await active(page)) === 'lesson',
      `tab: Tab from the lesson reaches all ${controls.length - 1} controls and comes back` +
      (missed.length ? ` (missed: ${missed.join(', ')})` : ` (${seen.join(' ')})`));
    await page.keyboard.press('Shift+Tab');
    const back = await active(page);
    await page.keyboard.press('Tab');
    check(back === seen[seen.length - 1] && (await active(page)) === 'lesson',
      `tab: Shift+Tab leaves the lesson to the control before it (${back}) and Tab returns`);
    // On a control of the page the lesson's keys are the control's: in the
    // menu, ↓ and Esc on the lab's heading move nothing and end nothing.
    await press(page, 'Space');
    await page.waitForFunction(() => /^Заставка/.test(window.divebombStats.words), null, { timeout: 10000 });
    await page.focus('#lab-panel summary');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Escape');
    await page.waitForTimeout(300);
    const still = await page.evaluate(() => window.divebombStats.exitCode === null &&
      /^Заставка/.test(window.divebombStats.words));
    check(still, 'tab: ↓ and Esc on a control of the page leave the lesson alone');
    await page.context().close();
  }

  // The key help: a dialog in the page's language; Esc closes it, the focus
  // goes back to its button, and the lesson did not take the Esc.
  async function keyHelpCase(browser, site) {
    for (const [locale, want] of [['ru-RU', /F1.*повторить, что на экране/], ['en-US', /F1.*say again what is on the screen/]]) {
      const page = await openPage(browser, site + '/index.html', {}, { locale });
      await page.waitForFunction(() => document.documentElement.classList.contains('laid-out'));
      await press(page, 'Space');  // on the menu
      await page.focus('#key-help-open');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.getElementById('key-help').open, null, { timeout: 10000 });
      const open = await page.evaluate(() => ({ open: document.getElementById('key-help').open,
        text: document.getElementById('key-help').innerText.replace(/\s+/g, ' '),
        focus: document.getElementById('key-help').contains(document.activeElement) }));
      check(open.open && open.focus && want.test(open.text) && /Tab, Shift\+Tab/.test(open.text) &&
        /Alt\+Enter/.test(open.text) && /↑ ↓/.test(open.text) && /Backspace/.test(open.text),
        `keys: ${locale}, the key help opens with the focus in it and lists the keys ("${open.text}")`);
      const v = await axeViolations(page);
      check(v.length === 0, `axe: no violations with the key help open (${locale})` + (v.length ? ': ' + v.join('; ') : ''));
      await page.keyboard.press('Escape');
      const closed = await page.evaluate(() => ({ open: document.getElementById('key-help').open,
        focus: document.activeElement.id, code: window.divebombStats.exitCode }));
      check(!closed.open && closed.focus === 'key-help-open' && closed.code === null,
        `keys: Esc closes the key help, the focus is back on its button, the lesson runs on (${JSON.stringify(closed)})`);
      await page.context().close();
    }
  }

  // The lesson played in its area, heard through the live regions alone:
  // each thing said once, a refusal with its range, a miss, a hit, the end.
  async function screenReaderCase(browser, site) {
    const page = await openPage(browser, site + '/index.html');
    const area = await page.evaluate(() => {
      const l = document.getElementById('lesson');
      return { role: l.getAttribute('role'), focus: document.activeElement === l, name: l.getAttribute('aria-label'),
        how: document.getElementById(l.getAttribute('aria-describedby')).textContent };
    });
    check(area.role === 'application' && area.focus && /Tab/.test(area.how) && /F1/.test(area.how),
      `reader: the lesson's area is an application with the focus, named and described (${JSON.stringify(area)})`);
    await listen(page);
    await press(page, 'Space');
    await hear(page, 'say', /МЕНЮ/);
    await heard(page);
    await press(page, 'ArrowDown');
    await press(page, 'ArrowDown');
    await hear(page, 'say', /^Краткое условие\. Краткое/);
    await heard(page);
    await press(page, 'Enter');
    await hear(page, 'say', /h = 5000 м/);
    const afterEnter = await heard(page);
    check(afterEnter.length === 1 && /^h = 5000 м\./.test(afterEnter[0][1]),
      `reader: Enter in the menu says the new screen only (${JSON.stringify(afterEnter)}; the page was told ` +
      JSON.stringify(await page.evaluate(() => window.divebombStats.said.slice(-4))) + ')');
    for (const k of ['9', '9', '9', '9', 'Enter']) await press(page, k);
    const refused = await hear(page, 'alert', /^Не принято: нужно число от 700 до 6500\.$/, 5000);
    await press(page, 'Backspace');
    const erased = await hear(page, 'say', /^Стёрто: 9\.$/, 5000);
    check(refused && erased, `reader: a refused 9999 says its range, a Backspace what it erased (${JSON.stringify(await heard(page))})`);
    for (const k of ['Backspace', 'Backspace', 'Backspace', '1', '0', '0', '0', 'Enter']) await press(page, k);
    check(await hear(page, 'alert', /^Промах! При s = 1000 м/), 'reader: the miss is said');
    await hear(page, 'say', /Нажмите \[ПРОБЕЛ\]/, 10000);
    await heard(page);
    await press(page, 'Space');
    await hear(page, 'say', /^Краткое условие\./, 10000);
    await page.waitForTimeout(300);
    const back = await heard(page);
    check(back.length === 1 && !/МЕНЮ/.test(back[0][1]),
      `reader: back in the menu, the chosen entry is said, not all eight (${JSON.stringify(back)})`);
    await page.keyboard.press('F1');
    const where = await hear(page, 'say', /^Краткое условие, 3 из 8\. .*МЕНЮ: Заставка/, 5000);
    check(where, `reader: F1 says where the pupil is, "3 из 8" (${JSON.stringify(await heard(page))})`);
    await press(page, 'ArrowDown');
    await press(page, 'Enter');
    check(await hear(page, 'alert', /^Попадание! При s = 3295 м/), 'reader: the demonstration\'s hit is said');
    await hear(page, 'say', /Нажмите \[ПРОБЕЛ\]/, 10000);
    await press(page, 'Space');
    await press(page, 'ArrowDown');
    await press(page, 'ArrowDown');
    await press(page, 'Enter');
    check(await hear(page, 'say', /меню\. \[ENTER\] - Выбор пункта меню\. \[ПРОБЕЛ\]/, 5000),
      'reader: help is said with its lines as sentences');
    await press(page, 'Space');
    await press(page, 'Escape');
    const end = await hear(page, 'alert', /^Программа завершена\.$/, 5000);
    const named = await page.evaluate(() => ({ name: document.getElementById('lesson').getAttribute('aria-label'),
      focus: document.activeElement.id,
      described: document.getElementById(document.activeElement.getAttribute('aria-describedby') || 'none')?.textContent }));
    check(end && named.name === 'Программа завершена.' && named.focus === 'restart' && named.described === named.name,
      `reader: the end is said, names the lesson's area and the focused button (${JSON.stringify(named)})`);
    await page.context().close();
  }

  // A variant's label is read before its numbers, not inside one.
  async function variantWordsCase(browser, site) {
    const page = await openPage(browser, site + '/index.html?variant=6');
    await listen(page);
    for (const k of ['Space', 'ArrowDown', 'ArrowDown', 'Enter']) await press(page, k);
    check(await hear(page, 'say', /^Вариант 6\. h = 4900 м\. v = 290 м\/с\./, 10000),
      `variant words: "Вариант 6" before its numbers (${JSON.stringify(await heard(page))})`);
    await page.context().close();
  }

  // A refused address: the whole message shown and said, the area named by it,
  // and "Начать заново" starts the default lesson.
  async function addressCase(browser, site) {
    const endOf = (page) => page.waitForFunction(() => !document.getElementById('end').hidden, null,
      { timeout: 15000 }).then(() => page.evaluate(() => {
      const t = document.getElementById('end-text'), r = t.getBoundingClientRect();
      return { text: t.textContent, left: r.left, right: r.right, width: window.innerWidth,
        name: document.getElementById('lesson').getAttribute('aria-label'),
        said: document.getElementById('alert').textContent.replace(/\u200b/g, '') };
    }));
    const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
    const page = await context.newPage();
    await page.goto(site + '/index.html?h=' + '9'.repeat(5000));
    const long = await endOf(page);
    check(/^Адрес страницы задаёт задачу неверно/.test(long.text) && /\(h=9{38}…\)$/.test(long.text) &&
      long.left >= 0 && long.right <= long.width && long.name === long.text && long.said === long.text,
      `address: a 5000-digit value leaves the message whole, said and naming the area ("${long.text}", ${long.left}..${long.right} of ${long.width})`);
    await Promise.all([page.waitForNavigation(), page.click('#restart')]);
    await page.waitForFunction(() => window.divebombStats && window.divebombStats.presents > 0, null, { timeout: 15000 });
    const url = new URL(page.url());
    check(url.search === '' && url.pathname.endsWith('/index.html') &&
      (await page.evaluate(() => window.divebombStats.exitCode)) === null,
      `address: "Начать заново" starts the default lesson (${page.url()})`);
    for (const [query, want] of [['?exam=maybe', /«exam=maybe».*exam=1.*exam=0/], ['?lang=de&exam=2', /«exam=2»/]]) {
      await page.goto(site + '/index.html' + query);
      const e = await endOf(page);
      check(want.test(e.text), `address: ${query} is refused, naming the field ("${e.text}")`);
    }
    await Promise.all([page.waitForNavigation(), page.click('#restart')]);
    check(new URL(page.url()).search === '?lang=de', `address: the restart keeps the address's language (${page.url()})`);
    await context.close();
    // ?exam=1 is a test (the demonstration locked), ?exam=0 the usual lesson.
    for (const [query, locked] of [['?exam=1', true], ['?exam=yes', true], ['?exam=0', false]]) {
      const p = await openPage(browser, site + '/index.html' + query);
      for (const k of ['Space', 'ArrowDown', 'ArrowDown', 'ArrowDown']) await press(p, k);
      const hint = await p.waitForFunction(() => /^Демонстрация/.test(window.divebombStats.words) &&
        window.divebombStats.words, null, { timeout: 10000 }).then((h) => h.jsonValue());
      check(/s=3295/.test(hint) !== locked, `exam: ${query} ${locked ? 'is a test' : 'is the usual lesson'} ("${hint.split('\n')[1]}")`);
      await p.context().close();
    }
  }

  // index.html in English: the end notice is English (the pack came after the
  // script ran); the attempt is kept at the result, before Space.
  async function endLanguageCase(browser, site) {
    const page = await openPage(browser, site + '/index.html', {}, { locale: 'en-US' });
    for (const k of ['Space', 'ArrowDown', 'ArrowDown', 'Enter', '1', '0', '0', '0', 'Enter']) await press(page, k);
    await page.waitForFunction(() => /^A miss!/.test(document.getElementById('alert').textContent), null,
      { timeout: 40000, polling: 50 });
    const kept = await page.evaluate(() => localStorage.getItem('divebomb-log') || '');
    check(/"s_m":1000,.*"outcome":"miss"/.test(kept), `log: the attempt is kept at the result, before Space (${kept.trim()})`);
    await page.waitForFunction(() => /Press \[SPACE\]/.test(document.getElementById('say').textContent), null, { timeout: 10000 });
    await press(page, 'Space');
    await press(page, 'Escape');
    const text = await page.waitForFunction(() => !document.getElementById('end').hidden &&
      document.getElementById('end-text').textContent, null, { timeout: 10000 }).then((h) => h.jsonValue());
    check(text === 'The program has ended.', `end: index.html in English says so in English ("${text}")`);
    await page.context().close();
  }

  return { tabCase, keyHelpCase, screenReaderCase, variantWordsCase, addressCase, endLanguageCase };
};
