// A new player's whole game in the browser, played with the mouse on the canvas as the desktop's
// scripted player plays it through the driver: the title, the creature, the intro, the walk to
// the plaza, the jigsaw solved piece by piece through its wipe, the walk to the number box,
// mancala won four times against the Wizard, the reward, and a reload that resumes with all of it
// earned. The saves the browser keeps are checked at every milestone; the console stays free of
// errors. It says how long each stage took and what the page held in memory at the start and at
// the end. (Label web_long: it plays in real time, some minutes.)
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const h = require('./harness');
const p = require('./player');

// What the page holds: the game's memory (the wasm heap, which only grows), the JavaScript heap
// in use, and the resident memory of the page's renderer process and of the GPU process (where
// WebGL keeps the canvas's textures), from Chromium's own counts.
async function memory(session, page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const metrics = Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  await cdp.detach();
  // Which process is which only the browser's own target says.
  const browserCdp = await session.browser.newBrowserCDPSession();
  const { processInfo } = await browserCdp.send('SystemInfo.getProcessInfo');
  await browserCdp.detach();
  const resident = (type) => processInfo.filter((i) => i.type === type).map((i) => {
    const status = fs.readFileSync(`/proc/${i.id}/status`, 'utf8');
    return Number(/VmRSS:\s+(\d+)/.exec(status)[1]) * 1024;
  });
  const wasm = await page.evaluate(() => Module.HEAPU8.buffer.byteLength);
  // The page's renderer holds the game's heap, far more than the browser's spare renderers.
  return { wasm, jsHeap: metrics.JSHeapUsedSize, renderer: Math.max(...resident('renderer')),
    gpu: resident('GPU').reduce((a, b) => a + b, 0) };
}

function megabytes(m) {
  const mb = (n) => (n / 1048576).toFixed(1);
  return `wasm heap ${mb(m.wasm)} MB, JavaScript heap ${mb(m.jsHeap)} MB, page's renderer resident ${mb(m.renderer)} MB, ` +
    `GPU process resident ${mb(m.gpu)} MB`;
}

test('a new player plays the whole game in the browser, and a reload resumes it with everything earned', async () => {
  const session = await h.open();
  const warnings = [];
  const times = [];
  const began = Date.now();
  let lap = began;
  const stage = (name) => {
    const now = Date.now();
    times.push(`${name} ${((now - lap) / 1000).toFixed(1)} s`);
    console.log(`${times[times.length - 1]} (${((now - began) / 1000).toFixed(1)} s in all)`);
    lap = now;
  };
  try {
    const page = await h.newPage(session);
    page.on('console', (m) => {
      if (m.type() === 'warning') warnings.push(m.text());
    });
    await h.start(page, session.url);
    await p.waitFor(page, 'the title', (s) => s.screen === 'title');
    const first = await memory(session, page);
    stage('opening');

    await p.chooseQuarm(page);
    assert.equal((await p.state(page)).screen, 'intro', 'a new creature meets the intro');
    for (let pageNo = 1; pageNo <= 4; ++pageNo) {
      await page.waitForTimeout(pageNo === 1 ? 3000 : 300);
      await p.click(page, p.places.intro_continue);
    }
    await p.waitFor(page, 'scene 33 after the intro', (s) => s.screen === 'scene' && s.scene === '33');
    stage('title, creature and intro');

    await p.walk(page, [['right', 34], ['right', 35], ['right', 36], ['up', 4]]);
    await p.waitFor(page, 'the jigsaw in the plaza', (s) => s.screen === 'puzzle');
    await p.expectSaved(page, 'Quarm.txt', p.progress(1, 0, 0, 0, 'puzzle', 4, '', 'hexagon2', '', 36), 'found');
    stage('the walk to the plaza');

    await p.burstOver(page);
    stage('the burst');
    await p.solveJigsaw(page);
    await p.waitFor(page, 'the picture wipe ending in the scene', (s) => s.screen === 'scene', 60000);
    assert.equal((await p.state(page)).scene, '4');
    await p.expectSaved(page, 'Quarm.txt', p.progress(1, 1, 0, 0, 'puzzle', 4, '', 'hexagon2', '', 36), 'solved');
    await p.expectSaved(page, 'Quarm_hexagon2.txt', null, 'a solved jigsaw keeps no file');
    stage('the jigsaw and its wipe');

    await p.walk(page, [['up', 5], ['left', 6], ['number_box', 93]]);
    await p.click(page, p.places.close_up);
    await p.waitFor(page, 'mancala', (s) => s.screen === 'game' && s.game === 'mancala');
    await p.expectSaved(page, 'Quarm.txt', p.progress(1, 1, 1, 0, 'game', 93, 'mancala', 'hexagon2', '', 5),
      'game found');
    stage('the walk to the number box');

    console.log(`memory after the jigsaw: ${megabytes(await memory(session, page))}`);
    const rounds = await p.winRounds(page, 4, async (wins) => {
      await p.expectSaved(page, 'Quarm.txt',
        p.progress(1, 1, wins === 4 ? 3 : 2, wins, 'game', 93, 'mancala', 'hexagon2', '', 5), `after win ${wins}`);
      console.log(`memory after win ${wins}: ${megabytes(await memory(session, page))}`);
    });
    stage(`mancala (${rounds.won} won, ${rounds.lost} lost, the state still at most ${rounds.longestStill} ms, at ${rounds.stillAt})`);

    await p.waitFor(page, 'the reward after the fourth win', (s) => s.screen === 'mancala_magic', 20000);
    const before = await page.evaluate(() => Module.framesShown);
    await page.waitForTimeout(2000);
    const shown = (await page.evaluate(() => Module.framesShown)) - before;
    assert.ok(shown >= 5, `the reward showed ${shown} frames in 2 s`);
    stage('the reward playing');
    const last = await memory(session, page);

    // Leaving the page saves where the player is, and the creature comes back there.
    await page.reload();
    await p.expectSaved(page, 'Quarm.txt', p.progress(1, 1, 3, 4, 'mancala_magic', 93, 'mancala', 'hexagon2', 'game', 5),
      'mastered, and saved where the page was left');
    await h.running(page);
    await p.chooseQuarm(page);
    await p.waitFor(page, 'the reward resumed', (s) => s.screen === 'mancala_magic');
    await p.click(page, p.places.rest, 'right');
    const board = await p.waitFor(page, 'the board the reward was started from',
      (s) => s.screen === 'game' && s.wins !== undefined);
    // The board is dealt afresh there, which counts a mastered game's wins from 0 again; the
    // mastery itself stays, as the gold frame shows.
    assert.equal(board.wins, '0', 'a new deal after the mastery counts the wins afresh');
    // Only a mastered game's gold frame replays its reward.
    await p.click(page, p.places.corner);
    await p.waitFor(page, 'the menu', (s) => s.screen === 'menu');
    await p.click(page, p.places.game_book);
    await p.waitFor(page, 'the Game Book', (s) => s.screen === 'game_book');
    await p.click(page, p.places.gold_frame);
    await p.waitFor(page, 'the reward replayed from the gold frame', (s) => s.screen === 'mancala_magic');
    stage('the reload and the resumed game');

    console.log(`the whole game in ${((Date.now() - began) / 1000).toFixed(1)} s: ${times.join(', ')}`);
    console.log(`memory at the title: ${megabytes(first)}`);
    console.log(`memory at the reward: ${megabytes(last)}`);
    console.log(`console warnings: ${warnings.length ? warnings.join(' | ') : 'none'}`);
    h.assertQuiet(session);
  } finally {
    await session.close();
  }
});
