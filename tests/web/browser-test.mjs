// The whole game in Debian's Chromium, from a local server: the start screen, a level started
// by mouse, level 1 played to its win by "vessik_walk=1" and still marked after a reload, bad
// page parameters, and a phone held upright and sideways, tapped by touch. Screenshots go to
// build/web-test/ (look at them).
// Usage: node browser-test.mjs [build/web]   (the folder with index.html)
import fs from 'node:fs';
import path from 'node:path';
import {
  clickStage, consoleLines, launchBrowser, load, newPage, pageFolder, root, serve, stagePixels, tapStage, waitForLine,
} from './page-driver.mjs';

const shotDir = path.join(root, 'build/web-test');
// Where the start and level select screens have their buttons (stage units).
const PLAY = { x: 350, y: 330 };
const LEVEL_1 = { x: 53, y: 122, left: 23, top: 92, size: 60 };

const results = [];
function check(name, ok, detail = '') {
  results.push(ok);
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
}

async function screenshot(page, name) {
  await page.screenshot({ path: path.join(shotDir, `${name}.png`) });
}

// Distinct colours in the canvas's own pixels: a blank or one-colour canvas draws nothing.
async function colourCount(page) {
  const pixels = await stagePixels(page, 0, 0, 700, 525);
  const seen = new Set();
  for (let i = 0; i < pixels.length; i += 4) seen.add((pixels[i] >> 4) * 256 + (pixels[i + 1] >> 4) * 16 + (pixels[i + 2] >> 4));
  return seen.size;
}

// Pixels of level 1's button that are the green of a taken gem.
async function greenOfLevelOne(page) {
  const pixels = await stagePixels(page, LEVEL_1.left, LEVEL_1.top, LEVEL_1.size, LEVEL_1.size);
  let green = 0;
  for (let i = 0; i < pixels.length; i += 4) if (pixels[i + 1] > pixels[i] + 50 && pixels[i + 1] > pixels[i + 2] + 20) green++;
  return green;
}

async function layoutOf(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const rect = canvas.getBoundingClientRect();
    return { width: rect.width, height: rect.height, pixelWidth: canvas.width, pixelHeight: canvas.height,
             hint: getComputedStyle(document.getElementById('turn-hint')).display !== 'none',
             loading: getComputedStyle(document.getElementById('loading')).display !== 'none' };
  });
}

// After the splash, the start screen; Play opens the level select screen.
async function startScreenToLevels(page, press) {
  await waitForLine(page, 'Splash removed');
  await page.waitForTimeout(300);
  await press(page, PLAY.x, PLAY.y);
  await waitForLine(page, 'Screen: LevelSelectScreen', 5000);
  await page.waitForTimeout(700);  // the buttons settle
}

fs.mkdirSync(shotDir, { recursive: true });
const server = await serve(pageFolder(process.argv[2]));
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launchBrowser();
try {
  // A desktop window: the start screen, a level by mouse, level 1's solution, a reload.
  {
    const { context, page, errors } = await newPage(browser, { viewport: { width: 1024, height: 768 } });
    await load(page, url);
    await waitForLine(page, 'Splash removed');
    await page.waitForTimeout(300);
    await screenshot(page, 'desktop-start');
    const layout = await layoutOf(page);
    check('desktop: the canvas fills the 4:3 window', layout.width === 1024 && layout.height === 768, JSON.stringify(layout));
    check('desktop: the progress bar is gone', !layout.loading);
    check('desktop: the start screen is drawn', (await colourCount(page)) > 20);
    // Browsers start sound only after a gesture; the page resumes its audio context on the first
    // tap or key. Headless Chromium lets it run at once, so the test suspends it first.
    const audioState = () => page.evaluate(() => window.Module.SDL2 && window.Module.SDL2.audioContext
      ? window.Module.SDL2.audioContext.state : 'none');
    await page.evaluate(() => window.Module.SDL2 && window.Module.SDL2.audioContext.suspend());
    const before = await audioState();

    await clickStage(page, PLAY.x, PLAY.y);
    await waitForLine(page, 'Screen: LevelSelectScreen', 5000);
    await page.waitForFunction(() => window.Module.SDL2.audioContext.state === 'running', null, { timeout: 2000 }).catch(() => {});
    const after = await audioState();
    check('desktop: sound waits for the first tap, then plays', before === 'suspended' && after === 'running', `${before} -> ${after}`);
    await page.waitForTimeout(700);
    await screenshot(page, 'desktop-levels');
    const greenBefore = await greenOfLevelOne(page);
    await clickStage(page, LEVEL_1.x, LEVEL_1.y);
    await waitForLine(page, 'Level started - level 1', 20000);
    await page.waitForTimeout(1000);
    await screenshot(page, 'desktop-level-1');
    check('desktop: Play and a level button start level 1', (await colourCount(page)) > 20);

    // The solution of level 1, in the same site's storage.
    await load(page, `${url}?vessik_walk=1`);
    await waitForLine(page, 'Walkthrough started - level 1', 20000);
    const won = await waitForLine(page, 'Level completed - level 1', 60000);
    await page.waitForTimeout(1500);  // the dialog grows out of the middle
    await screenshot(page, 'desktop-walkthrough-complete');
    check('desktop: vessik_walk=1 plays level 1 to its complete dialog', won.text.includes('way points 3'), won.text.trim());
    check('desktop: the walkthrough page has no start screen', !(await consoleLines(page)).some((l) => l.includes('Screen: StartScreen')));

    await load(page, url);
    await startScreenToLevels(page, clickStage);
    await screenshot(page, 'desktop-levels-after-reload');
    const greenAfter = await greenOfLevelOne(page);
    check('desktop: after a reload level 1 is marked completed', greenBefore < 20 && greenAfter > 60,
          `green pixels of its button ${greenBefore} -> ${greenAfter}`);

    // A page parameter that is not a level: one warning, and the start screen.
    await load(page, `${url}?vessik_level=abc`);
    await waitForLine(page, 'Screen: StartScreen', 20000);
    const warnings = await consoleLines(page, 'warn');
    check('desktop: vessik_level=abc gets one warning and the start screen',
          warnings.length === 1 && warnings[0].includes('vessik_level="abc" is not a level number'), warnings.join(' | '));
    check('desktop: no page errors', errors.length === 0, errors.join(' | '));
    await context.close();
  }
  // A phone, upright then sideways, tapped by touch.
  {
    const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
    const { context, page, errors } = await newPage(browser, phone);
    await load(page, url);
    await waitForLine(page, 'Splash removed');
    await page.waitForTimeout(300);
    await screenshot(page, 'phone-upright');
    let layout = await layoutOf(page);
    check('phone upright: 4:3 with bars, drawn at pixel ratio 2', layout.width === 390 && Math.abs(layout.height - 292.5) <= 1 &&
          layout.pixelWidth === 780, JSON.stringify(layout));
    check('phone upright: the turn hint shows', layout.hint);
    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForTimeout(300);
    await screenshot(page, 'phone-sideways');
    layout = await layoutOf(page);
    check('phone sideways: no hint, the stage as high as the screen', !layout.hint && layout.height === 390, JSON.stringify(layout));
    await tapStage(page, PLAY.x, PLAY.y);
    await waitForLine(page, 'Screen: LevelSelectScreen', 5000);
    await page.waitForTimeout(700);
    await screenshot(page, 'phone-levels');
    const scrolled = await page.evaluate(() => window.scrollX !== 0 || window.scrollY !== 0);
    check('phone: a tap on Play opens the level select screen, nothing scrolls', !scrolled);
    check('phone: no page errors', errors.length === 0, errors.join(' | '));
    await context.close();
  }
} catch (error) {
  check('the test ran to its end', false, String(error));
} finally {
  await browser.close();
  server.close();
}
const failed = results.filter((ok) => !ok).length;
console.log(`screenshots in ${shotDir}`);
console.log(`${results.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
