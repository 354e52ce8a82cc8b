// The form, the problem list and the results panel as a user meets them, in
// Chromium: problems typed into the form run as the batch program runs the
// example decks; pasted decks fill the list; an edit shows in the summary
// card; marks carry `footing check`'s words; the downloads are the batch
// program's files.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { describe, test } from 'node:test';

import {
  clocksOf, downloadFrom, filesUnder, kEpoch, kEpochDate, kEpochTime, kRoot, maskClock,
  nativeCheck, nativeProblems, runNative, runNativeOutputs, screenshotPath, servedPage,
  shownReport, waitIdle, watchedPage
} from './harness.mjs';

const kExamples = filesUnder(join(kRoot, 'examples')).filter((f) => f.endsWith('.dat'));
const kTwentyFive = join(import.meta.dirname, 'decks/twenty_five_cases.dat');
const kFormRerunLimitMs = 50;  // an edit in the form of a 25-load-case problem to its results shown
const kEdits = 5;
const kTablet = { width: 820, height: 1180 };

const served = servedPage();

async function openPage() {
  const watched = await watchedPage(served.browser.context);
  await watched.page.goto(`${served.server.url}index.html?epoch=${kEpoch}`);
  await waitIdle(watched.page);
  return watched;
}

function assertSameReport(pageReport, nativeReport, what) {
  assert.ok(maskClock(pageReport).equals(maskClock(nativeReport)),
            `${what}: the page's report differs from the batch program's`);
  for (const clock of clocksOf(pageReport)) assert.equal(clock, `${kEpochDate} ${kEpochTime}`, what);
}

// The deck replaced by `text` as a paste does: one input of the whole text.
async function pasteDeck(page, text) {
  await page.locator('#deck').focus();
  await page.keyboard.press('Control+A');
  if (text) await page.keyboard.insertText(text);
  else await page.keyboard.press('Delete');
  await waitIdle(page);
}

// Types a text into a field as a user does: the old text selected away,
// then key by key.
async function typeInto(page, selector, text) {
  const field = page.locator(selector);
  await field.fill('');
  if (text !== '') await field.pressSequentially(text);
}

// A JSON problem (as `footing deck --json` gives it) entered through the
// form as a new problem: texts typed, codes chosen from the lists, load
// rows added.
async function enterProblem(page, problem) {
  await page.click('#new-problem');
  for (const [key, value] of Object.entries(problem)) {
    if (key === 'loads') continue;
    const field = page.locator(`#f-${key}`);
    if (await field.evaluate((e) => e.tagName) === 'SELECT') await field.selectOption(String(value));
    else await typeInto(page, `#f-${key}`, String(value));
  }
  for (let i = 1; i < problem.loads.length; ++i) await page.click('#add-load');
  for (const [i, load] of problem.loads.entries()) {
    for (const [key, value] of Object.entries(load)) {
      const selector = `#f-${key}-${i + 1}`;
      const field = page.locator(selector);
      if (await field.evaluate((e) => e.tagName) === 'SELECT') await field.selectOption(String(value));
      else await typeInto(page, selector, String(value));
    }
  }
}

// The P1/PA of the summary card.
function cardRatio(page) {
  return page.locator('#section .card div', { has: page.locator('dt', { hasText: 'P1/PA' }) })
    .locator('dd').textContent();
}

describe('the form', () => {
  for (const name of ['spread_design.dat', 'pile_investigation.dat']) {
    test(`entered by hand gives the batch program's report of ${name}`, async () => {
      const { page, problems } = await openPage();
      await pasteDeck(page, '');
      assert.equal(await page.locator('#problem-list option').count(), 0);
      const path = join(kRoot, 'examples', name);
      for (const problem of nativeProblems(path)) await enterProblem(page, problem);
      await waitIdle(page);
      assertSameReport(await shownReport(page), runNative(readFileSync(path)).report, name);
      assert.equal(await page.locator('#problem-list option').count(), nativeProblems(path).length);
      assert.deepEqual(problems, []);
      await page.close();
    });
  }

  test('a changed load changes P1/PA in the summary card, as the batch program has it', async () => {
    const { page } = await openPage();
    const before = await cardRatio(page);
    await typeInto(page, '#f-PS-3', '900');
    await waitIdle(page);
    const after = await cardRatio(page);
    assert.notEqual(after, before);
    const deckText = Buffer.from(await page.locator('#deck').inputValue(), 'latin1');
    assertSameReport(await shownReport(page), runNative(deckText).report, 'the edited deck');
    assert.match(after, /^\d+\.\d{3}\s*(OK|OVER)$/);
  });

  test('names its fields in the engineer\'s words, the deck\'s code beside them', async () => {
    const { page } = await openPage();
    const captions = await page.locator('#form .field .name').allTextContents();
    for (const caption of ['Problem number', 'Mode (I/D)', 'Method (S/L)', 'Footing type (S/P)', 'FPC', 'P1 MAX']) {
      assert.ok(captions.includes(caption), `${caption} in ${captions.join(', ')}`);
    }
    for (const name of ['PROBNO', 'IDMODE', 'SLMODE', 'SPTYPE', 'P1MAX']) {
      assert.ok(!captions.some((c) => c.includes(name)), `${name} in ${captions.join(', ')}`);
    }
    await page.close();
  });

  test('a value out of range is marked as typed, in the words of footing check', async () => {
    const { page } = await openPage();
    await typeInto(page, '#f-FPC', '30');
    await waitIdle(page);
    const deckText = Buffer.from(await page.locator('#deck').inputValue(), 'latin1');
    const findings = nativeCheck(deckText);
    assert.equal(findings.length, 1, findings.join('\n'));
    const words = findings[0].replace(/^deck\.dat:2: columns 7-11 \(FPC\): warning: /, '');
    assert.notEqual(words, findings[0]);
    assert.equal(await page.locator('#m-FPC').textContent(), words);
    assert.equal(await page.locator('#f-FPC').getAttribute('class'), 'warning');
    // A text that is no number leaves the deck as it was, and says so.
    await typeInto(page, '#f-B', '6,5');
    assert.equal(await page.locator('#m-B').textContent(), '"6,5" is not a number');
    assert.ok((await page.locator('#deck').inputValue()).includes(deckText.toString('latin1').split('\n')[2]));
    await page.close();
  });

  test('a lower-case letter cannot be entered in a choice', async () => {
    const { page } = await openPage();
    for (const key of ['mode', 'method', 'kind', 'S', 'group-1']) {
      assert.equal(await page.locator(`#f-${key}`).evaluate((e) => e.tagName), 'SELECT', key);
    }
    const mode = page.locator('#f-mode');
    assert.deepEqual(await mode.evaluate((e) => [...e.options].map((o) => o.value)), ['design', 'investigate']);
    await mode.focus();
    await page.keyboard.type('i');
    await waitIdle(page);
    assert.equal(await mode.inputValue(), 'investigate');
    const designLine = () => page.locator('#deck').inputValue().then((t) => t.split('\n')[1]);
    assert.equal((await designLine()).slice(0, 2), '1I');
    await page.keyboard.type('x');  // no choice begins with it
    assert.equal(await mode.inputValue(), 'investigate');
    await page.close();
  });

  test('load rows are added, duplicated and removed, 1 to 25', async () => {
    const { page } = await openPage();
    const rows = () => page.locator('#loads tbody').count();  // a case: its service and factored rows
    const loadLines = async () => (await page.locator('#deck').inputValue()).split('\n').slice(3, 8);
    assert.equal(await rows(), 5);
    await page.click('button[aria-label="Duplicate load case 2"]');
    assert.equal(await rows(), 6);
    const lines = await loadLines();
    assert.equal(lines[2], lines[1]);
    await page.click('button[aria-label="Remove load case 3"]');
    await page.click('button[aria-label="Remove load case 1"]');
    assert.equal(await rows(), 4);
    assert.equal((await page.locator('#deck').inputValue()).split('\n')[3].slice(0, 6), '32W   ');
    for (let n = 4; n < 25; ++n) await page.click('#add-load');
    assert.equal(await rows(), 25);
    assert.ok(await page.locator('#add-load').isDisabled());
    await waitIdle(page);
    assertSameReport(await shownReport(page),
                     runNative(Buffer.from(await page.locator('#deck').inputValue(), 'latin1')).report,
                     '25 load cases');
    await page.close();
  });

  test(`re-runs an edit in the form of a 25-load-case problem in under ${kFormRerunLimitMs} ms`, async () => {
    const { page } = await openPage();
    await pasteDeck(page, readFileSync(kTwentyFive, 'latin1'));
    const times = [];
    for (let edit = 1; edit <= kEdits; ++edit) {
      await typeInto(page, '#f-PS-25', `${edit}${edit}0`);
      await waitIdle(page);
      times.push(Number(await page.evaluate(() => document.body.dataset.lastRunMs)));
      assert.match((await shownReport(page)).toString('latin1'), new RegExp(`  1  C25   ${edit}${edit}0\\.000 `));
    }
    times.sort((a, b) => a - b);
    const median = times[Math.floor(times.length / 2)];
    console.log(`re-run after a form edit, 25 load cases: ${times.map((t) => t.toFixed(1)).join(', ')} ms ` +
                `(median ${median.toFixed(1)} ms)`);
    assert.ok(median < kFormRerunLimitMs, `median re-run ${median} ms`);
    await page.close();
  });
});

describe('the deck', () => {
  test('each example pasted gives the batch program\'s report and lists its problems', async () => {
    const { page, problems } = await openPage();
    for (const path of kExamples) {
      const bytes = readFileSync(path);
      await pasteDeck(page, bytes.toString('latin1'));
      const native = runNativeOutputs(bytes);
      assertSameReport(await shownReport(page), native.report, basename(path));
      const records = native.json.toString('utf8').trim().split('\n').slice(1).map((l) => JSON.parse(l));
      const taken = records.filter((r) => r.input !== null);  // a stray line's record has no input
      const listed = await page.locator('#problem-list option').allTextContents();
      assert.equal(listed.length, taken.length, basename(path));
      for (const [i, r] of taken.entries()) assert.match(listed[i], new RegExp(`^line ${r.line}: `), basename(path));
    }
    assert.deepEqual(problems, []);
    await page.close();
  });

  test('a deck of 500 problems is listed, and re-runs after an edit', async (t) => {
    const corpus = filesUnder(process.env.FOOTING_WEB_CORPUS ?? '').filter((f) => f.endsWith('.dat'));
    if (corpus.length === 0) {
      t.skip('no generated decks (run.sh makes them)');
      return;
    }
    const { page, problems } = await openPage();
    const path = corpus[0];
    await page.setInputFiles('#deck-file', path);
    await page.waitForFunction((name) => document.getElementById('deck-name').textContent === name, basename(path));
    await waitIdle(page);
    const native = runNativeOutputs(readFileSync(path));
    const taken = native.json.toString('utf8').trim().split('\n').slice(1).filter((l) => JSON.parse(l).input !== null);
    assert.equal(await page.locator('#problem-list option').count(), taken.length);
    const opened = Number(await page.evaluate(() => document.body.dataset.lastRunMs));
    await page.locator('#deck').press('Control+End');
    await page.keyboard.type(' ');
    await waitIdle(page);
    const edited = Number(await page.evaluate(() => document.body.dataset.lastRunMs));
    console.log(`${basename(path)}, ${taken.length} problems: opened in ${opened.toFixed(0)} ms, ` +
                `re-run after an edit in ${edited.toFixed(0)} ms`);
    const deckText = Buffer.from(await page.locator('#deck').inputValue(), 'latin1');
    assertSameReport(await shownReport(page), runNative(deckText).report, basename(path));
    await page.locator('#problem-list').selectOption({ index: taken.length - 1 });
    await waitIdle(page);
    assert.match(await page.locator('#section h2').first().textContent(), new RegExp(`^Problem `));
    assert.equal(await page.locator('#section section').getAttribute('id'), `p${taken.length}`);
    assert.deepEqual(problems, []);
    await page.close();
  });

  test('choosing a problem from the list shows its form and its results', async () => {
    const { page } = await openPage();
    await page.locator('#problem-list').selectOption({ index: 1 });
    assert.equal(await page.locator('#f-problem').inputValue(), '202');
    assert.match(await page.locator('#section h2').first().textContent(), /^Problem 202/);
    await page.close();
  });

  test('a deck pasted, opened or emptied shows its name, and the downloads take it', async () => {
    const { page } = await openPage();
    const name = () => page.locator('#deck-name').textContent();
    const example = readFileSync(join(kRoot, 'examples/pile_investigation.dat'), 'latin1');
    const cases = [
      [() => pasteDeck(page, example), 'pasted.dat', 'pasted.rpt'],
      [() => pasteDeck(page, JSON.stringify(nativeProblems(join(kRoot, 'examples/pile_investigation.dat')))),
       'pasted.json', 'pasted.rpt'],
      [async () => {
        await page.setInputFiles('#deck-file', { name: 'abut.dat', mimeType: 'text/plain', buffer: Buffer.from(example, 'latin1') });
        await page.waitForFunction(() => document.getElementById('deck-name').textContent === 'abut.dat');
        await waitIdle(page);
      }, 'abut.dat', 'abut.rpt'],
      [() => pasteDeck(page, ''), 'deck.dat', 'deck.rpt'],
    ];
    for (const [make, deckName, reportName] of cases) {
      await make();
      assert.equal(await name(), deckName);
      assert.equal((await downloadFrom(page, '#save-deck')).name, deckName);
      assert.equal((await downloadFrom(page, '#save-report')).name, reportName);
    }
    // An edit inside the deck keeps its name.
    await pasteDeck(page, example);
    await page.locator('#deck').press('Control+End');
    await page.keyboard.type(' ');
    await waitIdle(page);
    assert.equal(await name(), 'pasted.dat');
    await page.close();
  });

  test('a footing with a check beyond its capacity has a red card naming it, and is marked in the list', async () => {
    const { page } = await openPage();
    await pasteDeck(page, readFileSync(join(kRoot, 'examples/pile_investigation.dat'), 'latin1'));
    const card = page.locator('#section .card');
    assert.ok(await card.evaluate((c) => c.classList.contains('fail')));
    // FVP 26.891 on VP 22.591 and 24.093, as the report of problem 501 gives them.
    assert.match(await card.locator('div', { has: page.locator('dt', { hasText: 'Checks' }) }).textContent(),
                 /OVER punching shear along D 1\.190, punching shear along B 1\.116/);
    const listed = await page.locator('#problem-list option').allTextContents();
    assert.match(listed[0], /investigated, checks OVER$/);
    await page.close();
  });

  test('downloads the deck, the report, the JSON results and the HTML page of the batch program', async () => {
    const { page, problems } = await openPage();
    const bytes = readFileSync(join(kRoot, 'examples/pile_design.dat'));
    await page.setInputFiles('#deck-file', { name: 'deck.dat', mimeType: 'text/plain', buffer: bytes });
    await waitIdle(page);
    await typeInto(page, '#f-T', '3.5');  // an edit through the form first
    await waitIdle(page);
    const deck = await downloadFrom(page, '#save-deck');
    assert.equal(deck.name, 'deck.dat');
    assert.ok(deck.bytes.equals(Buffer.from(await page.locator('#deck').inputValue(), 'latin1')));
    const native = runNativeOutputs(deck.bytes);
    const report = await downloadFrom(page, '#save-report');
    assert.equal(report.name, 'deck.rpt');
    assertSameReport(report.bytes, native.report, 'report');
    const json = await downloadFrom(page, '#save-json');
    assert.equal(json.name, 'deck.jsonl');
    for (const line of json.bytes.toString('utf8').trim().split('\n')) JSON.parse(line);
    assert.ok(json.bytes.equals(native.json), 'the JSON results differ from --json');
    const html = await downloadFrom(page, '#save-html');
    assert.equal(html.name, 'deck.html');
    assert.ok(html.bytes.equals(native.html), 'the HTML page differs from --html');
    assert.deepEqual(problems, []);
    await page.close();
  });
});

// The load-case table shows whole in its column: nothing to scroll
// sideways, the last case's Remove button inside the form's frame.
async function assertLoadTableWhole(page, what) {
  const fit = await page.evaluate(() => {
    const scroll = document.querySelector('.table-scroll');
    const buttons = [...document.querySelectorAll('#loads button[data-action="remove"]')];
    const frame = scroll.getBoundingClientRect();
    return { scrolls: scroll.scrollWidth > scroll.clientWidth,
             cut: buttons.some((b) => b.getBoundingClientRect().right > frame.right) };
  });
  assert.ok(!fit.scrolls && !fit.cut, `${what}: the load table ${fit.scrolls ? 'scrolls sideways' : 'is cut'}`);
}

describe('the page\'s size and keys', () => {
  test('is readable on a tablet upright, nothing wider than the screen', async () => {
    const { page } = await openPage();
    await page.setViewportSize(kTablet);
    await page.screenshot({ path: screenshotPath('tablet') });
    await page.screenshot({ path: screenshotPath('tablet-full'), fullPage: true });
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth) <= kTablet.width);
    await assertLoadTableWhole(page, 'a tablet upright');
    await page.setViewportSize({ width: 1280, height: 800 });
    await page.screenshot({ path: screenshotPath('desktop') });
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth) <= 1280);
    await assertLoadTableWhole(page, '1280 px');
    await page.locator('#group-load').screenshot({ path: screenshotPath('desktop-loads') });
    await page.close();
  });

  // A title of 72 characters without a blank, and a deck name without one.
  test('wraps a long title and deck name, on a tablet upright', async () => {
    const { page } = await openPage();
    await page.setViewportSize(kTablet);
    const bytes = readFileSync(join(kRoot, 'examples/spread_design.dat'), 'latin1').split('\n');
    bytes[0] = bytes[0].slice(0, 8) + 'W'.repeat(72);
    await page.setInputFiles('#deck-file', { name: `${'long_deck_name_'.repeat(6)}.dat`, mimeType: 'text/plain',
                                             buffer: Buffer.from(bytes.join('\n'), 'latin1') });
    await page.waitForFunction(() => document.getElementById('deck-name').textContent.startsWith('long_'));
    await waitIdle(page);
    await page.screenshot({ path: screenshotPath('tablet-long-title'), fullPage: true });
    const width = await page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(width <= kTablet.width, `the page is ${width} px wide in a ${kTablet.width} px window`);
    await page.close();
  });
});
