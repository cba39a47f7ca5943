// Runs before the game starts in the page (linked with --pre-js): the command line from the
// address, the saved files from IndexedDB, audio after the first gesture, in-page reminders.
"use strict";

// ?level=1&seed=3 becomes --level 1 --seed 3; a bare ?offline becomes --offline.
Module.arguments = Module.arguments || [];
(function () {
  const query = new URLSearchParams(window.location.search);
  query.forEach(function (value, name) {
    if (!/^[a-z][a-z-]*$/.test(name)) return;
    Module.arguments.push("--" + name);
    if (value !== "") Module.arguments.push(value);
  });
})();

// The player's home (data, settings and logs) lives in IndexedDB: loaded before main runs, and
// written back after every save the game asks for (one copy at a time; a request during a copy
// runs once it is done).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  const home = "/home/web_user";
  FS.mkdirTree(home);
  FS.mount(IDBFS, {}, home);
  addRunDependency("storage");
  FS.syncfs(true, function (error) {
    if (error) err("the saved files could not be read: " + error);
    removeRunDependency("storage");
  });
  let copying = false;
  let again = false;
  Module.storageSyncs = 0;
  Module.storageBusy = function () { return copying || again; };
  Module.syncStorage = function () {
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) err("the saved files could not be written: " + error);
      else Module.storageSyncs++;
      if (again) {
        again = false;
        Module.syncStorage();
      }
    });
  };
});

// Browsers start sound only after a gesture on the page: SDL's audio hands its context here when
// it opens the device (this Emscripten has no such helper of its own).
function autoResumeAudioContext(audio) {
  const resume = function () {
    if (audio.state === "suspended") audio.resume();
    if (audio.state === "running") {
      for (const type of ["pointerdown", "touchstart", "keydown"]) window.removeEventListener(type, resume, true);
    }
  };
  for (const type of ["pointerdown", "touchstart", "keydown"]) window.addEventListener(type, resume, true);
}

// A reminder that falls due while the page is open, shown over the game for a few seconds.
Module.showReminder = function (title, text) {
  const box = document.getElementById("reminders");
  if (!box) return;
  const item = document.createElement("div");
  item.className = "reminder";
  const heading = document.createElement("strong");
  heading.textContent = title;
  const body = document.createElement("span");
  body.textContent = text;
  item.append(heading, body);
  box.append(item);
  setTimeout(function () { item.remove(); }, 6000);
};

// The running game as the page's scripts see it (src/web/PageApi.cpp): a report field as a value
// (undefined when absent), and an interface object's box in page pixels (null when not shown).
Module.reportField = function (path) {
  if (!Module.game) return undefined;
  const text = ccall("prankhouse_report_field", "number", ["number", "string"], [Module.game, path]);
  if (!text) return undefined;
  const value = JSON.parse(UTF8ToString(text));
  _free(text);
  return value;
};
Module.uiRect = function (name) {
  if (!Module.game) return null;
  const out = _malloc(16);
  const found = ccall("prankhouse_ui_rect", "number", ["number", "string", "number"], [Module.game, name, out]);
  const r = HEAPF32.subarray(out >> 2, (out >> 2) + 4).slice();
  _free(out);
  if (!found) return null;
  const canvas = Module.canvas;
  const box = canvas.getBoundingClientRect();
  const sx = box.width / canvas.width;
  const sy = box.height / canvas.height;
  return { left: box.left + r[0] * sx, top: box.top + (canvas.height - r[3]) * sy,
           width: (r[2] - r[0]) * sx, height: (r[3] - r[1]) * sy };
};

// Frame timing for the benchmark and the tests: when the first frame was done (milliseconds from
// the page's navigation) and each frame's work, kept while Module.frameTimes is an array.
Module.frameDone = function (start, work) {
  if (Module.firstFrameDone === undefined) Module.firstFrameDone = start + work;
  if (Module.frameTimes) Module.frameTimes.push(work);
};
