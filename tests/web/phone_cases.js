// The browser test's cases for a phone: held sideways, the key strip beside a
// picture as high as the screen allows, in and out of full screen, played to a
// hit by the strip's taps alone; and every tap target a finger's size, upright
// and sideways, with the lab panel open and in full screen.
'use strict';
const { axeViolations, waitText } = require('./reach_cases');

const PHONE = { hasTouch: true, isMobile: true, deviceScaleFactor: 3 };
const UPRIGHT = { width: 360, height: 740 };
const SIDEWAYS = { width: 740, height: 360 };
const FINGER_PX = 44;

// Page-side: the boxes of the picture, the header and the key strip, and
// whether the page scrolls sideways.
function boxes() {
  const box = (id) => {
    const r = document.querySelector(id).getBoundingClientRect();
    return { x: r.x, y: r.y, w: r.width, h: r.height, right: r.right, bottom: r.bottom };
  };
  return { screen: box('#screen'), header: box('header'), strip: box('#keystrip'),
    full: document.fullscreenElement === document.documentElement,
    sideways: document.documentElement.scrollWidth > window.innerWidth,
    stripShown: document.getElementById('keystrip').checkVisibility() };
}

// Page-side: the picture's width, and whether it lies whole within the stage
// (which clips it).
function pictureShown() {
  const c = document.getElementById('screen').getBoundingClientRect();
  const s = document.getElementById('stage').getBoundingClientRect();
  return { w: c.width, whole: c.top >= s.top - 0.5 && c.bottom <= s.bottom + 0.5 &&
    c.left >= s.left - 0.5 && c.right <= s.right + 0.5 };
}

// Page-side: every visible control smaller than a fingertip, as "name WxH".
function smallTargets(min) {
  const controls = 'a[href], button, input, select, summary, textarea, [tabindex]:not([tabindex="-1"]), ' +
    '[role="button"], [role="checkbox"], [role="switch"], [role="tab"]';
  return [...document.querySelectorAll(controls)]
    .filter((e) => e.checkVisibility({ visibilityProperty: true, opacityProperty: true }))
    .map((e) => [e, e.getBoundingClientRect()])
    .filter(([, r]) => r.width < min || r.height < min)
    .map(([e, r]) => `${e.id || e.getAttribute('aria-label') || e.textContent.trim().slice(0, 20)} ` +
      `${r.width.toFixed(0)}x${r.height.toFixed(0)}`);
}

module.exports = (t) => {
  const { check, openPage, waitKeysRead } = t;

  // A tap on what the selector finds; false where it is hidden or covered.
  const tap = (page, selector) => page.tap(selector, { timeout: 5000 }).then(() => true, () => false);

  // Taps the strip's keys in turn, each read before the next; gives the
  // first key that could not be tapped (hidden or covered), or null.
  async function tapKeys(page, labels) {
    for (const label of labels) {
      const key = `#keystrip button[aria-label="${label}"], #keystrip button[data-key="${label}"]`;
      if (!(await tap(page, key))) return label;
      await waitKeysRead(page);
    }
    return null;
  }

  // The picture at least half the width and as high as the room under the
  // header (the whole height in full screen), the strip beside it and on the
  // screen, nothing scrolling sideways.
  function checkSideways(b, what) {
    const room = b.full ? SIDEWAYS.height : SIDEWAYS.height - b.header.bottom;
    check(b.screen.w >= SIDEWAYS.width / 2 && b.screen.h >= room - 1 && b.screen.bottom <= SIDEWAYS.height + 0.5,
      `sideways: ${what}, the picture ${b.screen.w.toFixed(0)}x${b.screen.h.toFixed(0)} of ` +
      `${SIDEWAYS.width}x${SIDEWAYS.height}, ${room.toFixed(0)} px high below the header`);
    check(b.stripShown && b.strip.x >= b.screen.right - 0.5 && b.strip.y < b.screen.bottom &&
      b.strip.right <= SIDEWAYS.width + 0.5 && b.strip.bottom <= SIDEWAYS.height + 0.5 && !b.sideways,
      `sideways: ${what}, the key strip (${b.strip.w.toFixed(0)}x${b.strip.h.toFixed(0)} at ` +
      `${b.strip.x.toFixed(0)},${b.strip.y.toFixed(0)}) beside the picture and on the screen`);
  }

  async function axeOn(page, what) {
    const v = await axeViolations(page);
    check(v.length === 0, `sideways: axe finds no violations ${what}` + (v.length ? ': ' + v.join('; ') : ''));
  }

  // Held sideways: the button takes the page to full screen with its strip,
  // the strip's taps alone play to a hit there, and the button leaves.
  async function sidewaysCase(browser, site) {
    const page = await openPage(browser, site + '/index.html', {}, { ...PHONE, viewport: SIDEWAYS });
    // A log of earlier answers: the header has its button too, the most it holds.
    await page.evaluate(() => window.localStorage.setItem('divebomb-log', '{}\n'));
    await page.reload();
    await page.waitForFunction(() => window.divebombStats && window.divebombStats.presents > 0 &&
      !document.getElementById('download-log').hidden, null, { timeout: 15000 });
    checkSideways(await page.evaluate(boxes), 'in the page');
    await axeOn(page, 'in the page');
    await tap(page, '#fullscreen');
    const full = await page.waitForFunction(() => document.fullscreenElement === document.documentElement &&
      document.getElementById('fullscreen').getAttribute('aria-pressed') === 'true',
    null, { timeout: 5000 }).then(() => true, () => false);
    check(full, 'sideways: the button takes the whole page to full screen, and is pressed');
    checkSideways(await page.evaluate(boxes), 'in full screen');
    await axeOn(page, 'in full screen');
    const untapped = await tapKeys(page, ['Пробел', 'Вниз', 'Вниз', 'Enter', '3', '2', '9', '5', 'Enter']);
    const hit = untapped ? null : await waitText(page, 'alert', /^Попадание! При s = 3295 м/, 40000);
    check(hit !== null, `sideways: in full screen the strip's taps play to a hit ("${hit}"` +
      (untapped ? `; the key ${untapped} could not be tapped)` : ')'));
    await tap(page, '#fullscreen');
    const left = await page.waitForFunction(() => !document.fullscreenElement &&
      document.getElementById('fullscreen').getAttribute('aria-pressed') === 'false',
    null, { timeout: 5000 }).then(() => true, () => false);
    check(left, 'sideways: the button leaves full screen');
    checkSideways(await page.evaluate(boxes), 'out of full screen again');
    const small = await page.evaluate(smallTargets, FINGER_PX);
    check(small.length === 0, `sideways: every tap target at least ` +
      `${FINGER_PX}x${FINGER_PX}` + (small.length ? ` (${small.join(', ')})` : ''));
    await page.context().close();
  }

  // Every control a finger can reach: 44 x 44 CSS px at least, upright and
  // sideways, in the page, with the lab panel open, and in full screen.
  async function targetCase(browser, site) {
    for (const [name, viewport] of [['upright', UPRIGHT], ['sideways', SIDEWAYS]]) {
      const page = await openPage(browser, site + '/index.html', {}, { ...PHONE, viewport });
      const small = [];
      const measure = async (what) => {
        const s = await page.evaluate(smallTargets, FINGER_PX);
        if (s.length) small.push(`${what}: ${s.join(', ')}`);
      };
      await measure('page');
      const closed = await page.evaluate(pictureShown);
      await tap(page, '#lab-panel summary');
      await page.waitForFunction(() => window.divebombPage.translateLab, null, { timeout: 5000 });
      await measure('lab open');
      // The lab panel takes room of its own: the picture stays whole and as large.
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      const open = await page.evaluate(pictureShown);
      check(open.whole && open.w === closed.w, `targets: ${name}, with the lab panel open the picture is ` +
        `whole (${open.whole}) and ${open.w.toFixed(0)} px wide as with it closed (${closed.w.toFixed(0)})`);
      await tap(page, '#lab-panel summary');
      await tap(page, '#fullscreen');
      const full = await page.waitForFunction(() => document.fullscreenElement, null, { timeout: 5000 })
        .then(() => true, () => false);
      if (full) await measure('full screen'); else small.push('full screen: the button did not go there');
      check(small.length === 0, `targets: ${name}, every tap target at least ${FINGER_PX}x${FINGER_PX}` +
        (small.length ? ` (${small.join('; ')})` : ''));
      await page.context().close();
    }
  }

  return { sidewaysCase, targetCase };
};
