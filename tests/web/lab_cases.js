// The browser test's cases of the flight lab's panel: its buttons, pause and
// step, the flight's data and chart, and the panel in the page's language.
'use strict';

module.exports = ({ check, openPage, waitKeysRead }) => {
  // The lab panel: named buttons, pause and step, two flights at 2x, the data
  // file's rows and one chart path per flight.
  async function labCase(browser, site) {
    const page = await openPage(browser, site + '/index.html');
    await page.click('#lab-panel summary');
    const names = ['Пауза', 'Шаг', 'Медленнее', 'Быстрее', 'Метки и скорости', 'Скачать данные полёта'];
    for (const name of names)
      check(await page.getByRole('button', { name, exact: true }).count() === 1, `lab: a button "${name}"`);
    const button = (name) => page.getByRole('button', { name, exact: true });
    const keys = async (list) => {
      for (const k of list) { await page.keyboard.press(k); await waitKeysRead(page); }
    };
    const t = () => page.evaluate(() => document.getElementById('lab-t').textContent);
    await button('Быстрее').click();
    check(await page.evaluate(() => document.getElementById('lab-speed').textContent) === '2',
      'lab: the speed reads 2 after "Быстрее"');
    await keys(['Space', 'ArrowDown', 'ArrowDown', 'Enter', '3', '0', '0', '0', 'Enter']);
    await page.waitForFunction(() => /с$/.test(document.getElementById('lab-t').textContent), null,
      { timeout: 10000 });
    await button('Пауза').click();
    await page.waitForTimeout(100);
    const held = await t();
    await page.waitForTimeout(500);
    const still = await t();
    await button('Шаг').click();
    await page.waitForFunction((h) => document.getElementById('lab-t').textContent !== h, held,
      { timeout: 5000 });
    const stepped = await t();
    const seconds = (text) => parseFloat(text.replace(',', '.'));  // "1,23 с": a decimal comma in Russian
    check(held === still && Math.abs(seconds(stepped) - seconds(held) - 0.17) < 0.006 &&
      await button('Пауза').getAttribute('aria-pressed') === 'true',
      `lab: paused the flight holds (${held}, ${still}) and a step adds one frame (${stepped})`);
    await button('Пауза').click();
    await page.waitForFunction(() => window.divebombLab.flights.length === 1, null, { timeout: 20000 });
    await keys(['Space', 'Enter', '2', '0', '0', '0', 'Enter']);  // the menu keeps its entry
    await page.waitForFunction(() => window.divebombLab.flights.length === 2, null, { timeout: 20000 });
    const got = await page.evaluate(() => ({
      rows: window.divebombLab.csv.trim().split('\n'),
      paths: document.querySelectorAll('#lab-chart path.flight').length,
      exact: document.querySelectorAll('#lab-chart path.exact').length,
      result: document.getElementById('lab-result').textContent,
      vx: document.getElementById('lab-vx').textContent }));
    const bombs = got.rows.filter((r) => r.split(',')[1] === 'bomb');
    check(got.rows[0] === 't_s,body,x_m,y_m,vx_ms,vy_ms' && /^0\.00,target,2000\.000,/.test(got.rows[1]) &&
      got.rows.slice(1).every((r) => r.split(',').length === 6) && bombs.length > 100,
      `lab: the data has its header, the target and ${bombs.length} bomb rows`);
    check(got.paths === 2 && got.exact === 1, `lab: the chart draws ${got.paths} flights and the exact path`);
    // Released 2000 m before the target, the bomb lands past it by what the
    // answer lacks.
    check(/мимо, перелёт 1295,4 м; .*ваш меньше на 1295,4 м/.test(got.result) && /м\/с$/.test(got.vx),
      `lab: the readouts are text ("${got.result}", vx ${got.vx})`);
    await page.context().close();
  }

  // The lab panel in the page's language: German buttons once the pack has come,
  // its speed's label, and the touch key strip's words.
  async function labLanguageCase(browser, site) {
    const page = await openPage(browser, site + '/index.html?lang=de');
    await page.click('#lab-panel summary');
    const names = ['Pause', 'Schritt', 'Langsamer', 'Schneller', 'Marken und Geschwindigkeiten',
      'Flugdaten herunterladen'];
    for (const name of names) {
      const found = await page.getByRole('button', { name, exact: true }).waitFor({ timeout: 10000 })
        .then(() => true, () => false);
      check(found, `lab in German: a button "${name}"`);
    }
    const speed = await page.evaluate(() => document.getElementById('lab-speed-label').textContent);
    check(speed === 'Tempo:', `lab in German: the speed's label ("${speed}")`);
    // The touch key strip's words too (its named keys are looked up by data-key).
    const strip = await page.evaluate(() => ['ArrowUp', 'Backspace', 'Enter', 'Escape'].map((k) => {
      const b = document.querySelector(`#keystrip button[data-key="${k}"]`);
      return b.getAttribute('aria-label') || b.textContent;
    }).join('|'));
    check(strip === 'Nach oben|Löschen|Eingabe|Ende', `key strip in German: ${strip}`);
    await page.context().close();
  }

  return { labCase, labLanguageCase };
};
