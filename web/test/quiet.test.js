// A still screen costs the page next to nothing: its main thread, which runs the game, the page
// and the game's audio, is busy at most 5 % of the time (Chromium's own count, over 10 s).
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./harness');

test('the creature choice, once it has faded in, keeps the main thread busy 5 % of the time at most', async () => {
  const session = await h.open();
  try {
    const page = await h.newPage(session);
    await h.start(page, session.url);
    await page.mouse.click(500, 384);
    await page.mouse.move(290, 170);
    await page.waitForTimeout(3000);
    const busy = await h.busyShare(page, 10000);
    console.log(`the creature choice: the main thread busy ${(100 * busy).toFixed(1)} % of the time`);
    assert.ok(busy <= 0.05, `busy ${(100 * busy).toFixed(1)} % of the time`);
    h.assertQuiet(session);
  } finally {
    await session.close();
  }
});
