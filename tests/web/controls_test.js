// The page's controls in headless Chromium (scripts/web_test.sh starts the server and runs this):
//   node controls_test.js URL DATA_SIZE NATIVE_SAVE OUT_DIR LIBRARY...
// 1. The loading bar reaches 100% of the data package's DATA_SIZE bytes; the favicon is there;
//    Alt+Enter takes the page into full screen and out again, the canvas following.
// 2. After the replay, "Download the save file" gives the native run's bytes; a damaged file
//    is refused with the game's own message and the save stays as it was.
// 3. On a 390 x 844 phone (3 screen pixels a CSS pixel) with no IndexedDB: the canvas holds the
//    screen's pixels and at least the game's 794 x 538, portrait asks to turn the phone, the
//    note says scores are not kept, one tap per screen leads into a game (one on the Normal
//    door); turned sideways the canvas follows and is as sharp as the browser's stretching of
//    794 x 538 pixels (within 1%); the downloaded save loads in. (The desktop's canvas is
//    checked in 1, at one screen pixel a CSS pixel.)
// 4. Where IndexedDB is there but refuses, the game starts and says so too.
// 5. The licences page has a licence text for the game and each LIBRARY built into the page.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');
const { readPng } = require('./png');
const { canvasState, canvasProblems, sharpness } = require('./canvas_check');

const [url, dataSize, nativeSave, outDir, ...libraries] = process.argv.slice(2);
const browserArgs = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update', '--disable-sync'];
const damagedMessage = 'High Score Error - Click to reset';

let failures = 0;
const fail = (what) => { console.log('FAIL: ' + what); ++failures; };
const check = (ok, passed, failed) => (ok ? console.log(passed) : fail(failed));

/// A browser with a fresh profile: no save, no cache.
async function launch(options) {
  const userData = fs.mkdtempSync(path.join(os.tmpdir(), 'plink-profile-'));
  const context = await chromium.launchPersistentContext(userData, {
    executablePath: '/usr/bin/chromium', headless: true, args: browserArgs, acceptDownloads: true, ...options,
  });
  return { context, close: async () => { await context.close(); fs.rmSync(userData, { recursive: true, force: true }); } };
}

/// The canvas against the screen it is shown on (canvas_check.js), reported as `where`.
function checkCanvas(state, where) {
  const problems = canvasProblems(state);
  check(problems.length === 0,
        `${where}: the canvas has ${state.width} x ${state.height} pixels, shown at ${state.cssWidth} x ` +
        `${state.cssHeight} CSS pixels of ${state.density} screen pixels each, in step with the game's frame`,
        `${where}: ${problems.join('; ')}`);
  return state;
}

async function open(context, address) {
  const page = await context.newPage();
  page.on('pageerror', (e) => fail('page error: ' + e));
  page.on('console', (m) => { if (m.type() === 'error') console.log('page: ' + m.text()); });
  await page.goto(address);
  await page.waitForFunction(() => window.plinkRunning === true, null, { timeout: 60000 });
  return page;
}

/// The save file the game holds now (null when there is none), as a Buffer.
async function saveNow(page) {
  const bytes = await page.evaluate(() => {
    const b = Module.plinkSaveBytes();
    return b && Array.from(b);
  });
  return bytes && Buffer.from(bytes);
}

async function loadFile(page, file) {
  await page.evaluate(() => { window.plinkLoadAnswer = undefined; });
  await page.setInputFiles('#load', file);
  await page.waitForFunction(() => window.plinkLoadAnswer !== undefined, null, { timeout: 10000 });
  return page.evaluate(() => ({ answer: window.plinkLoadAnswer, note: document.getElementById('note').textContent }));
}

async function desktop(native) {
  const { context, close } = await launch({ viewport: { width: 1000, height: 700 } });
  try {
    // 1. The loading bar and the favicon.
    const page = await open(context, url);
    const progress = await page.evaluate(() => window.plinkProgress);
    check(progress && progress.percent === 100 && progress.loaded === Number(dataSize) && progress.total === Number(dataSize),
          `the loading bar reached 100% (${dataSize} bytes)`, 'the loading bar ended at ' + JSON.stringify(progress));
    const icon = await page.evaluate(async () => {
      const link = document.querySelector('link[rel=icon]');
      const image = new Image();
      image.src = link.href;
      await image.decode();
      return [image.naturalWidth, image.naturalHeight];
    });
    check(icon[0] === 32 && icon[1] === 32, 'the favicon is the 32-pixel icon', 'the favicon is ' + icon.join(' x '));
    checkCanvas(await canvasState(page), 'desktop');
    // The game's own full-screen key goes to the page's full screen, not SDL's window.
    const fullScreen = async () => {
      await page.focus('canvas');
      await page.keyboard.press('Alt+Enter');
      await page.waitForTimeout(1000);
      return page.evaluate(() => document.fullscreenElement !== null);
    };
    check(await fullScreen(), 'Alt+Enter puts the page in full screen', 'Alt+Enter left the page as it was');
    checkCanvas(await canvasState(page), 'full screen');
    check(!(await fullScreen()), 'Alt+Enter again leaves full screen', 'Alt+Enter again stayed in full screen');
    checkCanvas(await canvasState(page), 'back from full screen');
    await page.close();

    // 2. The save after the replay, taken home and checked on the way in.
    const played = await open(context, url + '?replay=replay.txt');
    await played.waitForFunction(() => window.plinkShots && 'game.png' in window.plinkShots, null, { timeout: 120000 });
    const [download] = await Promise.all([played.waitForEvent('download'), played.click('#download')]);
    const taken = path.join(outDir, 'downloaded-l1hs.dat');
    await download.saveAs(taken);
    check(download.suggestedFilename() === 'l1hs.dat' && fs.readFileSync(taken).equals(native),
          'the downloaded save file is byte for byte the native run\'s',
          `the downloaded save (${download.suggestedFilename()}) differs from the native run's`);
    const damaged = Buffer.from(native);
    const at = damaged.indexOf('10000');
    if (at < 0) throw new Error('the native save holds no score of 10000 to damage');
    damaged.write('10001', at, 'latin1');  // the check value no longer matches the score
    const damagedFile = path.join(outDir, 'damaged-l1hs.dat');
    fs.writeFileSync(damagedFile, damaged);
    const refused = await loadFile(played, damagedFile);
    const kept = await saveNow(played);
    check(refused.answer === damagedMessage && refused.note.includes(damagedMessage) && kept && kept.equals(native),
          `a damaged save is refused ("${refused.note}") and the save stays as it was`,
          `a damaged save: answer "${refused.answer}", note "${refused.note}", save ${kept && kept.equals(native) ? 'kept' : 'changed'}`);
    await played.close();
    return taken;
  } finally {
    await close();
  }
}

async function phone(taken) {
  const { context, close } = await launch({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true,
                                            hasTouch: true });
  try {
    // No IndexedDB at all, as in some private windows.
    await context.addInitScript(() => {
      Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true });
    });
    const page = await open(context, url);
    const shown = {
      ...checkCanvas(await canvasState(page), 'phone, portrait'),
      ...(await page.evaluate(() => ({ turn: getComputedStyle(document.getElementById('turn')).display !== 'none',
                                       note: document.getElementById('note').textContent }))),
    };
    check(shown.turn, 'in portrait the page asks to turn the phone', 'no hint to turn the phone in portrait');
    check(shown.note.includes('scores will not be kept'), 'without IndexedDB the game starts and the note says so',
          `without IndexedDB the note says "${shown.note}"`);
    await page.screenshot({ path: path.join(outDir, 'phone.png') });

    // One tap each: past the intro, the start prompt, and the Normal door, which opens to it.
    const scale = shown.cssWidth / 794;
    const tap = async (x, y) => {
      await page.touchscreen.tap(shown.left + x * scale, shown.top + y * scale);
      await page.waitForTimeout(400);
    };
    await tap(400, 260);
    await tap(404, 420);
    await tap(244, 380);
    const launched = await page.waitForFunction(() => {
      const b = Module.plinkSaveBytes();
      return b && new TextDecoder().decode(b).split('\r\n').includes('Normal');
    }, null, { timeout: 5000 }).then(() => true, () => false);
    check(launched, 'one tap on the Normal door starts a game, played from memory',
          'the taps did not lead into a Normal game');
    await page.waitForTimeout(2500);
    await page.screenshot({ path: path.join(outDir, 'phone-game.png') });
    checkCanvas(await canvasState(page), 'phone, in a game');

    // Turned sideways: the canvas follows, with the screen's pixels again, drawn afresh. The
    // game is paused (P) so that the two pictures below show the same moment.
    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForTimeout(500);
    const turned = checkCanvas(await canvasState(page), 'phone, turned sideways');
    await page.keyboard.press('p');
    await page.waitForTimeout(500);
    // As sharp as the browser stretching the game's 794 x 538 pixels made it (within 1%).
    const area = [turned.left, turned.top, turned.cssWidth, turned.cssHeight].map((v) => Math.floor(v * turned.density));
    const sideways = await page.screenshot({ path: path.join(outDir, 'phone-sideways.png') });
    await page.evaluate(() => {
      const c = document.getElementById('canvas');
      c.width = 794;
      c.height = 538;
      window.plinkPaintWhole(c);
    });
    const stretched = await page.screenshot({ path: path.join(outDir, 'phone-sideways-stretched.png') });
    const sharp = sharpness(readPng(sideways), ...area), soft = sharpness(readPng(stretched), ...area);
    check(sharp >= 0.99 * soft, `sideways, the picture is as sharp as the browser's stretching (${sharp.toFixed(2)} ` +
                         `against ${soft.toFixed(2)} grey levels between neighbours)`,
          `sideways, the picture is blurred: ${sharp.toFixed(2)} grey levels between neighbours, the browser's ` +
          `stretching ${soft.toFixed(2)}`);
    await page.keyboard.press('p');
    await page.setViewportSize({ width: 390, height: 844 });
    await page.waitForTimeout(500);

    // The save taken home comes back in.
    const loaded = await loadFile(page, taken);
    await page.waitForTimeout(1000);
    const now = await saveNow(page);
    const running = await page.evaluate(() => window.plinkExit === undefined);
    check(loaded.answer === '' && running && now && now.equals(fs.readFileSync(taken)),
          `the downloaded save loads back in ("${loaded.note}")`,
          `loading the downloaded save: answer "${loaded.answer}", running ${running}, save ${now ? 'differs' : 'missing'}`);
    await page.close();
  } finally {
    await close();
  }
}

/// A browser whose IndexedDB is there but refuses the page (as some private windows do).
async function refusing() {
  const { context, close } = await launch({ viewport: { width: 1000, height: 700 } });
  try {
    await context.addInitScript(() => {
      IDBFactory.prototype.open = function () { throw new DOMException('refused for the test', 'InvalidStateError'); };
    });
    const page = await open(context, url);
    const note = await page.evaluate(() => document.getElementById('note').textContent);
    check(note.includes('scores will not be kept'), 'where IndexedDB refuses, the game starts and the note says so',
          `where IndexedDB refuses, the note says "${note}"`);
    await page.close();
  } finally {
    await close();
  }
}

async function licences() {
  const { context, close } = await launch({});
  try {
    const page = await context.newPage();
    await page.goto(new URL('licenses/', url).href);
    const sections = await page.evaluate(() => Object.fromEntries(
        Array.from(document.querySelectorAll('section')).map((s) => [s.id, (s.querySelector('pre') || {}).textContent || ''])));
    const missing = ['plinkerton', 'emscripten', ...libraries].filter((id) => !(sections[id] && sections[id].length > 200));
    check(missing.length === 0, `the licences page holds the game's and each library's licence (${libraries.join(', ')})`,
          'the licences page lacks ' + missing.join(', '));
  } finally {
    await close();
  }
}

async function main() {
  const native = fs.readFileSync(nativeSave);
  const taken = await desktop(native);
  await phone(taken);
  await refusing();
  await licences();
  if (failures) {
    console.log(`${failures} check(s) of the page's controls failed`);
    process.exit(1);
  }
  console.log('the page\'s controls passed');
}

main().catch((e) => { console.error(e); process.exit(1); });
