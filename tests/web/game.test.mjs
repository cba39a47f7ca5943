// The game in a real browser at phone size, played by touch: it boots to the main menu, level 1
// starts from its objective panel's play button, the stick walks the player, the picture shows
// the house, and a reload finds the profile that was saved.
import assert from "node:assert/strict";
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, test } from "node:test";

import {
  centre, drag, imageStatistics, openBrowser, phonePage, reportField, serveBuild, waitForField, waitForRect,
} from "./browser.mjs";

const build = process.env.PRANKHOUSE_WEB_BUILD || fileURLToPath(new URL("../../build-web", import.meta.url));
const shots = join(build, "test-web");

let browser;
let server;
let url;
let page;

before(async () => {
  ({ server, url } = await serveBuild(build));
  browser = await openBrowser();
  page = await phonePage(browser);
});

after(async () => {
  await browser?.close();
  server?.close();
});

test("boots to the main menu with a new profile", async () => {
  await page.goto(url);
  await waitForField(page, "game_state", (s) => s === "MainMenu");
  assert.equal(await reportField(page, "profile.stored"), false);
  assert.deepEqual(await reportField(page, "scenes"), ["MainMenu", "DontDestroyOnLoad"]);
  // A touch screen gets the touch layout from the start.
  assert.equal(await page.evaluate(() => navigator.maxTouchPoints > 0), true);
});

let rewardedTool;

test("level 1 starts from its objective panel by a tap on play", async () => {
  await page.goto(`${url}?choose-level=1`);
  await waitForField(page, "panel.name", (n) => n === "ObjectivePanel");
  assert.equal(await reportField(page, "level.started"), false);
  // The panel's rewarded tool: an ad watched, a tool in the profile.
  const before = await reportField(page, "profile.tools");
  const watch = centre(await waitForRect(page, "ItemTwoBtn"));
  await page.touchscreen.tap(watch.x, watch.y);
  const tools = await waitForField(page, "profile.tools", (t) => Object.keys(t).some((k) => t[k] > before[k]), 20);
  rewardedTool = Object.keys(tools).find((k) => tools[k] > before[k]);
  const ok = centre(await waitForRect(page, "Note/Panel/Buttons/Ok"));
  await page.touchscreen.tap(ok.x, ok.y);
  const play = await waitForRect(page, "PlayBtn");
  const { x, y } = centre(play);
  await page.touchscreen.tap(x, y);
  await waitForField(page, "level.started", (s) => s === true);
  assert.equal(await reportField(page, "level.number"), 1);
  await waitForField(page, "player.position", (p) => Array.isArray(p));
});

test("the stick walks the player and the crouch button crouches", async () => {
  const stick = await waitForRect(page, "Joystick");
  const start = await reportField(page, "player.position");
  const from = centre(stick);
  // Forward: the finger pushed up to the stick's edge and held.
  await drag(page, from, { x: from.x, y: from.y - stick.height * 0.45 }, { holdMs: 1500 });
  const end = await waitForField(page, "player.position", (p) => Math.hypot(p[0] - start[0], p[2] - start[2]) > 0.5, 5);
  assert.ok(Math.abs(end[1] - start[1]) < 0.5, `the walk stays on the floor: ${start} -> ${end}`);

  assert.equal(await reportField(page, "player.crouching"), false);
  const crouch = centre(await waitForRect(page, "CrouchButton"));
  await page.touchscreen.tap(crouch.x, crouch.y);
  await waitForField(page, "player.crouching", (c) => c === true, 5);
});

test("the level in the page is a picture, not a blank", async () => {
  const png = await page.screenshot();
  mkdirSync(shots, { recursive: true });
  writeFileSync(join(shots, "level1-915x412.png"), png);
  const stats = await imageStatistics(browser, png);
  assert.equal(stats.width, 915);
  assert.equal(stats.height, 412);
  // A blank page is one colour; the interface alone over a black or cleared scene is a few.
  assert.ok(stats.colours > 100, `only ${stats.colours} colours`);
  assert.ok(stats.commonest < 0.8, `one colour covers ${Math.round(stats.commonest * 100)} % of the screen`);
  assert.ok(stats.lumaDeviation > 15, `brightness varies by only ${stats.lumaDeviation.toFixed(1)}`);
});

test("a reload finds the saved profile", async () => {
  // Saves are copied to IndexedDB in the background; a reload after the copy must find them.
  assert.ok(page.log.some((line) => line.includes("First launch recorded")));
  await page.waitForFunction(() => Module.storageSyncs > 0 && !Module.storageBusy(), null, { timeout: 10000 });
  page.log.length = 0;
  await page.goto(url);
  await waitForField(page, "game_state", (s) => s === "MainMenu");
  assert.equal(await reportField(page, `profile.tools.${rewardedTool}`), 1);
  assert.ok(!page.log.some((line) => line.includes("First launch recorded")), "the first launch was forgotten");
});
