// The engine in the browser is the batch program: the same reports, exit
// statuses and diagnostics on every deck of the corpus, and compiled with
// the options that keep its floats right.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { describe, test } from 'node:test';

import {
  filesUnder, kDist, kEpoch, kRoot, maskClock, runNative, servedPage, watchedPage
} from './harness.mjs';

const kBuild = join(kRoot, 'build-web');

// Every example deck, every deck of the tests (the fuzz seeds and findings
// among them) and the generated decks that run.sh writes: those of
// scripts/compare_reports.sh.
const kCorpus = [
  ...filesUnder(join(kRoot, 'examples')).filter((f) => f.endsWith('.dat')),
  ...filesUnder(join(kRoot, 'tests')).filter((f) => f.endsWith('.dat') || f.includes('/fuzz/corpus/') ||
                                                    f.includes('/fuzz/regressions/'))
    .filter((f) => !f.includes('/node_modules/')),
  ...filesUnder(process.env.FOOTING_WEB_CORPUS ?? join(kBuild, 'corpus')),
];

describe('the engine', () => {
  const served = servedPage();

  test(`runs every deck of the corpus as the batch program does (${kCorpus.length} decks)`, async () => {
    const { page, problems } = await watchedPage(served.browser.context);
    await page.goto(`${served.server.url}index.html?epoch=${kEpoch}`);
    await page.evaluate(async () => { window.testEngine = await createFootingEngine(); });
    let differ = 0;
    for (const path of kCorpus) {
      const deck = readFileSync(path);
      const web = await page.evaluate(([base64, epoch]) => {
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const run = window.testEngine.run(bytes, 'deck.dat', epoch);
        let report = '';
        for (const byte of run.report) report += String.fromCharCode(byte);
        // The page's other calls on the same deck: its problems as forms
        // (every one's on a small deck), each form's lines again, the
        // results of each problem (the page's list pairs them with the
        // forms one to one), and the check.
        const kAllForms = 64 * 1024;
        const forms = window.testEngine.formsOfDeck(bytes, 'deck.dat', bytes.length < kAllForms ? 0 : 1);
        let unwritten = 0;
        for (const p of forms.problems) {
          if (p.form && !window.testEngine.linesOfForm(p.form).ok) ++unwritten;
        }
        const results = window.testEngine.runWith(bytes, 'deck.dat', epoch, 1, 1);
        window.testEngine.check(bytes, 'deck.dat');
        // A JSON problem file has no forms: the page edits decks.
        const json = window.testEngine.inputForm(bytes) === 'json';
        return { report: btoa(report), status: run.status, message: run.message, unwritten, json,
                 forms: forms.problems.length, results: results.problems.length };
      }, [deck.toString('base64'), kEpoch]);
      const native = runNative(deck);
      // The batch program prints each line of the message after its name,
      // the indented lines (a problem's faults) as they are.
      const printed = web.message.split('\n').map((l) => (l.startsWith(' ') ? l : `footing: ${l}`)).join('\n');
      const same = maskClock(Buffer.from(web.report, 'base64')).equals(maskClock(native.report)) &&
                   web.status === native.status &&
                   (web.status === 0 ? native.stderr === '' : native.stderr === `${printed}\n`) &&
                   web.unwritten === 0 && (web.json || web.forms === web.results);
      if (!same) {
        ++differ;
        console.log(`differs: ${relative(kRoot, path)} (status ${native.status} -> ${web.status}; ` +
                    `${web.forms} forms, ${web.results} results, ${web.unwritten} forms unwritten)`);
      }
    }
    assert.equal(differ, 0, `${differ} of ${kCorpus.length} decks differ`);
    assert.deepEqual(problems, []);
    await page.close();
  });

  // Inputs that once made the engine throw (the JSON reader's types and
  // excerpts, forms the page's controls never make), and some that never
  // did: each call returns, or throws an Error that says in words what
  // stopped it, never a bare number; and the engine runs on.
  test('no call aborts the engine: what stops one is said in words', async () => {
    const { page } = await watchedPage(served.browser.context);
    await page.goto(`${served.server.url}index.html?epoch=${kEpoch}`);
    const outcomes = await page.evaluate(async ([epoch]) => {
      const engine = await createFootingEngine();
      const utf8 = (text) => new TextEncoder().encode(text);
      const good = utf8('*K72   1\n1IS     3.0  40.0      20.00.12  4.0  3.0\n' +
                        '2S 1 10.0  8.0  2.0  2.0  2.0  3.0\n' +
                        '32DL    200.0               100.0        300.0               150.0\n');
      const problem = '{"kind": "spread", "mode": "design", "method": "load-factor", "loads": [{}]';
      const split = `["${'a'.repeat(23)}\u00e9"]`;  // the 24th and 25th bytes split a character
      const calls = [
        () => engine.run(utf8(`[${problem}, "NLC": "1"}]`), 'p.json', epoch),
        () => engine.run(utf8(`[${problem}, "NLC": true}]`), 'p.json', epoch),
        () => engine.run(utf8(`[${problem}, "FPC": ${split}}]`), 'p.json', epoch),
        () => engine.runWith(utf8(`[${problem}, "kind": ${split}}]`), 'p.json', epoch, 7, 0),
        () => engine.check(utf8(`[${problem}, "NLC": []}]`), 'p.json'),
        () => engine.formsOfDeck(utf8(`[${problem}, "NLC": {}}]`), 'p.json', 1),
        () => engine.linesOfForm('{"NLC": "1", "loads": []}'),
        () => engine.linesOfForm(`{"mode": ${split}, "loads": [{"group": ${split}}]}`),
        () => engine.linesOfForm('[]'),
        () => engine.linesOfForm('{"loads": 1e400}'),
        () => engine.inputForm(utf8('\ufeff  [')),
      ];
      const seen = [];
      for (const call of calls) {
        let outcome = 'returned';
        try {
          call();
        } catch (e) {
          outcome = e instanceof Error ? e.message : `a bare ${typeof e}: ${String(e)}`;
        }
        seen.push({ outcome, after: engine.run(good, 'deck.dat', epoch).status });
      }
      return seen;
    }, [kEpoch]);
    for (const [i, { outcome, after }] of outcomes.entries()) {
      assert.ok(outcome === 'returned' || /^the engine stopped in \w+: \D/.test(outcome), `call ${i}: ${outcome}`);
      assert.equal(after, 0, `call ${i}: the engine runs on`);
    }
    await page.close();
  });

  test('takes "now" as the local clock and refuses a clock out of range', async () => {
    const { page } = await watchedPage(served.browser.context);
    await page.goto(`${served.server.url}index.html`);
    const runs = await page.evaluate(async () => {
      const engine = await createFootingEngine();
      const deck = new TextEncoder().encode('*K72   1\n');  // a header alone: the page header, then the end
      const header = (clock) => {
        const run = engine.run(deck, 'deck.dat', clock);
        return { status: run.status, head: String.fromCharCode(...run.report.subarray(0, 150)), message: run.message };
      };
      const now = new Date();
      const months = ['JAN', 'FEB', 'MAR', 'APR', 'MAY', 'JUN', 'JUL', 'AUG', 'SEP', 'OCT', 'NOV', 'DEC'];
      const two = (n) => String(n % 100).padStart(2, '0');
      return {
        today: `${two(now.getDate())}-${months[now.getMonth()]}-${two(now.getFullYear())}`,
        now: header('now'),
        zero: header(0),
        refused: [header(-62135596801), header(253402300800), header(NaN), header('tomorrow'), header(null)],
      };
    });
    assert.equal(runs.now.status, 0);
    assert.equal(runs.now.head.slice(1, 10), runs.today);
    assert.equal(runs.zero.head.slice(1, 10), '01-JAN-70');
    for (const refused of runs.refused) {
      assert.equal(refused.status, 1);
      assert.match(refused.message, /run clock must be "now"/);
      assert.equal(refused.head, '');
    }
    await page.close();
  });
});

describe('the web build', () => {
  // Every unit compiled with contraction off and without fast math: clang
  // contracts a*b+c by default, and the last -ffp-contract on the command
  // line is the one that counts.
  test('compiles every unit with -ffp-contract=off and no fast math', () => {
    const commands = JSON.parse(readFileSync(join(kBuild, 'compile_commands.json'), 'utf8'));
    assert.ok(commands.length > 20, 'every unit of the engine is listed');
    for (const { command, file } of commands) {
      const contract = command.match(/-ffp-contract=\w+/g) ?? [];
      assert.equal(contract.at(-1), '-ffp-contract=off', file);
      assert.doesNotMatch(command, /-ffast-math|-Ofast|-funsafe-math-optimizations|-ffinite-math-only/, file);
    }
  });

  test('hands those options to the compiler itself', () => {
    const [unit] = JSON.parse(readFileSync(join(kBuild, 'compile_commands.json'), 'utf8'))
      .filter((c) => c.file.endsWith('soilp.cc'));
    const args = unit.command.split(/\s+/).filter((a) => a !== '-o' && !a.endsWith('.o'));
    const em = spawnSync(args[0], [...args.slice(1), '-fsyntax-only', '-v'], { cwd: unit.directory, encoding: 'utf8' });
    assert.equal(em.status, 0, em.stderr);
    const cc1 = em.stderr.split('\n').find((l) => / -cc1 /.test(l));
    assert.ok(cc1, 'the compiler command is shown');
    assert.deepEqual(cc1.match(/-ffp-contract=\w+/g), ['-ffp-contract=off']);
    assert.doesNotMatch(cc1, /fast-math|unsafe-math|no-infs|no-nans|approx-func|no-signed-zeros|reassociate|reciprocal/);
  });

  test('keeps the page under 1 MB, with nothing but its own files', () => {
    const files = filesUnder(kDist);
    const size = files.reduce((sum, f) => sum + readFileSync(f).length, 0);
    console.log(`page size: ${(size / 1024).toFixed(0)} KiB (${files.map((f) => relative(kDist, f)).join(', ')})`);
    assert.ok(size < 1024 * 1024, `${size} bytes`);
    const html = readFileSync(join(kDist, 'index.html'), 'utf8');
    assert.doesNotMatch(html, /(src|href)="(https?:)?\/\//);
    assert.ok(existsSync(join(kDist, 'footing.js')));
  });
});
