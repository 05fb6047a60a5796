// The page in Debian's Chromium: it loads, draws its first frame, and fits a desktop window
// and a phone held upright and sideways. Screenshots go to build/web-test/ (look at them).
// Usage: node smoke.mjs [build/web]   (the folder with index.html)
import { chromium } from 'playwright-core';
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const pageDir = path.resolve(process.argv[2] || path.join(root, 'build/web'));
const shotDir = path.join(root, 'build/web-test');
const browserPath = process.env.BOLTREEF_CHROMIUM || '/usr/bin/chromium';
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

// A static server on 127.0.0.1 (a free port), serving only files inside the page folder.
function serve(dir) {
  const server = http.createServer((request, response) => {
    const urlPath = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = path.join(dir, urlPath === '/' ? 'index.html' : urlPath);
    if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const results = [];
function check(name, ok, detail = '') {
  results.push(ok);
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
}

// Opens the page in a fresh context and waits for its first drawn frame.
async function open(browser, url, options) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  await page.goto(url);
  await page.waitForFunction(() => window.boltreefFirstFrameMs !== undefined, null, { timeout: 30000 });
  return { context, page, errors };
}

// Distinct colours in the canvas's own pixels: a blank or one-colour canvas draws nothing.
async function canvasColours(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const copy = document.createElement('canvas');
    copy.width = 64; copy.height = 48;
    const context = copy.getContext('2d');
    context.drawImage(canvas, 0, 0, 64, 48);
    const pixels = context.getImageData(0, 0, 64, 48).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4) seen.add((pixels[i] >> 4) * 256 + (pixels[i + 1] >> 4) * 16 + (pixels[i + 2] >> 4));
    return seen.size;
  });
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

fs.mkdirSync(shotDir, { recursive: true });
if (!fs.existsSync(path.join(pageDir, 'index.html'))) {
  console.error(`no page in ${pageDir} (make web builds it)`);
  process.exit(2);
}
const server = await serve(pageDir);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({ executablePath: browserPath, args: ['--no-sandbox'] });
try {
  // A desktop window.
  {
    const { context, page, errors } = await open(browser, url, { viewport: { width: 1024, height: 768 } });
    const firstFrame = await page.evaluate(() => window.boltreefFirstFrameMs);
    console.log(`first drawn frame ${firstFrame.toFixed(0)} ms after navigation`);
    await page.waitForTimeout(2000);
    const frameMs = await page.evaluate(() => window.Module._boltreef_page_median_frame_ms());
    console.log(`median frame (ticks and drawing) ${frameMs.toFixed(2)} ms`);
    await page.screenshot({ path: path.join(shotDir, 'desktop.png') });
    const layout = await layoutOf(page);
    check('desktop: the canvas fills the 4:3 window', layout.width === 1024 && layout.height === 768, JSON.stringify(layout));
    check('desktop: the progress bar is gone', !layout.loading);
    check('desktop: a picture is drawn', (await canvasColours(page)) > 20);
    // Browsers start sound only after a gesture; the page resumes its audio context on the first
    // tap or key. Headless Chromium lets it run at once, so the test suspends it first.
    const audioState = () => page.evaluate(() => window.Module.SDL2 && window.Module.SDL2.audioContext
      ? window.Module.SDL2.audioContext.state : 'none');
    await page.evaluate(() => window.Module.SDL2 && window.Module.SDL2.audioContext.suspend());
    const before = await audioState();
    await page.mouse.click(512, 384);
    await page.keyboard.press('Space');
    await page.waitForTimeout(300);
    const after = await audioState();
    check('desktop: sound waits for the first tap, then plays', before === 'suspended' && after === 'running',
          `${before} -> ${after}`);
    check('desktop: no page errors', errors.length === 0, errors.join(' | '));
    await context.close();
  }
  // A phone, upright then sideways, tapped by touch.
  {
    const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
    const { context, page, errors } = await open(browser, url, phone);
    await page.waitForTimeout(300);
    await page.screenshot({ path: path.join(shotDir, 'phone-upright.png') });
    let layout = await layoutOf(page);
    check('phone upright: 4:3 with bars, drawn at pixel ratio 2', layout.width === 390 && Math.abs(layout.height - 292.5) <= 1 &&
          layout.pixelWidth === 780, JSON.stringify(layout));
    check('phone upright: the turn hint shows', layout.hint);
    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForTimeout(300);
    await page.screenshot({ path: path.join(shotDir, 'phone-sideways.png') });
    layout = await layoutOf(page);
    check('phone sideways: no hint, the stage as high as the screen', !layout.hint && layout.height === 390, JSON.stringify(layout));
    await page.touchscreen.tap(422, 195);
    await page.waitForTimeout(200);
    const scrolled = await page.evaluate(() => window.scrollX !== 0 || window.scrollY !== 0);
    check('phone: a tap neither scrolls nor fails', !scrolled && errors.length === 0, errors.join(' | '));
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}
const failed = results.filter((ok) => !ok).length;
console.log(`screenshots in ${shotDir}`);
console.log(`${results.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
