// The footing page: a deck editor whose deck runs through the engine (the
// batch program's own code, compiled to WebAssembly by footing.js) as it is
// typed, and the report it writes.
//
// A deck file is bytes, and the program reads it by column, byte by byte.
// The page shows each byte as one character (ISO 8859-1), so the ruler's
// columns are the program's columns and any file comes back byte for byte.
// A character typed or pasted that has no single byte is run as "?", and
// the page says so. An opened file runs (and downloads) as it was read until
// it is edited; the page warns when the editor cannot show it as it is (a
// carriage return alone, which an editor turns into a line end; CR LF line
// ends read as line feeds do, and need no word).
//
// The run date and time of the report are the local clock's, as the batch
// program takes them; the address may fix them instead, in seconds since
// 1970-01-01 00:00:00 UTC shown as UTC: index.html?epoch=1204726079.

const kDebounceMs = 150;           // quiet time after the last keystroke before a run
const kChunkChars = 0x2000;        // characters converted per String.fromCharCode call
const kReplacement = 0x3f;         // "?", for a character with no single byte
const kPageStart = '1';            // carriage control of a line that starts a page
const kProblemLabel = 'PROB. NO. ';
const kProblemLabelColumn = 104;   // index of the label in a page header's first line
const kUrlLifetimeMs = 10000;      // a download's object URL outlives the download's start
const kRulerColumns = 256;         // the columns of a line the program keeps
const kDeckFault = 3;              // the batch program's exit status for a field that is no number

const $ = (id) => document.getElementById(id);
const editor = $('deck');
const reportView = $('report');
const statusLine = $('status');

// --- Bytes and text --------------------------------------------------------

function bytesToText(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += kChunkChars) {
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + kChunkChars));
  }
  return text;
}

// The bytes of `text`, one per character; `replaced` counts the characters
// run as "?" and `first` is the index of the first of them.
function textToBytes(text) {
  const bytes = new Uint8Array(text.length);
  let replaced = 0;
  let first = -1;
  for (let i = 0; i < text.length; ++i) {
    const code = text.charCodeAt(i);
    if (code > 0xff) {
      bytes[i] = kReplacement;
      if (replaced++ === 0) first = i;
    } else {
      bytes[i] = code;
    }
  }
  return { bytes, replaced, first };
}

// Line and column (from 1) of index `at` of `text`.
function lineAndColumn(text, at) {
  const before = text.slice(0, at);
  const lineStart = before.lastIndexOf('\n') + 1;
  return { line: before.split('\n').length, column: at - lineStart + 1 };
}

// --- The deck --------------------------------------------------------------

const deck = {
  name: $('deck-name').textContent,
  read: null,  // the bytes of the opened file, until the first edit
};

function deckBytes() {
  if (deck.read) return { bytes: deck.read, replaced: 0, first: -1 };
  return textToBytes(editor.value);
}

function showNotice(text) {
  const notice = $('deck-notice');
  notice.textContent = text;
  notice.hidden = !text;
}

async function openDeck(file) {
  let bytes;
  try {
    bytes = new Uint8Array(await file.arrayBuffer());
  } catch (error) {
    showNotice(`${file.name} cannot be read: ${error.message}`);
    return;
  }
  const text = bytesToText(bytes);
  editor.value = text;
  deck.name = file.name;
  deck.read = bytes;
  $('deck-name').textContent = file.name;
  const shownAsIs = editor.value === text.replaceAll('\r\n', '\n');
  showNotice(shownAsIs ? '' : `${file.name} has bytes that the editor cannot show as they are ` +
                              '(a carriage return alone shows as a line end); ' +
                              'it runs as read until you edit it.');
  runNow();
}

// --- Running ---------------------------------------------------------------

const clock = (() => {
  const epoch = new URLSearchParams(location.search).get('epoch');
  if (epoch === null) return 'now';
  return epoch.trim() === '' ? NaN : Number(epoch);  // NaN: the engine says what a clock must be
})();

let engine = null;
let lastReport = null;
let runs = 0;
let timer = 0;

function startEngine() {
  let started = false;
  engine = new Promise((resolve, reject) => {
    if (typeof createFootingEngine !== 'function') throw new Error('footing.js did not load');
    createFootingEngine({ onAbort: (what) => reject(new Error(`aborted: ${what}`)) }).then(resolve, reject);
  });
  engine.then(() => { started = true; }, (error) => showFailure('The engine could not start.', String(error)));
  // A fault inside the engine's start that rejects nothing still gets said.
  addEventListener('error', (event) => {
    if (!started) showFailure('The engine could not start.', event.message);
  }, { once: true });
}

function showFailure(what, message) {
  $('failure').hidden = !what;
  $('failure-what').textContent = what || '';
  $('failure-message').textContent = message || '';
}

function problemCount(reportText) {
  let count = 0;
  for (const line of reportText.split('\n')) {
    if (line.startsWith(kProblemLabel, kProblemLabelColumn)) ++count;
  }
  return count;
}

// The report in its panel, one block per printed page, so that a printout
// starts a page where the line printer would. The blocks' text is the
// report's text.
function showReport(reportText) {
  const pages = reportText.split(/\n(?=1)/);
  const blocks = pages.map((page, i) => {
    const block = document.createElement('span');
    block.className = page.startsWith(kPageStart) ? 'page new-page' : 'page';
    block.textContent = i < pages.length - 1 ? `${page}\n` : page;
    return block;
  });
  reportView.replaceChildren(...blocks);
}

function describeRun(reportText, replaced, ms) {
  const problems = problemCount(reportText);
  const lines = reportText ? reportText.split('\n').length - 1 : 0;
  let text = `${problems} ${problems === 1 ? 'problem' : 'problems'}, ` +
             `${lines} report ${lines === 1 ? 'line' : 'lines'}; ran in ${ms.toFixed(1)} ms.`;
  if (replaced.count > 0) {
    const at = lineAndColumn(editor.value, replaced.first);
    text += ` ${replaced.count} ${replaced.count === 1 ? 'character has' : 'characters have'} ` +
            `no single byte and ran as "?" (first at line ${at.line}, column ${at.column}).`;
  }
  return text;
}

async function runNow() {
  clearTimeout(timer);
  const ready = await engine.catch(() => null);
  if (!ready) return;
  const started = performance.now();
  const input = deckBytes();
  let result;
  try {
    result = ready.run(input.bytes, deck.name, clock);
  } catch (error) {
    // The engine aborted (out of memory, a bug): report it and start anew.
    showFailure('The engine stopped. The report below is from an earlier run.', String(error));
    startEngine();
    return;
  }
  const reportText = bytesToText(result.report);
  lastReport = result.report;
  showReport(reportText);
  if (result.status === 0) {
    showFailure('', '');
  } else if (result.status === kDeckFault) {
    showFailure('The run stopped at a deck field that is not a number. ' +
                'The report keeps every line written before it.', result.message);
  } else {
    showFailure('The deck could not be run.', result.message);
  }
  $('save-report').disabled = false;
  requestAnimationFrame(() => {
    const ms = performance.now() - started;
    statusLine.textContent = describeRun(reportText, { count: input.replaced, first: input.first }, ms);
    if (++runs === 1) performance.mark('footing:first-result');
    document.body.dataset.runs = String(runs);
    document.body.dataset.lastRunMs = ms.toFixed(3);
  });
}

function scheduleRun() {
  clearTimeout(timer);
  timer = setTimeout(runNow, kDebounceMs);
}

// --- Downloads -------------------------------------------------------------

function download(bytes, name) {
  const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(url), kUrlLifetimeMs);
}

// piers.dat -> piers.rpt, piers -> piers.rpt
function reportName(deckName) {
  const dot = deckName.lastIndexOf('.');
  return `${dot > 0 ? deckName.slice(0, dot) : deckName || 'deck'}.rpt`;
}

// --- The editor's column ruler and caret -------------------------------------

// ----+----1----+----2 ... as far as a line is kept, so that it still
// stands over the deck's columns when the editor scrolls sideways.
function rulerText(columns) {
  let text = '';
  for (let column = 1; column <= columns; ++column) {
    if (column % 10 === 0) text += String((column / 10) % 10);
    else text += column % 5 === 0 ? '+' : '-';
  }
  return text;
}

function showCaret() {
  const at = lineAndColumn(editor.value, editor.selectionStart);
  $('caret').textContent = `line ${at.line}, column ${at.column}`;
}

function wire() {
  editor.addEventListener('input', () => {
    deck.read = null;
    showNotice('');
    scheduleRun();
    showCaret();
  });
  for (const event of ['keyup', 'click', 'focus', 'select']) editor.addEventListener(event, showCaret);
  editor.addEventListener('scroll', () => { $('ruler').scrollLeft = editor.scrollLeft; });

  const picker = $('deck-file');
  $('open-deck').addEventListener('click', () => picker.click());
  picker.addEventListener('change', () => {
    if (picker.files.length > 0) openDeck(picker.files[0]);
    picker.value = '';
  });

  // A file dropped anywhere on the page is opened as the deck (the browser
  // would otherwise leave the page to show it); the editor shows where.
  const zone = $('drop-zone');
  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    zone.classList.add('dropping');
  });
  document.addEventListener('dragleave', (event) => {
    if (!event.relatedTarget) zone.classList.remove('dropping');  // the pointer left the window
  });
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    zone.classList.remove('dropping');
    const file = event.dataTransfer.files[0];
    if (file) openDeck(file);
  });

  $('save-deck').addEventListener('click', () => download(deckBytes().bytes, deck.name));
  $('save-report').addEventListener('click', () => {
    if (lastReport) download(lastReport, reportName(deck.name));
  });
}

$('ruler').textContent = rulerText(kRulerColumns);
wire();
startEngine();
runNow();
