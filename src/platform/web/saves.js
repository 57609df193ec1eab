// The game's folders in the browser. The content is the data package, unpacked into /content/.
// The saves are files in /saves/ as on the desktop, mirrored in the page's IndexedDB: read back
// before the game starts, and each file stored the moment a save renames it into place (or
// deletes it). The store's requests are made at once, within the save, so a save made while the
// page is being left is kept too.
Module['arguments'] = ['--data', '/content/', '--save', '/saves/'];

var lhdemoSaves = {
  folder: '/saves/',
  db: null,
  pending: 0,    // store requests on their way
  waiting: [],   // called when none is

  name: function (path) {
    if (typeof path !== 'string' || path.indexOf(lhdemoSaves.folder) !== 0) return null;
    var name = path.substring(lhdemoSaves.folder.length);
    return name && name.indexOf('/') < 0 ? name : null;
  },

  // Stores the file's bytes under its name, or removes the name when the file is gone.
  store: function (name) {
    if (!lhdemoSaves.db) return;
    var bytes = null;
    try {
      bytes = FS.readFile(lhdemoSaves.folder + name);
    } catch (e) {
      bytes = null;
    }
    var t = lhdemoSaves.db.transaction('files', 'readwrite');
    var files = t.objectStore('files');
    if (bytes) files.put(bytes, name);
    else files.delete(name);
    lhdemoSaves.pending++;
    var done = function () {
      if (--lhdemoSaves.pending > 0) return;
      var waiting = lhdemoSaves.waiting;
      lhdemoSaves.waiting = [];
      waiting.forEach(function (f) { f(); });
    };
    t.oncomplete = done;
    t.onerror = t.onabort = function () {
      console.warn('LH Demo: ' + name + ' could not be stored in the browser: ' + t.error);
      done();
    };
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
          if (typeof c.key === 'string' && c.key.indexOf('/') < 0) FS.writeFile(lhdemoSaves.folder + c.key, c.value);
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
    if (lhdemoSaves.pending === 0) resolve();
    else lhdemoSaves.waiting.push(resolve);
  });
};

Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  addRunDependency('lhdemo-saves');
  lhdemoSaves.load(function () {
    var rename = FS.rename, unlink = FS.unlink;
    FS.rename = function (from, to) {
      rename.apply(this, arguments);
      var gone = lhdemoSaves.name(from), name = lhdemoSaves.name(to);
      if (gone) lhdemoSaves.store(gone);
      if (name) lhdemoSaves.store(name);
    };
    FS.unlink = function (path) {
      unlink.apply(this, arguments);
      var name = lhdemoSaves.name(path);
      if (name) lhdemoSaves.store(name);
    };
    removeRunDependency('lhdemo-saves');
  });
});
