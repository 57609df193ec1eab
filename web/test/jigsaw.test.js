// The jigsaw in the browser: it bursts apart at the game's pace, the pieces are kept in the
// browser's saves where they fell, and the saved jigsaw looks and plays as in lhdemo-sim.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const h = require('./harness');

// A player who has walked to scene 36, a click away from the plaza where the jigsaw waits.
const progress = Buffer.from(['0', '0', '0', '0', 'scene', '36', '', '', '', '35'].map((l) => l + '\r\n').join(''), 'latin1');
const choose = [
  { click: [500, 384] },
  { move: [290, 170] },
  { frame: 'icons', after: 3000 },
  { click: [290, 170] },
];
const plaza = [880, 560];

// The first piece a left click can pick up, and where the click that puts it down home goes.
function pieceToPlace(printed) {
  for (const line of printed.split('\n')) {
    const m = /^piece=(\d+) x=(-?\d+) y=(-?\d+) home=(-?\d+),(-?\d+) locked=0 .*grab=(-?\d+),(-?\d+)/.exec(line);
    if (!m) continue;
    const [x, y, hx, hy, gx, gy] = m.slice(2).map(Number);
    return { number: Number(m[1]), grab: [gx, gy], drop: [hx + gx - x, hy + gy - y] };
  }
  assert.fail('no piece can be picked up:\n' + printed);
}

test('the jigsaw bursts at 50 frames a second, and a saved jigsaw resumes and plays as in the driver', async () => {
  const session = await h.open();
  try {
    const page = await h.newPage(session);
    await h.startWith(page, session.url, { 'Quarm.txt': progress });
    const walk = h.simulate(h.simLines([...choose, { frame: 'scene-36', after: 4000 }]), h.saveFolder({ 'Quarm.txt': progress }));
    await h.play(page, [...choose, { frame: 'scene-36' }], walk);

    // Into the plaza: the pieces fly apart, a frame for each pass of the game's 50 a second.
    await page.mouse.click(...plaza);
    await page.waitForTimeout(500);
    const before = await page.evaluate(() => Module.framesShown);
    const busy = await h.busyShare(page, 2000);
    const shown = (await page.evaluate(() => Module.framesShown)) - before;
    console.log(`the burst: ${shown / 2} frames a second, the main thread busy ${(100 * busy).toFixed(1)} % of the time`);
    assert.ok(shown >= 90, `the burst showed ${shown} frames in 2 s`);

    // Quitting once it has settled saves the pieces where they lie.
    await page.waitForTimeout(3000);
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.getElementById('cover').classList.contains('hidden'));
    const saved = await h.storedSaves(page);
    assert.ok(saved['Quarm_hexagon2.txt'], 'the jigsaw is kept in the browser');

    // The driver resumes from those very files and says which piece to carry home; the page,
    // played again, must show the same jigsaw and the same piece put down.
    const found = h.simulate([...h.simLines(choose), 'wait 4000', 'print pieces'], h.saveFolder(saved));
    const piece = pieceToPlace(fs.readFileSync(path.join(found, 'printed.txt'), 'latin1'));
    const resumed = [
      ...choose,
      { frame: 'jigsaw', after: 4000 },
      { click: piece.grab }, { frame: 'carried', after: 300 },
      { click: piece.drop }, { frame: 'placed', after: 1500 },
    ];
    const frames = h.simulate([...h.simLines(resumed), `expect piece${piece.number}.locked 1`], h.saveFolder(saved));
    await Promise.all([page.waitForEvent('load'), page.click('#cover')]);
    await h.running(page);
    await h.play(page, resumed, frames);
    h.assertQuiet(session);
  } finally {
    await session.close();
  }
});
