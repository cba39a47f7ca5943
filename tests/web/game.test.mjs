// The game in a real browser at phone size, played by touch: it boots to the main menu, the terms
// and the daily reward are tapped away, level 1 starts from the menus, the stick walks the
// player, the picture is not blank, and a reload finds the profile that was saved.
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

/// Taps the middle of the interface object at `path` once it is on the screen.
async function tap(path) {
  const { x, y } = centre(await waitForRect(page, path));
  await page.touchscreen.tap(x, y);
}

test("boots to the main menu with a new profile", async () => {
  await page.goto(url);
  // The first day's reward opens over the menu a second after the first start.
  await waitForField(page, "game_state", (s) => s === "MainMenu" || s === "DailyReward");
  assert.ok((await reportField(page, "scenes")).includes("MainMenu"));
  assert.equal(await reportField(page, "profile.stored"), false);
  // A touch screen gets the touch layout from the start.
  assert.equal(await page.evaluate(() => navigator.maxTouchPoints > 0), true);
});

test("the terms and the first daily reward are answered by taps", async () => {
  await waitForField(page, "menus.dialogues", (d) => Array.isArray(d) && d.includes("Terms and Conditions"));
  await tap("Note/Panel/Buttons/Ok");
  await waitForField(page, "menus.terms_accepted", (a) => a === true, 5);
  await waitForField(page, "game_state", (s) => s === "DailyReward", 10);
  await tap("DailyReward/Card/ClaimBtn");
  await waitForField(page, "profile.Coins", (c) => c === 100, 5);
  await tap("DailyReward/Card/BackBtn");
  await waitForField(page, "game_state", (s) => s === "MainMenu", 10);
});

test("level 1 starts from the menus by taps", async () => {
  await tap("MainMenuScreen/ButtonsPanel/PlayBtn");
  await waitForField(page, "game_state", (s) => s === "LevelSelection", 10);
  // The camera rides to the level board first; then the list is paged back to its start.
  await page.waitForTimeout(2500);
  for (let i = 0; i < 6 && (await reportField(page, "menus.level_list")) !== 0; i++) {
    await tap("LevelSelectionScreen/PreviousBtn");
    await page.waitForTimeout(500);
  }
  await tap("Content/1/DefaultImg");
  await waitForField(page, "game_state", (s) => s === "GamePlay", 10);
  assert.equal(await reportField(page, "profile.CurrentLevel"), 1);
  await waitForField(page, "panel.name", (n) => n === "ObjectivePanel");
  await waitForField(page, "panel.active", (a) => a === true);
  await page.waitForTimeout(1500);
  assert.equal(await reportField(page, "level.started"), false);
  await tap("Card/PlayBtn");
  await waitForField(page, "level.started", (s) => s === true);
  assert.equal(await reportField(page, "level.number"), 1);
  await waitForField(page, "player.position", (p) => Array.isArray(p));
  // The view from the gate, for people to look at.
  await page.waitForTimeout(500);
  mkdirSync(shots, { recursive: true });
  writeFileSync(join(shots, "level1-start-915x412.png"), await page.screenshot());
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
  assert.equal(await reportField(page, "profile.stored"), true);
  assert.equal(await reportField(page, "profile.Coins"), 100);
  assert.equal(await reportField(page, "menus.terms_accepted"), true);
  assert.ok(!page.log.some((line) => line.includes("First launch recorded")), "the first launch was forgotten");
});
