// The browser test's cases of the flight lab's panel: its buttons, pause and
// step, the flight's data and chart, and the panel in the page's language.
'use strict';

module.exports = ({ check, openPage, waitKeysRead }) => {
  // The lab panel: named buttons, pause and step, two flights at 2x, the data
  // file's rows and one chart path per flight.
  async function labCase(browser, site) {
    const page = await openPage(browser, site + '/index.html');
    await page.click('#lab-panel summary');
    // index.html fetches the panel's script when it first opens.
    await page.waitForFunction(() => window.divebombLab, null, { timeout: 10000 });
    const names = ['Пауза', 'Шаг', 'Медленнее', 'Быстрее', 'Метки и скорости', 'Скачать данные полётов'];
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
    await keys(['Space', 'Enter', '4', '5', '0', '0', 'Enter']);
    await page.waitForFunction(() => window.divebombLab.flights.length === 3, null, { timeout: 20000 });
    const got = await page.evaluate(() => ({
      rows: window.divebombLab.csv.trim().split('\n'),
      colors: [...document.querySelectorAll('#lab-chart path.flight')].map((p) => p.getAttribute('stroke')),
      exact: document.querySelectorAll('#lab-chart path.exact').length,
      // The exact path after (over) every flight's.
      over: (() => {
        const all = [...document.querySelector('#lab-chart').children];
        return all.indexOf(document.querySelector('#lab-chart path.exact')) >
          Math.max(...[...document.querySelectorAll('#lab-chart path.flight')].map((p) => all.indexOf(p)));
      })(),
      legend: [...document.querySelectorAll('#lab-chart text.legend')].map((t) => t.textContent),
      ticks: document.querySelectorAll('#lab-chart path.axis').length,
      result: document.getElementById('lab-result').textContent,
      vx: document.getElementById('lab-vx').textContent }));
    const cols = (r) => r.split(',');
    const bombs = got.rows.filter((r) => cols(r)[2] === 'bomb');
    const landings = got.rows.filter((r) => cols(r)[2] === 'landing');
    check(got.rows[0] === 'flight,t_s,body,x_m,y_m,vx_ms,vy_ms' && /^1,0\.00,target,3000\.000,/.test(got.rows[1]) &&
      got.rows.slice(1).every((r) => cols(r).length === 7) && bombs.length > 300 &&
      landings.map((r) => cols(r)[0]).join() === '1,2,3' && landings.every((r) => cols(r)[4] === '0.000'),
      `lab: one CSV of the three flights, a flight column, ${bombs.length} bomb rows, a landing row each`);
    check(got.colors.length === 3 && new Set(got.colors).size === 3 && got.exact === 1 && got.over,
      `lab: the chart draws three flights in three colours (${got.colors}) and the exact path over them`);
    check(got.legend.length === 4 && /^1: s = 3000 м, перелёт 295,4 м$/.test(got.legend[0]) &&
      /^3: s = 4500 м, недолёт 1204,6 м$/.test(got.legend[2]) && /^точный ответ: s = 3295,4 м$/.test(got.legend[3]) &&
      got.ticks > 8, `lab: the chart's legend (${got.legend.join(' | ')}) and ${got.ticks} ticks`);
    // Released 2000 m before the target, the bomb lands past it by what the
    // answer lacks.
    check(/мимо, недолёт 1204,6 м; .*ваш больше на 1204,6 м/.test(got.result) && /м\/с$/.test(got.vx),
      `lab: the readouts are text ("${got.result}", vx ${got.vx})`);
    // The probe: from the keyboard, five frames back from the last flight's
    // landing; its words are the data's row of that frame.
    await page.focus('#lab-chart');
    for (let k = 0; k < 5; k++) await page.keyboard.press('ArrowLeft');
    const probe = await page.evaluate(() => document.getElementById('lab-probe').textContent);
    const third = got.rows.filter((r) => cols(r)[0] === '3' && /^(bomb|landing)$/.test(cols(r)[2]));
    const row = cols(third[third.length - 6]).map(Number);
    const said = (probe.match(/-?\d+,\d+/g) || []).map((n) => Number(n.replace(',', '.')));
    check(/^Полёт 3: t = /.test(probe) && said.length === 5 && Math.abs(said[0] - row[1]) < 0.006 &&
      [2, 3, 4, 5].every((k) => Math.abs(said[k - 1] - row[k + 1]) < 0.051) &&
      await page.getAttribute('#lab-probe', 'role') === 'status',
      `lab: the probe tells the frame as the data has it ("${probe}" for ${third[third.length - 6]})`);
    // A pointer on the chart near the first flight's release probes that flight.
    const box = await page.locator('#lab-chart').boundingBox();
    const at = await page.evaluate(() => {
      const p = document.querySelector('#lab-chart path.flight').getAttribute('d').match(/M([\d.]+) ([\d.]+)/);
      return [+p[1], +p[2]];
    });
    await page.mouse.click(box.x + at[0] / 640 * box.width, box.y + at[1] / 260 * box.height);
    const pointed = await page.evaluate(() => document.getElementById('lab-probe').textContent);
    check(/^Полёт 1: t = /.test(pointed), `lab: pointing at a path probes it ("${pointed}")`);
    const graphs = await page.evaluate(() => [...document.querySelectorAll('#lab-graphs svg')].map((g) =>
      g.getAttribute('aria-label') + ':' + (g.querySelector('path').getAttribute('d').split('L').length)));
    check(graphs.length === 4 && /^x\(t\), м:\d+$/.test(graphs[0]) && /^vy\(t\), м\/с:\d+$/.test(graphs[3]) &&
      graphs.every((g) => +g.split(':')[1] > 20), `lab: four graphs of the chosen flight (${graphs})`);
    // "What if": new numbers start the lesson anew with them.
    check(await page.isVisible('#lab-whatif') && await page.inputValue('#lab-in-h') === '5000',
      'lab: "what if" offers the flight\'s numbers');
    await page.fill('#lab-in-h', '2000');
    await page.fill('#lab-in-v', '200');
    await page.fill('#lab-in-a', '40');
    await Promise.all([page.waitForNavigation(), page.click('#lab-go')]);
    check(new URL(page.url()).search === '?h=2000&v=200&a=40', `lab: "what if" starts ${page.url()}`);
    await page.click('#lab-panel summary');
    await page.waitForFunction(() => window.divebombLab, null, { timeout: 10000 });
    await page.getByRole('button', { name: 'Быстрее', exact: true }).click();
    await keys(['Space', 'ArrowDown', 'ArrowDown', 'Enter', '1', '0', '0', '0', 'Enter']);
    await page.waitForFunction(() => window.divebombLab.flights.length === 1, null, { timeout: 20000 });
    const posed = await page.evaluate(() => window.divebombLab.flights[0].info);
    check(posed.h === 2000 && posed.v === 200 && posed.a === 40, `lab: the new lesson flies h, v, α = ${posed.h}, ${posed.v}, ${posed.a}`);
    await page.context().close();
    // In a test the pupil's numbers are the point: no "what if".
    const exam = await openPage(browser, site + '/index.html?exam');
    await exam.click('#lab-panel summary');
    await exam.waitForFunction(() => window.divebombLab, null, { timeout: 10000 });
    await exam.getByRole('button', { name: 'Быстрее', exact: true }).click();
    for (const k of ['Space', 'ArrowDown', 'ArrowDown', 'Enter', '3', '0', '0', '0', 'Enter']) {
      await exam.keyboard.press(k);
      await waitKeysRead(exam);
    }
    await exam.waitForFunction(() => window.divebombLab.flights.length === 1, null, { timeout: 20000 });
    check(!(await exam.isVisible('#lab-whatif')), 'lab: no "what if" in a test');
    await exam.context().close();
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
    check(strip === 'Nach oben|Löschen|Eingabe|Esc', `key strip in German: ${strip}`);
    await page.context().close();
  }

  return { labCase, labLanguageCase };
};
