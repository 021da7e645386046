// The browser test (scripts/web-test): the built site in headless Chromium, driven through
// the page's automation driver. It plays case 1's first section by taps from the first
// start, reloads the page and finds the progress kept (the save went to IndexedDB), and
// compares the title, play and cleared screens with the desktop program's at the same size.
//   node browser-test.mjs SITE_DIR CONTENT_SERVER GAME OUT_DIR
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import {launch} from './cdp.mjs';
import {startServer} from './serve.mjs';
import {playFirstSection, playRestOfCase, waitReady} from './steps.mjs';

const [site, serverBinary, gameBinary, out] = process.argv.slice(2);
const WIDTH = 390, HEIGHT = 844;
// Share of pixels that may differ, and by how much a channel may differ before a pixel counts:
// the same renderer draws both, but the browser's text goes through a freetype built here with
// its own options, and its pictures through libpng built here; anti-aliased edges of glyphs may
// move by a step, nothing more.
const CHANNEL_TOLERANCE = 48;
const MAX_DIFFERING_SHARE = 0.01;
// The rows compared: the cleared screen's particle burst and its ad slot are drawn at random
// (the slot by the game's weights), so only the header and the mark above them are compared.
const COMPARED_ROWS = {title: [0, HEIGHT], play: [0, HEIGHT], clear: [0, 320]};

fs.mkdirSync(out, {recursive: true});
const failures = [];
function check(ok, what) {
  console.log((ok ? 'ok    ' : 'FAIL  ') + what);
  if (!ok) failures.push(what);
}

// The page's driver: each command is one call of Module.zkCommand in the page.
function pageDriver(page, shots) {
  return {
    do: (command) => page.evaluate((c) => Module.zkCommand(c), command),
    settle: () => page.evaluate(() => Module.zkSettle(20)),
    shot: async (name) => {
      const file = path.join(out, 'web-' + name + '.png');
      await page.screenshot({path: file, clip: {x: 0, y: 0, width: WIDTH, height: HEIGHT}});
      shots[name] = file;
    },
  };
}

// The desktop program under --automation, one JSON line each way.
function desktopDriver(base, dataDir, shots) {
  const proc = spawn(gameBinary, ['--automation', '--data-dir', dataDir, '--content-url', base + '/stages.json',
                                  '--ad-url', base + '/house', '--width', String(WIDTH), '--height', String(HEIGHT)],
                     {stdio: ['pipe', 'pipe', 'ignore'], env: {...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy'}});
  const lines = readline.createInterface({input: proc.stdout});
  const waiting = [];
  lines.on('line', (line) => {
    const answer = waiting.shift();
    if (answer) answer(JSON.parse(line));
  });
  const send = (command) => new Promise((resolve) => {
    waiting.push(resolve);
    proc.stdin.write(JSON.stringify(command) + '\n');
  });
  return {
    proc,
    do: send,
    settle: () => send({cmd: 'settle', timeout: 20}),
    shot: async (name) => {
      const file = path.join(out, 'desktop-' + name + '.png');
      await send({cmd: 'screenshot', path: path.resolve(file)});
      shots[name] = file;
    },
  };
}

// Pixels of the two pictures compared in the browser itself (it decodes PNG).
async function compare(browser, a, b, rows) {
  const page = await browser.newPage();
  const result = await page.evaluate(async (aUrl, bUrl, tolerance, rows) => {
    const load = (url) => new Promise((resolve, reject) => {
      const img = new Image();
      img.onload = () => resolve(img);
      img.onerror = reject;
      img.src = url;
    });
    const [ia, ib] = await Promise.all([load(aUrl), load(bUrl)]);
    if (ia.width !== ib.width || ia.height !== ib.height)
      return {sizeA: [ia.width, ia.height], sizeB: [ib.width, ib.height], share: 1};
    const pixels = (img) => {
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      const ctx = c.getContext('2d');
      ctx.drawImage(img, 0, 0);
      return ctx.getImageData(0, 0, img.width, img.height).data;
    };
    const pa = pixels(ia), pb = pixels(ib);
    let differing = 0, worst = 0;
    const from = rows[0] * ia.width * 4, to = rows[1] * ia.width * 4;
    for (let i = from; i < to; i += 4) {
      const d = Math.max(Math.abs(pa[i] - pb[i]), Math.abs(pa[i + 1] - pb[i + 1]), Math.abs(pa[i + 2] - pb[i + 2]));
      worst = Math.max(worst, d);
      if (d > tolerance) ++differing;
    }
    return {share: differing / ((to - from) / 4), worst};
  }, 'data:image/png;base64,' + fs.readFileSync(a).toString('base64'),
     'data:image/png;base64,' + fs.readFileSync(b).toString('base64'), CHANNEL_TOLERANCE, rows);
  await page.close();
  return result;
}

const doc = JSON.parse(fs.readFileSync(path.join(site, 'stages.json'), 'utf8'));
const [section, ...laterSections] = doc.data[0].section;
const server = await startServer(serverBinary, site);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zk-web-profile-'));
const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'zk-web-desktop-'));
const browser = await launch({userDataDir: profile, args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage']});
let desktop = null;
try {
  const page = await browser.newPage();
  const logs = [];
  page.on('console', (m) => logs.push(m.text()));
  page.on('pageerror', (e) => logs.push('page error: ' + e.message));
  await page.setViewport({width: WIDTH, height: HEIGHT, deviceScaleFactor: 1});
  const started = Date.now();
  await page.goto(server.base + '/?automation', {waitUntil: 'load'});
  await page.waitForFunction(() => window.Module && Module.zkStarted, {timeout: 120000});
  console.log('page started in ' + (Date.now() - started) + ' ms');

  const webShots = {};
  const web = pageDriver(page, webShots);
  const {fresh, cleared} = await playFirstSection(web, section);
  check(cleared.layer === 'ClearLayer', 'the tap on the answer clears the section (screen: ' + cleared.layer + ')');
  const done = await playRestOfCase(web, laterSections);
  const caseStatus = (s) => s.progress.slice(0, 2).map((p) => p.status).join(',');
  check(caseStatus(fresh) === '0,1' && caseStatus(done) === '2,0',
        'case 1 cleared and case 2 opened by taps (statuses ' + caseStatus(fresh) + ' -> ' + caseStatus(done) + ')');
  const progressAfter = JSON.stringify(done.progress);
  // The tab goes to the background (the game writes its save on the pause step), and every
  // save reaches the database before the page is reloaded.
  await web.do({cmd: 'background'});
  await page.waitForFunction(() => Module.zkStorageIdle(), {timeout: 10000});

  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => window.Module && Module.zkStarted, {timeout: 120000});
  const again = await waitReady(web);
  check(JSON.stringify(again.progress) === progressAfter, 'the progress is kept over a reload: ' + JSON.stringify(again.progress));
  const sw = await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => !!(r && r.active)));
  check(sw, 'the service worker is active');

  // The same page in a desktop browser's window (the letterbox at the sides) and on a
  // high-density phone screen (three device pixels to a CSS pixel: the game draws at that
  // density), shown for a look, not compared.
  await page.setViewport({width: 1280, height: 800, deviceScaleFactor: 1});
  await page.waitForFunction(() => Module.canvas.width === 1280, {timeout: 10000});
  await web.do({cmd: 'advance', frames: 2});
  const size = await web.do({cmd: 'state'});
  await page.screenshot({path: path.join(out, 'web-window-1280x800.png')});
  check(size.layer === 'TopLayer', 'the title after the window grew to 1280×800');
  const dense = await browser.newPage();
  await dense.setViewport({width: WIDTH, height: HEIGHT, deviceScaleFactor: 3});
  await dense.goto(server.base + '/?automation', {waitUntil: 'load'});
  await dense.waitForFunction(() => window.Module && Module.zkStarted, {timeout: 120000});
  const denseDriver = pageDriver(dense, {});
  await waitReady(denseDriver);
  await denseDriver.do({cmd: 'advance', seconds: 3});
  const canvasSize = await dense.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  check(canvasSize[0] === 3 * WIDTH && canvasSize[1] === 3 * HEIGHT,
        'the canvas has a pixel for every device pixel at density 3: ' + canvasSize.join('×'));
  await dense.screenshot({path: path.join(out, 'web-phone-390x844-density3.png')});
  await dense.close();

  // On real time the game opens its sound, which the browser holds until the first tap.
  const live = await browser.newPage();
  await live.setViewport({width: WIDTH, height: HEIGHT, deviceScaleFactor: 1});
  await live.goto(server.base + '/', {waitUntil: 'load'});
  await live.waitForFunction(() => window.Module && Module.zkStarted, {timeout: 120000});
  await live.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext, {timeout: 20000}).catch(() => {});
  const soundBefore = await live.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  await live.click(5, 5);
  await live.waitForFunction(() => Module.SDL2.audioContext.state === 'running', {timeout: 10000}).catch(() => {});
  const soundAfter = await live.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  check(soundAfter === 'running', `the sound runs after the first tap (before: ${soundBefore}, after: ${soundAfter})`);
  await live.close();

  const desktopShots = {};
  desktop = desktopDriver(server.base, dataDir, desktopShots);
  await playFirstSection(desktop, section);
  for (const [name, rows] of Object.entries(COMPARED_ROWS)) {
    const r = await compare(browser, webShots[name], desktopShots[name], rows);
    check(r.share <= MAX_DIFFERING_SHARE, `${name} (rows ${rows[0]}-${rows[1]}): ${(100 * r.share).toFixed(3)}% of ` +
          `pixels differ from the desktop's by more than ${CHANNEL_TOLERANCE} (largest difference ${r.worst})`);
  }
  if (failures.length) fs.writeFileSync(path.join(out, 'page-log.txt'), logs.join('\n') + '\n');
} finally {
  if (desktop) {
    desktop.proc.stdin.write('{"cmd":"quit"}\n');
    desktop.proc.stdin.end();
  }
  await browser.close();
  server.proc.kill('SIGTERM');
  fs.rmSync(profile, {recursive: true, force: true});
  fs.rmSync(dataDir, {recursive: true, force: true});
}
if (failures.length) {
  console.log(failures.length + ' check(s) failed; the screenshots are in ' + out);
  process.exit(1);
}
console.log('browser test passed; the screenshots are in ' + out);
