// The reward in the browser: a player who has mastered mancala opens the Game Book and replays
// the kaleidoscope, which runs frame after frame until a right click brings the book back; the
// book looks as in lhdemo-sim before and after.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const h = require('./harness');

// The puzzle found and solved, mancala mastered with four wins, standing in scene 33.
const progress = Buffer.from(['1', '1', '3', '4', 'scene', '33', '', '', '', '33'].map((l) => l + '\r\n').join(''), 'latin1');
const corner = [60, 716];
const gameBookEntry = [767, 380];
const firstCellFrame = [8, 8];

test('a mastered game replays its reward from the Game Book', async () => {
  const toBook = [
    { click: [500, 384] },
    { move: [290, 170] },
    { frame: 'icons', after: 3000 },
    { click: [290, 170] },
    { frame: 'greeted', after: 5000 },
    { click: corner }, { frame: 'menu', after: 1000 },
    { click: gameBookEntry }, { frame: 'game-book', after: 1000, nearly: true },
  ];
  const back = [{ click: firstCellFrame, button: 'right' }, { frame: 'game-book-again', after: 1000, nearly: true }];
  const frames = h.simulate([...h.simLines(toBook), `move ${firstCellFrame[0]} ${firstCellFrame[1]}`, 'click left',
    'wait 3000', ...h.simLines(back)], h.saveFolder({ 'Quarm.txt': progress }));
  const session = await h.open();
  try {
    const page = await h.newPage(session);
    await h.startWith(page, session.url, { 'Quarm.txt': progress });
    await h.play(page, toBook, frames);

    await page.mouse.click(...firstCellFrame);
    await page.waitForTimeout(1000);
    const before = await page.evaluate(() => Module.framesShown);
    await page.waitForTimeout(2000);
    const shown = (await page.evaluate(() => Module.framesShown)) - before;
    // It grows a step each tenth of a second or so, and holds a finished pattern a while.
    assert.ok(shown >= 5, `the reward showed ${shown} frames in 2 s`);

    await h.play(page, back, frames);
    h.assertQuiet(session);
  } finally {
    await session.close();
  }
});
