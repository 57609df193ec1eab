// A new player's first minutes in the browser, frame for frame as lhdemo-sim plays them; the
// page reloaded resumes where the player was, from the saves kept in the browser; quitting says
// goodbye and a click plays again.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const h = require('./harness');

const next = [757, 652];  // an intro page's "next"
const firstMinutes = [
  { frame: 'title', after: 11000 },
  { click: [500, 384] },
  { move: [290, 170] },
  { frame: 'icons', after: 3000 },
  { click: [290, 170] },
  { frame: 'intro-1', after: 4000 },
  { click: next }, { frame: 'intro-2', after: 300 },
  { click: next }, { frame: 'intro-3', after: 300 },
  { click: next }, { frame: 'intro-4', after: 300 },
  { click: next }, { frame: 'scene-33', after: 1000 },
  // an arrow, and back
  { click: [830, 625] }, { frame: 'scene-32', after: 2000 },
  { click: [830, 625], button: 'right' }, { frame: 'scene-33-back', after: 2000 },
  // the corner icon's menu, the options, one of them toggled, and back to play
  { move: [60, 716] }, { frame: 'corner-icon', after: 300 },
  { click: [60, 716] }, { frame: 'menu', after: 1000 },
  { click: [767, 143] }, { frame: 'options', after: 1000 },
  { click: [825, 196] }, { frame: 'options-toggled', after: 500 },
  { click: [825, 196], button: 'right' }, { frame: 'menu-again', after: 1000 },
  { click: [825, 196], button: 'right' }, { frame: 'scene-33-again', after: 1000 },
];
const resumed = [
  { click: [500, 384] },
  { move: [290, 170] },
  { frame: 'icons-again', after: 3000 },
  { click: [290, 170] },
  { frame: 'resumed', after: 4000 },
];

test('the first minutes look as in the driver, and a reload resumes from the saves the page kept', async () => {
  // The driver's play, quitting at the end as the player who closes the window would, so that
  // its saves are those of that moment.
  const frames = h.simulate([...h.simLines(firstMinutes), 'key escape', 'key escape']);
  const session = await h.open();
  try {
    const page = await h.newPage(session);
    await h.start(page, session.url);
    // The saves are the browser's, shared by its tabs: one game at a time plays on them.
    const second = await h.newPage(session);
    await second.goto(session.url);
    await second.waitForFunction(() => /already running/.test(document.getElementById('message').textContent));
    assert.equal(await second.textContent('#message'), 'LH Demo is already running with the saves in /saves');
    await second.close();
    session.problems = session.problems.filter((p) => !p.includes('already running'));
    await h.play(page, firstMinutes, frames);

    // Leaving the page saves the game as quitting does, and the browser keeps it.
    await page.reload();
    const saved = await h.storedSaves(page);
    for (const name of ['Quarm.txt', 'options.txt']) {
      assert.ok(saved[name], `${name} is kept in the browser`);
      assert.equal(saved[name].toString('latin1'), fs.readFileSync(path.join(frames, name), 'latin1'),
        `${name} holds what the driver saved at the same moment`);
    }
    await h.running(page);
    // The driver resumes from the very files the page kept.
    const again = h.simulate(h.simLines(resumed), h.saveFolder(saved));
    await h.play(page, resumed, again);

    // Quitting: the page says goodbye over the last frame, and a click plays again.
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.getElementById('cover').classList.contains('hidden'));
    assert.equal(await page.textContent('#message'), 'Thanks for playing');
    await Promise.all([page.waitForEvent('load'), page.click('#cover')]);
    await h.running(page);
    h.assertQuiet(session);
  } finally {
    await session.close();
  }
});
