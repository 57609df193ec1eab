// The game's folders in the browser. The content is the data package, unpacked into /content/.
// The saves are files in /saves/ as on the desktop, mirrored in the page's IndexedDB: read back
// before the game starts, and the files a save renames into place (or deletes) stored together
// as soon as the game's step is over, in one write committed at once, so that a save made while
// the page is being left is kept too.
Module['arguments'] = ['--data', '/content/', '--save', '/saves/'];

var lhdemoSaves = {
  folder: '/saves/',
  db: null,
  stored: {},    // the names the store holds
  changed: {},   // names saved or deleted since the store was last written
  writing: false,  // a write of them is due at the end of this task
  pending: 0,    // writes on their way
  waiting: [],   // called when none is

  name: function (path) {
    if (typeof path !== 'string' || path.indexOf(lhdemoSaves.folder) !== 0) return null;
    var name = path.substring(lhdemoSaves.folder.length);
    return name && name.indexOf('/') < 0 ? name : null;
  },

  // A save renames or deletes several files in a row: they go to the store together, in one
  // write made as soon as the game's step is over.
  touch: function (name) {
    if (!name || !lhdemoSaves.db) return;
    lhdemoSaves.changed[name] = true;
    if (lhdemoSaves.writing) return;
    lhdemoSaves.writing = true;
    queueMicrotask(lhdemoSaves.write);
  },

  write: function () {
    lhdemoSaves.writing = false;
    var names = Object.keys(lhdemoSaves.changed);
    lhdemoSaves.changed = {};
    var t = lhdemoSaves.db.transaction('files', 'readwrite');
    var files = t.objectStore('files');
    var count = 0;
    names.forEach(function (name) {
      var bytes = null;
      try {
        bytes = FS.readFile(lhdemoSaves.folder + name);
      } catch (e) {
        bytes = null;
      }
      if (bytes) {
        files.put(bytes, name);
        lhdemoSaves.stored[name] = true;
        count++;
      } else if (lhdemoSaves.stored[name]) {
        files.delete(name);
        delete lhdemoSaves.stored[name];
        count++;
      }
    });
    if (count === 0) {
      lhdemoSaves.settle();
      return;
    }
    // Committed at once rather than when the page next idles, which a page being left never does.
    if (t.commit) t.commit();
    lhdemoSaves.pending++;
    var done = function () {
      lhdemoSaves.pending--;
      lhdemoSaves.settle();
    };
    t.oncomplete = done;
    t.onerror = t.onabort = function () {
      console.warn('LH Demo: the game could not be saved in the browser: ' + t.error);
      done();
    };
  },

  settle: function () {
    if (lhdemoSaves.pending > 0 || lhdemoSaves.writing) return;
    var waiting = lhdemoSaves.waiting;
    lhdemoSaves.waiting = [];
    waiting.forEach(function (f) { f(); });
  },

  // Opens the store and writes every file it holds into the folder; then calls `ready`.
  load: function (ready) {
    FS.mkdir(lhdemoSaves.folder);
    var open;
    try {
      open = indexedDB.open('lhdemo', 1);
    } catch (e) {
      console.warn('LH Demo: no storage in this browser, the game will not be saved: ' + e);
      ready();
      return;
    }
    open.onupgradeneeded = function () { open.result.createObjectStore('files'); };
    open.onerror = function () {
      console.warn('LH Demo: no storage in this browser, the game will not be saved: ' + open.error);
      ready();
    };
    open.onsuccess = function () {
      var db = open.result;
      var files = db.transaction('files', 'readonly').objectStore('files');
      var cursor = files.openCursor();
      cursor.onsuccess = function () {
        var c = cursor.result;
        if (c) {
          if (typeof c.key === 'string' && c.key.indexOf('/') < 0) {
            FS.writeFile(lhdemoSaves.folder + c.key, c.value);
            lhdemoSaves.stored[c.key] = true;
          }
          c.continue();
          return;
        }
        lhdemoSaves.db = db;
        ready();
      };
      cursor.onerror = function () {
        console.warn('LH Demo: the saved games could not be read: ' + cursor.error);
        lhdemoSaves.db = db;
        ready();
      };
    };
  },
};

// Resolves once everything saved so far is in the store; the page waits on it before a reload.
Module['flushSaves'] = function () {
  return new Promise(function (resolve) {
    lhdemoSaves.waiting.push(resolve);
    lhdemoSaves.settle();
  });
};

Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  addRunDependency('lhdemo-saves');
  lhdemoSaves.load(function () {
    var rename = FS.rename, unlink = FS.unlink;
    FS.rename = function (from, to) {
      rename.apply(this, arguments);
      lhdemoSaves.touch(lhdemoSaves.name(from));
      lhdemoSaves.touch(lhdemoSaves.name(to));
    };
    FS.unlink = function (path) {
      unlink.apply(this, arguments);
      lhdemoSaves.touch(lhdemoSaves.name(path));
    };
    removeRunDependency('lhdemo-saves');
  });
});
