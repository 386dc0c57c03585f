// Drives the page in headless Chromium (scripts/web_test.sh starts the server and runs this):
//   node page_test.js URL NATIVE_SHOTS_DIR NATIVE_SAVE OUT_DIR
// 1. Opens the page and times it to the title, then measures the CPU of the title at rest
//    beside a floor: an empty page whose canvas, sized as the game's, changes once a second
//    (floor.html), in turns, every process of the browser counted. Fails when the title costs
//    more than 0.1% of a core above the floor.
// 2. Plays the input file (URL?replay=replay.txt) and compares the game's frame at each shot with
//    the native program's picture of the same moment, pixel for pixel; then the canvas, at the
//    screen's pixels, with the frame drawn whole onto it.
// 3. Reloads and checks the save file came back from IndexedDB as the native run wrote it.
'use strict';
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');
const { readPng, writePng } = require('./png');
const { canvasState, canvasProblems } = require('./canvas_check');

const [url, nativeShots, nativeSave, outDir] = process.argv.slice(2);
const shotNames = ['mode.png', 'game.png'];
const restSeconds = Number(process.env.REST_SECONDS || 20);
const restRounds = Number(process.env.REST_ROUNDS || 3);
/// How much more than the floor the title at rest may cost, in % of a core.
const restAllowance = 0.1;

/// The browser's process and every process under it (renderers, the GPU process, the
/// network, storage and audio services, ...), each with what its command line says it is.
function browserProcesses(browserPid) {
  const parent = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      parent.set(Number(entry), Number(fs.readFileSync(`/proc/${entry}/stat`, 'utf8').split(') ')[1].split(' ')[1]));
    } catch (e) { /* gone */ }
  }
  const under = (pid) => {
    for (let p = pid; p > 1 && parent.has(p); p = parent.get(p)) if (p === browserPid) return true;
    return false;
  };
  const found = [];
  for (const pid of parent.keys()) {
    if (!under(pid)) continue;
    try {
      // The children write their arguments back as one line.
      const line = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').replace(/\0/g, ' ');
      const type = (line.match(/ --type=(\S+)/) || [null, 'browser'])[1];
      const sub = (line.match(/ --utility-sub-type=(\w+)/) || [])[1];
      found.push({ pid, kind: sub ? `${type} (${sub})` : type });
    } catch (e) { /* gone */ }
  }
  return found;
}

/// The CPU time of each thread of a process so far, in nanoseconds, by thread id: the
/// scheduler's own count (the per-process figures of /proc count in 10 ms ticks, too coarse
/// for 0.1% of a core).
function threadNanoseconds(pid) {
  const ns = new Map();
  try {
    for (const task of fs.readdirSync(`/proc/${pid}/task`)) {
      try { ns.set(task, Number(fs.readFileSync(`/proc/${pid}/task/${task}/schedstat`, 'utf8').split(' ')[0])); } catch (e) { /* gone */ }
    }
  } catch (e) { /* gone */ }
  return ns;
}

/// The CPU time a process spent between two readings of its threads: a thread born between
/// them counts whole, one that ended counts nothing (at rest, only threads idle for half a
/// minute end).
function spentNanoseconds(before, after) {
  let ns = 0;
  for (const [task, now] of after) ns += now - (before.get(task) || 0);
  return ns;
}

/// Opens `url` in a page of its own, waits until `ready` holds and `settleMs` more, then
/// measures every process of the browser for restSeconds: % of a core, in all and by kind.
async function restCost(context, browserPid, url, ready, settleMs, errors) {
  const page = await context.newPage();
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(url);
  await page.waitForFunction(ready, null, { timeout: 30000 });
  await page.waitForTimeout(settleMs);
  const processes = browserProcesses(browserPid);
  const before = processes.map((p) => threadNanoseconds(p.pid));
  const t0 = process.hrtime.bigint();
  await new Promise((r) => setTimeout(r, restSeconds * 1000));
  const after = processes.map((p) => threadNanoseconds(p.pid));
  const seconds = Number(process.hrtime.bigint() - t0) / 1e9;
  await page.close();
  const byKind = {};
  let total = 0;
  processes.forEach((p, i) => {
    const share = (100 * spentNanoseconds(before[i], after[i])) / 1e9 / seconds;
    byKind[p.kind] = (byKind[p.kind] || 0) + share;
    total += share;
  });
  return { total, byKind };
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length % 2 ? sorted[(sorted.length - 1) / 2] : (sorted[sorted.length / 2 - 1] + sorted[sorted.length / 2]) / 2;
};

async function main() {
  // A fresh profile each run: no saved game, no cache.
  const userData = fs.mkdtempSync(path.join(require('os').tmpdir(), 'plink-profile-'));
  const context = await chromium.launchPersistentContext(userData, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--autoplay-policy=user-gesture-required'],
    viewport: { width: 1000, height: 700 },
    deviceScaleFactor: 2,  // a high-density screen: the canvas holds its pixels, the frame the game's own
  });
  let failures = 0;
  const fail = (what) => { console.log('FAIL: ' + what); ++failures; };
  try {
    // 1. Start-up time and CPU at rest on the title.
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('console', (m) => { if (m.type() === 'warning' || m.type() === 'error') console.log('page: ' + m.text()); });
    await page.goto(url);
    await page.waitForFunction(() => window.plinkRunning === true, null, { timeout: 30000 });
    const startup = await page.evaluate(() => window.plinkStartedAt);
    console.log(`time from opening the page to the title: ${Math.round(startup)} ms`);
    const shown = await canvasState(page);
    console.log(`canvas ${shown.width} x ${shown.height}, shown at ${shown.cssWidth} x ${shown.cssHeight} ` +
                `CSS pixels, ${shown.density} screen pixels each`);
    canvasProblems(shown).forEach(fail);

    if (errors.length) fail('page errors: ' + errors.splice(0).join('; '));
    await page.close();

    // The title at rest beside the floor, in turns in this one browser, so that the machine's
    // load falls on both alike; the title after its intro (some 8 s) has given way to the
    // blinking prompt.
    const chromiumPid = Number(process.env.BROWSER_PID || 0) || findChromium(userData);
    const floorUrl = new URL('floor.html', url).href;
    const rounds = [];
    for (let round = 0; round < restRounds; ++round) {
      const floor = await restCost(context, chromiumPid, floorUrl, () => window.floorRunning === true, 3000, errors);
      const title = await restCost(context, chromiumPid, url, () => window.plinkRunning === true, 12000, errors);
      rounds.push({ floor, title });
      console.log(`rest, round ${round + 1}: the empty page ${floor.total.toFixed(2)}%, the title ` +
                  `${title.total.toFixed(2)}% of a core over ${restSeconds} s`);
    }
    const kinds = [...new Set(rounds.flatMap((r) => [...Object.keys(r.floor.byKind), ...Object.keys(r.title.byKind)]))];
    for (const kind of kinds.sort()) {
      console.log(`  ${kind}: the empty page ${median(rounds.map((r) => r.floor.byKind[kind] || 0)).toFixed(2)}%, ` +
                  `the title ${median(rounds.map((r) => r.title.byKind[kind] || 0)).toFixed(2)}%`);
    }
    const floorShare = median(rounds.map((r) => r.floor.total));
    const titleShare = median(rounds.map((r) => r.title.total));
    const difference = median(rounds.map((r) => r.title.total - r.floor.total));
    console.log(`CPU at rest, every process of the browser, medians of ${restRounds} rounds: the empty page ` +
                `${floorShare.toFixed(2)}% of a core, the title ${titleShare.toFixed(2)}%, the difference ` +
                `${difference.toFixed(2)}% (at most ${restAllowance}%)`);
    if (difference > restAllowance) fail(`the title at rest costs ${difference.toFixed(2)}% of a core more than the empty page`);
    if (errors.length) fail('page errors: ' + errors.join('; '));

    // 2. The replay: the canvas at each shot against the native picture.
    const replayPage = await context.newPage();
    replayPage.on('pageerror', (e) => fail('page error: ' + e));
    replayPage.on('console', (m) => console.log('page: ' + m.text()));
    await replayPage.goto(url + '?replay=replay.txt');
    await replayPage.waitForFunction((names) => window.plinkShots && names.every((n) => n in window.plinkShots),
                                     shotNames, { timeout: 120000 });
    for (const name of shotNames) {
      const canvas = await replayPage.evaluate((n) => {
        const s = window.plinkShots[n];
        let bin = '';
        for (let i = 0; i < s.data.length; i += 0x8000) bin += String.fromCharCode.apply(null, s.data.subarray(i, i + 0x8000));
        return { width: s.width, height: s.height, data: btoa(bin) };
      }, name);
      const shot = { width: canvas.width, height: canvas.height, data: Buffer.from(canvas.data, 'base64') };
      writePng(path.join(outDir, 'canvas-' + name), shot);
      const native = readPng(path.join(nativeShots, name));
      if (native.width !== shot.width || native.height !== shot.height) {
        fail(`${name}: canvas ${shot.width} x ${shot.height}, native ${native.width} x ${native.height}`);
        continue;
      }
      let differ = 0, first = -1;
      for (let i = 0; i < native.data.length; i += 4) {
        if (native.data[i] !== shot.data[i] || native.data[i + 1] !== shot.data[i + 1] || native.data[i + 2] !== shot.data[i + 2]) {
          if (first < 0) first = i / 4;
          ++differ;
        }
      }
      if (differ === 0) {
        console.log(`${name}: the canvas matches the native picture pixel for pixel`);
      } else {
        fail(`${name}: ${differ} pixels differ, the first at (${first % native.width}, ${Math.floor(first / native.width)}); ` +
             `see ${path.join(outDir, 'canvas-' + name)}`);
      }
    }
    // The replay is over and live play goes on: hiding the page pauses the game, and it
    // stays paused when the page is shown again, as with a window that lost the keyboard.
    const hide = (hidden) => replayPage.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    if (await replayPage.evaluate(() => Module._plink_paused())) fail('the game was paused before the page was hidden');
    await hide(true);
    await replayPage.waitForTimeout(500);
    const pausedHidden = await replayPage.evaluate(() => Module._plink_paused());
    await hide(false);
    await replayPage.waitForTimeout(500);
    const pausedShown = await replayPage.evaluate(() => Module._plink_paused());
    if (pausedHidden === 1 && pausedShown === 1) {
      console.log('a hidden page pauses the game, which stays paused when the page is shown again');
    } else {
      fail(`hidden: paused ${pausedHidden}; shown again: paused ${pausedShown}`);
    }
    // After the replay's many small changes the canvas is still the frame, scaled.
    const played = await canvasState(replayPage);
    const problems = canvasProblems(played);
    problems.forEach(fail);
    if (!problems.length) {
      console.log(`after the replay the canvas (${played.width} x ${played.height}) is the game's frame drawn whole ` +
                  'onto it, within two levels a pixel');
    }
    writePng(path.join(outDir, 'canvas-paused.png'), await replayPage.evaluate(() => {
      const c = document.getElementById('canvas');
      const d = c.getContext('2d').getImageData(0, 0, c.width, c.height);
      return { width: d.width, height: d.height, data: Array.from(d.data) };
    }).then((d) => ({ width: d.width, height: d.height, data: Buffer.from(d.data) })));

    // The save is in IndexedDB once the page has sent it there.
    await replayPage.waitForFunction(() => {
      try { return FS.readdir('/save').includes('l1hs.dat'); } catch (e) { return false; }
    }, null, { timeout: 10000 });
    await new Promise((r) => setTimeout(r, 1000));
    await replayPage.close();

    // 3. The save file is in the browser's IndexedDB, as the native run wrote it: read there
    //    directly, from another page of the same site that does not start the game.
    const again = await context.newPage();
    await again.goto(new URL('licenses/fonts-liberation2.txt', url).href);
    const stored = await again.evaluate(() => new Promise((resolve, reject) => {
      const open = indexedDB.open('/save');
      open.onerror = () => reject(new Error('no /save database'));
      open.onsuccess = () => {
        const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/save/l1hs.dat');
        get.onerror = () => reject(new Error('no save file'));
        get.onsuccess = () => {
          const b = get.result && get.result.contents;
          if (!b) { resolve(null); return; }
          let bin = '';
          for (const x of b) bin += String.fromCharCode(x);
          resolve(btoa(bin));
        };
      };
    }));
    if (stored !== null && Buffer.from(stored, 'base64').equals(fs.readFileSync(nativeSave))) {
      console.log('the save file is kept in IndexedDB, byte for byte as the native run wrote it');
    } else {
      fail('the save file in IndexedDB ' + (stored === null ? 'is missing' : 'differs from the native one'));
    }
    await again.close();

    // And a reloaded page starts from it.
    const reloaded = await context.newPage();
    reloaded.on('pageerror', (e) => fail('page error after the reload: ' + e));
    await reloaded.goto(url);
    await reloaded.waitForFunction(() => window.plinkRunning === true, null, { timeout: 30000 });
    await reloaded.close();
  } finally {
    await context.close();
    fs.rmSync(userData, { recursive: true, force: true });
  }
  if (failures) {
    console.log(`${failures} check(s) failed`);
    process.exit(1);
  }
  console.log('web test passed');
}

/// The browser's main process: the chromium started with this profile and no --type.
function findChromium(userData) {
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const cmd = fs.readFileSync(`/proc/${entry}/cmdline`, 'utf8');
      if (cmd.includes(userData) && !cmd.includes('--type=')) return Number(entry);
    } catch (e) { /* gone */ }
  }
  throw new Error('the browser process was not found');
}

main().catch((e) => { console.error(e); process.exit(1); });
