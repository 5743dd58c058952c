// The browser build played in Debian's headless chromium as a phone: a
// finger drags a piece onto the board; the score and the saved game must be
// in the page's storage, the board's pixels must show the piece, and after a
// reload the same game must be back. Also: a fixed deal from the address's
// seed, the sound starting at the first touch, a hidden tab letting go of a
// held piece and pausing the sound, the page filled at several phone shapes.
// Screenshots (splash, game start, game in progress, main menu) go to
// SCREENSHOT_DIR.
//   node play_in_browser.mjs URL SCREENSHOT_DIR
import puppeteer from 'puppeteer-core';

const [url, shots] = process.argv.slice(2);
const storageKey = 'blockpuzzle:prefs';
const seed = 2;   // a hand whose middle piece has four blocks: plain to see on the board
const logical = {w: 720, h: 1280};
const fail = (message) => { console.error('FAIL: ' + message); process.exitCode = 1; throw new Error(message); };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Chromium's own rule, as on a phone: the page's sound starts once the player has touched it.
const args = ['--use-gl=swiftshader', '--enable-unsafe-swiftshader'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');   // chromium refuses root otherwise
const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args});
try {
  const page = await browser.newPage();
  await page.emulate({viewport: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
                      userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel) Mobile'});
  let logs = [];
  page.on('console', (m) => logs.push(m.text()));
  const waitForLog = async (text, ms = 20000) => {
    for (let t = 0; t < ms; t += 100) { if (logs.some((l) => l.includes(text))) return; await sleep(100); }
    fail(`no "${text}" in the page's log:\n${logs.join('\n')}`);
  };
  const stored = () => page.evaluate((k) => JSON.parse(localStorage.getItem(k) || '{"values":{}}').values, storageKey);
  // Logical screen pixels (from the top-left) to the page's CSS pixels, as the game letterboxes.
  const toPage = async (x, y) => {
    const size = await page.evaluate(() => ({w: innerWidth, h: innerHeight}));
    const scale = Math.min(size.w / logical.w, size.h / logical.h);
    return {x: (size.w - logical.w * scale) / 2 + x * scale, y: (size.h - logical.h * scale) / 2 + y * scale};
  };
  // The canvas pixels of the board (a square of 480 logical pixels around its centre), read back from the last frame.
  const boardPixels = async () => page.evaluate(({x, y, half}) => {
    const c = document.getElementById('canvas'), copy = document.createElement('canvas');
    copy.width = c.width, copy.height = c.height;
    const g = copy.getContext('2d');
    g.drawImage(c, 0, 0);
    const r = c.width / c.clientWidth;
    return Array.from(g.getImageData(Math.round((x - half) * r), Math.round((y - half) * r), Math.round(2 * half * r), Math.round(2 * half * r)).data);
  }, {...(await toPage(360, 590)), half: (await toPage(600, 0)).x - (await toPage(360, 0)).x});
  // How much of the board changed from one picture to the other, 0..1.
  const changed = (a, b) => {
    let n = 0;
    for (let i = 0; i < a.length; i += 4) if (Math.hypot(a[i] - b[i], a[i + 1] - b[i + 1], a[i + 2] - b[i + 2]) > 40) ++n;
    return n / (a.length / 4);
  };

  // An address whose seed is no number deals from the clock and says so; a
  // good one deals the same hand on every run, so the drag below is repeatable.
  const started = Date.now();
  await page.goto(`${url}?seed=12%20OR%201`);
  await waitForLog('dealing from the clock');
  await page.evaluate((k) => localStorage.setItem(k, JSON.stringify({values: {TUTORIALCOMPLETED: {int: 1}}, scores: []})), storageKey);
  logs = [];
  await page.goto(`${url}?seed=${seed}`);
  await waitForLog(`dealing from seed ${seed}`);
  await sleep(400);   // the splash stays up for a while longer
  await page.screenshot({path: `${shots}/splash.png`});
  await waitForLog('Scene "Game" loaded');
  console.log(`page load to the game's scene: ${Date.now() - started} ms (two loads)`);
  await sleep(1500);   // the hand's deal animation

  // The middle piece to the lower part of the board: a tall piece, lifted above
  // the finger while it is dragged, still lands inside the board.
  const from = await toPage(360, 1010), to = await toPage(360, 800);
  const audioStates = () => page.evaluate(() => Object.values(AL.contexts).map((c) => c.audioCtx.state));
  if (!logs.some((l) => l.includes('Audio: OpenAL (Web Audio)'))) fail(`the page has no OpenAL sound:\n${logs.join('\n')}`);
  if ((await audioStates()).join() !== 'suspended') fail(`the page's sound is ${await audioStates()} before any touch`);
  const emptyBoard = await boardPixels();
  await page.screenshot({path: `${shots}/game_start.png`});
  await page.touchscreen.touchStart(from.x, from.y);
  for (let i = 1; i <= 20; ++i) {
    await page.touchscreen.touchMove(from.x + (to.x - from.x) * i / 20, from.y + (to.y - from.y) * i / 20);
    await sleep(30);
  }
  await sleep(200);
  await page.touchscreen.touchEnd();
  await sleep(800);
  await waitForLog('GAME CAN CONTINUE');
  if ((await audioStates()).join() !== 'running') fail(`the page's sound is ${await audioStates()} after a touch`);
  // Something sounds: the music, which loops, at least (0x1012 is OpenAL's "playing").
  const playing = await page.evaluate(() => Object.values(AL.contexts).flatMap((c) => Object.values(c.sources))
    .filter((s) => s.state === 0x1012).map((s) => ({looping: s.looping, seconds: s.bufQueue[0].audioBuf?.duration ?? 0})));
  if (!playing.some((s) => s.looping && s.seconds > 5)) fail(`no music playing after a touch: ${JSON.stringify(playing)}`);
  console.log(`sound running after the first touch; voices playing: ${playing.length}`);

  let values = await stored();
  let score = values.LAST_SCORE?.int ?? 0;
  if (score < 1) fail(`score ${score} in the page's storage after a drop`);
  if (!values.LAST_GRID_STATE?.string) fail('no saved board in the page\'s storage');
  await page.screenshot({path: `${shots}/game_in_progress.png`});
  const placed = await boardPixels();
  if (changed(placed, emptyBoard) < 0.015) fail(`the board still looks empty after the drop (${changed(placed, emptyBoard)} changed)`);
  console.log(`touch drop accepted, score ${score}; ${Math.round(changed(placed, emptyBoard) * 100)}% of the board's pixels changed`);

  // A tab hidden while a piece is held lets go of the finger, as the desktop
  // window does when it loses the focus: the game takes that as the piece's
  // release where it is, at once when the tab is back, not at the finger's
  // later lift. Hidden, the page's sound holds still.
  const held = await toPage(600, 1010), over = await toPage(300, 640);
  await page.touchscreen.touchStart(held.x, held.y);
  for (let i = 1; i <= 10; ++i) { await page.touchscreen.touchMove(held.x + (over.x - held.x) * i / 10, held.y + (over.y - held.y) * i / 10); await sleep(30); }
  await sleep(200);
  const other = await browser.newPage();
  await other.bringToFront();
  await sleep(300);
  if (await page.evaluate(() => document.visibilityState) !== 'hidden') fail('the game\'s tab is not hidden behind another');
  if ((await audioStates()).join() !== 'suspended') fail(`the page's sound is ${await audioStates()} in a hidden tab`);
  await page.bringToFront();
  await other.close();
  await sleep(800);
  const letGo = (await stored()).LAST_SCORE?.int ?? 0;
  if (letGo <= score) fail(`the piece held while the tab was hidden is still held when it is back (score ${letGo})`);
  await page.touchscreen.touchEnd();
  await sleep(500);
  if ((await stored()).LAST_SCORE?.int !== letGo) fail('the finger lifted after the tab came back counted again');
  if ((await audioStates()).join() !== 'running') fail(`the page's sound is ${await audioStates()} back in front`);
  console.log(`a hidden tab let go of the held piece (score ${letGo}) and paused the sound`);
  score = letGo;
  values = await stored();

  logs = [];
  await page.reload();
  await waitForLog('Scene "Game" loaded');
  await sleep(1500);
  const again = await stored();
  if ((again.LAST_SCORE?.int ?? 0) !== score) fail(`score ${again.LAST_SCORE?.int} after a reload, ${score} before`);
  if (again.LAST_GRID_STATE?.string !== values.LAST_GRID_STATE.string) fail('the saved board changed with the reload');
  const restored = await boardPixels();
  if (changed(restored, emptyBoard) < 0.015) fail('after a reload the board is empty again');
  console.log('after a reload the same game is back');

  // The game fills the page at any phone shape and pixel density: the canvas
  // has the page's pixels and its edges show the game, not black bars.
  const shapes = [{width: 390, height: 844, deviceScaleFactor: 3}, {width: 360, height: 800, deviceScaleFactor: 2},
                  {width: 375, height: 667, deviceScaleFactor: 2}, {width: 412, height: 915, deviceScaleFactor: 2.625},
                  {width: 768, height: 1024, deviceScaleFactor: 2}];
  for (const shape of shapes) {
    await page.setViewport({...shape, isMobile: true, hasTouch: true});
    await sleep(500);
    const seen = await page.evaluate(() => {
      const c = document.getElementById('canvas'), copy = document.createElement('canvas');
      copy.width = c.width, copy.height = c.height;
      const g = copy.getContext('2d');
      g.drawImage(c, 0, 0);
      const strips = [[0, 2, c.width, 1], [0, c.height - 3, c.width, 1], [2, 0, 1, c.height], [c.width - 3, 0, 1, c.height]];
      let black = 0, all = 0;
      for (const [x, y, w, h] of strips) {
        const d = g.getImageData(x, y, w, h).data;
        for (let i = 0; i < d.length; i += 4, ++all) if (d[i] + d[i + 1] + d[i + 2] < 12) ++black;
      }
      return {w: c.width, h: c.height, css: [innerWidth, innerHeight], black: black / all};
    });
    const what = `${shape.width} x ${shape.height} at ${shape.deviceScaleFactor}x`;
    if (seen.w !== Math.round(shape.width * shape.deviceScaleFactor) || seen.h !== Math.round(shape.height * shape.deviceScaleFactor))
      fail(`${what}: the canvas has ${seen.w} x ${seen.h} pixels`);
    if (seen.black > 0.05) fail(`${what}: ${Math.round(seen.black * 100)}% of the page's edges are black bars`);
  }
  console.log(`the game fills the page at ${shapes.length} phone shapes and pixel densities`);

  // The main menu, through the pause button (held at the top of the page, as
  // the heads-up display is) and the pause screen's MAIN MENU (centred).
  await page.setViewport({...shapes[0], isMobile: true, hasTouch: true});
  await sleep(500);
  const top = (await page.evaluate(() => innerWidth)) / logical.w;
  await page.touchscreen.tap(84 * top, 112 * top);
  await sleep(800);
  const mainMenu = await toPage(360, 680);
  await page.touchscreen.tap(mainMenu.x, mainMenu.y);
  await sleep(1200);
  await page.screenshot({path: `${shots}/menu.png`});
} finally {
  await browser.close();
}
