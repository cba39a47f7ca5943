#!/usr/bin/env node
// The browser build's level tour in Debian's headless Chromium on two cores (SwiftShader through
// ANGLE, 915x412 like a phone in landscape): each level of the tour is started, walked by the
// stick and looked around with the look pad, and the frames' work is timed in the page.
//   node bench/web_level_tour.mjs [build-web] [levels=1,5,10]
// Writes <build>/bench/web_level_tour.json: per level and over the tour, the frame work's median
// and 95th percentile (ms), the interval between frames the browser showed, and the time from
// navigation to the first frame of a fresh boot.
import { mkdirSync, mkdtempSync, rmSync, writeFileSync, chmodSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";

import { centre, chromiumPath, drag, phonePage, serveBuild, waitForField, waitForRect } from "../tests/web/browser.mjs";
import { chromium } from "../tests/web/node_modules/playwright-core/index.mjs";

const build = resolve(process.argv[2] || "build-web");
const levels = (process.argv[3] || "1,5,10").split(",").map(Number);

// Chromium and every process it starts run on two cores, as the budget's machine has.
const wrapper = mkdtempSync(join(tmpdir(), "web-tour-"));
const launcher = join(wrapper, "chromium");
writeFileSync(launcher, `#!/bin/sh\nexec taskset -c 0,1 "${chromiumPath()}" "$@"\n`);
chmodSync(launcher, 0o755);

const quantile = (values, q) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * q))] : null;
};
const summary = (values) => ({ frames: values.length, median_ms: quantile(values, 0.5), p95_ms: quantile(values, 0.95) });

const { server, url } = await serveBuild(build);
const browser = await chromium.launch({
  executablePath: launcher,
  args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
    "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
    "--disable-quic"],
});
const result = { build, levels: {}, tour: null, first_frame_ms: null };
try {
  // A fresh boot: navigation to the first frame the game drew.
  const boot = await phonePage(browser);
  await boot.goto(url);
  await boot.waitForFunction(() => typeof Module !== "undefined" && Module.firstFrameDone !== undefined, null, { timeout: 60000 });
  result.first_frame_ms = await boot.evaluate(() => Module.firstFrameDone);
  await boot.context().close();

  const all = { work: [], shown: [] };
  for (const level of levels) {
    const page = await phonePage(browser);
    await page.goto(`${url}?level=${level}`);
    await waitForField(page, "level.started", (s) => s === true, 60);
    await page.evaluate(() => {
      Module.frameTimes = [];
      Module.shownTimes = [];
      let last = performance.now();
      const tick = (now) => {
        Module.shownTimes.push(now - last);
        last = now;
        if (Module.shownTimes) requestAnimationFrame(tick);
      };
      requestAnimationFrame(tick);
    });
    const stick = centre(await waitForRect(page, "Joystick"));
    const pad = await waitForRect(page, "TouchPad");
    const look = centre(pad);
    const reach = (await waitForRect(page, "Joystick")).height * 0.45;
    for (const turn of [1, -1]) {
      await drag(page, stick, { x: stick.x, y: stick.y - reach }, { holdMs: 2000 });
      await drag(page, look, { x: look.x + turn * pad.width * 0.3, y: look.y }, { steps: 30, id: 2 });
    }
    const { work, shown } = await page.evaluate(() => ({ work: Module.frameTimes, shown: Module.shownTimes.slice(1) }));
    result.levels[level] = { work: summary(work), shown: summary(shown) };
    all.work.push(...work);
    all.shown.push(...shown);
    await page.context().close();
  }
  result.tour = { work: summary(all.work), shown: summary(all.shown) };
} finally {
  await browser.close();
  server.close();
  rmSync(wrapper, { recursive: true, force: true });
}

mkdirSync(join(build, "bench"), { recursive: true });
writeFileSync(join(build, "bench", "web_level_tour.json"), JSON.stringify(result, null, 2) + "\n");
const f = (v) => (v === null ? "-" : v.toFixed(1));
for (const [level, r] of Object.entries(result.levels)) {
  console.log(`level ${level}: frame work median ${f(r.work.median_ms)} ms, p95 ${f(r.work.p95_ms)} ms; ` +
    `shown every ${f(r.shown.median_ms)} ms (p95 ${f(r.shown.p95_ms)})`);
}
console.log(`tour: frame work median ${f(result.tour.work.median_ms)} ms, p95 ${f(result.tour.work.p95_ms)} ms over ` +
  `${result.tour.work.frames} frames; first frame ${f(result.first_frame_ms)} ms after navigation`);
