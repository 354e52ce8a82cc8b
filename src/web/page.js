// The footing page: a form for one problem of a deck, the deck itself in an
// editor with a column ruler, and the results of the deck's run through the
// engine (the batch program's own code, compiled to WebAssembly by
// footing.js): the problem's section of the HTML report (summary card,
// messages, checks, drawings) and the 132-column report.
//
// The form and the deck follow each other. The form holds one problem as a
// JSON problem whose numbers are the texts typed; the engine makes its deck
// lines (linesOfForm), which replace the problem's lines in the deck. A
// deck typed, pasted or opened is read into forms by the engine
// (formsOfDeck), one per problem, chosen from the list. Every rule (what a
// number is, what fits a column, what the check says) is the engine's: the
// page only moves values.
//
// A deck file is bytes, and the program reads it by column, byte by byte.
// The page shows each byte as one character (ISO 8859-1), so the ruler's
// columns are the program's columns and any file comes back byte for byte.
// A character typed or pasted that has no single byte is run as "?", and
// the page says so. A JSON problem file is text, which the program reads as
// UTF-8: the page shows it as such and runs it as such. The engine tells
// the two apart by their content, as the batch program does. An opened
// file runs (and downloads) as it was read until it is edited; the page
// warns when the editor cannot show it as it is (a carriage return alone,
// which an editor turns into a line end; CR LF line ends read as line feeds
// do, and need no word).
//
// The deck's name stands over the editor and names the downloads (deck.dat
// gives deck.rpt, deck.jsonl, deck.html): an opened or dropped file's own
// name; pasted.dat (pasted.json for a JSON problem file) for a deck pasted
// in place of the whole deck; deck.dat for one typed from nothing.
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
const kDataLines = 3;              // header, design data, footing data: the lines before the loads
const kListRows = 4;               // rows the problem list shows at most before it scrolls
// What a run makes besides the report (web_run.h, WebParts).
const kParts = { problems: 1, json: 2, html: 4 };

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
  read: null,         // the bytes of the opened file, until the first edit
  formsStale: true,   // the deck changed other than through the form: read its problems again
};

// The form of an input as the engine tells it: 'json' or 'deck'. Before
// the engine has started, a deck.
function inputForm(bytes) {
  return ready ? ready.inputForm(bytes) : 'deck';
}

// The bytes the editor's text stands for: a JSON problem file in UTF-8, a
// deck one byte per character.
function deckBytes() {
  if (deck.read) return { bytes: deck.read, replaced: 0, first: -1 };
  const bytes = textToBytes(editor.value);
  if (inputForm(bytes.bytes) !== 'json') return bytes;
  return { bytes: new TextEncoder().encode(editor.value), replaced: 0, first: -1 };
}

// The deck's name for its form: a JSON problem file typed or pasted over a
// deck is no longer that deck (piers.dat -> piers.json), nor the other way.
function nameForForm(name, form) {
  const json = name.toLowerCase().endsWith('.json');
  if ((form === 'json') === json) return name;
  return outputName(name, form === 'json' ? '.json' : '.dat');
}

// The text a file's bytes show: a JSON problem file that is UTF-8 as its
// characters, anything else a character per byte.
function textOfFile(bytes) {
  if (inputForm(bytes) === 'json') {
    try {
      return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
    } catch {
      // not UTF-8: shown byte by byte, and run as read
    }
  }
  return bytesToText(bytes);
}

// The deck's name: shown over the editor, and the downloads take it.
function nameDeck(name) {
  deck.name = name;
  $('deck-name').textContent = name;
}

// A deck typed from nothing, and one pasted in place of the whole deck,
// are no longer the deck that was opened: they are named for what they are
// (a JSON problem file's name then turned .json, as for any other).
const kNewDeckName = 'deck.dat';
const kPastedName = 'pasted.dat';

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
  const text = textOfFile(bytes);
  editor.value = text;
  nameDeck(file.name);
  deck.read = bytes;
  deck.formsStale = true;
  forms.selected = 0;
  const shownAsIs = editor.value === text.replaceAll('\r\n', '\n');
  showNotice(shownAsIs ? '' : `${file.name} has bytes that the editor cannot show as they are ` +
                              '(a carriage return alone shows as a line end); ' +
                              'it runs as read until you edit it.');
  runNow();
}

// --- The form ----------------------------------------------------------------

// The problems of the deck (formsOfDeck), the one chosen, and its form: a
// JSON problem of texts, every key present (web_form.h).
const forms = {
  fields: [],        // the engine's description of every field (formFields)
  loadCases: { least: 1, most: 1 },
  problems: [],      // {line, label, title, form, why, lineCount}
  selected: 0,
  form: null,        // the chosen problem's form, as edited
  built: false,
};

function fieldId(key, load) { return load ? `f-${key}-${load}` : `f-${key}`; }

// A field as the form names it: in words with the deck's code beside it
// ("Mode (I/D)"), or the engineer's own code ("FPC"): the engine's caption.
function fieldCaption(f) { return f.caption; }

function inputFor(f, id) {
  let control;
  if (f.choices.length > 0) {
    control = document.createElement('select');
    for (const c of f.choices) control.add(new Option(c.text, c.value));
  } else {
    control = document.createElement('input');
    control.type = 'text';
    control.spellcheck = false;
    control.placeholder = f.fallback;
    control.size = Math.max(f.width, 4);
    if (f.format.startsWith('F') || f.format.startsWith('I')) control.inputMode = 'decimal';
  }
  control.id = id;
  control.dataset.key = f.key;
  return control;
}

// A select shows the value it holds even when that is none of its choices
// (a problem read from a deck may hold any code the program reads).
function setControl(control, value) {
  if (control.tagName === 'SELECT' && ![...control.options].some((o) => o.value === value)) {
    control.add(new Option(`${value} (as read)`, value));
  }
  if (control.value !== value) control.value = value;
}

function buildForm() {
  for (const f of forms.fields) {
    if (f.load) continue;
    const box = document.createElement('div');
    box.className = 'field';
    box.id = `box-${f.key}`;
    const label = document.createElement('label');
    label.htmlFor = fieldId(f.key);
    const name = document.createElement('span');
    name.className = 'name';
    name.textContent = fieldCaption(f);
    label.append(name);
    if (f.unit) {
      const unit = document.createElement('span');
      unit.className = 'unit';
      unit.textContent = f.unit;
      label.append(' ', unit);
    }
    const control = inputFor(f, fieldId(f.key));
    const help = document.createElement('small');
    help.className = 'help';
    help.id = `h-${f.key}`;
    help.textContent = f.help + (f.range ? ` Range ${f.range}${f.unit ? ` ${f.unit}` : ''}.` : '');
    help.title = help.textContent;
    const mark = document.createElement('span');
    mark.className = 'mark';
    mark.id = `m-${f.key}`;
    mark.setAttribute('aria-live', 'polite');
    control.setAttribute('aria-describedby', `m-${f.key} h-${f.key}`);
    box.append(label, control, mark, help);
    $(`group-${f.line}`).querySelector('.fields').append(box);
  }
  buildLoadHead();
  forms.built = true;
}

// The load-case table: a case in two rows, its service loads over its
// factored loads, under one heading per quantity (P, MT, VT, ML, VL), so
// that the table fits the form's column on a laptop and a tablet upright.
// The load line's other fields (the group, the identifier) stand beside
// both rows.
function loadFields() { return forms.fields.filter((f) => f.load); }

function loadColumns() {
  const fields = loadFields();
  const numbers = fields.filter((f) => f.format.startsWith('F'));
  const half = numbers.length / 2;
  return { words: fields.filter((f) => !numbers.includes(f)), service: numbers.slice(0, half),
           factored: numbers.slice(half) };
}

const kLoadRows = ['service', 'factored'];  // the rows of a case, by the loads they hold

// The quantity two fields share: PS and PF are P.
function sharedName(a, b) {
  let n = 0;
  while (n < a.length && a[n] === b[n]) ++n;
  return a.slice(0, n) || a;
}

function headCell(text, unit, title) {
  const th = document.createElement('th');
  th.scope = 'col';
  th.textContent = text;
  if (unit) {
    const small = document.createElement('span');
    small.className = 'unit';
    small.textContent = unit;
    th.append(document.createElement('br'), small);
  }
  if (title) th.title = title;
  return th;
}

function buildLoadHead() {
  const head = $('loads').tHead.rows[0];
  const columns = loadColumns();
  head.append(headCell('Case'));
  for (const f of columns.words) head.append(headCell(f.label || f.name, '', `${fieldCaption(f)}: ${f.help}`));
  head.append(headCell('Loads'));
  columns.service.forEach((f, i) => {
    const g = columns.factored[i];
    head.append(headCell(sharedName(f.name, g.name), f.unit, `${f.name}: ${f.help} ${g.name}: ${g.help}`));
  });
  head.append(headCell(''));  // the buttons of each case
}

function loadControl(f, index) {
  const control = inputFor(f, fieldId(f.key, index));
  control.dataset.load = String(index);
  control.setAttribute('aria-label', `Load case ${index}, ${fieldCaption(f)}${f.unit ? `, ${f.unit}` : ''}`);
  control.dataset.help = f.help;
  control.title = f.help;
  return control;
}

function spanningCell(tag, child) {
  const cell = document.createElement(tag);
  cell.rowSpan = kLoadRows.length;
  cell.append(child);
  return cell;
}

function loadCase(index) {
  const body = document.createElement('tbody');
  const columns = loadColumns();
  kLoadRows.forEach((set, r) => {
    const row = body.insertRow();
    if (r === 0) {
      const number = spanningCell('th', String(index));
      number.scope = 'rowgroup';
      row.append(number);
      for (const f of columns.words) row.append(spanningCell('td', loadControl(f, index)));
    }
    const kind = document.createElement('th');
    kind.scope = 'row';
    kind.className = 'kind';
    kind.textContent = set;
    row.append(kind);
    for (const f of columns[set]) {
      const cell = row.insertCell();
      cell.append(loadControl(f, index));
    }
    if (r === 0) {
      const actions = spanningCell('td', document.createDocumentFragment());
      actions.className = 'row-actions';
      for (const [action, text] of [['duplicate', 'Duplicate'], ['remove', 'Remove']]) {
        const button = document.createElement('button');
        button.type = 'button';
        button.textContent = text;
        button.dataset.action = action;
        button.dataset.load = String(index);
        button.setAttribute('aria-label', `${text} load case ${index}`);
        actions.append(button);
      }
      row.append(actions);
    }
  });
  return body;
}

// The form's controls show `forms.form`; the load-case table is rebuilt only
// when its number of rows changes.
function showForm() {
  const form = forms.form;
  const problem = forms.problems[forms.selected];
  $('form').hidden = !form;
  const note = $('form-note');
  note.hidden = !!form;
  if (!form) {
    note.textContent = problem
      ? `The problem at line ${problem.line} has no form: ${problem.why}. Edit it in the deck.`
      : 'The deck holds no problem (no line begins with *K72): New problem starts one, ' +
        'or type, paste or open a deck.';
    return;
  }
  for (const f of forms.fields) {
    if (!f.load) setControl($(fieldId(f.key)), form[f.key] ?? '');
  }
  const body = $('loads');
  if (body.tBodies.length !== form.loads.length) {
    for (const old of [...body.tBodies]) old.remove();
    body.append(...form.loads.map((_, i) => loadCase(i + 1)));
  }
  form.loads.forEach((load, i) => {
    for (const f of loadFields()) setControl($(fieldId(f.key, i + 1)), load[f.key] ?? '');
  });
  const count = form.loads.length;
  $('add-load').disabled = count >= forms.loadCases.most;
  for (const button of body.querySelectorAll('button[data-action="remove"]')) {
    button.disabled = count <= forms.loadCases.least;
  }
  for (const button of body.querySelectorAll('button[data-action="duplicate"]')) {
    button.disabled = count >= forms.loadCases.most;
  }
}

function problemText(p, outcome) {
  const label = [p.label, p.title].filter(Boolean).join(' ') || '(no number or title)';
  return `line ${p.line}: ${label}${outcome ? ` \u2014 ${outcome}` : ''}`;
}

function showProblemList(outcomes = []) {
  const list = $('problem-list');
  const options = forms.problems.map((p, i) => new Option(problemText(p, outcomes[i]), String(i)));
  list.replaceChildren(...options);
  list.size = Math.max(2, Math.min(kListRows, options.length));
  list.disabled = options.length === 0;
  if (options.length > 0) list.selectedIndex = forms.selected;
}

// The deck's problems read again (the deck was typed, pasted or opened, or
// another problem was chosen): the chosen one's form alone is made.
function readForms(bytes) {
  let read = ready.formsOfDeck(bytes, deck.name, forms.selected + 1);
  if (read.problems.length > 0 && forms.selected >= read.problems.length) {
    forms.selected = read.problems.length - 1;  // the deck has fewer problems now
    read = ready.formsOfDeck(bytes, deck.name, forms.selected + 1);
  }
  forms.problems = read.problems.map((p) => {
    const form = p.form ? JSON.parse(p.form) : null;
    return { line: p.line, label: bytesToText(p.label), title: bytesToText(p.title), form, why: p.why,
             lineCount: form ? kDataLines + form.loads.length : 0 };
  });
  forms.selected = Math.min(forms.selected, Math.max(0, forms.problems.length - 1));
  chooseProblem(forms.selected);
  deck.formsStale = false;
}

function chooseProblem(index) {
  forms.selected = index;
  const problem = forms.problems[index];
  forms.form = problem?.form ? structuredClone(problem.form) : null;
  showForm();
  showMarks(forms.form ? ready.linesOfForm(JSON.stringify(forms.form)) : { marks: [], idle: [] });
}

// What the engine says of the form's fields, on the fields.
function showMarks(lines) {
  for (const control of $('form').querySelectorAll('[aria-invalid]')) {
    control.removeAttribute('aria-invalid');
    control.classList.remove('error', 'warning', 'note');
    if (control.dataset.load) control.title = control.dataset.help;
  }
  for (const mark of $('form').querySelectorAll('.mark')) mark.textContent = '';
  const loadMarks = [];
  const problemMarks = [];
  for (const m of lines.marks) {
    const control = m.key ? $(fieldId(m.key, m.load)) : null;
    if (control) {
      control.setAttribute('aria-invalid', m.severity === 'error' ? 'true' : 'false');
      control.classList.add(m.severity);
      if (m.load) control.title = m.message;
    }
    if (control && !m.load) {
      const mark = $(`m-${m.key}`);
      mark.textContent = mark.textContent ? `${mark.textContent} ${m.message}` : m.message;
      mark.className = `mark ${m.severity}`;
    } else if (m.load) {
      loadMarks.push(m);
    } else {
      problemMarks.push(m);
    }
  }
  const item = (m, text) => {
    const li = document.createElement('li');
    li.className = m.severity;
    li.textContent = `${m.severity}: ${text}`;
    return li;
  };
  $('load-marks').replaceChildren(...loadMarks.map((m) =>
    item(m, m.message.startsWith('load case') ? m.message : `load case ${m.load}${m.key ? ` ${m.key}` : ''}: ${m.message}`)));
  $('problem-marks').replaceChildren(...problemMarks.map((m) => item(m, m.message)));
  const idle = new Set(lines.idle);
  for (const f of forms.fields) {
    if (!f.load) $(`box-${f.key}`).classList.toggle('idle', idle.has(f.key));
  }
}

// The chosen problem's lines in the deck replaced by `lines` (each ended by
// a line feed); the problems after it move. A new problem has no lines yet:
// its lines go at the deck's end.
function spliceDeck(lines) {
  const problem = forms.problems[forms.selected];
  if (problem.lineCount === 0 && forms.selected === forms.problems.length - 1) {
    if (editor.value && !editor.value.endsWith('\n')) editor.value += '\n';
    problem.line = editor.value.split('\n').length;
  }
  const deckLines = editor.value.split('\n');
  const fresh = lines.split('\n');
  fresh.pop();
  deckLines.splice(problem.line - 1, problem.lineCount, ...fresh);
  const moved = fresh.length - problem.lineCount;
  problem.lineCount = fresh.length;
  for (const later of forms.problems.slice(forms.selected + 1)) later.line += moved;
  const caret = editor.selectionStart;
  editor.value = deckLines.join('\n');
  editor.setSelectionRange(caret, caret);
  deck.read = null;
  showNotice('');
}

// The form changed: its lines into the deck when they can be made, and the
// marks on its fields either way.
function formChanged() {
  const form = forms.form;
  const lines = ready.linesOfForm(JSON.stringify(form));
  showMarks(lines);
  if (!lines.ok) {
    statusLine.textContent = 'The form has a field the deck cannot hold; the deck keeps its last lines.';
    return;
  }
  const problem = forms.problems[forms.selected];
  problem.form = structuredClone(form);
  problem.label = (form.problem ?? '').replaceAll(' ', '');
  problem.title = (form.title ?? '').trimEnd();
  spliceDeck(lines.lines);
  const option = $('problem-list').options[forms.selected];
  if (option) option.textContent = problemText(problem);
  scheduleRun();
}

function editLoads(change) {
  const loads = forms.form.loads;
  change(loads);
  showForm();
  formChanged();
}

// A new problem at the deck's end: the form's blank fields (each blank
// takes its default), the first choice of every list, one load case.
function newProblem() {
  if (!ready) return;
  const blank = (f) => f.choices[0]?.value ?? '';
  const form = Object.fromEntries(forms.fields.filter((f) => !f.load).map((f) => [f.key, blank(f)]));
  form.loads = [Object.fromEntries(loadFields().map((f) => [f.key, blank(f)]))];
  forms.problems.push({ line: 0, label: '', title: '', form, why: '', lineCount: 0 });
  showProblemList();
  $('problem-list').selectedIndex = forms.problems.length - 1;
  chooseProblem(forms.problems.length - 1);
  formChanged();
  $(fieldId(forms.fields[0].key)).focus();
}

function wireForm() {
  $('new-problem').addEventListener('click', newProblem);
  const formView = $('form');
  formView.addEventListener('submit', (event) => event.preventDefault());
  const take = (event) => {
    const control = event.target;
    const key = control.dataset.key;
    if (!key || !forms.form) return;
    if (control.dataset.load) {
      forms.form.loads[Number(control.dataset.load) - 1][key] = control.value;
    } else {
      forms.form[key] = control.value;
    }
    formChanged();
  };
  formView.addEventListener('input', take);
  formView.addEventListener('change', (event) => { if (event.target.tagName === 'SELECT') take(event); });
  $('loads').addEventListener('click', (event) => {
    const button = event.target.closest('button[data-action]');
    if (!button) return;
    const index = Number(button.dataset.load) - 1;
    if (button.dataset.action === 'remove') {
      editLoads((loads) => loads.splice(index, 1));
      const next = $(fieldId(loadFields()[0].key, Math.min(index + 1, forms.form.loads.length)));
      next?.focus();
    } else {
      editLoads((loads) => loads.splice(index + 1, 0, structuredClone(loads[index])));
      $(fieldId(loadFields()[0].key, index + 2))?.focus();
    }
  });
  $('add-load').addEventListener('click', () => {
    const blank = Object.fromEntries(loadFields().map((f) => [f.key, f.choices[0]?.value ?? '']));
    editLoads((loads) => loads.push(blank));
    $(fieldId(loadFields()[1].key, forms.form.loads.length))?.focus();
  });
  $('problem-list').addEventListener('change', (event) => {
    forms.selected = Number(event.target.value);
    readForms(deckBytes().bytes);  // for its form
    runNow();  // for its section
  });
}

// --- Running ---------------------------------------------------------------

const clock = (() => {
  const epoch = new URLSearchParams(location.search).get('epoch');
  if (epoch === null) return 'now';
  return epoch.trim() === '' ? NaN : Number(epoch);  // NaN: the engine says what a clock must be
})();

let engine = null;
let ready = null;        // the engine, once started
let lastReport = null;
let lastRun = null;
let runs = 0;
let timer = 0;
let runScheduled = false;  // a run waits for the quiet time after an edit

function startEngine() {
  let started = false;
  engine = new Promise((resolve, reject) => {
    if (typeof createFootingEngine !== 'function') throw new Error('footing.js did not load');
    createFootingEngine({ onAbort: (what) => reject(new Error(`aborted: ${what}`)) }).then(resolve, reject);
  });
  engine.then((module) => {
    started = true;
    ready = module;
    if (document.adoptedStyleSheets.length === 0) {
      // The HTML report's own style for its section, kept to the section.
      const sheet = new CSSStyleSheet();
      sheet.replaceSync(`@scope (#section) { ${module.pageStyle()} }`);
      document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
      $('section').insertAdjacentHTML('beforebegin', module.drawingDefs());
    }
  }, (error) => showFailure('The engine could not start.', String(error)));
  // A fault inside the engine's start that rejects nothing still gets said.
  addEventListener('error', (event) => {
    if (!started) showFailure('The engine could not start.', event.message);
  }, { once: true });
}

// What stopped the engine, in words: the engine's own Error says it; an
// abort of the WebAssembly machine names its reason.
function stopWords(error) {
  if (error instanceof Error) return error.message;
  if (typeof error === 'number') return 'an error inside the engine that it could not report';
  return String(error);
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

// The chosen problem's section of the HTML report: its summary card,
// messages, checks and drawings, made by the engine.
let shownSection = null;

function showSection() {
  const section = lastRun?.problems?.[forms.selected]?.section ?? '';
  if (section === shownSection) return;
  $('section').innerHTML = section;
  shownSection = section;
}

function showFindings(checked) {
  const counts = { error: 0, warning: 0, note: 0 };
  const shown = checked.findings.filter((f) => f.severity !== 'note');
  for (const f of checked.findings) ++counts[f.severity];
  const plural = (n, word) => `${n} ${word}${n === 1 ? '' : 's'}`;
  $('findings-count').textContent = `Check: ${plural(checked.problems, 'problem')}, ` +
    `${plural(counts.error, 'error')}, ${plural(counts.warning, 'warning')}`;
  $('findings-text').textContent = shown.map((f) => f.text).join('');
  $('findings-text').hidden = shown.length === 0;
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

// A run in two steps: the run itself (report, the chosen problem's
// section), then what follows the deck (its problems read into forms when it
// changed other than through the form, and the check's findings). The first
// time, the second step waits for the next task, so that the first results
// show as soon as they are made.
let runToken = 0;

async function runNow() {
  clearTimeout(timer);
  runScheduled = false;
  const module = await engine.catch(() => null);
  if (!module) return;
  const token = ++runToken;
  document.body.dataset.pending = '1';
  const started = performance.now();
  const input = deckBytes();
  const focus = forms.selected + 1;
  let result;
  try {
    // The chosen problem's section and record alone are made.
    result = module.runWith(input.bytes, deck.name, clock, kParts.problems, focus);
  } catch (error) {
    // The engine aborted (out of memory, a bug): report it and start anew.
    showFailure('The engine stopped. The results below are from an earlier run.', stopWords(error));
    startEngine();
    return;
  }
  const reportText = bytesToText(result.report);
  lastReport = result.report;
  lastRun = result;
  showReport(reportText);
  showSection();
  if (result.status === 0) {
    showFailure('', '');
  } else if (result.status === kDeckFault && result.leftOut > 0) {
    showFailure(`${result.leftOut === 1 ? 'A problem' : `${result.leftOut} problems`} of the JSON ` +
                'problem file could not be read and ' + (result.leftOut === 1 ? 'was' : 'were') +
                ' left out; the others ran.', result.message);
  } else if (result.status === kDeckFault && inputForm(input.bytes) === 'json') {
    showFailure('The run stopped: the JSON problem file cannot be read on. ' +
                'The report keeps every line written before it.', result.message);
  } else if (result.status === kDeckFault) {
    showFailure('The run stopped at a deck field that is not a number. ' +
                'The report keeps every line written before it.', result.message);
  } else {
    showFailure('The deck could not be run.', result.message);
  }
  for (const id of ['save-report', 'save-json', 'save-html']) $(id).disabled = false;
  requestAnimationFrame(() => {
    if (performance.getEntriesByName('footing:first-result').length === 0) performance.mark('footing:first-result');
  });
  const follow = () => {
    if (token !== runToken) return;  // a later run has begun
    try {
      if (!forms.built) {
        forms.fields = module.formFields();
        forms.loadCases = module.loadCases();
        buildForm();
      }
      if (deck.formsStale) {
        readForms(input.bytes);
        // The deck has fewer problems now: the one chosen has no section yet.
        if (forms.selected + 1 !== focus) {
          runScheduled = true;
          timer = setTimeout(runNow, 0);
        }
      }
      showFindings(module.check(input.bytes, deck.name));
    } catch (error) {
      showFailure('The engine stopped. The results below are from an earlier run.', stopWords(error));
      startEngine();
      return;
    }
    // A footing with a check beyond its capacity is marked, as its card is.
    showProblemList(result.problems.map((p) => (p.summary && !p.passed ? `${p.outcome}, checks OVER`
                                                                        : p.outcome)));
    // The time of a run: until its results are laid out (the layout forced
    // here is the one the next frame would do), not the wait for the frame.
    void document.body.offsetHeight;
    const ms = performance.now() - started;
    requestAnimationFrame(() => {
      statusLine.textContent = describeRun(reportText, { count: input.replaced, first: input.first }, ms);
      document.body.dataset.runs = String(++runs);
      document.body.dataset.lastRunMs = ms.toFixed(3);
      if (token === runToken && document.body.dataset.pending === '1' && !runScheduled) {
        document.body.dataset.pending = '0';
      }
    });
  };
  // The first results are painted before the form is filled; later ones
  // come with the rest in one frame.
  if (runs === 0) setTimeout(follow, 0);
  else follow();
}

// While a run is due or under way, the body says so (data-pending), for
// whoever waits for the results of an edit.
function scheduleRun() {
  clearTimeout(timer);
  document.body.dataset.pending = '1';
  runScheduled = true;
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

// piers.dat -> piers.rpt (extension .rpt), piers -> piers.rpt
function outputName(deckName, extension) {
  const dot = deckName.lastIndexOf('.');
  return `${dot > 0 ? deckName.slice(0, dot) : deckName || 'deck'}${extension}`;
}

// The JSON results or the HTML page of the deck as it stands, made when
// asked for: the same run as the report's.
function downloadRun(part, extension) {
  if (!ready) return;
  const result = ready.runWith(deckBytes().bytes, deck.name, clock, part, 0);
  download(part === kParts.json ? result.json : result.html, outputName(deck.name, extension));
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
  // Whether the edit under way replaces the whole deck: all of it
  // selected, or nothing there.
  let wholeDeck = false;
  editor.addEventListener('beforeinput', () => {
    wholeDeck = editor.selectionStart === 0 && editor.selectionEnd === editor.value.length;
  });
  editor.addEventListener('input', () => {
    if (editor.value.length <= 1 && (wholeDeck || editor.value === '')) {
      nameDeck(kNewDeckName);  // emptied, or begun again by a key
    } else if (wholeDeck) {
      nameDeck(kPastedName);  // a deck pasted (or dropped as text) over the whole
    }
    wholeDeck = false;
    deck.read = null;
    deck.formsStale = true;
    const named = nameForForm(deck.name, inputForm(textToBytes(editor.value).bytes));
    if (named !== deck.name) nameDeck(named);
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
    if (lastReport) download(lastReport, outputName(deck.name, '.rpt'));
  });
  $('save-json').addEventListener('click', () => downloadRun(kParts.json, '.jsonl'));
  $('save-html').addEventListener('click', () => downloadRun(kParts.html, '.html'));
  wireForm();
}

$('ruler').textContent = rulerText(kRulerColumns);
wire();
startEngine();
runNow();
