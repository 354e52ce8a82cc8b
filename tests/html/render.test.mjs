// The HTML report of every example deck, rendered by Chromium as a person
// opens and prints it: the page loads with no error and fetches nothing;
// each problem with results has its drawings, each a non-empty picture;
// printed to PDF, the run header has a page of its own and every problem
// starts at the top of a new page. The screenshots (the whole page and each
// drawing) and the PDFs stay in the artifacts directory for a person to
// look at.
//
// Environment, set by run.sh:
//   FOOTING            the program
//   FOOTING_ROOT       the source tree (its examples/)
//   FOOTING_ARTIFACTS  where the pages, PNGs and PDFs go

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const kRoot = resolve(process.env.FOOTING_ROOT ?? join(import.meta.dirname, '../..'));
const kFooting = resolve(process.env.FOOTING ?? join(kRoot, 'build/footing'));
const kArtifacts = resolve(process.env.FOOTING_ARTIFACTS ?? join(kRoot, 'build/html-artifacts'));
const kBrowserArgs = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic',
                      '--no-first-run', '--disable-background-networking',
                      '--disable-component-update', '--disable-sync'];
const kViewport = { width: 1200, height: 900 };
const kWaitMs = 20000;
// 05-MAR-08 14:07:59 UTC: every page of the tests shows this run date.
const kEpoch = '1204726079';
// The least a drawing covers on the screen, px: an empty or collapsed SVG
// has no area at all.
const kLeastDrawingSide = 100;

const decks = readdirSync(join(kRoot, 'examples')).filter((n) => n.endsWith('.dat')).sort();

// The program as a user runs it: the deck into a report and the HTML page.
function runFooting(deck, html, report) {
  const run = spawnSync(kFooting, ['-f', '--html', html, deck, report], {
    env: { ...process.env, SOURCE_DATE_EPOCH: kEpoch }, encoding: 'latin1',
  });
  return { status: run.status, stderr: run.stderr };
}

// The pages of a PDF, each as its lines without the empty ones: pdftotext
// ends every page with a form feed.
function pdfPages(pdf) {
  const text = spawnSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
  assert.equal(text.status, 0, text.stderr);
  const pages = text.stdout.split('\f');
  if (pages.at(-1).trim() === '') pages.pop();
  return pages.map((page) => page.split('\n').map((l) => l.trim()).filter((l) => l.length > 0));
}

function pdfPageCount(pdf) {
  const info = spawnSync('pdfinfo', [pdf], { encoding: 'utf8' });
  assert.equal(info.status, 0, info.stderr);
  return Number(/^Pages:\s+(\d+)/m.exec(info.stdout)[1]);
}

// A few pages at a time: the decks are independent.
const kConcurrentDecks = 3;

describe('HTML report in Chromium', { concurrency: kConcurrentDecks }, () => {
  let context;
  let profile;
  before(async () => {
    mkdirSync(kArtifacts, { recursive: true });
    profile = mkdtempSync(join(tmpdir(), 'footing-html-chromium-'));
    context = await chromium.launchPersistentContext(profile, {
      executablePath: '/usr/bin/chromium', headless: true, args: kBrowserArgs, viewport: kViewport,
    });
  });
  after(async () => {
    await context?.close();
    rmSync(profile, { recursive: true, force: true });
  });

  // A title of 72 characters without a blank, in a deck whose name has
  // none either, on a tablet upright: the page wraps them and stays as wide
  // as the window.
  test('wraps a long title and deck name', async () => {
    const kTablet = { width: 820, height: 1180 };
    const lines = readFileSync(join(kRoot, 'examples/spread_design.dat'), 'latin1').split('\n');
    lines[0] = lines[0].slice(0, 8) + 'W'.repeat(72);
    const deck = join(kArtifacts, `${'long_deck_name_'.repeat(6)}.dat`);
    writeFileSync(deck, lines.join('\n'), 'latin1');
    const html = join(kArtifacts, 'long_title.html');
    assert.equal(runFooting(deck, html, join(kArtifacts, 'long_title.rpt')).status, 0);
    const page = await context.newPage();
    await page.setViewportSize(kTablet);
    await page.goto(pathToFileURL(html).href, { waitUntil: 'load' });
    const width = await page.evaluate(() => document.documentElement.scrollWidth);
    await page.screenshot({ path: join(kArtifacts, 'long_title.png') });
    await page.close();
    assert.ok(width <= kTablet.width, `the page is ${width} px wide in a ${kTablet.width} px window`);
  });

  for (const deckName of decks) {
    test(deckName, async () => {
      const name = basename(deckName, '.dat');
      const html = join(kArtifacts, `${name}.html`);
      const run = runFooting(join(kRoot, 'examples', deckName), html,
                             join(kArtifacts, `${name}.rpt`));
      assert.equal(run.status, 0, run.stderr);

      const page = await context.newPage();
      page.setDefaultTimeout(kWaitMs);
      const faults = [];
      const url = pathToFileURL(html).href;
      page.on('console', (m) => { if (m.type() === 'error') faults.push(`console: ${m.text()}`); });
      page.on('pageerror', (e) => faults.push(`page error: ${e.message}`));
      page.on('requestfailed', (r) => faults.push(`failed: ${r.url()}`));
      page.on('request', (r) => { if (r.url() !== url) faults.push(`fetched: ${r.url()}`); });
      await page.goto(url, { waitUntil: 'load' });
      assert.deepEqual(faults, [], 'the page loads with no error and fetches nothing');

      // Every problem: a section; one with results has its drawings.
      const problems = await page.$$eval('section.problem', (sections) => sections.map((s) => ({
        id: s.id,
        heading: s.querySelector('h2').textContent,
        results: Number(s.dataset.drawings) > 0,
        expected: Number(s.dataset.drawings),
        noDrawings: s.querySelector('p.nodwg') !== null,
        drawings: [...s.querySelectorAll('svg.dwg')].map((svg) => {
          const box = svg.getBoundingClientRect();
          return { width: box.width, height: box.height, shapes: svg.querySelectorAll(
            'rect,line,path,polygon,circle').length, title: svg.querySelector('title')?.textContent };
        }),
      })));
      assert.ok(problems.length > 0, 'the deck has problems');
      for (const p of problems) {
        if (!p.results) {
          assert.equal(p.drawings.length, 0, `${p.heading}: drawings without results`);
          assert.ok(p.noDrawings, `${p.heading}: says why it has no drawings`);
          continue;
        }
        assert.ok(p.expected >= 4, `${p.heading}: expects ${p.expected} drawings`);
        assert.equal(p.drawings.length, p.expected, `${p.heading}: drawings`);
        for (const d of p.drawings) {
          assert.ok(d.width >= kLeastDrawingSide && d.height >= kLeastDrawingSide,
                    `${p.heading}: ${d.title} is ${d.width} x ${d.height}`);
          assert.ok(d.shapes >= 4, `${p.heading}: ${d.title} has ${d.shapes} shapes`);
        }
      }

      // The pictures a person looks at: the whole page and every drawing.
      await page.screenshot({ path: join(kArtifacts, `${name}.png`), fullPage: true });
      const figures = await page.$$('section.problem figure');
      for (let i = 0; i < figures.length; ++i) {
        const id = await figures[i].evaluate((f) => f.closest('section').id);
        await figures[i].screenshot({ path: join(kArtifacts, `${name}-${id}-fig${i + 1}.png`) });
      }

      // Printed: the header on page 1, every problem from the top of a page.
      const pdf = join(kArtifacts, `${name}.pdf`);
      await page.pdf({ path: pdf, format: 'A4', printBackground: true });
      await page.close();
      const pages = pdfPages(pdf);
      assert.equal(pages.length, pdfPageCount(pdf), 'pdftotext gives every page');
      assert.ok(pages.length >= 1 + problems.length,
                `${pages.length} pages for ${problems.length} problems`);
      assert.match(pages[0][0], /^footing . the analysis and design of footings$/);
      const starts = [];
      pages.forEach((lines, n) => {
        lines.forEach((line, i) => {
          if (!/^Problem .* \u2014 /.test(line)) return;
          assert.equal(i, 0, `page ${n + 1}: "${line}" does not start the page`);
          starts.push({ page: n + 1, line });
        });
      });
      assert.equal(starts.length, problems.length, 'each problem starts one page');
      assert.ok(starts[0].page > 1, 'the run header has a page of its own');
      starts.forEach((s, i) => {
        const number = problems[i].heading.split(' \u2014 ')[0];
        assert.ok(s.line.startsWith(number), `page ${s.page}: "${s.line}", expected ${number}`);
      });
    });
  }
});

// The calculation (--calc) of every example deck, as a checking engineer
// prints it: it loads with no error and fetches nothing; each problem with
// results has its title block, its drawings and its derivation; printed to
// PDF, every page carries the program, the deck, the run date, the project
// and job in its head and "Page n of N" at its foot, the pages numbered in
// order, and each problem starts a page with its title block.
const kTitle = ['--project', 'Kestlan River Bridge', '--job', 'J-2026-117',
                '--designer', 'A. Engineer'];

function runCalc(deck, calc, report) {
  const run = spawnSync(kFooting, ['-f', '--calc', calc, ...kTitle, deck, report], {
    env: { ...process.env, SOURCE_DATE_EPOCH: kEpoch }, encoding: 'latin1',
  });
  return { status: run.status, stderr: run.stderr };
}

describe('Calculation in Chromium', { concurrency: kConcurrentDecks }, () => {
  let context;
  let profile;
  before(async () => {
    mkdirSync(kArtifacts, { recursive: true });
    profile = mkdtempSync(join(tmpdir(), 'footing-calc-chromium-'));
    context = await chromium.launchPersistentContext(profile, {
      executablePath: '/usr/bin/chromium', headless: true, args: kBrowserArgs, viewport: kViewport,
    });
  });
  after(async () => {
    await context?.close();
    rmSync(profile, { recursive: true, force: true });
  });

  for (const deckName of decks) {
    test(deckName, async () => {
      const name = basename(deckName, '.dat');
      const calc = join(kArtifacts, `${name}.calc.html`);
      const deck = join(kRoot, 'examples', deckName);
      const run = runCalc(deck, calc, join(kArtifacts, `${name}.calc.rpt`));
      assert.equal(run.status, 0, run.stderr);

      const page = await context.newPage();
      page.setDefaultTimeout(kWaitMs);
      const faults = [];
      const url = pathToFileURL(calc).href;
      page.on('console', (m) => { if (m.type() === 'error') faults.push(`console: ${m.text()}`); });
      page.on('pageerror', (e) => faults.push(`page error: ${e.message}`));
      page.on('request', (r) => { if (r.url() !== url) faults.push(`fetched: ${r.url()}`); });
      await page.goto(url, { waitUntil: 'load' });
      assert.deepEqual(faults, [], 'the page loads with no error and fetches nothing');

      const problems = await page.$$eval('section.calc', (sections) => sections.map((s) => ({
        number: s.querySelector('.tb tr:first-child td:nth-child(4)').lastChild.textContent,
        drawings: s.querySelectorAll('svg.dwg').length,
        steps: s.querySelectorAll('table.sheet td.v').length,
        none: s.querySelector('p.none') !== null,
      })));
      assert.ok(problems.length > 0, 'the deck has problems');
      for (const p of problems) {
        if (p.none) continue;
        assert.ok(p.drawings >= 4, `problem ${p.number}: ${p.drawings} drawings`);
        assert.ok(p.steps >= 100, `problem ${p.number}: ${p.steps} steps`);
      }
      await page.screenshot({ path: join(kArtifacts, `${name}.calc.png`) });

      const pdf = join(kArtifacts, `${name}.calc.pdf`);
      await page.pdf({ path: pdf, preferCSSPageSize: true, printBackground: true });
      await page.close();
      const pages = pdfPages(pdf);
      const count = pdfPageCount(pdf);
      assert.equal(pages.length, count, 'pdftotext gives every page');
      const head = new RegExp(`^footing \\S+ calculation, .*${name}\\.dat, run 05-MAR-08 14:07:59`
                              + '\\s+Project: Kestlan River Bridge\\s+Job: J-2026-117$');
      const starts = [];
      pages.forEach((lines, n) => {
        assert.match(lines[0], head, `page ${n + 1}: the head`);
        assert.match(lines.at(-1), new RegExp(
          `^Designed by: A\\. Engineer\\s+Checked by: _+\\s+Page ${n + 1} of ${count}$`),
                     `page ${n + 1}: the foot`);
        lines.forEach((line, i) => {
          if (/^PROGRAM\s+DECK\s+RUN\s+PROBLEM$/.test(line)) starts.push({ page: n + 1, at: i });
        });
      });
      assert.equal(starts.length, problems.length, 'a title block for each problem');
      starts.forEach((s, i) => {
        const lines = pages[s.page - 1];
        assert.ok(s.at <= 5, `page ${s.page}: the title block of problem ${problems[i].number} `
                  + 'is at the top of its page');
        assert.match(lines[s.at + 1], new RegExp(`\\s${problems[i].number}$`),
                     `page ${s.page}: the title block names problem ${problems[i].number}`);
      });
    });
  }
});
