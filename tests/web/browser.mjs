// The browser build under Debian's Chromium, headless, drawing WebGL 2 with SwiftShader through
// ANGLE: the page served on 127.0.0.1, touch input through the browser's own input pipeline, and
// the game read through its report (src/web/PageApi.cpp).
import { execFileSync } from "node:child_process";
import { chromium } from "playwright-core";

import { serve } from "../../scripts/serve-web.mjs";

/// Chromium from $CHROMIUM, else the one on PATH.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"], { encoding: "utf8" }).trim();
}

export async function openBrowser() {
  return chromium.launch({
    executablePath: chromiumPath(),
    args: [
      "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
      // This machine has no network beyond the loopback: no background connections.
      "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
      "--disable-quic", "--autoplay-policy=no-user-gesture-required",
    ],
  });
}

/// Serves `folder` and returns the server and the game's address.
export async function serveBuild(folder) {
  const server = await serve(folder, 0);
  return { server, url: `http://127.0.0.1:${server.address().port}/prankhouse.html` };
}

/// A phone held in landscape: a touch screen of 915x412 CSS pixels.
export async function phonePage(browser) {
  const context = await browser.newContext({ viewport: { width: 915, height: 412 }, hasTouch: true });
  const page = await context.newPage();
  page.log = [];
  page.on("console", (message) => page.log.push(message.text()));
  page.on("pageerror", (error) => page.log.push(`page error: ${error.message}`));
  return page;
}

export function reportField(page, path) {
  return page.evaluate((p) => (typeof Module !== "undefined" && Module.reportField ? Module.reportField(p) : undefined), path);
}

/// Polls the report until `accept(value at path)` holds; throws with the last value and the
/// page's last log lines after `seconds`.
export async function waitForField(page, path, accept, seconds = 30) {
  const deadline = Date.now() + seconds * 1000;
  let value;
  while (Date.now() < deadline) {
    value = await reportField(page, path);
    if (accept(value)) return value;
    await page.waitForTimeout(100);
  }
  throw new Error(`${path} is still ${JSON.stringify(value)} after ${seconds} s; the page said:\n` +
    page.log.slice(-15).join("\n"));
}

export async function waitForRect(page, name, seconds = 30) {
  const deadline = Date.now() + seconds * 1000;
  while (Date.now() < deadline) {
    const rect = await page.evaluate((n) => (typeof Module !== "undefined" && Module.uiRect ? Module.uiRect(n) : null), name);
    if (rect && rect.width > 0 && rect.height > 0) return rect;
    await page.waitForTimeout(100);
  }
  throw new Error(`${name} is not on the screen after ${seconds} s`);
}

export const centre = (r) => ({ x: r.left + r.width / 2, y: r.top + r.height / 2 });

/// A finger put down at `from`, moved to `to` in `steps`, held there for `holdMs`, lifted.
export async function drag(page, from, to, { steps = 8, holdMs = 0, id = 1 } = {}) {
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, p) => cdp.send("Input.dispatchTouchEvent", {
    type, touchPoints: type === "touchEnd" ? [] : [{ x: Math.round(p.x), y: Math.round(p.y), id }],
  });
  await touch("touchStart", from);
  for (let i = 1; i <= steps; i++) {
    await touch("touchMove", { x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps });
    await page.waitForTimeout(16);
  }
  // Held still, the finger keeps its place; a touch screen sends nothing while it does.
  await page.waitForTimeout(holdMs);
  await touch("touchEnd", to);
  await cdp.detach();
}

/// How varied a PNG looks: decoded by the browser itself in a blank page.
export async function imageStatistics(browser, png) {
  const page = await browser.newPage();
  const stats = await page.evaluate(async (base64) => {
    const image = new Image();
    image.src = `data:image/png;base64,${base64}`;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const g = canvas.getContext("2d");
    g.drawImage(image, 0, 0);
    const pixels = g.getImageData(0, 0, canvas.width, canvas.height).data;
    const counts = new Map();
    let sum = 0;
    let sumSquares = 0;
    const n = pixels.length / 4;
    for (let i = 0; i < pixels.length; i += 4) {
      const key = (pixels[i] >> 3) << 10 | (pixels[i + 1] >> 3) << 5 | (pixels[i + 2] >> 3);
      counts.set(key, (counts.get(key) || 0) + 1);
      const luma = 0.299 * pixels[i] + 0.587 * pixels[i + 1] + 0.114 * pixels[i + 2];
      sum += luma;
      sumSquares += luma * luma;
    }
    const mean = sum / n;
    return { width: canvas.width, height: canvas.height, colours: counts.size,
             commonest: Math.max(...counts.values()) / n, lumaDeviation: Math.sqrt(sumSquares / n - mean * mean) };
  }, png.toString("base64"));
  await page.close();
  return stats;
}
