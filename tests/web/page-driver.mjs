// Driving the page in Debian's Chromium (playwright-core, no browser download): a local server
// for build/web/, the browser, and the game's own log lines as the page's console shows them.
import { chromium } from 'playwright-core';
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '../..');
export const STAGE_WIDTH = 700;
export const STAGE_HEIGHT = 525;
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

// A static server on 127.0.0.1 (a free port), serving only files inside `dir`.
export function serve(dir) {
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

export function pageFolder(argument) {
  const dir = path.resolve(argument || path.join(root, 'build/web'));
  if (!fs.existsSync(path.join(dir, 'index.html'))) {
    console.error(`no page in ${dir} (make web builds it)`);
    process.exit(2);
  }
  return dir;
}

// Chromium's sandbox cannot start as root; anyone else keeps it.
export function launchBrowser() {
  const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;
  return chromium.launch({ executablePath: process.env.BOLTREEF_CHROMIUM || '/usr/bin/chromium',
                           args: asRoot ? ['--no-sandbox'] : [] });
}

// A fresh context (its own local storage) with one page. Every console line is kept with the
// page's clock (performance.now(), from navigation), and page errors apart.
export async function newPage(browser, options) {
  const context = await browser.newContext(options);
  await context.addInitScript(() => {
    window.boltreefConsole = [];
    for (const kind of ['log', 'info', 'warn', 'error']) {
      const write = console[kind].bind(console);
      console[kind] = (...args) => {
        window.boltreefConsole.push({ kind, text: args.map(String).join(' '), at: performance.now() });
        write(...args);
      };
    }
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  return { context, page, errors };
}

// Goes to `url` and waits for the first drawn frame.
export async function load(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.boltreefFirstFrameMs !== undefined, null, { timeout: 30000 });
  return page.evaluate(() => window.boltreefFirstFrameMs);
}

// The first console line of this document containing `fragment`, once it is there.
export async function waitForLine(page, fragment, timeout = 20000) {
  await page.waitForFunction((f) => window.boltreefConsole.some((line) => line.text.includes(f)), fragment, { timeout });
  return page.evaluate((f) => window.boltreefConsole.find((line) => line.text.includes(f)), fragment);
}

export async function consoleLines(page, kind) {
  return page.evaluate((k) => window.boltreefConsole.filter((line) => !k || line.kind === k).map((line) => line.text), kind);
}

// Page coordinates of a stage point: the canvas shows the 700 x 525 stage in its box.
export async function pagePoint(page, x, y) {
  const box = await page.evaluate(() => {
    const rect = document.getElementById('canvas').getBoundingClientRect();
    return { left: rect.left, top: rect.top, width: rect.width, height: rect.height };
  });
  return { x: box.left + (x * box.width) / STAGE_WIDTH, y: box.top + (y * box.height) / STAGE_HEIGHT };
}

export async function clickStage(page, x, y) {
  const p = await pagePoint(page, x, y);
  await page.mouse.click(p.x, p.y);
}

export async function tapStage(page, x, y) {
  const p = await pagePoint(page, x, y);
  await page.touchscreen.tap(p.x, p.y);
}

// Pixels of a stage rectangle as the canvas shows them: [r, g, b, ...] at one pixel per unit.
export async function stagePixels(page, x, y, width, height) {
  return page.evaluate(([sx, sy, w, h, sw, sh]) => {
    const canvas = document.getElementById('canvas');
    const copy = document.createElement('canvas');
    copy.width = w;
    copy.height = h;
    const context = copy.getContext('2d');
    context.drawImage(canvas, (sx * canvas.width) / sw, (sy * canvas.height) / sh, (w * canvas.width) / sw,
                      (h * canvas.height) / sh, 0, 0, w, h);
    return Array.from(context.getImageData(0, 0, w, h).data);
  }, [x, y, width, height, STAGE_WIDTH, STAGE_HEIGHT]);
}
