// Debian's Chromium, headless, driven by playwright-core (never a browser
// of its own): the one way the web tests and the timedemo open a page.
'use strict';
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');

function chromiumPath() {
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no chromium on the PATH (Debian: apt-get install chromium)');
}

// Each launch runs on a fresh profile of its own (playwright gives it a new
// --user-data-dir and removes it at the end); the sandbox is left on
// unless running as root, where Chromium cannot use it.
async function launch() {
  // headless: true adds --headless.
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync'];
  const root = Boolean(process.getuid && process.getuid() === 0);
  // chromiumSandbox: false would pass --no-sandbox for any user.
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args, chromiumSandbox: !root });
}

// Opens a page and collects what its console and the page itself report.
async function openPage(browser, url) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, acceptDownloads: true });
  const page = await context.newPage();
  const consoleLines = [];
  const errors = [];
  page.on('console', (message) => {
    consoleLines.push({ type: message.type(), text: message.text() });
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(url);
  return { context, page, consoleLines, errors };
}

// Waits until the game has ended (or could not start); its run's record.
async function waitForEnd(page, timeoutMs) {
  await page.waitForFunction(() => window.gameRun && (window.gameRun.exitStatus !== null || window.gameRun.failure),
                             null, { timeout: timeoutMs, polling: 100 });
  return page.evaluate(() => ({ exitStatus: window.gameRun.exitStatus, failure: window.gameRun.failure,
                                log: window.gameRun.log, framesShown: window.gameRun.framesShown }));
}

module.exports = { launch, openPage, waitForEnd };
