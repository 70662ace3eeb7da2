// The browser test's case for the speaker that sleeps while silent: the menu's
// click after a quiet spell wakes it with both tones and the pause between
// them, and the picture still follows the keys after the page slept.
'use strict';
const { TIMER_HZ } = require('./shots');

module.exports = (t) => {
  const { check, openPage, runHeadless, play } = t;

  return async function speakerCase(browser, site) {
    const script = 'Space shot:menu Down shot:menu2';
    const { dir, events } = runHeadless('speaker', script);
    // The click's tones as the headless runner has them: their frequencies and
    // the pause between the first two.
    const sounds = events.filter((e) => e.event === 'sound');
    const want = sounds.map((e) => TIMER_HZ / Math.floor(TIMER_HZ / e.hz));
    const pauseMs = sounds[1].t - sounds[0].t;
    // A wake slower than the click: both its tones come while the clock stands still.
    const page = await openPage(browser, site + '/index.html', { slowWakeMs: 100 });
    let asleep = false, from = 0;
    await play(page, 'speaker', script, dir, {
      beforeKey: async (key) => {
        if (key !== 'Down') return;
        // The menu is silent: the audio context goes to sleep.
        asleep = await page.waitForFunction(() => window.divebombStats.audioState() === 'asleep',
          null, { timeout: 10000 }).then(() => true, () => false);
        from = await page.evaluate(() => window.__toneTimes.length);
      },
    });
    const got = await page.waitForFunction((n) => window.__toneTimes.length >= n + 2 &&
      window.__toneTimes.slice(n), from, { timeout: 5000 }).then((h) => h.jsonValue(), () => []);
    const gapMs = got.length > 1 ? 1000 * (got[1][1] - got[0][1]) : 0;
    check(asleep && got.length === want.length &&
      got.every((c, i) => Math.abs(c[0] - want[i]) < 1e-6) && gapMs >= pauseMs - 0.01,
      `speaker: asleep in the silent menu (${asleep}), the click wakes it with its tones ` +
      `${got.map((c) => c[0].toFixed(0)).join(', ')} (${want.map((f) => f.toFixed(0)).join(', ')} ` +
      `wanted) ${gapMs.toFixed(2)} ms apart on the audio clock (${pauseMs} ms)`);
    const again = await page.waitForFunction(() => window.divebombStats.audioState() === 'asleep',
      null, { timeout: 10000 }).then(() => true, () => false);
    check(again, 'speaker: silent again after the click, it sleeps again');
    await page.context().close();
  };
};
