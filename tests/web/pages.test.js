// The games' pages in a real browser (Debian's Chromium, headless): the
// golden replays verified frame by frame, a first frame with nothing wrong
// in the console, a key reaching the game, and Maskopol's saves kept over a
// reload. Run by scripts/web.sh --test on the site it built
// (WEB_SITE, default build-web/site).
'use strict';
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { after, before, describe, test } = require('node:test');
const { launch, openPage, waitForEnd } = require('./browser.js');

const root = path.resolve(__dirname, '../..');
const site = process.env.WEB_SITE || path.join(root, 'build-web/site');
const games = ['maskopol', 'zephloop', 'quillmere', 'coilrun'];
// A replay may take a while on a busy machine; the wait is a bound on a
// hang, never a measure.
const kRunLimitMs = 240000;
// Frames a page shows before it is looked at: a second of play.
const kFramesToLookAt = 60;

let server;
let address;
let browser;

// serve.py on a free port of the loopback; it prints its address first.
function startServer() {
  return new Promise((resolve, reject) => {
    server = spawn('python3', [path.join(root, 'web/serve.py'), site, '0'], { stdio: ['ignore', 'pipe', 'ignore'] });
    server.on('error', reject);
    server.stdout.once('data', (chunk) => {
      const found = /http:\/\/[0-9.]+:[0-9]+\//.exec(String(chunk));
      if (found) resolve(found[0]);
      else reject(new Error('serve.py said: ' + chunk));
    });
  });
}

// The number of the last frame a recording holds.
function recordedFrames(name) {
  const lines = fs.readFileSync(path.join(site, 'recordings', name), 'utf8').split('\n');
  let last = 0;
  for (const line of lines) {
    const found = /^frame ([0-9]+) /.exec(line);
    if (found) last = Number(found[1]);
  }
  return last;
}

before(async () => {
  address = await startServer();
  browser = await launch();
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
});

describe('golden replays in the browser', () => {
  const cases = [
    { name: 'Maskopol', page: 'maskopol', recording: 'maskopol.rec' },
    { name: 'Maskopol with saves', page: 'maskopol', recording: 'maskopol-saves.rec' },
    { name: 'Zephloop', page: 'zephloop', recording: 'zephloop.rec' },
    { name: 'Quillmere', page: 'quillmere', recording: 'quillmere.rec' },
    { name: 'Coilrun', page: 'coilrun', recording: 'coilrun.rec' },
  ];
  for (const c of cases) {
    test(`${c.name}: every frame as recorded`, async () => {
      const { context, page } = await openPage(browser, `${address}${c.page}.html?replay=${c.recording}&headless`);
      const run = await waitForEnd(page, kRunLimitMs);
      await context.close();
      const frames = recordedFrames(c.recording);
      const verdict = `${c.page}: /recordings/${c.recording}: replayed ${frames} frames, ${frames} checked, all as recorded`;
      assert.equal(run.failure, null);
      assert.equal(run.exitStatus, 0, run.log.join('\n'));
      assert.ok(run.log.includes(verdict), `no "${verdict}" in:\n${run.log.join('\n')}`);
    });
  }
});

test('the index lists the four games, each with its picture and its page', async () => {
  const { context, page, errors } = await openPage(browser, `${address}index.html`);
  const links = await page.$$eval('.games a', (anchors) => anchors.map((a) => ({
    href: a.getAttribute('href'), title: a.querySelector('strong').textContent,
    picture: a.querySelector('img').naturalWidth })));
  const pages = [];
  for (const link of links) pages.push((await page.request.get(address + link.href)).status());
  await context.close();
  assert.deepEqual(links.map((link) => link.href), games.map((game) => `${game}.html`));
  assert.ok(links.every((link) => link.picture > 0), JSON.stringify(links));
  assert.deepEqual(pages, [200, 200, 200, 200]);
  assert.deepEqual(errors, []);
});

describe('a page plays', () => {
  for (const game of games) {
    test(`${game}: shows its first frames, nothing in the console's errors`, async () => {
      const { context, page, errors } = await openPage(browser, `${address}${game}.html`);
      // A second's worth: the first frames of a game may well be black.
      await page.waitForFunction((frames) => window.gameRun.framesShown >= frames || window.gameRun.failure, kFramesToLookAt,
                                 { timeout: kRunLimitMs });
      const run = await page.evaluate(() => ({ frames: window.gameRun.framesShown, failure: window.gameRun.failure }));
      // The canvas holds the game's picture: not one colour all over.
      const colours = await page.evaluate(() => {
        const canvas = document.getElementById('screen');
        const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        const seen = new Set();
        for (let i = 0; i < pixels.length && seen.size < 8; i += 4 * 97) seen.add(pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2]);
        return seen.size;
      });
      await context.close();
      assert.equal(run.failure, null);
      assert.ok(run.frames > 0);
      assert.ok(colours > 1, 'the canvas is one colour');
      assert.deepEqual(errors, []);
    });
  }

  test('a key pressed on the page reaches the game as pad 0', async () => {
    // Recorded: the recording lists pad 0 as the game read it each frame.
    const { context, page } = await openPage(browser, `${address}coilrun.html?record&frames=150`);
    await page.waitForFunction(() => window.gameRun.framesShown > 0, null, { timeout: kRunLimitMs });
    await page.keyboard.down('KeyX');
    await page.waitForFunction(() => window.gameRun.framesShown > 20, null, { timeout: kRunLimitMs });
    await page.keyboard.up('KeyX');
    const run = await waitForEnd(page, kRunLimitMs);
    const recording = await page.evaluate(() => window.gameRun.recording());
    await context.close();
    assert.equal(run.exitStatus, 0, run.log.join('\n'));
    // X is Cross (bit 9 of the buttons, 0200 in the recording's hex).
    const crossFrames = recording.split('\n').filter((line) => /^frame [0-9]+ \S+ 0200,/.test(line));
    assert.ok(crossFrames.length > 0, 'no frame with Cross held on pad 0:\n' + recording.slice(0, 2000));
  });

  test('leaving the page pauses the game, as losing focus does on the desktop', async () => {
    const { context, page } = await openPage(browser, `${address}zephloop.html?record&frames=120`);
    await page.waitForFunction(() => window.gameRun.framesShown > 10, null, { timeout: kRunLimitMs });
    await page.evaluate(() => window.dispatchEvent(new Event('blur')));
    const run = await waitForEnd(page, kRunLimitMs);
    const recording = await page.evaluate(() => window.gameRun.recording());
    await context.close();
    assert.equal(run.exitStatus, 0, run.log.join('\n'));
    // 0131: the system menu has opened.
    const opened = recording.split('\n').filter((line) => /^frame [0-9]+ .* 0131( |$)/.test(line));
    assert.equal(opened.length, 1, recording.slice(0, 2000));
  });
});

describe("Maskopol's saves", () => {
  const saved = path.join(root, 'tests/maskopol/golden/maskopol-saved');
  const folder = '/saves/maskopol/game/MASKOPOL1/USRDIR';

  test('survive a reload', async () => {
    // The golden run plays into the page's storage and saves there; the
    // page opened again, playing, finds the files it left.
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(`${address}maskopol.html?replay=maskopol.rec&headless&keep-saves`);
    const run = await waitForEnd(page, kRunLimitMs);
    assert.equal(run.exitStatus, 0, run.log.join('\n'));
    await page.goto(`${address}maskopol.html`);
    await page.waitForFunction(() => window.gameRun.framesShown > 0, null, { timeout: kRunLimitMs });
    const files = await page.evaluate((where) => ['maskopol.score', 'maskopol.exp'].map(
      (name) => Array.from(window.Module.FS.readFile(where + '/' + name))), folder);
    await context.close();
    assert.deepEqual(files[0], Array.from(fs.readFileSync(path.join(saved, 'maskopol.score'))));
    assert.deepEqual(files[1], Array.from(fs.readFileSync(path.join(saved, 'maskopol.exp'))));
  });

  test('a damaged file in the storage means the preset, with one line', async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    const lines = [];
    page.on('console', (message) => lines.push(message.text()));
    await page.goto(`${address}maskopol.html`);
    await page.waitForFunction(() => window.gameRun.framesShown > 0, null, { timeout: kRunLimitMs });
    // Three bytes where four belong, stored as the page stores a save.
    await page.evaluate((where) => new Promise((resolve, reject) => {
      const FS = window.Module.FS;
      FS.mkdirTree(where);
      FS.writeFile(where + '/maskopol.score', new Uint8Array([0, 0, 7]));
      FS.syncfs(false, (error) => (error ? reject(error) : resolve()));
    }), folder);
    lines.length = 0;
    await page.reload();
    await page.waitForFunction((frames) => window.gameRun.framesShown >= frames, kFramesToLookAt,
                               { timeout: kRunLimitMs });
    await context.close();
    const damaged = lines.filter((line) => line.includes('maskopol.score'));
    assert.equal(damaged.length, 1, lines.join('\n'));
  });
});
