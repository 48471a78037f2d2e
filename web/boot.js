// The page around the game: the player's data folder kept in IndexedDB, the sound started on the
// first tap, and window.tessaroon for the browser test (state and timings).
"use strict";

(function () {
  const t0 = performance.now();
  const timings = { firstFrame: null, scenes: {}, frames: 0 };
  const status = document.getElementById("status");
  const dataFolder = "/data";
  const storeFiles = ["prefs.sqlite3", "prefs.sqlite3-journal"];

  // --- the store: IndexedDB under /data, written back after a frame whose commit changed it ----
  let syncing = false;
  let again = false;
  let lastSeen = "";
  let synced = 0;

  function storeStamp() {
    let stamp = "";
    for (const name of storeFiles) {
      try {
        const st = FS.stat(dataFolder + "/" + name);
        stamp += name + ":" + st.size + ":" + st.mtime.getTime() + ";";
      } catch (e) { /* not there */ }
    }
    return stamp;
  }

  function writeBack() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn("store: IndexedDB refused the write (" + err + "); trying again next change");
      else synced++;
      if (again) { again = false; writeBack(); }
    });
  }

  function afterFrame(scene) {
    const now = performance.now() - t0;
    timings.frames++;
    if (timings.firstFrame === null) {
      timings.firstFrame = now;
      if (status) status.remove();
    }
    if (!(scene in timings.scenes)) timings.scenes[scene] = now;
    const stamp = storeStamp();
    if (stamp !== lastSeen) {
      lastSeen = stamp;
      writeBack();
    }
  }

  function saveNow() {
    try { Module._tess_save(); } catch (e) { return; }
    lastSeen = storeStamp();
    writeBack();
  }
  // A phone may take the page's WebGL away (memory pressure, long in the background). The pictures
  // the game drew into it cannot be rebuilt in place, so the progress is saved and the page starts
  // again once the browser gives the context back, after the store is written.
  const canvas = document.getElementById("canvas");
  canvas.addEventListener("webglcontextlost", function (event) {
    event.preventDefault();  // asks the browser to give it back
    console.warn("page: the browser took the drawing context away; saving the progress");
    saveNow();
  }, false);
  canvas.addEventListener("webglcontextrestored", function () {
    (function startAgain() {
      if (syncing) setTimeout(startAgain, 20);
      else location.reload();
    })();
  }, false);

  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") saveNow();
  });
  window.addEventListener("pagehide", saveNow);

  // --- sound: browsers start audio only after a gesture --------------------------------------
  function unlockAudio() {
    const sdl = Module.SDL2;
    const ctx = sdl && sdl.audioContext;
    if (ctx && ctx.state === "suspended") ctx.resume();
    if (ctx && ctx.state === "running") {
      for (const type of ["pointerdown", "touchend", "keydown"])
        window.removeEventListener(type, unlockAudio, true);
    }
  }
  for (const type of ["pointerdown", "touchend", "keydown"])
    window.addEventListener(type, unlockAudio, true);

  window.Module = {
    canvas: canvas,
    preRun: [function () {
      FS.mkdir(dataFolder);
      FS.mount(IDBFS, {}, dataFolder);
      addRunDependency("player-data");
      FS.syncfs(true, function (err) {
        if (err) console.warn("store: IndexedDB could not be read (" + err + "); starting from what is here");
        lastSeen = storeStamp();
        removeRunDependency("player-data");
      });
    }],
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    tessAfterFrame: afterFrame,
    setStatus: function (text) { if (status && text) status.textContent = text; },
  };

  // The browser test's hook: a driver command (e.g. {"cmd":"state"}) and its JSON answer.
  window.tessaroon = {
    command: function (command) {
      const line = typeof command === "string" ? command : JSON.stringify(command);
      const answer = Module.ccall("tess_command", "string", ["string"], [line]);
      return JSON.parse(answer);
    },
    state: function () { return window.tessaroon.command({ cmd: "state" }); },
    timings: timings,
    storeWrites: function () { return synced; },
    storePending: function () { return syncing || storeStamp() !== lastSeen; },
  };
})();
