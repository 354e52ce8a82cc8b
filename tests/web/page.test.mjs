// The page as a user meets it, in Chromium: it opens with the example deck
// run, opens deck files, runs edits, offers the deck and the report for
// download, and its reports are the batch program's, byte for byte.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import {
  clocksOf, downloadFrom, filesUnder, kDist, kEpoch, kEpochDate, kEpochTime, kRoot, maskClock,
  runNative, runsShown, screenshotPath, servedPage, shownReport, waitForRun, waitIdle, watchedPage
} from './harness.mjs';

const kFirstResultLimitMs = 1000;  // page load to the first report shown
const kRerunLimitMs = 50;          // an edit of a 25-load-case problem to its report shown
const kEdits = 5;                  // edits timed
const kLoads = 3;                  // page loads timed
const kExamples = filesUnder(join(kRoot, 'examples')).filter((f) => f.endsWith('.dat'));
const kTwentyFive = join(import.meta.dirname, 'decks/twenty_five_cases.dat');

const served = servedPage();

// A fresh page on the served build, the example run; `query` is added to
// the address.
async function openPage(query = `?epoch=${kEpoch}`) {
  const watched = await watchedPage(served.browser.context);
  await watched.page.goto(`${served.server.url}index.html${query}`);
  await waitForRun(watched.page, 0);
  return watched;
}

// Opens `path` through the file picker, as a user does, and waits for its run.
async function openDeck(page, path) {
  const runs = await runsShown(page);
  await page.setInputFiles('#deck-file', path);
  await waitForRun(page, runs);
}

// The deck replaced by `text` as a paste does (one input of the whole
// text), and the run that follows it.
async function pasteText(page, text) {
  await page.locator('#deck').focus();
  await page.keyboard.press('Control+A');
  await page.keyboard.insertText(text);
  await waitIdle(page);
}

// The middle one of `times`: a shared machine may stall any single one.
function median(times) {
  return [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];
}

function assertSameReport(pageReport, nativeReport, what) {
  assert.ok(maskClock(pageReport).equals(maskClock(nativeReport)),
            `${what}: the page's report differs from the batch program's`);
  for (const clock of clocksOf(pageReport)) assert.equal(clock, `${kEpochDate} ${kEpochTime}`, what);
}

describe('the page', () => {
  test('loads with the example deck run, no console error and no failed request', async () => {
    const times = [];
    for (let load = 1; load <= kLoads; ++load) {
      const { page, problems } = await openPage();
      times.push(await page.evaluate(
        () => performance.getEntriesByName('footing:first-result')[0].startTime));
      assert.deepEqual(problems, []);
      assert.equal(await page.locator('#deck-name').textContent(), 'spread_design.dat');
      const example = readFileSync(join(kRoot, 'examples/spread_design.dat'));
      assertSameReport(await shownReport(page), runNative(example).report, 'spread_design.dat');
      assert.match(await page.locator('#status').textContent(), /^2 problems, \d+ report lines; ran in/);
      if (load === 1) await page.screenshot({ path: screenshotPath('opened') });
      await page.close();
    }
    const first = median(times);
    console.log(`page load to first result shown: ${times.map((t) => t.toFixed(0)).join(', ')} ms ` +
                `(median ${first.toFixed(0)} ms)`);
    assert.ok(first < kFirstResultLimitMs, `first result after ${first} ms`);
  });

  test('gives the batch program\'s report for every example deck, opened and downloaded', async () => {
    const { page, problems } = await openPage();
    for (const path of kExamples) {
      await openDeck(page, path);
      const native = runNative(readFileSync(path));
      const download = await downloadFrom(page, '#save-report');
      assert.equal(download.name, basename(path).replace(/\.dat$/, '.rpt'));
      assertSameReport(download.bytes, native.report, basename(path));
      assert.ok((await shownReport(page)).equals(download.bytes), `${basename(path)}: shown != downloaded`);
      assert.equal(await page.locator('#failure').isHidden(), native.status === 0, basename(path));
    }
    assert.deepEqual(problems, []);
    await page.close();
  });

  test('runs a JSON problem file opened as the batch program runs it', async () => {
    const { page, problems } = await openPage();
    const path = join(kRoot, 'examples/problems.json');
    await openDeck(page, path);
    const native = runNative(readFileSync(path));
    assert.equal(native.status, 0);
    assertSameReport(await shownReport(page), native.report, 'problems.json');
    assert.ok(await page.locator('#failure').isHidden());
    assert.deepEqual(problems, []);
    await page.close();
  });

  test(`re-runs an edit of a 25-load-case problem in under ${kRerunLimitMs} ms`, async () => {
    const { page, problems } = await openPage();
    await openDeck(page, kTwentyFive);
    const editor = page.locator('#deck');
    const times = [];
    for (let edit = 1; edit <= kEdits; ++edit) {
      // The service load PS of the last case, columns 7-13, "  540.0", becomes "  nn0.0".
      const text = await editor.inputValue();
      const lastLine = text.lastIndexOf('\n', text.length - 2) + 1;
      await editor.focus();
      await page.evaluate(([start, end]) => {
        document.getElementById('deck').setSelectionRange(start, end);
      }, [lastLine + 8, lastLine + 11]);
      const runs = await runsShown(page);
      await page.keyboard.type(`${edit}${edit}0`);
      await waitForRun(page, runs);
      times.push(Number(await page.evaluate(() => document.body.dataset.lastRunMs)));
      const report = (await shownReport(page)).toString('latin1');
      assert.match(report, new RegExp(`  1  C25   ${edit}${edit}0\\.000 `), `edit ${edit} not in the report`);
    }
    await page.screenshot({ path: screenshotPath('twenty-five-cases') });
    const rerun = median(times);
    console.log(`re-run after an edit, 25 load cases: ${times.map((t) => t.toFixed(1)).join(', ')} ms ` +
                `(median ${rerun.toFixed(1)} ms)`);
    assert.ok(rerun < kRerunLimitMs, `median re-run ${rerun} ms`);
    const native = runNative(Buffer.from(await editor.inputValue(), 'latin1'));
    assertSameReport((await downloadFrom(page, '#save-report')).bytes, native.report, 'the edited deck');
    assert.deepEqual(problems, []);
    await page.close();
  });

  test('works from file:// with nothing served', async () => {
    const { page, problems } = await watchedPage(served.browser.context);
    await page.goto(`${pathToFileURL(join(kDist, 'index.html'))}?epoch=${kEpoch}`);
    await waitForRun(page, 0);
    assert.deepEqual(problems, []);
    const example = readFileSync(join(kRoot, 'examples/spread_design.dat'));
    assertSameReport(await shownReport(page), runNative(example).report, 'from file://');
    await page.close();
  });

  test('downloads an opened deck as it was read, and an edited one as it is shown', async () => {
    const { page } = await openPage();
    const crlf = Buffer.from(readFileSync(kTwentyFive, 'latin1').replaceAll('\n', '\r\n'), 'latin1');
    const runs = await runsShown(page);
    await page.setInputFiles('#deck-file', { name: 'crlf.dat', mimeType: 'text/plain', buffer: crlf });
    await waitForRun(page, runs);
    assert.ok((await downloadFrom(page, '#save-deck')).bytes.equals(crlf), 'the CR LF line ends kept');
    assert.ok(await page.locator('#deck-notice').isHidden(), 'CR LF needs no word');

    const edited = await runsShown(page);
    await page.locator('#deck').press('End');
    await page.keyboard.type('X');
    await waitForRun(page, edited);
    const download = await downloadFrom(page, '#save-deck');
    assert.equal(download.name, 'crlf.dat');
    assert.ok(download.bytes.equals(Buffer.from(await page.locator('#deck').inputValue(), 'latin1')));
    assert.ok(!download.bytes.includes('\r'));
    await page.close();
  });
});

describe('faults', () => {
  // Each case: a deck (or an address) and what the page must show.
  const kCases = [
    {
      name: 'a field that is not a number',
      deck: Buffer.from('*K72   1\n1IS     3.0  4X.0\n'),
      failure: /not a number/,
      message: /^deck_0\.dat:2: columns 12-17 \(FY\): "  4X\.0" is not a number\n/,
    },
    {
      name: 'carriage returns alone as line ends',
      deck: readFileSync(join(kRoot, 'tests/fuzz/corpus/cr_only_line_ends.dat')),
      notice: /cannot show as they are .* runs as read until you edit it/,
    },
    {
      // Control bytes (but the line ends), DEL, the C1 controls, NBSP, 0xFF.
      name: 'the awkward bytes in a title',
      deck: Buffer.concat([
        Buffer.from('*K72   1'),
        Buffer.from([...Array(256).keys()].filter((b) => (b < 32 && b !== 10 && b !== 13) ||
                                                         (b >= 127 && b <= 160) || b === 255)),
        Buffer.from('\n'),
        readFileSync(join(kRoot, 'examples/spread_design.dat')).subarray('*K72 201ABUTMENT FOOTING - LOAD FACTOR DESIGN\n'.length),
      ]),
    },
  ];
  for (const [i, c] of kCases.entries()) {
    test(`${c.name}: the batch program's report, and a clear word`, async () => {
      const { page, problems } = await openPage();
      const file = { name: `deck_${i}.dat`, mimeType: 'text/plain', buffer: c.deck };
      const runs = await runsShown(page);
      await page.setInputFiles('#deck-file', file);
      await waitForRun(page, runs);
      const native = runNative(c.deck);
      const download = await downloadFrom(page, '#save-report');
      assertSameReport(download.bytes, native.report, c.name);
      if (c.failure) {
        assert.match(await page.locator('#failure-what').textContent(), c.failure);
        assert.match(await page.locator('#failure-message').textContent(), c.message);
        assert.equal(native.stderr.replace('footing: deck.dat', `footing: deck_${i}.dat`),
                     `footing: ${await page.locator('#failure-message').textContent()}\n`);
        await page.screenshot({ path: screenshotPath(`fault-${i}`) });
      } else {
        assert.ok(await page.locator('#failure').isHidden());
      }
      if (c.notice) {
        assert.match(await page.locator('#deck-notice').textContent(), c.notice);
      } else {
        assert.ok(await page.locator('#deck-notice').isHidden());
      }
      assert.deepEqual(problems, []);
      await page.close();
    });
  }

  test('a character with no single byte runs as "?", and the page says where', async () => {
    const { page } = await openPage();
    const runs = await runsShown(page);
    await page.locator('#deck').focus();
    await page.keyboard.press('Control+Home');
    await page.keyboard.press('End');
    await page.keyboard.type(' \u2013 \u20ac');  // an en dash and a euro sign end the first title
    await waitForRun(page, runs);
    assert.match(await page.locator('#status').textContent(),
                 /2 characters have no single byte and ran as "\?" \(first at line 1, column 47\)/);
    const report = (await shownReport(page)).toString('latin1');
    assert.match(report, /ABUTMENT FOOTING - LOAD FACTOR DESIGN \? \?\n/);
    await page.close();
  });

  // A JSON problem file is text, which the batch program reads as UTF-8: a
  // title with characters beyond ASCII (each a byte of the deck, as in
  // Latin-1) runs as the batch program runs the file's UTF-8 bytes, pasted
  // or opened; the deck's name follows what it now holds.
  const kAccented = readFileSync(join(kRoot, 'examples/problems.json'), 'utf8')
    .replace('PIER 3 FOOTING', 'PIER 3 \u00e9\u00c9\u00ff FOOTING');

  test('a JSON problem file pasted with characters beyond ASCII runs as UTF-8', async () => {
    const { page, problems } = await openPage();
    await pasteText(page, kAccented);
    const native = runNative(Buffer.from(kAccented, 'utf8'));
    assert.equal(native.status, 0);
    assertSameReport(await shownReport(page), native.report, 'the pasted JSON problem file');
    assert.ok(await page.locator('#failure').isHidden());
    // Pasted over the whole deck: a deck of its own, named for a JSON problem file.
    assert.equal(await page.locator('#deck-name').textContent(), 'pasted.json');
    assert.deepEqual(problems, []);
    await page.close();
  });

  test('a JSON problem file opened with characters beyond ASCII shows them, and runs as read', async () => {
    const { page, problems } = await openPage();
    const bytes = Buffer.from(kAccented, 'utf8');
    const runs = await runsShown(page);
    await page.setInputFiles('#deck-file', { name: 'piers.json', mimeType: 'application/json', buffer: bytes });
    await waitForRun(page, runs);
    assert.equal(await page.locator('#deck').inputValue(), kAccented);
    assertSameReport(await shownReport(page), runNative(bytes).report, 'the opened JSON problem file');
    // Edited, it runs as UTF-8 still.
    await page.locator('#deck').press('End');
    await page.keyboard.insertText('\n');
    await waitIdle(page);
    assertSameReport(await shownReport(page), runNative(Buffer.from(`${kAccented}\n`, 'utf8')).report,
                     'the edited JSON problem file');
    assert.deepEqual(problems, []);
    await page.close();
  });

  test('a JSON problem file that cannot be read says so, in its own name', async () => {
    const { page, problems } = await openPage();
    const json = '[{"problem": "1", "title": "\u00e9T\u00c9",';
    await pasteText(page, json);
    const native = runNative(Buffer.from(json, 'utf8'));
    assert.equal(native.status, 3);
    assert.match(await page.locator('#failure-what').textContent(), /JSON problem file/);
    assert.equal(native.stderr.replace('footing: deck.dat', 'footing: pasted.json'),
                 `footing: ${await page.locator('#failure-message').textContent()}\n`);
    assert.deepEqual(problems, []);
    await page.close();
  });

  test('a JSON problem file with a problem left out says which and why, and that the others ran', async () => {
    const { page, problems } = await openPage();
    const good = readFileSync(join(kRoot, 'examples/problems.json'), 'utf8').trim();
    assert.ok(good.startsWith('[') && good.endsWith(']'));
    const json = `${good.slice(0, -1)},\n{"problem": "9", "NLC": "1"}]`;
    await pasteText(page, json);
    const native = runNative(Buffer.from(json, 'utf8'));
    assert.equal(native.status, 3);
    assertSameReport(await shownReport(page), native.report, 'the file with a problem left out');
    assert.match(await page.locator('#failure-what').textContent(), /A problem of the JSON problem file could not be read and was left out; the others ran\./);
    const message = await page.locator('#failure-message').textContent();
    assert.match(message, /problem \d+ \("9"\) is left out:/);
    assert.match(message, /1 problem of pasted\.json left out$/);
    assert.deepEqual(problems, []);
    await page.close();
  });

  test('a run clock that names no moment is refused with the reason', async () => {
    const { page, problems } = await openPage('?epoch=soon');
    assert.match(await page.locator('#failure-message').textContent(), /run clock must be "now" or a number/);
    assert.equal(await page.locator('#report').textContent(), '');
    assert.deepEqual(problems, []);
    await page.close();
  });
});

describe('use', () => {
  test('opens a deck file dropped anywhere on the page', async () => {
    const { page, problems } = await openPage();
    const path = join(kRoot, 'examples/pile_design.dat');
    const drop = await page.evaluateHandle((text) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([text], 'dropped.dat', { type: 'text/plain' }));
      return transfer;
    }, readFileSync(path, 'latin1'));
    const runs = await runsShown(page);
    await page.dispatchEvent('#report', 'dragover', { dataTransfer: drop });
    await page.dispatchEvent('#report', 'drop', { dataTransfer: drop });
    await waitForRun(page, runs);
    assert.equal(await page.locator('#deck-name').textContent(), 'dropped.dat');
    assertSameReport(await shownReport(page), runNative(readFileSync(path)).report, 'dropped');
    assert.equal(page.url().split('?')[0], `${served.server.url}index.html`, 'the page stays');
    assert.deepEqual(problems, []);
    await page.close();
  });

  test('the ruler stays over the deck\'s columns when the editor scrolls sideways', async () => {
    const { page } = await openPage();
    const editor = page.locator('#deck');
    await editor.fill(`*K72   1${'T'.repeat(200)}\n`);
    await editor.evaluate((e) => { e.scrollLeft = e.scrollWidth; });
    // The scroll event comes with the next frame.
    await page.waitForFunction(() => {
      const deck = document.getElementById('deck').scrollLeft;
      return deck > 0 && document.getElementById('ruler').scrollLeft === deck;
    });
    await page.close();
  });

  test('every control is reached with the keyboard, in reading order', async () => {
    const { page } = await openPage();
    // Every control a user may use, in document order, which is the order
    // they are read in.
    const count = await page.evaluate(() => {
      const controls = [...document.querySelectorAll(
        'a[href], button, input, select, textarea, summary, [tabindex="0"]')]
        .filter((e) => !e.disabled && !e.hidden && e.type !== 'file' && e.getClientRects().length > 0);
      controls.forEach((e, i) => { e.dataset.order = String(i); });
      return controls.length;
    });
    assert.ok(count > 100, `${count} controls`);  // the form's fields and the load table's cells
    // Tab from the top to the last control. Besides the controls the
    // browser stops on a box that scrolls with no control in it (a wide
    // table of the results), so the keyboard scrolls it too.
    const kExtraStops = 20;
    const order = [];
    for (let i = 0; i < count + kExtraStops && order.at(-1) !== count - 1; ++i) {
      await page.keyboard.press('Tab');
      const stop = await page.evaluate(() => {
        const e = document.activeElement;
        if (e.dataset.order) return Number(e.dataset.order);
        const style = getComputedStyle(e);
        return /auto|scroll/.test(style.overflowX + style.overflowY) ? 'scroller' : `${e.tagName}.${e.className}`;
      });
      if (stop !== 'scroller') order.push(stop);
    }
    assert.deepEqual(order, [...Array(count).keys()]);
    await page.close();
  });

  test('prints the problem\'s results and the report, a new sheet for each page of the report', async () => {
    const { page } = await openPage();
    await page.emulateMedia({ media: 'print' });
    await page.screenshot({ path: screenshotPath('print'), fullPage: true });
    for (const hidden of ['header.bar', '#form', '#deck', '#status']) {
      assert.ok(await page.locator(hidden).isHidden(), hidden);
    }
    for (const shown of ['#section .card', '#report']) assert.ok(await page.locator(shown).isVisible(), shown);
    const breaks = await page.locator('#report .new-page').evaluateAll(
      (blocks) => blocks.map((b) => [b.textContent.slice(0, 1), getComputedStyle(b).breakBefore]));
    const pageStarts = (await shownReport(page)).toString('latin1').split('\n').filter((l) => l.startsWith('1'));
    assert.ok(pageStarts.length > 0);
    assert.equal(breaks.length, pageStarts.length);
    for (const [control, rule] of breaks) assert.deepEqual([control, rule], ['1', 'page']);
    await page.close();
  });
});
