// The browser test's case of the flight one can hear: off at first (nothing
// fetched, nothing said), then the flight's four descriptions in the polite
// live region, the falling tone measured off the page's output and its mute,
// and the live regions spoken in the page's language, in Russian and German.
'use strict';
const path = require('path');

module.exports = ({ check, openPage, waitKeysRead, axeViolations, webOut }) => {
  const keys = async (page, list) => {
    for (const k of list) { await page.keyboard.press(k); await waitKeysRead(page); }
  };
  const digits = (n) => String(n).split('');
  const pressed = (page, id) => page.getAttribute('#' + id, 'aria-pressed');

  // Page-side: a record of the flight's region, the tone measured every 40 ms
  // and the stubbed speech, from now on.
  function record() {
    const r = window.__heard = { said: [], tone: [], spoken: [] };
    const region = document.getElementById('hear-say');
    new MutationObserver(() => r.said.push(region.textContent.replace(/\u200b$/, '')))
      .observe(region, { childList: true, characterData: true, subtree: true });
    setInterval(() => {
      const t = window.divebombStats.heardTone();
      r.tone.push([r.said.length, t.hz, t.level]);
    }, 40);
    Object.defineProperty(window, 'speechSynthesis', { configurable: true, value: {
      speak: (u) => r.spoken.push([u.text, u.lang]), cancel: () => r.spoken.push(['(cancel)', '']) } });
  }

  // One flight with the answer s from the menu (first: from the title); the
  // record of it once the page has the flight's end.
  async function fly(page, s, first, flights) {
    await page.evaluate(() => { window.__heard.said = []; window.__heard.tone = []; window.__heard.spoken = []; });
    await keys(page, (first ? ['Space', 'ArrowDown', 'ArrowDown', 'Enter'] : ['Space', 'Enter'])
      .concat(digits(s), ['Enter']));
    await page.waitForFunction((n) => window.divebombPage.flights.length >= n ||
      (window.divebombLab && window.divebombLab.flights.length >= n), flights, { timeout: 30000 });
    await page.waitForTimeout(300);
    return page.evaluate(() => ({ ...window.__heard, alert: document.getElementById('alert').textContent }));
  }

  // The tone while it sounds: its frequencies fall (by at least an octave, no
  // step up beyond the measure's spread) and it is silent after the landing.
  function falling(tone) {
    const sounding = tone.filter((t) => t[2] > 0.01 && t[0] < 4);
    const hz = sounding.map((t) => t[1]);
    // The measure spans 170 ms (8192 samples): the silence shows in it 300 ms on.
    const after = tone.filter((t) => t[0] >= 4).slice(8);
    const ok = hz.length >= 5 && hz[0] > 1.8 * hz[hz.length - 1] &&
      hz.every((f, i) => i === 0 || f <= hz[i - 1] + 12) && after.length > 0 &&
      after.every((t) => t[2] < 0.001);
    return { ok, text: `${hz.length} samples from ${hz[0] && hz[0].toFixed(0)} to ` +
      `${hz.length && hz[hz.length - 1].toFixed(0)} Hz, after the landing the level ` +
      `${after.length ? Math.max(...after.map((t) => t[2])).toFixed(4) : 'unmeasured'}` };
  }

  async function hearCase(browser, site) {
    await language(browser, site + '/index.html', 'ru', {
      release: 'Сброс: высота 5000 м', pullOut: 'Самолёт выходит из пике', half: 'Бомба на полпути: 2500 м',
      short: /^Бомба упала: недолёт (\d+) м$/, alert: /^Промах!.*упала в (\d+) м до цели/,
      hit: 'Бомба упала точно в цель', names: ['Описание полёта', 'Тон высоты', 'Читать вслух'] });
    await language(browser, site + '/index.html?lang=de', 'de', {
      release: 'Abwurf: Höhe 5000 m', pullOut: 'Das Flugzeug fängt den Sturzflug ab',
      half: 'Bombe auf halbem Weg: 2500 m', short: /^Die Bombe fiel: (\d+) m zu kurz$/,
      alert: /^Daneben!.*Bombe (\d+) m vor dem Ziel/,
      hit: 'Die Bombe fiel genau ins Ziel', names: ['Flugbeschreibung', 'Höhenton', 'Vorlesen'] });
    // divebomb.html from disk has the sounds' script inside: the switch needs no fetch.
    const page = await openPage(browser, 'file://' + path.resolve(webOut, 'divebomb.html'));
    await page.click('#hear-describe');
    const region = await page.waitForFunction(() => document.getElementById('hear-say'), null,
      { timeout: 5000 }).then(() => true, () => false);
    const fetched = await page.evaluate(() => performance.getEntriesByType('resource')
      .filter((e) => /flight_hear/.test(e.name)).length);
    check(region && fetched === 0, `hear: divebomb.html turns the description on with nothing fetched (${region}, ${fetched})`);
    await page.context().close();
  }

  async function language(browser, url, lang, want) {
    const page = await openPage(browser, url);
    const fetched = () => page.evaluate(() => performance.getEntriesByType('resource')
      .map((e) => e.name).filter((n) => /flight_hear/.test(n)).length);
    // Off at first: the switches are there, nothing of theirs is fetched or runs.
    await page.waitForTimeout(500);
    const first = await page.evaluate(() => ({
      region: !!document.getElementById('hear-say') || !!document.getElementById('hear-tone'),
      names: ['describe', 'speech'].map((k) => document.getElementById('hear-' + k))
        .map((b) => b.textContent + ':' + b.getAttribute('aria-pressed')) }));
    const cached = await page.evaluate(async () => {
      if (!navigator.serviceWorker) return [];
      await navigator.serviceWorker.ready;
      const names = [];
      for (const k of await caches.keys()) for (const r of await (await caches.open(k)).keys()) names.push(r.url);
      return names;
    });
    check(!first.region && await fetched() === 0 && !cached.some((n) => /flight_hear/.test(n)) &&
      first.names.join() === `${want.names[0]}:false,${want.names[2]}:false`,
      `hear ${lang}: off at first, nothing fetched or cached for it (${first.names.join(', ')}; ` +
      `${cached.length} files cached)`);
    let v = await axeViolations(page);
    check(v.length === 0, `hear ${lang}: axe finds no violations with the switches shown` + (v.length ? ': ' + v.join('; ') : ''));
    await page.click('#hear-describe');
    await page.click('#hear-speech');
    await page.waitForFunction(() => document.getElementById('hear-say'), null, { timeout: 10000 });
    check(await fetched() === 1 && await pressed(page, 'hear-describe') === 'true' &&
      await pressed(page, 'hear-tone') === 'true' && await page.isVisible('#hear-tone'),
      `hear ${lang}: the switch fetches the sounds' script once and shows the tone's mute, on`);
    check(await page.textContent('#hear-tone') === want.names[1], `hear ${lang}: the mute is named "${want.names[1]}"`);
    // The worker keeps the script once fetched, for the next visit offline.
    const inCache = () => page.evaluate(async () => {
      for (const k of await caches.keys())
        if ((await (await caches.open(k)).keys()).some((r) => /flight_hear\.js$/.test(r.url))) return true;
      return false;
    });
    let kept = false;
    for (let k = 0; k < 50 && !kept; k++) {
      kept = await inCache();
      if (!kept) await page.waitForTimeout(100);
    }
    check(kept, `hear ${lang}: the worker keeps the sounds' script once fetched`);
    v = await axeViolations(page);
    check(v.length === 0, `hear ${lang}: axe finds no violations with the switches on` + (v.length ? ': ' + v.join('; ') : ''));
    await page.evaluate(record);
    await page.focus('#lesson');

    // A miss short of the target: the four descriptions, the landing's
    // distance that of the lesson's own outcome words; the tone falls and stops.
    const miss = await fly(page, 4500, true, 1);
    const short = want.short.exec(miss.said[3] || '');
    const alertOff = want.alert.exec(miss.alert);
    check(miss.said.length === 4 && miss.said[0] === want.release && miss.said[1] === want.pullOut &&
      miss.said[2] === want.half && short && alertOff && short[1] === alertOff[1],
      `hear ${lang}: a miss is described once each in order (${miss.said.join(' | ')}; the lesson: "${miss.alert}")`);
    const fall = falling(miss.tone);
    check(fall.ok, `hear ${lang}: the tone falls with the bomb and stops at the landing (${fall.text})`);
    const spokenLang = miss.spoken.filter((u) => u[1]).every((u) => u[1] === lang);
    const spoken = miss.spoken.map((u) => u[0]);
    check(spokenLang && miss.said.every((t) => spoken.includes(t)) &&
      spoken.includes(miss.alert.replace(/\u200b/g, '')) && spoken.indexOf('(cancel)') >= 0,
      `hear ${lang}: speech says the live regions' words in ${lang}, the outcome at once ` +
      `(${miss.spoken.length} utterances, ${[...new Set(miss.spoken.map((u) => u[1]))].join()})`);

    // Muted: a hit is described, and nothing sounds.
    await page.click('#hear-tone');
    await page.focus('#lesson');
    const hit = await fly(page, 3295, false, 2);
    const loudest = Math.max(0, ...hit.tone.map((t) => t[2]));
    check(hit.said.length === 4 && hit.said[0] === want.release && hit.said[3] === want.hit &&
      hit.tone.length > 20 && loudest < 0.002,
      `hear ${lang}: muted, a hit is described (${hit.said.join(' | ')}) and silent (level ${loudest.toFixed(4)} ` +
      `over ${hit.tone.length} samples)`);
    // Off again: the next visit keeps the choice; nothing more is said.
    await page.click('#hear-describe');
    await page.click('#hear-speech');
    const stored = await page.evaluate(() => window.localStorage.getItem('divebomb-hear'));
    check(stored === '{"describe":false,"speech":false,"mute":true}', `hear ${lang}: the switches are kept (${stored})`);
    await page.context().close();
  }

  return { hearCase };
};
