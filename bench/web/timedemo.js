// The timedemo of the web build against the desktop's: each game's golden
// replay, headless on 2 GPU threads, in headless Chromium and as the native
// executable, timed the same way: the whole run less a run of its first
// frame only, so that start-up (instantiation, the world's generation)
// drops out and what is left is the replay's frames.
//
//   node bench/web/timedemo.js SITE NATIVE_BIN [ROUNDS]
// SITE is build-web/site (served here), NATIVE_BIN the folder of the native
// games (build/bin). Prints one row per game, the best of ROUNDS (3) each:
// the desktop on its fastest path and on the per-pixel path
// (GPU_SCALAR_RASTER=1), which is the path the web build draws with until
// the span code has a WebAssembly SIMD version.
'use strict';
const { spawn, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { launch, openPage, waitForEnd } = require('../../tests/web/browser.js');

const [site, nativeBin, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText || 3);
const root = path.resolve(__dirname, '../..');
const games = ['maskopol', 'zephloop', 'quillmere', 'coilrun'];
const threads = 2;

function recordingOf(game) {
  const text = fs.readFileSync(path.join(site, 'recordings', game + '.rec'), 'utf8');
  const mode = /^mode ([0-9]+) ([0-9]+)$/m.exec(text);
  let frames = 0;
  for (const found of text.matchAll(/^frame ([0-9]+) /gm)) frames = Number(found[1]);
  return { frames, mode: `${mode[1]}x${mode[2]}` };
}

function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(root, 'web/serve.py'), site, '0'], { stdio: ['ignore', 'pipe', 'ignore'] });
    server.stdout.once('data', (chunk) => {
      const found = /http:\/\/[0-9.]+:[0-9]+\//.exec(String(chunk));
      if (found) resolve({ server, address: found[0] });
      else reject(new Error(String(chunk)));
    });
  });
}

async function browserSeconds(browser, address, game, frames) {
  const limit = frames ? `&frames=${frames}` : '';
  const { context, page } = await openPage(browser, `${address}${game}.html?replay=${game}.rec&headless&gpu-threads=${threads}${limit}`);
  await waitForEnd(page, 600000);
  const run = await page.evaluate(() => window.gameRun);
  await context.close();
  if (run.exitStatus !== 0) throw new Error(`${game} in the browser: ${run.log.join('\n')}`);
  return (run.endedAt - run.startedAt) / 1000;
}

function nativeSeconds(game, frames, perPixel) {
  const args = ['--replay', path.join(site, 'recordings', game + '.rec'), '--headless', '--gpu-threads', String(threads)];
  if (frames) args.push('--frames', String(frames));
  const started = process.hrtime.bigint();
  const env = { ...process.env };
  if (perPixel) env.GPU_SCALAR_RASTER = '1';
  const result = spawnSync(path.join(nativeBin, game), args, { stdio: 'ignore', env });
  const seconds = Number(process.hrtime.bigint() - started) / 1e9;
  if (result.status !== 0) throw new Error(`${game} native: status ${result.status}`);
  return seconds;
}

// Frames per second of the replay's frames: the best whole run less the
// best one-frame run.
async function rate(measure, frames) {
  let whole = Infinity;
  let first = Infinity;
  for (let i = 0; i < rounds; ++i) {
    whole = Math.min(whole, await measure(0));
    first = Math.min(first, await measure(1));
  }
  return (frames - 1) / (whole - first);
}

(async () => {
  const { server, address } = await startServer();
  const browser = await launch();
  try {
    console.log('game       mode      frames  browser fps  native fps  native per-pixel fps  browser/native  browser/per-pixel');
    for (const game of games) {
      const { frames, mode } = recordingOf(game);
      const web = await rate((limit) => browserSeconds(browser, address, game, limit), frames);
      const native = await rate((limit) => nativeSeconds(game, limit, false), frames);
      const perPixel = await rate((limit) => nativeSeconds(game, limit, true), frames);
      console.log(`${game.padEnd(10)} ${mode.padEnd(9)} ${String(frames).padStart(6)} ${web.toFixed(1).padStart(12)}` +
                  ` ${native.toFixed(1).padStart(11)} ${perPixel.toFixed(1).padStart(21)}` +
                  ` ${(web / native).toFixed(2).padStart(15)} ${(web / perPixel).toFixed(2).padStart(18)}`);
    }
  } finally {
    await browser.close();
    server.kill();
  }
})();
