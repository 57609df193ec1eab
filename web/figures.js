// The browser build's figures, measured in Debian's chromium on loopback: the files' sizes (raw
// and gzipped), the time from opening the page to the title's first frame, and the page's main
// thread (which runs the game, the page and the game's audio) on each still screen and during
// the animations: the share of the time it was busy (Chromium's own count) and the frames shown
// a second. The browser's counterpart of tools/idle/idle_check.sh.
//   node web/figures.js [SECONDS per screen, default 10]     (after ./web.sh --build-only)
// With FIGURES_SHOTS=DIR each screen's canvas is written there as a PNG, to see what was measured.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const h = require('./test/harness');

const seconds = Number(process.argv[2] || 10);
const site = process.env.LHDEMO_WEB_SITE || path.join(__dirname, '..', 'build', 'web');
const line = (l) => l.map((x) => x + '\r\n').join('');

function sizes() {
  console.log('file              raw bytes   gzipped (-9)');
  for (const name of ['lhdemo.wasm', 'lhdemo.js', 'lhdemo.data', 'lhdemo-data.js', 'index.html', 'page.js', 'page.css', 'icon.png']) {
    const bytes = fs.readFileSync(path.join(site, name));
    const packed = zlib.gzipSync(bytes, { level: 9 });
    console.log(`${name.padEnd(16)} ${String(bytes.length).padStart(10)} ${String(packed.length).padStart(10)}`);
  }
}

async function measure(page, what, over = seconds) {
  const before = await page.evaluate(() => Module.framesShown || 0);
  const busy = await h.busyShare(page, over * 1000);
  const shown = (await page.evaluate(() => Module.framesShown || 0)) - before;
  if (process.env.FIGURES_SHOTS) {
    const url = await page.evaluate(() => document.getElementById('canvas').toDataURL('image/png'));
    const name = what.replace(/[^a-z0-9]+/gi, '-').replace(/-$/, '') + '.png';
    fs.writeFileSync(path.join(process.env.FIGURES_SHOTS, name), Buffer.from(url.split(',')[1], 'base64'));
  }
  console.log(`${(what + ` (${over} s)`).padEnd(44)} ${(100 * busy).toFixed(1).padStart(5)} % busy ${(shown / over).toFixed(1).padStart(6)} frames/s`);
}

async function chooseQuarm(page, settle = 6000) {
  await page.mouse.click(500, 384);
  await page.waitForTimeout(2500);
  await page.mouse.click(290, 170);
  await page.waitForTimeout(settle);
}

(async () => {
  sizes();
  const session = await h.open();
  try {
    const page = await h.newPage(session);
    // Opening the page: the first time with nothing cached, then twice more.
    for (let i = 0; i < 3; i++) {
      if (i === 0) await page.goto(session.url);
      else await page.reload();
      await page.waitForFunction(() => window.Module && Module.framesShown > 0, null, { polling: 'raf', timeout: 60000 });
      const ms = await page.evaluate(() => performance.now());
      console.log(`opening the page to the title's first frame${i === 0 ? ' (nothing cached)' : ''}: ${Math.round(ms)} ms`);
    }
    await measure(page, 'title (fading in)');
    await page.reload();
    await h.running(page);
    await page.mouse.click(500, 384);
    await page.mouse.move(290, 170);
    await page.waitForTimeout(3000);
    await measure(page, 'creature choice');
    await page.mouse.click(290, 170);
    await page.waitForTimeout(5000);
    await measure(page, 'intro page');
    for (let i = 0; i < 4; i++) {
      await page.mouse.click(757, 652);
      await page.waitForTimeout(500);
    }
    await page.waitForTimeout(1500);
    await measure(page, 'scene 33 (the beach, with its sounds)');
    await page.mouse.move(60, 716);
    await page.mouse.click(60, 716);
    await page.waitForTimeout(1500);
    await measure(page, 'main menu');
    await page.mouse.click(767, 143);
    await page.waitForTimeout(1500);
    await measure(page, 'options');

    // The jigsaw from scene 36: its burst, then the pieces lying still.
    await h.startWith(page, session.url, { 'Quarm.txt': Buffer.from(line(['0', '0', '0', '0', 'scene', '36', '', '', '', '35']), 'latin1') });
    await chooseQuarm(page);
    await page.mouse.click(880, 560);
    await page.waitForTimeout(300);
    await measure(page, 'the jigsaw bursting', 3);
    await page.waitForTimeout(2000);
    await measure(page, 'the jigsaw, pieces lying still');

    // Mancala, dealt and waiting for the player's move; then the reward from the Game Book.
    await h.startWith(page, session.url, { 'Quarm.txt': Buffer.from(line(['1', '1', '1', '0', 'scene', '93', '', '', '', '6']), 'latin1') });
    await chooseQuarm(page);
    await page.mouse.click(500, 550);
    await page.waitForTimeout(3000);
    await measure(page, 'mancala, waiting for the player');
    await page.mouse.click(335, 465);
    await page.waitForTimeout(200);
    await measure(page, 'mancala, the balls travelling', 2);
    await h.startWith(page, session.url, { 'Quarm.txt': Buffer.from(line(['1', '1', '3', '4', 'scene', '33', '', '', '', '33']), 'latin1') });
    await chooseQuarm(page);
    await page.mouse.click(60, 716);
    await page.waitForTimeout(1000);
    await page.mouse.click(767, 380);
    await page.waitForTimeout(1500);
    await measure(page, 'Game Book');
    await page.mouse.click(8, 8);
    await page.waitForTimeout(1000);
    await measure(page, 'the reward (kaleidoscope)');
    if (session.problems.length) console.log('console:', session.problems);
  } finally {
    await session.close();
  }
})();
