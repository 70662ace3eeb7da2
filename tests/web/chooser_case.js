// The browser test's case of the language choosers: the pupil's page and the
// teacher's name every language of the table in itself, switch the page to
// the one chosen, and keep the choice when the page is opened again.
'use strict';
const { languageTable } = require('./language_table');

module.exports = ({ check, openPage }) => {
  const shown = (page) => page.waitForFunction(() => window.divebombStats && window.divebombStats.presents > 0,
    null, { timeout: 15000 });
  const teacherReady = (page) => page.waitForFunction(() => window.teacherReady === true, null, { timeout: 15000 });
  // The chosen language and the chooser's choice on a page.
  const state = (page, id) => page.evaluate((i) => [document.documentElement.lang,
    document.getElementById(i).value], id);

  async function chooserCase(browser, site) {
    const want = languageTable().map((l) => `${l.code}:${l.name}`);
    const page = await openPage(browser, site + '/index.html');
    const names = await page.$$eval('#language option', (o) => o.map((x) => `${x.lang}:${x.textContent}`));
    check(JSON.stringify(names) === JSON.stringify(want),
      `chooser: the pupil's page names every language in itself (${names.join(', ')})`);
    await Promise.all([page.waitForNavigation(), page.selectOption('#language', 'uk')]);
    await shown(page);
    const chosen = await page.evaluate(() => [document.documentElement.lang, document.title, location.search]);
    check(chosen[0] === 'uk' && chosen[2] === '?lang=uk' && chosen[1] !== 'Пикирующий бомбардировщик',
      `chooser: choosing Українська shows the page in Ukrainian (${chosen.join(' | ')})`);
    await page.goto(site + '/index.html');
    await shown(page);
    const kept = await state(page, 'language');
    check(kept.join() === 'uk,uk', `chooser: the page opened again without ?lang= is Ukrainian (${kept})`);
    await page.context().close();

    const context = await browser.newContext();
    const teacher = await context.newPage();
    await teacher.goto(site + '/teacher.html');
    await teacherReady(teacher);
    const own = await teacher.$$eval('#page-language option', (o) => o.map((x) => `${x.lang}:${x.textContent}`));
    check(JSON.stringify(own) === JSON.stringify(want),
      `chooser: the teacher's page names every language in itself (${own.join(', ')})`);
    await Promise.all([teacher.waitForNavigation(), teacher.selectOption('#page-language', 'es')]);
    await teacherReady(teacher);
    await teacher.goto(site + '/teacher.html');
    await teacherReady(teacher);
    const again = await state(teacher, 'page-language');
    check(again.join() === 'es,es', `chooser: the teacher's page keeps Español when opened again (${again})`);
    await context.close();
  }

  return { chooserCase };
};
