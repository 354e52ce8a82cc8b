// What the browser tests share: the page served on localhost, Chromium
// (Debian's, never a downloaded one) driven by playwright-core, and the
// batch program run on the same decks for the reports to compare with.
//
// Environment, set by run.sh:
//   FOOTING        the batch program (the native build's footing)
//   FOOTING_DIST   the built page (web/dist)
//   FOOTING_SHOTS  where screenshots go (in the web build tree)
//   FOOTING_ROOT   the source tree

import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve } from 'node:path';
import { after, before } from 'node:test';

import { chromium } from 'playwright-core';

export const kRoot = resolve(process.env.FOOTING_ROOT ?? join(import.meta.dirname, '../..'));
export const kDist = resolve(process.env.FOOTING_DIST ?? join(kRoot, 'web/dist'));
export const kFooting = resolve(process.env.FOOTING ?? join(kRoot, 'build/footing'));
export const kShots = resolve(process.env.FOOTING_SHOTS ?? join(kRoot, 'build-web/screenshots'));

// 05-MAR-08 14:07:59 UTC, the moment every page run of the tests shows.
export const kEpoch = 1204726079;
export const kEpochDate = '05-MAR-08';
export const kEpochTime = '14:07:59';

const kWaitMs = 10000;  // for a run to be shown; a page that starts runs in well under 1 s
export const kViewport = { width: 1280, height: 800 };
const kBrowserArgs = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic',
                      '--no-first-run', '--disable-background-networking',
                      '--disable-component-update', '--disable-sync'];
const kTypes = { '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript',
                 '.svg': 'image/svg+xml' };

// A static server of `dir` on 127.0.0.1; resolves to {url, close()}.
export function serve(dir) {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const file = join(dir, path.endsWith('/') ? `${path}index.html` : path);
    let body;
    try {
      if (!file.startsWith(dir)) throw new Error('outside');
      body = readFileSync(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'content-type': kTypes[extname(file)] ?? 'application/octet-stream' });
    response.end(body);
  });
  return new Promise((done) => {
    server.listen(0, '127.0.0.1', () => done({
      url: `http://127.0.0.1:${server.address().port}/`,
      close: () => new Promise((closed) => server.close(closed)),
    }));
  });
}

// Chromium with a fresh profile; resolves to {context, close()}.
export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), 'footing-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: kBrowserArgs,
    viewport: kViewport,
    acceptDownloads: true,
  });
  return {
    context,
    close: async () => {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A new page that records every console error, page error and failed
// request into `problems`.
export async function watchedPage(context) {
  const page = await context.newPage();
  page.setDefaultTimeout(kWaitMs);
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('requestfailed', (r) => problems.push(`failed: ${r.url()} ${r.failure()?.errorText}`));
  page.on('response', (r) => { if (r.status() >= 400) problems.push(`HTTP ${r.status()}: ${r.url()}`); });
  return { page, problems };
}

// The number of runs the page has shown.
export function runsShown(page) {
  return page.evaluate(() => Number(document.body.dataset.runs ?? 0));
}

// Waits until the page has shown more than `runs` runs.
export async function waitForRun(page, runs) {
  await page.waitForFunction((n) => Number(document.body.dataset.runs ?? 0) > n, runs);
}

// Waits until no run is due or under way (the page's data-pending), and at
// least one run has been shown.
export async function waitIdle(page) {
  await page.waitForFunction(
    () => document.body.dataset.pending === '0' && Number(document.body.dataset.runs ?? 0) > 0);
}

// The file that the button `selector` downloads: {name, bytes}.
export async function downloadFrom(page, selector) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(selector)]);
  return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
}

// The report panel's text as bytes (one byte per character).
export async function shownReport(page) {
  return Buffer.from(await page.locator('#report').textContent(), 'latin1');
}

// The run date (print positions 1-9 of a page header's first line) and run
// time (1-8 of its second) masked, as scripts/compare_reports.sh does.
export function maskClock(report) {
  const lines = report.toString('latin1').split('\n');
  for (let i = 0; i < lines.length; ++i) {
    if (!lines[i].includes('KESTLAN DEPARTMENT OF TRANSPORTATION')) continue;
    lines[i] = lines[i].slice(0, 1) + 'DD-MMM-YY' + lines[i].slice(10);
    if (i + 1 < lines.length) lines[i + 1] = lines[i + 1].slice(0, 1) + 'HH:MM:SS' + lines[i + 1].slice(9);
  }
  return Buffer.from(lines.join('\n'), 'latin1');
}

// The run dates and times of a report's page headers.
export function clocksOf(report) {
  const lines = report.toString('latin1').split('\n');
  const clocks = [];
  for (let i = 0; i + 1 < lines.length; ++i) {
    if (lines[i].includes('KESTLAN DEPARTMENT OF TRANSPORTATION')) {
      clocks.push(`${lines[i].slice(1, 10)} ${lines[i + 1].slice(1, 9)}`);
    }
  }
  return clocks;
}

// The batch program on `deckBytes`, as a user runs it: the deck as
// deck.dat in a scratch folder, the report into report.rpt there.
// Resolves to {report, status, stderr}.
export function runNative(deckBytes) {
  const scratch = mkdtempSync(join(tmpdir(), 'footing-native-'));
  try {
    writeFileSync(join(scratch, 'deck.dat'), deckBytes);
    // --quiet: the deck's warnings and the note on an empty deck are the
    // command line's own; the diagnostic that stops a run is still printed.
    const run = spawnSync(kFooting, ['--quiet', 'deck.dat', 'report.rpt'], { cwd: scratch, stdio: ['ignore', 'ignore', 'pipe'] });
    let report = Buffer.alloc(0);
    try { report = readFileSync(join(scratch, 'report.rpt')); } catch { /* none written */ }
    return { report, status: run.status, stderr: run.stderr.toString('latin1') };
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
}

// The batch program on `deckBytes` (as deck.dat) with the JSON results and
// the HTML page asked for too, the run clock fixed at kEpoch
// (SOURCE_DATE_EPOCH): {report, json, html, status}.
export function runNativeOutputs(deckBytes) {
  const scratch = mkdtempSync(join(tmpdir(), 'footing-native-'));
  try {
    writeFileSync(join(scratch, 'deck.dat'), deckBytes);
    const run = spawnSync(kFooting, ['--quiet', '--json', 'results.jsonl', '--html', 'report.html',
                                     'deck.dat', 'report.rpt'],
                          { cwd: scratch, stdio: 'ignore', env: { ...process.env, SOURCE_DATE_EPOCH: String(kEpoch) } });
    const read = (name) => { try { return readFileSync(join(scratch, name)); } catch { return Buffer.alloc(0); } };
    return { report: read('report.rpt'), json: read('results.jsonl'), html: read('report.html'), status: run.status };
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
}

// The findings of `footing check` on `deckBytes` (as deck.dat), one line
// each as it prints them: "deck.dat:2: columns 7-11 (FPC): warning: ...".
export function nativeCheck(deckBytes) {
  const scratch = mkdtempSync(join(tmpdir(), 'footing-check-'));
  try {
    writeFileSync(join(scratch, 'deck.dat'), deckBytes);
    const run = spawnSync(kFooting, ['check', 'deck.dat'], { cwd: scratch, stdio: ['ignore', 'pipe', 'pipe'] });
    return `${run.stdout}${run.stderr}`.split('\n').filter((l) => l.startsWith('deck.dat:'));
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
}

// The JSON problems of a deck, as `footing deck --json` writes them.
export function nativeProblems(path) {
  const run = spawnSync(kFooting, ['deck', '--json', path], { stdio: ['ignore', 'pipe', 'pipe'] });
  return JSON.parse(run.stdout.toString('utf8'));
}

export function screenshotPath(name) {
  mkdirSync(kShots, { recursive: true });
  return join(kShots, `${name}.png`);
}

// Every file under `dir` (sorted), for the deck corpus.
export function filesUnder(dir) {
  let names;
  try {
    names = readdirSync(dir, { recursive: true });
  } catch {
    return [];
  }
  return names.map((name) => join(dir, name)).filter((path) => statSync(path).isFile()).sort();
}

// The built page served on loopback and a Chromium to open it in, for the
// tests of a file: started before them and closed after them. The two are
// the returned object's `server` and `browser` once the tests run.
export function servedPage() {
  const served = {};
  before(async () => {
    served.server = await serve(kDist);
    served.browser = await launch();
  });
  after(async () => {
    await served.browser?.close();
    await served.server?.close();
  });
  return served;
}
