// What the browser tests share: the built site served on loopback, Debian's chromium driven by
// playwright-core, the game's frames read off the canvas, and lhdemo-sim's frames of the same
// play to hold them against.
//
// Settings (ctest sets them): LHDEMO_WEB_SITE, the folder ./web.sh builds (build/web);
// LHDEMO_SIM, the driver; LHDEMO_DATA, the content it reads; CHROMIUM, the browser (else
// chromium on PATH).
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');

const site = process.env.LHDEMO_WEB_SITE || path.join(__dirname, '..', '..', 'build', 'web');
// Without the browser build there is nothing to test: skipped (ctest's code for it).
if (!fs.existsSync(path.join(site, 'sizes.json'))) {
  console.log(`no browser build in ${site}: ./web.sh --build-only makes it`);
  process.exit(77);
}
const { chromium } = require('playwright-core');
const gameWidth = 1024, gameHeight = 768;

function findBrowser() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(dir, 'chromium');
    if (dir && fs.existsSync(candidate)) return candidate;
  }
  throw new Error('no chromium on PATH (set CHROMIUM to the browser)');
}

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.json': 'application/json',
  '.wasm': 'application/wasm', '.png': 'image/png', '.data': 'application/octet-stream',
};

// The site on a free loopback port, as any static host would serve it.
function serve() {
  return new Promise((resolve) => {
    const server = http.createServer((req, res) => {
      const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
      const file = path.join(site, name);
      if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
        res.writeHead(404);
        res.end();
        return;
      }
      res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
      fs.createReadStream(file).pipe(res);
    });
    server.listen(0, '127.0.0.1', () => resolve(server));
  });
}

// The browser build packs the content as it was when it was built: content generated since
// (and not yet built into it) would fail every frame for no fault of the browser's.
function assertContentCurrent() {
  const loader = fs.readFileSync(path.join(site, 'lhdemo-data.js'), 'utf8');
  const listed = JSON.parse(/loadPackage\((\{.*?\})\);?\s*\n/s.exec(loader)[1]);
  const packed = fs.readFileSync(path.join(site, 'lhdemo.data'));
  const stale = listed.files.filter((f) => {
    const file = path.join(process.env.LHDEMO_DATA, f.filename.replace(/^\/content\//, ''));
    return !fs.existsSync(file) || !packed.subarray(f.start, f.end).equals(fs.readFileSync(file));
  });
  assert.deepEqual(stale.map((f) => f.filename), [],
    `${site} holds other content than ${process.env.LHDEMO_DATA}: ./web.sh --build-only builds it again`);
}

// A browser, the site, and a record of everything the console said.
async function open(options = {}) {
  if (process.env.LHDEMO_DATA) assertContentCurrent();
  const server = await serve();
  const browser = await chromium.launch({
    executablePath: findBrowser(),
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
  const context = await browser.newContext({ viewport: { width: gameWidth, height: gameHeight }, ...options });
  const session = {
    browser, context, server, page: null, problems: [],
    url: `http://127.0.0.1:${server.address().port}/`,
    async close() {
      await browser.close();
      server.close();
    },
  };
  return session;
}

// A new page of the session with its console watched: errors and uncaught exceptions are kept.
async function newPage(session) {
  const page = await session.context.newPage();
  page.on('console', (m) => {
    if (m.type() === 'error') session.problems.push(`console: ${m.text()}`);
  });
  page.on('pageerror', (e) => session.problems.push(`page error: ${e.message}`));
  session.page = page;
  return page;
}

// Waits until the game runs (the loading cover is gone).
async function running(page) {
  await page.waitForFunction(() => document.getElementById('cover').classList.contains('hidden'), null,
    { timeout: 60000 });
}

// Opens the game and waits until it runs.
async function start(page, url) {
  await page.goto(url);
  await running(page);
}

function assertQuiet(session) {
  assert.deepEqual(session.problems, [], 'the console stayed free of errors');
}

// The driver's folders, removed at the end unless a test failed (they hold what it compared).
const folders = [];
process.on('exit', () => {
  if (process.exitCode) return;
  for (const f of folders) fs.rmSync(f, { recursive: true, force: true });
});

// A new folder for the driver's saves and frames, holding these files (name: bytes).
function saveFolder(files = {}) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'lhdemo-web-sim-'));
  folders.push(folder);
  for (const [name, bytes] of Object.entries(files)) fs.writeFileSync(path.join(folder, name), bytes);
  return folder;
}

// Runs the driver over `lines` in a save folder (a new one unless given) and returns the
// folder; `shot NAME` lines write NAME.png there, and what it prints goes to printed.txt.
function simulate(lines, folder = saveFolder()) {
  const script = path.join(folder, 'play.sim');
  fs.writeFileSync(script, lines.join('\n') + '\n');
  const printed = execFileSync(process.env.LHDEMO_SIM, ['--data', process.env.LHDEMO_DATA, '--save', folder, script],
    { cwd: folder, encoding: 'latin1', stdio: ['ignore', 'pipe', 'inherit'] });
  fs.writeFileSync(path.join(folder, 'printed.txt'), printed, 'latin1');
  return folder;
}

// Opens the game afresh with these files among its saves, as if it had saved them.
async function startWith(page, url, files) {
  // A game that has a player saves when its page is left, over what is put: first a page at the
  // title (which makes the store, and has nobody's progress to save), then the files, then the
  // game that reads them.
  await start(page, url);
  await putSaves(page, files);
  await page.reload();
  await running(page);
}

// Files into the page's IndexedDB, as the game would have saved them (the page must have run
// the game once, which makes the store).
async function putSaves(page, files) {
  await page.evaluate((entries) => new Promise((resolve, reject) => {
    const open = indexedDB.open('lhdemo', 1);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const t = open.result.transaction('files', 'readwrite');
      for (const [name, bytes] of entries) t.objectStore('files').put(new Uint8Array(bytes), name);
      t.oncomplete = () => {
        open.result.close();
        resolve();
      };
      t.onerror = () => reject(t.error);
    };
  }), Object.entries(files).map(([k, v]) => [k, Array.from(v)]));
}

// How many pixels of the canvas differ from the PNG, and by how much at most (one channel).
async function compare(page, png) {
  return page.evaluate(async ([data, w, h]) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + data;
    await img.decode();
    const scratch = document.createElement('canvas');
    scratch.width = w;
    scratch.height = h;
    const c = scratch.getContext('2d', { willReadFrequently: true });
    c.drawImage(img, 0, 0);
    const want = c.getImageData(0, 0, w, h).data;
    const have = document.getElementById('canvas').getContext('2d').getImageData(0, 0, w, h).data;
    let differing = 0, most = 0;
    for (let i = 0; i < want.length; i += 4) {
      const d = Math.max(Math.abs(want[i] - have[i]), Math.abs(want[i + 1] - have[i + 1]), Math.abs(want[i + 2] - have[i + 2]));
      if (d > 0) differing++;
      if (d > most) most = d;
    }
    return { differing, most };
  }, [png.toString('base64'), gameWidth, gameHeight]);
}

// Frames with large text may differ from the driver's by one level in a few pixels at the edges
// of curved glyphs: FreeType's rasteriser works in the C type long, 64 bits on the desktop and 32
// in wasm, and at 40 and 72 pixels a curve's coverage can come out one level apart. Such frames
// are marked `nearly`: every pixel within one level, and no more than this many of them off.
const nearlyPixels = 1000;

// Waits until the canvas shows exactly the frame in `file` (nearly, within the text's tolerance
// above), as the game gets there in its own time; on a timeout the canvas is written beside the
// file and the test fails.
async function expectFrame(page, file, nearly = false, timeoutMs = 20000) {
  const png = fs.readFileSync(file);
  const until = Date.now() + timeoutMs;
  let last;
  for (;;) {
    last = await compare(page, png);
    if (last.differing === 0 || (nearly && last.most <= 1 && last.differing <= nearlyPixels)) return;
    if (Date.now() > until) break;
    await page.waitForTimeout(100);
  }
  const shown = file.replace(/\.png$/, '.browser.png');
  const url = await page.evaluate(() => document.getElementById('canvas').toDataURL('image/png'));
  fs.writeFileSync(shown, Buffer.from(url.split(',')[1], 'base64'));
  assert.fail(`the canvas never showed ${file}: ${last.differing} pixels differ (by up to ${last.most}); ` +
    `the canvas is in ${shown}`);
}

// The saved files the page keeps in its IndexedDB, by name.
async function storedSaves(page) {
  const files = await page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('lhdemo', 1);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const out = {};
      const cursor = open.result.transaction('files').objectStore('files').openCursor();
      cursor.onsuccess = () => {
        const c = cursor.result;
        if (!c) {
          open.result.close();
          resolve(out);
          return;
        }
        out[c.key] = Array.from(c.value);
        c.continue();
      };
    };
  }));
  return Object.fromEntries(Object.entries(files).map(([k, v]) => [k, Buffer.from(v)]));
}

// The page's main thread: the share of wall time it was busy over `ms`, from Chromium's own
// performance metrics.
async function busyShare(page, ms) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const read = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const a = await read();
  await page.waitForTimeout(ms);
  const b = await read();
  await cdp.detach();
  return (b.TaskDuration - a.TaskDuration) / (b.Timestamp - a.Timestamp);
}

// A play written once for both: each step is an input (`move`, `click` with `at` and `button`,
// `key`) or a frame (`frame` names it, `after` the milliseconds the driver waits before taking
// it, `nearly` marks large text on it). The driver runs the steps and writes the frames; the browser makes the same inputs and
// waits at each frame until its canvas shows exactly the driver's.
function simLines(steps) {
  const lines = [];
  for (const s of steps) {
    if (s.move) lines.push(`move ${s.move[0]} ${s.move[1]}`);
    if (s.click) lines.push(`move ${s.click[0]} ${s.click[1]}`, `click ${s.button || 'left'}`);
    if (s.key) lines.push(`key ${s.key.toLowerCase()}`);
    if (s.frame) lines.push(`wait ${s.after || 500}`, `shot ${s.frame}.png`);
  }
  return lines;
}

async function play(page, steps, frames) {
  for (const s of steps) {
    if (s.move) await page.mouse.move(s.move[0], s.move[1]);
    if (s.click) await page.mouse.click(s.click[0], s.click[1], { button: s.button || 'left' });
    if (s.key) await page.keyboard.press(s.key);
    if (s.frame) await expectFrame(page, path.join(frames, s.frame + '.png'), s.nearly);
  }
}

module.exports = {
  simLines, play,
  open, newPage, start, startWith, running, assertQuiet, saveFolder, simulate, expectFrame, storedSaves, busyShare, gameWidth, gameHeight,
};
