// The browser test's cases for every pupil: the screen's words in the live
// regions while the lesson is played by keyboard, axe-core on its screens,
// a phone played by taps alone, a page that does not move once painted, the
// offline reload, and blinking that waits
// for a yes where the system asks for less motion.
'use strict';
const fs = require('fs');
const path = require('path');
const { spawn } = require('child_process');

const AXE = require.resolve('axe-core/axe.min.js');

// Waits until the element's text matches re; gives the text, or null.
async function waitText(page, id, re, timeoutMs = 20000) {
  return page.waitForFunction(([i, src]) => {
    const t = document.getElementById(i).textContent;
    return new RegExp(src).test(t) ? t : false;
  }, [id, re.source], { timeout: timeoutMs, polling: 50 }).then((h) => h.jsonValue(), () => null);
}

async function axeViolations(page) {
  if (!(await page.evaluate(() => !!window.axe))) await page.addScriptTag({ path: AXE });
  return page.evaluate(async () => {
    const r = await window.axe.run(document, { resultTypes: ['violations'] });
    return r.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '));
  });
}

module.exports = (t) => {
  const { check, openPage, waitKeysRead } = t;

  async function press(page, key) {
    await page.keyboard.press(key);
    await waitKeysRead(page);
  }

  async function axeOn(page, screen) {
    const v = await axeViolations(page);
    check(v.length === 0, `axe: no violations on the ${screen}` + (v.length ? ': ' + v.join('; ') : ''));
  }

  // The lesson by keyboard, the live regions read at each step.
  async function wordsCase(browser, site) {
    const page = await openPage(browser, site + '/index.html');
    const area = await page.evaluate(() => {
      const c = document.getElementById('lesson');
      return { role: c.getAttribute('role'), focus: document.activeElement === c };
    });
    check(area.role === 'application' && area.focus, `words: the lesson's area is an application with the focus (${JSON.stringify(area)})`);
    const title = await waitText(page, 'say', /Пикирующий бомбардировщик.*ПРОБЕЛ/);
    const name = await page.getAttribute('#lesson', 'aria-label');
    check(title !== null && /ВЕЛУНТА/.test(name), `words: the title is said and names the canvas ("${name}")`);
    await axeOn(page, 'title');
    await press(page, 'Space');
    const menu = await waitText(page, 'say', /^Заставка\. То, что Вы увидели.*МЕНЮ: Заставка, Полное условие/);
    check(menu !== null, `words: the menu is said with its entries ("${menu}")`);
    await axeOn(page, 'menu');
    await press(page, 'ArrowDown');
    const moved = await waitText(page, 'say', /^Полное условие\. Текстовое условие задачи\.$/);
    check(moved !== null, `words: a move says the entry and its hint ("${moved}")`);
    await press(page, 'ArrowDown');
    await press(page, 'Enter');
    const numbers = await waitText(page, 'say', /h = 5000 м\. v = 250 м\/с\. α = 45 °.*Введите/);
    check(numbers !== null, `words: the short statement says the problem's numbers ("${numbers}")`);
    await axeOn(page, 'short statement');
    for (const k of ['1', '0', '0', '0']) await press(page, k);
    const typed = await page.evaluate(() => window.divebombStats.said.slice(-4).map((s) => s.news));
    check(typed.join('') === '1000', `words: each digit typed is said (${typed.join(' ')})`);
    await press(page, 'Enter');
    const miss = await waitText(page, 'alert', /^Промах! При s = 1000 м бомба упала в \d+ м за целью\.$/, 40000);
    check(miss !== null, `words: the miss is said at once, with its s ("${miss}")`);
    const prompt = await waitText(page, 'say', /Нажмите \[ПРОБЕЛ\]/, 10000);
    check(prompt !== null, 'words: the closing prompt is said');
    await axeOn(page, 'closing prompt');
    await press(page, 'Space');
    await press(page, 'ArrowDown');
    await press(page, 'Enter');
    const hit = await waitText(page, 'alert', /^Попадание! При s = 3295 м/, 40000);
    check(hit !== null, `words: the demonstration's hit is said at once ("${hit}")`);
    await page.context().close();
  }

  // A phone, 360 px wide at three device pixels a CSS pixel: the picture fills
  // the width, nothing scrolls sideways, and taps alone play to a hit.
  async function phoneCase(browser, site) {
    const page = await openPage(browser, site + '/index.html', {}, { hasTouch: true, isMobile: true,
      viewport: { width: 360, height: 740 }, deviceScaleFactor: 3 });
    const names = await page.$$eval('#keystrip button', (bs) => bs.map((b) => b.getAttribute('aria-label') || b.textContent));
    check(names.join(' ') === 'Вверх Вниз Ввод Выход Пробел 1 2 3 4 5 6 7 8 9 0 Стереть',
      `phone: the strip's keys have Russian names (${names.join(' ')})`);
    const space = await page.textContent('#keystrip button[data-key=" "]');
    const hints = await page.isVisible('.keys');
    check(space === 'ПРОБЕЛ' && !hints, `phone: the Space key reads "${space}", keyboard hints hidden: ${!hints}`);
    const fits = () => page.evaluate(() => ({ sideways: document.documentElement.scrollWidth > window.innerWidth,
      width: document.getElementById('screen').getBoundingClientRect().width, page: window.innerWidth }));
    const portrait = await fits();
    check(!portrait.sideways && portrait.width >= portrait.page - 1,
      `phone: portrait, the picture ${portrait.width.toFixed(0)} of ${portrait.page} px wide, no sideways scroll`);
    const tap = async (label) => {
      await page.tap(`#keystrip button[aria-label="${label}"], #keystrip button[data-key="${label}"]`);
      await waitKeysRead(page);
    };
    for (const k of ['Пробел', 'Вниз', 'Вниз', 'Enter', '3', '2', '9', '5', 'Enter']) await tap(k);
    const hit = await waitText(page, 'alert', /^Попадание! При s = 3295 м/, 40000);
    check(hit !== null, `phone: taps alone play to a hit ("${hit}")`);
    await page.setViewportSize({ width: 740, height: 360 });
    await page.waitForTimeout(200);
    const landscape = await fits();
    check(!landscape.sideways, `phone: landscape, no sideways scroll (picture ${landscape.width.toFixed(0)} px wide)`);
    await page.context().close();
  }

  // Nothing moves once the page is first painted (layout shifts, as browsers
  // measure them): the picture's size and the texts in the page's language,
  // which a pack may bring after the script has run, are in place before.
  async function steadyCase(browser, site) {
    for (const locale of ['ru-RU', 'en-US', 'de-DE']) {
      const context = await browser.newContext({ locale, hasTouch: true, isMobile: true,
        viewport: { width: 412, height: 823 }, deviceScaleFactor: 1.75 });
      const page = await context.newPage();
      await page.addInitScript(() => {
        window.__shifts = [];
        new PerformanceObserver((list) => {
          for (const e of list.getEntries())
            window.__shifts.push(e.value.toFixed(3) + ' ' + e.sources.map((x) => x.node && (x.node.id || x.node.nodeName)).join('+'));
        }).observe({ type: 'layout-shift', buffered: true });
      });
      await page.goto(site + '/index.html');
      await page.waitForFunction(() => window.divebombStats && window.divebombStats.presents > 0,
        null, { timeout: 15000 });
      await page.waitForTimeout(300);
      const shifts = await page.evaluate(() => window.__shifts);
      check(shifts.length === 0, `steady: ${locale}, nothing moves after the first paint` +
        (shifts.length ? ` (${shifts.join(', ')})` : ''));
      await context.close();
    }
  }

  // From a subfolder of a plain static server: the first visit fills the
  // cache (and drops an old one); with the server gone, a reload still runs.
  async function offlineCase(browser) {
    const root = path.dirname(path.resolve(t.webOut));
    const sub = path.basename(path.resolve(t.webOut));
    const { server, url } = await t.serve(root);
    const context = await browser.newContext();
    const page = await context.newPage();
    page.on('pageerror', (e) => check(false, 'offline: no error on the page: ' + e));
    await page.goto(`${url}/${sub}/manifest.webmanifest`);
    await page.evaluate(() => caches.open('divebomb-stale'));
    await page.goto(`${url}/${sub}/index.html`);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 15000 });
    const names = await page.evaluate(async () => caches.keys());
    check(names.length === 1 && /^divebomb-[0-9a-f]{16}$/.test(names[0]),
      `offline: one cache of this build, the old one dropped (${names.join(', ')})`);
    server.kill();
    await new Promise((r) => server.on('exit', r));
    await page.reload();
    await page.waitForFunction(() => window.divebombStats && window.divebombStats.presents > 0, null, { timeout: 15000 });
    await press(page, 'Space');
    const menu = await waitText(page, 'say', /МЕНЮ/);
    check(menu !== null, 'offline: with the server gone the reloaded lesson runs to its menu');
    await context.close();
  }

  // ?b under prefers-reduced-motion: no flicker until the pupil says yes.
  async function motionCase(browser, site) {
    const page = await openPage(browser, site + '/index.html?b', {}, { reducedMotion: 'reduce' });
    const first = await page.evaluate(() => ({ blink: window.divebombStats.blink,
      shown: !document.getElementById('motion').hidden,
      text: document.getElementById('motion-text').textContent }));
    check(!first.blink && first.shown && /уменьшение движения/.test(first.text),
      `motion: ?b starts without blinking and says why ("${first.text}")`);
    for (const k of ['Space', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter']) await press(page, k);
    await page.waitForTimeout(300);
    const a = await page.evaluate(() => window.divebombStats.presents);
    await page.waitForTimeout(1000);
    const b = await page.evaluate(() => window.divebombStats.presents);
    check(b - a === 0, `motion: the explanation's prompt is still (${b - a} presents in 1 s)`);
    await page.click('#motion-on');
    await page.waitForFunction(() => window.divebombStats && window.divebombStats.presents > 0, null, { timeout: 15000 });
    const after = await page.evaluate(() => ({ blink: window.divebombStats.blink,
      shown: !document.getElementById('motion').hidden }));
    check(after.blink && !after.shown, `motion: the button turns blinking on (${JSON.stringify(after)})`);
    await page.context().close();
  }

  return { wordsCase, phoneCase, steadyCase, offlineCase, motionCase };
};
module.exports.axeViolations = axeViolations;
module.exports.waitText = waitText;
