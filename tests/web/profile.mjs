// A CPU profile of the page (Chromium's sampling profiler) while it shows the start screen, the
// level select screen or a page address: the functions with the most time of their own, with
// what they call, and the call tree down its costly branches. The WebAssembly functions have
// names in a page linked with --profiling-funcs
// (cmake --preset web -DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs).
// Usage: node profile.mjs [build/web] [start|levels|?vessik_walk=4] [seconds, at most for a walkthrough]
import { launchBrowser, load, newPage, pageFolder, serve, waitForLine, clickStage } from './page-driver.mjs';

const dir = pageFolder(process.argv[2]);
const what = process.argv[3] || 'start';
const seconds = Number(process.argv[4] || '5');
const ratio = Number(process.env.RATIO || '1');  // the device pixel ratio
const server = await serve(dir);
const browser = await launchBrowser();
try {
  const { page, context } = await newPage(browser, { viewport: { width: 1024, height: 768 }, deviceScaleFactor: ratio });
  await load(page, `http://127.0.0.1:${server.address().port}/${what.startsWith('?') ? what : ''}`);
  if (!what.startsWith('?')) {
    await waitForLine(page, 'Splash removed');
    if (what === 'levels') { await clickStage(page, 350, 330); await waitForLine(page, 'Screen: LevelSelectScreen'); }
  } else {
    await waitForLine(page, 'started - level');
  }
  // A walkthrough is profiled from its start to its end, not into its complete dialog.
  const walking = what.includes('vessik_walk');
  if (!walking) await page.waitForTimeout(1500);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', { interval: 100 });
  await cdp.send('Profiler.start');
  if (walking) {
    await page.evaluate(() => window.Module._boltreef_page_reset_frame_costs());
    await waitForLine(page, 'Level completed', seconds * 1000);
  } else {
    await page.waitForTimeout(seconds * 1000);
  }
  const { profile } = await cdp.send('Profiler.stop');
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const parent = new Map();
  for (const n of profile.nodes) for (const c of n.children || []) parent.set(c, n.id);
  const self = new Map(), total = new Map();
  let all = 0;
  profile.samples.forEach((id, i) => {
    const dt = profile.timeDeltas[i] || 0;
    all += dt;
    const name = (n) => n.callFrame.functionName || `(${n.callFrame.url.split('/').pop()})`;
    self.set(name(byId.get(id)), (self.get(name(byId.get(id))) || 0) + dt);
    const seen = new Set();
    for (let n = id; n !== undefined; n = parent.get(n)) {
      const k = name(byId.get(n));
      if (seen.has(k)) continue;
      seen.add(k);
      total.set(k, (total.get(k) || 0) + dt);
    }
  });
  const frames = await page.evaluate(() => window.Module._boltreef_page_median_frame_ms());
  console.log(`median frame ${frames.toFixed(2)} ms; ${(all / 1000).toFixed(0)} ms sampled`);
  const top = (m, n) => [...m].sort((a, b) => b[1] - a[1]).slice(0, n)
    .map(([k, v]) => `${(100 * v / all).toFixed(1).padStart(5)}%  ${k.slice(0, 110)}`).join('\n');
  console.log('--- self\n' + top(self, 30));
  console.log('--- total\n' + top(total, 45));
  // The call tree, down the branches that cost at least TREE_MIN % (default 1.5) of the time.
  const treeMin = Number(process.env.TREE_MIN || "1.5") / 100;
  const cost = new Map();
  const count = new Map();
  profile.samples.forEach((id, i) => count.set(id, (count.get(id) || 0) + (profile.timeDeltas[i] || 0)));
  const sum = (id) => {
    if (cost.has(id)) return cost.get(id);
    let v = count.get(id) || 0;
    for (const c of byId.get(id).children || []) v += sum(c);
    cost.set(id, v);
    return v;
  };
  const lines = [];
  const walk = (id, depth) => {
    const v = sum(id);
    if (v < all * treeMin) return;
    const n = byId.get(id);
    lines.push(`${(100 * v / all).toFixed(1).padStart(5)}% ${'  '.repeat(depth)}${(n.callFrame.functionName || '(anon)').replace(/\(.*$/, '').slice(0, 90)}`);
    for (const c of [...(n.children || [])].sort((a, b) => sum(b) - sum(a))) walk(c, depth + 1);
  };
  walk(profile.nodes[0].id, 0);
  console.log('--- tree\n' + lines.join('\n'));
} finally {
  await browser.close();
  server.close();
}
