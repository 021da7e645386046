// The browser build's figures (scripts/web-bench, docs/performance.md), in headless Chromium
// on loopback, beside the desktop program's in the same run:
//   bytes of a first visit and of a second one (the body bytes the server sent, compressed
//   where compressed; the second visit is served by the service worker's copy and the
//   revalidations of the HTTP cache),
//   navigation to the first title frame, first visit and second,
//   time per busy frame (the cleared screen with its particle burst, 120 frames of the scene
//   and its drawing into the canvas on the virtual clock, median and p99; the page's clock is
//   coarse, 0.1 ms) against the desktop's probe (build/game_probe busy: the CPU time of the
//   same screen's frames, entered through the cross-fade) at the same size.
//   node web-bench.mjs SITE CONTENT_SERVER GAME_PROBE [rounds]
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {launch as launchBrowser} from './cdp.mjs';
import {startServer} from './serve.mjs';
import {advance, closeOverPlay, waitReady} from './steps.mjs';

const [site, serverBinary, probe, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText || 3);
const WIDTH = 390, HEIGHT = 844;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const p99 = (xs) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * 0.99))];

async function launch(profile) {
  return launchBrowser({userDataDir: profile, args: ['--no-sandbox', '--disable-gpu']});
}

// Navigation to the first frame drawn after the game started (the title), in the page's clock.
async function visit(page, url) {
  await page.goto(url, {waitUntil: 'load'});
  await page.waitForFunction(() => window.Module && Module.zkStarted, {polling: 'raf', timeout: 120000});
  return page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve(performance.now()))));
}

const server = await startServer(serverBinary, site);
const figures = {first: [], second: [], firstBytes: [], secondBytes: [], busy: [], busyP99: [], desktop: [], desktopP99: []};
try {
  for (let round = 0; round < rounds; ++round) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zk-web-bench-'));
    const browser = await launch(profile);
    try {
      const page = await browser.newPage();
      await page.setViewport({width: WIDTH, height: HEIGHT, deviceScaleFactor: 1});
      let before = server.bytes();
      figures.first.push(await visit(page, server.base + '/'));
      // The service worker keeps its copy once installed.
      await page.waitForFunction(() => navigator.serviceWorker.controller || navigator.serviceWorker.ready, {timeout: 60000});
      await page.evaluate(() => navigator.serviceWorker.ready);
      await new Promise((r) => setTimeout(r, 1000));
      figures.firstBytes.push(server.bytes() - before);
      before = server.bytes();
      figures.second.push(await visit(page, server.base + '/'));
      await new Promise((r) => setTimeout(r, 1000));
      figures.secondBytes.push(server.bytes() - before);

      // The busy frame on the virtual clock: each frame's update and drawing timed in the page.
      await page.goto(server.base + '/?automation&nosw', {waitUntil: 'load'});
      await page.waitForFunction(() => window.Module && Module.zkStarted, {timeout: 120000});
      const doc = JSON.parse(fs.readFileSync(path.join(site, 'stages.json'), 'utf8'));
      const g = {
        do: (c) => page.evaluate((c) => Module.zkCommand(c), c),
        settle: () => page.evaluate(() => Module.zkSettle(20)),
        shot: async () => {},
      };
      // Case 1's first section, its question closed; a tap on the answer, and the burst then
      // plays over the cleared screen.
      const section = doc.data[0].section[0];
      await waitReady(g);
      await g.do({cmd: 'call', op: 'Play', case: 0, section: 0});
      await advance(g, 5);
      await closeOverPlay(g);
      const times = await page.evaluate(async (x, y) => {
        Module.zkCommand({cmd: 'tap_picture', x, y});
        // The cleared screen comes in 1.2 s after the tap; its burst plays from there.
        Module.zkCommand({cmd: 'advance', seconds: 1.2});
        const out = [];
        for (let i = 0; i < 120; ++i) {
          const t = performance.now();
          Module.zkCommand({cmd: 'advance', frames: 1});
          out.push(performance.now() - t);
        }
        return {out, layer: Module.zkCommand({cmd: 'state'}).layer};
      }, section.answer_x, section.answer_y).then((r) => {
        if (r.layer !== 'ClearLayer') throw new Error('the busy frames were not on the cleared screen: ' + r.layer);
        return r.out;
      });
      figures.busy.push(median(times));
      figures.busyP99.push(p99(times));
    } finally {
      await browser.close();
      fs.rmSync(profile, {recursive: true, force: true});
    }
    const out = execFileSync(probe, ['busy', '--size', `${WIDTH}x${HEIGHT}`], {encoding: 'utf8',
                             env: {...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy'}});
    figures.desktop.push(Number(/busy_median_ms ([\d.]+)/.exec(out)[1]));
    figures.desktopP99.push(Number(/busy_p99_ms ([\d.]+)/.exec(out)[1]));
  }
} finally {
  server.proc.kill('SIGTERM');
}
const kb = (b) => (b / 1024).toFixed(0) + ' KiB';
const ms = (x) => x.toFixed(1) + ' ms';
console.log(`| figure | browser | desktop | ratio |`);
console.log(`|---|---|---|---|`);
console.log(`| bytes of a first visit (compressed bodies) | ${kb(median(figures.firstBytes))} | — | — |`);
console.log(`| bytes of a second visit | ${kb(median(figures.secondBytes))} | — | — |`);
console.log(`| navigation to the first title frame, first visit | ${ms(median(figures.first))} | — | — |`);
console.log(`| navigation to the first title frame, second visit | ${ms(median(figures.second))} | — | — |`);
const ratio = (a, b) => (a / b).toFixed(2) + '×';
console.log(`| busy frame ${WIDTH}×${HEIGHT} (browser: wall time; desktop: CPU), median | ${ms(median(figures.busy))} | ${ms(median(figures.desktop))} | ` +
            `${ratio(median(figures.busy), median(figures.desktop))} |`);
console.log(`| … p99 | ${ms(median(figures.busyP99))} | ${ms(median(figures.desktopP99))} | ` +
            `${ratio(median(figures.busyP99), median(figures.desktopP99))} |`);
console.log(`\nmedians of ${rounds} rounds`);
