// A player in the browser who plays as the desktop's scripted player does (tests/e2e/player_test.cpp):
// it reads the game's state off the page (the lines lhdemo-sim prints, from Module.gameState),
// clicks on the canvas with the real mouse where the desktop player clicks, and chooses its
// dishes by the desktop player's own look-ahead. Both come from player-aid (LHDEMO_PLAYER_AID),
// which is built from the desktop player's code, so the two players cannot drift apart.
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const h = require('./harness');

const aid = process.env.LHDEMO_PLAYER_AID;
const places = JSON.parse(execFileSync(aid, ['places'], { encoding: 'utf8' }));

// "a=1 b=two status=\"a b\"" as name → value (a quoted value keeps its blanks, loses its quotes).
function fields(line) {
  const out = {};
  for (const m of line.matchAll(/(\w+)=("[^"]*"|\S*)/g)) out[m[1]] = m[2].replace(/^"(.*)"$/s, '$1');
  return out;
}

async function state(page) {
  return fields(await page.evaluate(() => Module.gameState()));
}

// The pieces' lines, each as name → value; none before the jigsaw has been opened.
async function pieces(page) {
  const lines = await page.evaluate(() => Module.gameState('pieces'));
  return lines ? lines.split('\n').map(fields) : [];
}

const pair = (text) => text.split(',').map(Number);

// Waits until `ready(state)` holds, reading the state every 100 ms; fails naming `what`, with the
// last state read, when it does not within `ms`.
async function waitFor(page, what, ready, ms = 30000) {
  const until = Date.now() + ms;
  for (;;) {
    const s = await state(page);
    if (ready(s)) return s;
    if (Date.now() > until) assert.fail(`${what}: never came within ${ms} ms; the game is at ${JSON.stringify(s)}`);
    await page.waitForTimeout(100);
  }
}

async function click(page, [x, y], button = 'left') {
  await page.mouse.click(x, y, { button });
}

// Waits until the page's store holds `bytes` under `name` (null: holds nothing there); the page
// stores a save once the game's step is over, so it may come a moment after the state.
async function expectSaved(page, name, bytes, what, ms = 5000) {
  const until = Date.now() + ms;
  let held;
  for (;;) {
    held = (await h.storedSaves(page))[name];
    const text = held ? held.toString('latin1') : null;
    if (text === bytes) return;
    if (Date.now() > until) break;
    await page.waitForTimeout(100);
  }
  assert.equal(held ? held.toString('latin1') : null, bytes, `${what}: the browser keeps ${name}`);
}

// The progress file of this content's one puzzle and one game, as the game writes it.
function progress(found, solved, gameState, wins, screen, scene, game, puzzle, rewardReturn, previous) {
  return [found, solved, gameState, wins, screen, scene, game, puzzle, rewardReturn, previous]
    .map((l) => `${l}\r\n`).join('');
}

// The title, the creature sheet (it fades in before it takes a click) and Quarm chosen, until
// Quarm's flight to the corner has ended.
async function chooseQuarm(page) {
  await waitFor(page, 'the title', (s) => s.screen === 'title');
  await click(page, places.title);
  await waitFor(page, 'the creature sheet', (s) => s.screen === 'icons');
  await page.waitForTimeout(2400);
  await click(page, places.quarm);
  await waitFor(page, 'a screen after the flight', (s) => s.screen !== 'icons' && s.screen !== 'anim', 10000);
}

// Each click in turn, and the scene it leads to.
async function walk(page, route) {
  for (const [arrow, scene] of route) {
    await click(page, places[arrow]);
    await waitFor(page, `scene ${scene} by the ${arrow} way`, (s) => s.scene === String(scene));
  }
}

// Every piece home, one at a time: picked up where it shows, put down on its home at the offset
// it was picked up at; each one locks, and glows a moment before the next.
async function solveJigsaw(page) {
  for (let moves = 0; moves < 60; ++moves) {
    const all = await pieces(page);
    assert.equal(all.length, 22, 'the jigsaw has its pieces');
    const next = all.find((p) => p.locked === '0' && p.grab !== 'none');
    if (!next) {
      assert.deepEqual(all.filter((p) => p.locked === '0').map((p) => p.piece), [], 'pieces left that cannot be grabbed');
      return;
    }
    const [gx, gy] = pair(next.grab), [hx, hy] = pair(next.home);
    await click(page, [gx, gy]);
    await waitFor(page, `piece ${next.piece} picked up at ${next.grab}`, (s) => s.dragged === next.piece, 5000);
    await click(page, [hx + gx - Number(next.x), hy + gy - Number(next.y)]);
    await waitFor(page, `piece ${next.piece} put down`, (s) => s.dragged === '0', 5000);
    const placed = (await pieces(page))[Number(next.piece) - 1];
    assert.equal(placed.locked, '1', `piece ${next.piece} locks at home`);
    await page.waitForTimeout(500);  // the glow
  }
  assert.fail('the jigsaw took too many moves');
}

// Waits until the pieces have flown apart and one of them can be picked up.
async function burstOver(page) {
  const until = Date.now() + 20000;
  while (!(await pieces(page)).some((p) => p.grab !== 'none')) {
    if (Date.now() > until) assert.fail('no piece could be picked up 20 s after the burst began');
    await page.waitForTimeout(200);
  }
}

const maxRounds = 12, stillMs = 60000;

// The dish the desktop's scripted player would sow on this board.
function chooseDish(board) {
  return Number(execFileSync(aid, ['dish', board], { encoding: 'utf8' }).trim());
}

// Rounds against the Wizard until `target` wins; `afterWin(wins)` runs after each win, once the
// round is over (after the last, the mastered game's reward may already be playing). Returns the
// rounds won and lost, and the longest the state stood still and where (a stall shows there).
async function winRounds(page, target, afterWin = async () => {}) {
  let s = await waitFor(page, 'the mancala board', (t) => t.screen === 'game' && t.board !== undefined);
  let wins = Number(s.wins), won = 0, lost = 0;
  // The game takes its time (a sowing moves its balls one dish at a time, the Wizard thinks a
  // second), but it never stands still for long while a round goes on.
  let seen = '', since = Date.now(), roundBegan = Date.now(), longestStill = 0, stillAt = '';
  const roundOver = (how) => {
    console.log(`round ${won + lost} ${how} in ${((Date.now() - roundBegan) / 1000).toFixed(1)} s`);
    roundBegan = Date.now();
  };
  while (wins < target) {
    assert.ok(won + lost < maxRounds, `${target} wins not reached in ${maxRounds} rounds`);
    s = await state(page);
    const line = JSON.stringify(s);
    if (line !== seen) {
      if (Date.now() - since > longestStill) [longestStill, stillAt] = [Date.now() - since, seen];
      [seen, since] = [line, Date.now()];
    }
    assert.ok(Date.now() - since < stillMs, `the game stood still for ${stillMs} ms at ${line}`);
    if (s.screen === 'mancala_magic' && wins + 1 === target) {
      // The game mastered: its reward may start before the finished round was read.
      wins = target;
      ++won;
      roundOver('won');
      await afterWin(wins);
      break;
    }
    assert.equal(s.screen, 'game', 'still at the board');
    if (s.moving === '1' || s.turn === '2') {
      await page.waitForTimeout(200);
      continue;
    }
    if (s.turn === '0') {
      assert.equal(s.over, '1', 'nobody to move once the round is over');
      if (Number(s.wins) > wins) {
        wins = Number(s.wins);
        ++won;
        roundOver('won');
        await afterWin(wins);
      } else {
        ++lost;
        roundOver('lost');
      }
      if (wins < target) {
        await click(page, places.new_round);
        await waitFor(page, 'a new round', (t) => t.turn !== '0');
      }
      continue;
    }
    const dish = chooseDish(s.board);
    assert.notEqual(dish, 0, `a dish to sow on ${s.board}`);
    await click(page, places.dishes[dish]);
    await page.mouse.move(...places.rest);
    // The sowing begins before the board is read again, so no move is made twice.
    await waitFor(page, `dish ${dish} sown`, (t) => t.board !== s.board || t.moving !== '0' || t.turn !== '1', 5000);
  }
  return { won, lost, longestStill, stillAt };
}

module.exports = {
  places, state, pieces, waitFor, click, expectSaved, progress, chooseQuarm, walk, solveJigsaw, burstOver, winRounds,
};
