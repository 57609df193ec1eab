// The end of the road in the browser: a player with three wins against the Wizard plays on with
// the mouse, reading the board off the page and sowing as the desktop's scripted player does,
// until the fourth win masters the game; the browser keeps the mastery and the reward starts.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./harness');
const p = require('./player');

test('the fourth win against the Wizard masters mancala, is kept in the browser and starts the reward', async () => {
  const session = await h.open();
  try {
    const page = await h.newPage(session);
    const threeWins = p.progress(1, 1, 2, 3, 'game', 93, 'mancala', 'hexagon2', '', 5);
    await h.startWith(page, session.url, { 'Quarm.txt': Buffer.from(threeWins, 'latin1') });
    await p.chooseQuarm(page);
    const began = Date.now();
    const rounds = await p.winRounds(page, 4, (wins) => p.expectSaved(page, 'Quarm.txt',
      p.progress(1, 1, 3, wins, 'game', 93, 'mancala', 'hexagon2', '', 5), 'mastered'));
    console.log(`the fourth win in ${rounds.won + rounds.lost} rounds, ${((Date.now() - began) / 1000).toFixed(1)} s, ` +
      `the state still at most ${rounds.longestStill} ms, at ${rounds.stillAt}`);

    await p.waitFor(page, 'the reward after the fourth win', (s) => s.screen === 'mancala_magic', 20000);
    const before = await page.evaluate(() => Module.framesShown);
    await page.waitForTimeout(2000);
    const shown = (await page.evaluate(() => Module.framesShown)) - before;
    assert.ok(shown >= 5, `the reward showed ${shown} frames in 2 s`);
    h.assertQuiet(session);
  } finally {
    await session.close();
  }
});
