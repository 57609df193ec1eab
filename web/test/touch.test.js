// On a touch screen a tap is a left click and a long press a right click, the game's "back";
// on a phone held sideways the picture fills the screen's height, its shape kept.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./harness');

async function longPress(page, x, y) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
  await page.waitForTimeout(800);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

test('a tap clicks, and a long press goes back as a right click does', async () => {
  const route = [
    { click: [500, 384] }, { frame: 'icons', after: 3000 },
    { click: [290, 170] }, { frame: 'intro-1', after: 4000 },
    { click: [757, 652], button: 'right' }, { frame: 'back', after: 1000 },
  ];
  const frames = h.simulate(h.simLines(route));
  const session = await h.open({ hasTouch: true });
  try {
    const page = await h.newPage(session);
    await h.start(page, session.url);
    for (const s of route) {
      if (s.click && s.button === 'right') await longPress(page, ...s.click);
      else if (s.click) await page.touchscreen.tap(...s.click);
      if (s.frame) await h.expectFrame(page, `${frames}/${s.frame}.png`);
    }
    h.assertQuiet(session);
  } finally {
    await session.close();
  }
});

// What the page makes of touches, as the mouse events the game's canvas receives.
async function mouseHeard(page, touches) {
  await page.evaluate(() => {
    if (!window.heard) {
      for (const type of ['mousedown', 'mouseup']) {
        document.getElementById('canvas').addEventListener(type, (e) => window.heard.push(`${type} ${e.button} ${e.clientX},${e.clientY}`));
      }
    }
    window.heard = [];
  });
  const cdp = await page.context().newCDPSession(page);
  for (const t of touches) {
    if (t.wait) await page.waitForTimeout(t.wait);
    else await cdp.send('Input.dispatchTouchEvent', { type: t.type, touchPoints: t.at ? [{ x: t.at[0], y: t.at[1] }] : [] });
  }
  await cdp.detach();
  return page.evaluate(() => window.heard);
}

test('a tap, a long press and a drag reach the game as a click, a right click and a press carried to the release', async () => {
  const session = await h.open({ hasTouch: true });
  try {
    const page = await h.newPage(session);
    await h.start(page, session.url);
    const cases = [
      { name: 'tap', touches: [{ type: 'touchStart', at: [100, 200] }, { wait: 100 }, { type: 'touchEnd' }],
        heard: ['mousedown 0 100,200', 'mouseup 0 100,200'] },
      { name: 'long press', touches: [{ type: 'touchStart', at: [300, 400] }, { wait: 800 }, { type: 'touchEnd' }],
        heard: ['mousedown 2 300,400', 'mouseup 2 300,400'] },
      { name: 'drag', touches: [{ type: 'touchStart', at: [100, 100] }, { type: 'touchMove', at: [140, 110] },
        { type: 'touchMove', at: [200, 150] }, { wait: 800 }, { type: 'touchEnd' }],
        heard: ['mousedown 0 100,100', 'mouseup 0 200,150'] },
      { name: 'a small tremble is still a tap', touches: [{ type: 'touchStart', at: [500, 500] },
        { type: 'touchMove', at: [504, 503] }, { type: 'touchEnd' }],
        heard: ['mousedown 0 500,500', 'mouseup 0 500,500'] },
    ];
    for (const c of cases) assert.deepEqual(await mouseHeard(page, c.touches), c.heard, c.name);
  } finally {
    await session.close();
  }
});

test('on a phone held sideways the picture fills the height of the page, 4:3 and centred', async () => {
  const session = await h.open({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  try {
    const page = await h.newPage(session);
    await h.start(page, session.url);
    const box = await page.locator('#canvas').boundingBox();
    assert.ok(Math.abs(box.height - 390) < 1, `the picture is ${box.height} high`);
    assert.ok(Math.abs(box.width / box.height - 4 / 3) < 0.01, `the picture is ${box.width} × ${box.height}`);
    assert.ok(Math.abs(box.x - (844 - box.width) / 2) < 1, `the picture starts at ${box.x}`);
    h.assertQuiet(session);
  } finally {
    await session.close();
  }
});
