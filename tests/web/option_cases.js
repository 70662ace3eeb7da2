// The browser test's cases of the page's options and ends: ?variant and the
// problem's numbers, ?b, the page's language, the touch key strip, a failed allocation.
'use strict';
const { expected } = require('./shots');
const { languageTable } = require('./language_table');

module.exports = ({ check, openPage, play, runHeadless, waitKeysRead, waitForShot }) => {
  // A page whose address is refused before the program starts: its exit code,
  // the message it shows, and how many pictures it presented.
  async function refusedEnd(browser, url) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.divebombStats && window.divebombStats.exitCode !== null,
      null, { timeout: 15000 });
    const end = await page.evaluate(() => [window.divebombStats.exitCode,
      document.getElementById('end-text').textContent, window.divebombStats.presents]);
    await context.close();
    return end;
  }

  // ?variant=N and ?h=&v=&a= pose the problem as --variant and --height, --speed
  // and --angle do; numbers out of range are refused with a message.
  async function variantCase(browser, site) {
    const script = 'Space Down Down Down shot:hint Up Enter shot:statement';
    for (const [query, options] of [['?variant=17', ['--variant', '17']],
      ['?h=4000&v=200&a=50', ['--height', '4000', '--speed', '200', '--angle', '50']]]) {
      const { dir } = runHeadless('variant' + query.length, script, options);
      const page = await openPage(browser, site + '/index.html' + query);
      await play(page, 'variant ' + query, script, dir);
      await page.context().close();
    }
    const end = await refusedEnd(browser, site + '/index.html?h=99');
    // In the page's language throughout: the refused field named, not the option's English words.
    check(end[0] === 2 && /1000 до 6000/.test(end[1]) && /\(h=99\)/.test(end[1]) &&
      !/--height|needs/.test(end[1]) && end[2] === 0,
      `variant: a height out of range is refused with a message ("${end[1]}")`);
  }

  // The page's ?b is the program's parameter b: the explanation's prompt flickers.
  async function blinkModeCase(browser, site) {
    const page = await openPage(browser, site + '/index.html?b');
    for (const k of ['Space', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter']) {
      await page.keyboard.press(k);
      await waitKeysRead(page);
    }
    await page.waitForTimeout(300);
    const a = await page.evaluate(() => window.divebombStats.presents);
    await page.waitForTimeout(1000);
    const b = await page.evaluate(() => window.divebombStats.presents);
    check(b - a >= 10, `blink mode: with ?b the explanation's prompt flickers (${b - a} presents in 1 s)`);
    await page.context().close();
  }

  // The page's language: the browser's first language that the lesson has (an
  // English browser gets the English lesson), or ?lang=CODE; an unknown code is
  // refused with a message naming the languages.
  async function languageCase(browser, site) {
    const script = 'Space shot:menu Down Enter shot:statement';
    for (const [name, query, locale, lang] of [['en', '', 'en-US', 'en'], ['de', '?lang=de', 'ru-RU', 'de'],
      ['fr', '', 'ja-JP,fr-FR', 'fr']]) {
      const { dir } = runHeadless('lang-' + name, script, ['--lang', lang]);
      const context = await browser.newContext({ locale: locale.split(',')[0] });
      await context.setExtraHTTPHeaders({ 'Accept-Language': locale });
      const page = await context.newPage();
      await page.addInitScript((l) => Object.defineProperty(navigator, 'languages', { get: () => l }),
        locale.split(','));
      await page.goto(site + '/index.html' + query);
      await page.waitForFunction(() => window.divebombStats && window.divebombStats.presents > 0,
        null, { timeout: 15000 });
      const html = await page.evaluate(() => [document.documentElement.lang, document.title]);
      check(html[0] === lang, `language: ${locale} ${query || '(no ?lang)'} gives a page in ${lang} (${html})`);
      await play(page, 'language ' + name, script, dir);
      await context.close();
    }
    const end = await refusedEnd(browser, site + '/index.html?lang=xx');
    check(end[0] === 2 && languageTable().every((l) => end[1].includes(`${l.code} (${l.name})`)),
      `language: ?lang=xx is refused with a message ("${end[1]}")`);
  }

  async function touchCase(browser, site) {
    const { dir } = runHeadless('touch', 'Space shot:menu Down shot:menu2');
    const page = await openPage(browser, site + '/index.html', {}, { hasTouch: true, isMobile: true,
      viewport: { width: 800, height: 700 } });
    const visible = await page.isVisible('#keystrip');
    check(visible, 'touch: a touch screen gets the key strip');
    for (const [label, shot] of [['Пробел', 'menu'], ['Вниз', 'menu2']]) {
      await page.tap(`#keystrip button[aria-label="${label}"]`);
      await waitKeysRead(page);
      const diff = await waitForShot(page, expected(dir, shot, []), 10000);
      check(diff === 0, `touch: the strip's ${label} leads to the headless shot ${shot}`);
    }
    await page.context().close();
  }

  async function allocationCase(browser, site) {
    const page = await openPage(browser, site + '/index.html', { failAlloc: 1 });
    for (const k of ['Space', 'ArrowDown', 'ArrowDown', 'Enter', '3', '2', '9', '5', 'Enter']) {
      await page.keyboard.press(k);
      if (k !== 'Enter') await waitKeysRead(page);
    }
    await page.waitForFunction(() => window.divebombStats.exitCode !== null, null, { timeout: 5000 });
    const end = await page.evaluate(() => [window.divebombStats.exitCode,
      document.getElementById('end-text').textContent]);
    check(end[0] === 203 && /памяти/.test(end[1]), `allocation: exit code 203 is shown as a message ("${end[1]}")`);
    await page.context().close();
  }

  return { variantCase, blinkModeCase, languageCase, touchCase, allocationCase };
};
