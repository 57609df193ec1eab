// The page around the game: loads the game's files with a bar showing how far it is, scales the
// picture to the page, turns touches into the game's clicks, and says goodbye when the game ends.
'use strict';

(function () {
  var canvas = document.getElementById('canvas');
  var cover = document.getElementById('cover');
  var message = document.getElementById('message');
  var bar = document.getElementById('bar');
  var fill = document.getElementById('fill');
  var bytes = document.getElementById('bytes');
  var gameWidth = 1024, gameHeight = 768;

  // As large as the page holds it, 4:3, on whole device pixels; nearest-pixel scaling where
  // each game pixel is a whole number of device pixels, smooth between.
  function fit() {
    var ratio = window.devicePixelRatio || 1;
    var scale = Math.min(window.innerWidth / gameWidth, window.innerHeight / gameHeight);
    var deviceWidth = Math.max(1, Math.floor(gameWidth * scale * ratio));
    var deviceHeight = Math.max(1, Math.floor(gameHeight * scale * ratio));
    canvas.style.width = deviceWidth / ratio + 'px';
    canvas.style.height = deviceHeight / ratio + 'px';
    canvas.classList.toggle('sharp', deviceWidth % gameWidth === 0 && deviceHeight % gameHeight === 0);
  }
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);
  fit();

  function megabytes(n) {
    return (n / 1048576).toFixed(1) + ' MB';
  }

  // The game's own files, fetched here so the bar can count their bytes.
  function fetchAll(names, sizes) {
    var total = 0, loaded = 0;
    names.forEach(function (name) { total += sizes[name]; });
    function show() {
      fill.style.width = Math.min(100, (100 * loaded) / total) + '%';
      bytes.textContent = megabytes(loaded) + ' of ' + megabytes(total);
    }
    show();
    return Promise.all(names.map(function (name) {
      return fetch(name).then(function (response) {
        if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
        var reader = response.body.getReader();
        var parts = [], length = 0;
        function read() {
          return reader.read().then(function (step) {
            if (step.done) return;
            parts.push(step.value);
            length += step.value.length;
            loaded += step.value.length;
            show();
            return read();
          });
        }
        return read().then(function () {
          var all = new Uint8Array(length), at = 0;
          parts.forEach(function (p) { all.set(p, at); at += p.length; });
          return all.buffer;
        });
      });
    }));
  }

  function loadScript(src) {
    return new Promise(function (resolve, reject) {
      var s = document.createElement('script');
      s.src = src;
      s.onload = resolve;
      s.onerror = function () { reject(new Error("Can't load " + src)); };
      document.body.appendChild(s);
    });
  }

  // What the game last said in a message box (a fatal error), shown when it has stopped.
  var lastWords = '';

  function showCover(text, clickable) {
    message.textContent = text;
    bar.classList.add('hidden');
    bytes.textContent = clickable ? 'Click to play again' : '';
    cover.classList.remove('hidden');
    cover.classList.toggle('over-game', clickable);
  }

  function playAgainOnClick() {
    cover.addEventListener('click', function () {
      var saved = window.Module && Module.flushSaves ? Module.flushSaves() : Promise.resolve();
      saved.then(function () { location.reload(); });
    }, { once: true });
  }

  window.Module = {
    canvas: canvas,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.error(text); },
    showMessage: function (title, text) { lastWords = text; },
    gameEnded: function (status) {
      // The last frame stays under the words: a copy takes the canvas's place before the
      // game lets its canvas go (which empties it).
      var still = document.createElement('canvas');
      still.width = canvas.width;
      still.height = canvas.height;
      still.style.cssText = canvas.style.cssText;
      still.className = canvas.className;
      still.getContext('2d').drawImage(canvas, 0, 0);
      canvas.before(still);
      canvas.style.display = 'none';
      canvas = still;
      showCover(status === 0 ? 'Thanks for playing' : lastWords || 'The game stopped (' + status + ')', true);
      playAgainOnClick();
    },
    onAbort: function (what) {
      showCover('The game stopped: ' + what, true);
      playAgainOnClick();
    },
    onRuntimeInitialized: function () {
      cover.classList.add('hidden');
      canvas.focus();
    },
  };

  // The browser's own menu would come up on a right click, which in the game means "back".
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  // Browsers keep a page silent until the player's first click or key; the game's audio waits
  // for that too, and is resumed then.
  function unlockAudio() {
    var sdl = window.Module && Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
  }
  ['pointerup', 'keydown', 'touchend'].forEach(function (type) {
    document.addEventListener(type, unlockAudio, true);
  });

  // Touch screens: a tap is a left click, a long press a right click (the game's "back"), and a
  // finger that moves after touching carries a left press along until it lifts (a drag). The
  // game hears them as the mouse; the browser's own gestures and SDL's touch handling stay out.
  var longPressMs = 500, moveSlop = 10;
  var touch = null;

  function mouse(type, button, x, y) {
    canvas.dispatchEvent(new MouseEvent(type, {
      bubbles: true, cancelable: true, view: window, clientX: x, clientY: y, button: button,
      buttons: type === 'mousedown' ? (button === 2 ? 2 : 1) : 0,
    }));
  }

  function ours(e) {
    for (var i = 0; touch && i < e.changedTouches.length; i++) {
      if (e.changedTouches[i].identifier === touch.id) return e.changedTouches[i];
    }
    return null;
  }

  canvas.addEventListener('touchstart', function (e) {
    e.preventDefault();
    e.stopImmediatePropagation();
    if (touch) return;
    var t = e.changedTouches[0];
    touch = { id: t.identifier, x: t.clientX, y: t.clientY, dragging: false, long: false };
    mouse('mousemove', 0, t.clientX, t.clientY);
    touch.timer = setTimeout(function () {
      if (!touch || touch.dragging) return;
      touch.long = true;
      mouse('mousedown', 2, touch.x, touch.y);
      mouse('mouseup', 2, touch.x, touch.y);
    }, longPressMs);
  }, { passive: false });

  canvas.addEventListener('touchmove', function (e) {
    e.preventDefault();
    e.stopImmediatePropagation();
    var t = ours(e);
    if (!t || touch.long) return;
    if (!touch.dragging && Math.hypot(t.clientX - touch.x, t.clientY - touch.y) > moveSlop) {
      touch.dragging = true;
      clearTimeout(touch.timer);
      mouse('mousedown', 0, touch.x, touch.y);
    }
    if (touch.dragging) mouse('mousemove', 0, t.clientX, t.clientY);
  }, { passive: false });

  // On a phone or tablet the game takes the whole screen, turned sideways where the browser
  // allows it, from the first touch on (a browser allows that only in answer to a touch).
  var screenTaken = false;
  function takeScreen() {
    if (screenTaken) return;
    screenTaken = true;
    var stage = document.getElementById('stage');
    if (document.fullscreenElement || !stage.requestFullscreen) return;
    stage.requestFullscreen({ navigationUI: 'hide' }).then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
    }).catch(function () {});
  }

  function touchOver(e) {
    e.preventDefault();
    e.stopImmediatePropagation();
    var t = ours(e);
    if (!t) return;
    if (e.type === 'touchend') takeScreen();
    clearTimeout(touch.timer);
    if (touch.dragging) {
      mouse('mouseup', 0, t.clientX, t.clientY);
    } else if (!touch.long && e.type === 'touchend') {
      mouse('mousedown', 0, touch.x, touch.y);
      mouse('mouseup', 0, touch.x, touch.y);
    }
    touch = null;
  }
  canvas.addEventListener('touchend', touchOver, { passive: false });
  canvas.addEventListener('touchcancel', touchOver, { passive: false });

  // W: the page goes full screen, and back (browsers allow it only within the key's own event).
  document.addEventListener('keydown', function (e) {
    if (e.code !== 'KeyW' || e.repeat || e.ctrlKey || e.altKey || e.metaKey) return;
    var stage = document.getElementById('stage');
    if (document.fullscreenElement) document.exitFullscreen().catch(function () {});
    else if (stage.requestFullscreen) stage.requestFullscreen().catch(function () {});
  });

  fetch('sizes.json')
    .then(function (r) { return r.json(); })
    .then(function (sizes) { return fetchAll(['lhdemo.wasm', 'lhdemo.data'], sizes); })
    .then(function (buffers) {
      Module.wasmBinary = buffers[0];
      Module.getPreloadedPackage = function () { return buffers[1]; };
      message.textContent = 'Starting';
      return loadScript('lhdemo-data.js').then(function () { return loadScript('lhdemo.js'); });
    })
    .catch(function (e) {
      showCover("The game could not be loaded: " + e.message, false);
      console.error(e);
    });
})();
