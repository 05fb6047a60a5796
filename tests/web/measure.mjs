// The page's figures on localhost, printed (no goals checked here: these are measurements):
// the sizes of what it downloads, raw and gzip -9; the time from navigation to the first drawn
// frame and to the start screen; the median cost of a frame (ticks and drawing) of the menus
// and of every level while it runs, left alone and playing its walkthrough, and of its complete
// dialog.
// Usage: node measure.mjs [build/web] [--levels 1,5,12] [--loads N] [--ratio R]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { clickStage, launchBrowser, load, newPage, pageFolder, serve, waitForLine } from './page-driver.mjs';

const args = process.argv.slice(2);
function option(name, fallback) {
  const i = args.indexOf(name);
  if (i < 0) return fallback;
  const value = args[i + 1];
  args.splice(i, 2);
  return value;
}
const loads = Number(option('--loads', '5'));
const ratio = Number(option('--ratio', '1'));
const levels = option('--levels', Array.from({ length: 30 }, (_, i) => i + 1).join(',')).split(',').map(Number);
const dir = pageFolder(args[0]);
const SETTLE_MS = 1000;   // a level left alone: its first moments, then the frames counted
const SAMPLE_MS = 5000;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;

// Sizes.
let raw = 0;
let packed = 0;
for (const name of ['index.html', 'boltreef.js', 'boltreef.wasm', 'boltreef.data']) {
  const bytes = fs.readFileSync(path.join(dir, name));
  const gz = zlib.gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  packed += gz;
  console.log(`size ${name.padEnd(14)} ${String(bytes.length).padStart(9)} raw ${String(gz).padStart(9)} gzip (${kb(gz)})`);
}
console.log(`size all            ${String(raw).padStart(9)} raw ${String(packed).padStart(9)} gzip (${(packed / 1048576).toFixed(2)} MB)`);

const server = await serve(dir);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launchBrowser();
const viewport = { viewport: { width: 1024, height: 768 }, deviceScaleFactor: ratio };
const frameCost = (page) => page.evaluate(() => window.Module._boltreef_page_median_frame_ms());
const resetFrames = (page) => page.evaluate(() => window.Module._boltreef_page_reset_frame_costs());

try {
  // Navigation to the first frame and to the start screen (a fresh context: nothing cached).
  const firstFrames = [];
  const startScreens = [];
  let menus = null;
  for (let i = 0; i < loads; ++i) {
    const { context, page } = await newPage(browser, viewport);
    firstFrames.push(await load(page, url));
    startScreens.push((await waitForLine(page, 'Splash removed')).at);
    if (i === 0) {
      await page.waitForTimeout(500);
      await resetFrames(page);
      await page.waitForTimeout(SAMPLE_MS);
      const start = await frameCost(page);
      await clickStage(page, 350, 330);
      await waitForLine(page, 'Screen: LevelSelectScreen');
      await page.waitForTimeout(1000);
      await resetFrames(page);
      await page.waitForTimeout(SAMPLE_MS);
      menus = { start, levels: await frameCost(page) };
    }
    await context.close();
  }
  console.log(`first drawn frame  median ${median(firstFrames).toFixed(0)} ms after navigation (${firstFrames.map((v) => v.toFixed(0)).join(', ')})`);
  console.log(`start screen       median ${median(startScreens).toFixed(0)} ms after navigation (${startScreens.map((v) => v.toFixed(0)).join(', ')})`);
  console.log(`frame, start screen ${menus.start.toFixed(2)} ms; level select screen ${menus.levels.toFixed(2)} ms (median, pixel ratio ${ratio})`);

  // Every level while it runs: left alone (until it is lost, at most SAMPLE_MS), and playing its
  // walkthrough to the win; then the complete dialog over the won level.
  const lineAfter = (page, fragments, since) =>
    page.evaluate(([f, t]) => window.boltreefConsole.some((line) => line.at >= t && f.some((x) => line.text.includes(x))), [fragments, since]);
  // The median frame from now until one of `stopLines` (logged after `since`) or `ms`; none when
  // one was logged before now.
  const sample = async (page, ms, stopLines, since) => {
    if (since === undefined) since = await page.evaluate(() => performance.now());
    await resetFrames(page);
    if (await lineAfter(page, stopLines, since)) return undefined;
    for (let waited = 0; waited < ms && !(await lineAfter(page, stopLines, since)); waited += 100) await page.waitForTimeout(100);
    return frameCost(page);
  };
  const ends = ['Level completed', 'Game completed', 'Level failed'];
  const rows = [];
  for (const level of levels) {
    const row = { level };
    {
      const { context, page } = await newPage(browser, viewport);
      await load(page, `${url}?vessik_level=${level}`);
      const started = await waitForLine(page, `Level started - level ${level}`);
      await page.waitForTimeout(SETTLE_MS);
      row.alone = await sample(page, SAMPLE_MS, ends, started.at);
      await context.close();
    }
    {
      const { context, page } = await newPage(browser, viewport);
      await load(page, `${url}?vessik_walk=${level}`);
      try {
        const started = await waitForLine(page, `Walkthrough started - level ${level}`, 15000);
        row.walkthrough = await sample(page, 120000, ends, started.at);
        await page.waitForTimeout(1000);
        row.dialog = await sample(page, 3000, []);
      } catch {
        // no walkthrough: the start screen opened
      }
      await context.close();
    }
    rows.push(row);
    const ms = (v) => (v !== undefined ? `${v.toFixed(2)} ms` : '-');
    // A level lost within its first moments has no figure left alone.
    console.log(`frame, level ${String(level).padStart(2)}: ${ms(row.alone)} left alone, ${ms(row.walkthrough)} playing its walkthrough, ` +
                `${ms(row.dialog)} its complete dialog`);
  }
  const worst = (key) => {
    const measured = rows.filter((r) => r[key] !== undefined);
    if (measured.length === 0) return '-';
    const row = measured.reduce((a, b) => (b[key] > a[key] ? b : a));
    return `level ${row.level}, ${row[key].toFixed(2)} ms`;
  };
  console.log(`heaviest left alone: ${worst('alone')}; playing its walkthrough: ${worst('walkthrough')}; complete dialog: ` +
              `${worst('dialog')} (median frame, pixel ratio ${ratio})`);
} finally {
  await browser.close();
  server.close();
}
