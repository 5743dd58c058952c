// Benchmarks of the browser build in Debian's headless chromium, played as a
// phone (390 x 844 at device pixel ratio 3) from localhost:
//   page load to the first frame, over fresh loads with no cache
//   frame times while a piece is dragged, and while four lines clear at once
//   the size of everything the page downloads, raw and gzip -9
// Frame times are the work of each animation frame (the game's whole frame)
// and the interval between frames; a frame's budget is 16.7 ms.
//   tests/web/run.sh bench/web_frames.mjs [LOADS]
import {createRequire} from 'node:module';
import {gzipSync} from 'node:zlib';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

const [url, loadsArg] = process.argv.slice(2);
const loads = Number(loadsArg ?? 5);
const storageKey = 'blockpuzzle:prefs';
const logical = {w: 720, h: 1280};
const budgetMs = 1000 / 60;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const fail = (message) => { console.error('FAIL: ' + message); process.exit(1); };

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s.length ? s[Math.floor((s.length - 1) / 2)] : NaN; };
const ms = (x) => `${x.toFixed(1)} ms`;
const spread = (xs) => `median ${ms(median(xs))}, ${ms(Math.min(...xs))}–${ms(Math.max(...xs))}`;

// Every animation frame's start and work, from the page's first frame on.
const timeFrames = () => {
  const raf = window.requestAnimationFrame.bind(window);
  window.benchFrames = [];
  window.requestAnimationFrame = (callback) => raf((t) => {
    const start = performance.now();
    callback(t);
    window.benchFrames.push({start, work: performance.now() - start});
  });
};

const args = ['--use-gl=swiftshader', '--enable-unsafe-swiftshader'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args});

async function phonePage() {
  const page = await browser.newPage();
  await page.emulate({viewport: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
                      userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel) Mobile'});
  await page.setCacheEnabled(false);
  await page.evaluateOnNewDocument(timeFrames);
  return page;
}

async function waitForLog(logs, text, timeoutMs = 30000) {
  for (let t = 0; t < timeoutMs; t += 50) { if (logs.some((l) => l.includes(text))) return; await sleep(50); }
  fail(`no "${text}" in the page's log`);
}

try {
  // Sizes and first frames.
  const firstFrames = [];
  let downloads = [];
  for (let i = 0; i < loads; ++i) {
    const page = await phonePage();
    const responses = [];
    page.on('response', (r) => responses.push(r));
    await page.goto(`${url}?seed=2`);
    while (!(await page.evaluate(() => window.benchFrames.length))) await sleep(20);
    firstFrames.push(await page.evaluate(() => window.benchFrames[0].start + window.benchFrames[0].work));
    if (i === 0) {
      await sleep(2000);   // the worker's script comes once the game has started its thread
      downloads = await Promise.all(responses.filter((r) => r.status() === 200).map(async (r) => {
        const body = await r.buffer();
        return {file: new URL(r.url()).pathname.slice(1) || 'index.html', raw: body.length, gzip: gzipSync(body, {level: 9}).length};
      }));
    }
    await page.close();
  }
  // The threads' script is fetched by the page's workers, out of the page's sight.
  const worker = await (await phonePage()).goto(`${url}game.worker.js`);
  const workerBody = await worker.buffer();
  downloads.push({file: 'game.worker.js', raw: workerBody.length, gzip: gzipSync(workerBody, {level: 9}).length});
  console.log(`page load to the first frame, ${loads} fresh loads: ${spread(firstFrames)}`);
  const kb = (n) => `${(n / 1024).toFixed(0)} KB`;
  for (const d of downloads.sort((a, b) => b.raw - a.raw)) console.log(`  ${d.file}: ${kb(d.raw)} raw, ${kb(d.gzip)} gzip -9`);
  const total = (k) => downloads.reduce((n, d) => n + d[k], 0);
  console.log(`everything the page downloads: ${(total('raw') / 1e6).toFixed(2)} MB raw, ${(total('gzip') / 1e6).toFixed(2)} MB gzip -9`);

  // Rows 3 to 6 full but for their fourth cell, and a vertical four in the
  // hand: the drag below drops it into those four cells (the fourth column,
  // rows 3 to 6), which clears the four rows and leaves the board empty.
  const page = await phonePage();
  const logs = [];
  page.on('console', (m) => logs.push(m.text()));
  const cells = Array.from({length: 64}, (_, i) => (i >= 16 && i < 48 && i % 8 !== 3 ? '1,Square x1' : '0,null'));
  const saved = {TUTORIALCOMPLETED: {int: 1}, LOAD_GAME_STATE: {int: 1}, LAST_SCORE: {int: 0},
                 LAST_GRID_STATE: {string: cells.join(';')}, LAST_SPAWNER_STATE: {string: 'null,Vertical x4,null,'}};
  await page.goto(`${url}?seed=2`);
  await page.evaluate((k, v) => localStorage.setItem(k, JSON.stringify({values: v, scores: []})), storageKey, saved);
  await page.goto(`${url}?seed=2`);
  await waitForLog(logs, 'Scene "Game" loaded');
  await sleep(1500);
  const toPage = async (x, y) => {
    const size = await page.evaluate(() => ({w: innerWidth, h: innerHeight}));
    const scale = Math.min(size.w / logical.w, size.h / logical.h);
    return {x: (size.w - logical.w * scale) / 2 + x * scale, y: (size.h - logical.h * scale) / 2 + y * scale};
  };
  const from = await toPage(360, 1010), to = await toPage(330, 800);
  const framesNow = () => page.evaluate(() => window.benchFrames.length);
  const dragStart = await framesNow();
  await page.touchscreen.touchStart(from.x, from.y);
  for (let i = 1; i <= 40; ++i) {
    await page.touchscreen.touchMove(from.x + (to.x - from.x) * i / 40, from.y + (to.y - from.y) * i / 40);
    await sleep(16);
  }
  const dragEnd = await framesNow();
  await page.touchscreen.touchEnd();
  await sleep(2000);   // the clear's effects and the score counting up
  const frames = await page.evaluate(() => window.benchFrames);
  const values = JSON.parse(await page.evaluate((k) => localStorage.getItem(k), storageKey)).values;
  const filled = values.LAST_GRID_STATE.string.split(';').filter((c) => c.startsWith('1,')).length;
  if (filled !== 0) fail(`the drop did not clear four lines (${filled} cells filled, score ${values.LAST_SCORE?.int})`);

  const report = (what, list) => {
    const work = list.map((f) => f.work);
    const gaps = list.slice(1).map((f, i) => f.start - list[i].start);
    const over = work.filter((w) => w > budgetMs).length;
    console.log(`${what}, ${list.length} frames: work ${spread(work)}, ${over} over ${budgetMs.toFixed(1)} ms; interval ${spread(gaps)}`);
  };
  report('dragging a piece', frames.slice(dragStart, dragEnd));
  report('four lines clearing (2 s from the drop)', frames.slice(dragEnd));
  console.log(`four lines cleared: score ${values.LAST_SCORE?.int}`);
} finally {
  await browser.close();
}
