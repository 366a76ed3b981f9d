"use strict";
// The working folder of the page: a folder in memory that the program works
// in, kept in the browser's IndexedDB, one record per file.
//
// Only one tab keeps the folder: it holds the lock "velmaris-folder" (Web
// Locks) for as long as it is open. A second tab says so and offers to take
// the folder over; the tab that keeps it then writes what it has left,
// stops, and says so in its turn. A tab that does not keep the folder never
// writes to IndexedDB, so two tabs never undo each other's work.
//
// Everything that changes the folder (a save's rename, a file closed after
// writing, a delete) writes the records it changed at once, within the same
// call, so that the tab may be closed right after a save; while a write is
// still on its way, and while the program holds unsaved work, leaving the
// page asks first.
//
// The records are those the page has always kept: the database
// "/velmaris", its store "FILE_DATA", keyed by path, of
// { timestamp, mode, contents }.
const workingFolder = (() => {
  const folder = "/velmaris";
  const seededMark = folder + "/.seeded";
  const databaseName = "/velmaris";
  const databaseVersion = 21;
  const storeName = "FILE_DATA";
  const lockName = "velmaris-folder";
  // The program's temporary files of a save, renamed over the file when it
  // is written whole: never kept.
  const temporaryPrefix = ".zyl-new.";

  let database = null;
  let keeping = false;      // this tab keeps the folder
  let loading = false;      // the records are being put into the folder
  let unsavedWork = false;  // the program says it holds unsaved work
  let writesOnTheirWay = 0;
  // What the records hold, by path: the signature of the file as written.
  let stored = new Map();
  let releaseLock = null;
  const channel = "BroadcastChannel" in window ? new BroadcastChannel(lockName) : null;
  const listeners = { changed: [], released: [], failed: [] };

  function tell(kind, ...args) {
    for (const listener of listeners[kind])
      listener(...args);
  }

  function inFolder(path) {
    if (typeof path !== "string")
      return false;
    const absolute = path.startsWith("/") ? path : FS.cwd() + "/" + path;
    return absolute === folder || absolute.startsWith(folder + "/");
  }

  function kept(path) {
    const name = path.slice(path.lastIndexOf("/") + 1);
    return !name.startsWith(temporaryPrefix);
  }

  // What is in the folder now, by path: "dir" or the signature of a file
  // (its node, time and size, so that a file replaced or written again
  // within the same millisecond still differs).
  function currentFiles() {
    const files = new Map();
    const walk = (dir) => {
      for (const name of FS.readdir(dir)) {
        if (name === "." || name === "..")
          continue;
        const path = dir + "/" + name;
        if (!kept(path))
          continue;
        const node = FS.lookupPath(path).node;
        const stat = FS.stat(path);
        if (FS.isDir(stat.mode)) {
          files.set(path, "dir");
          walk(path);
        } else if (FS.isFile(stat.mode)) {
          files.set(path, node.id + ":" + stat.mtime.getTime() + ":" + stat.size);
        }
      }
    };
    walk(folder);
    return files;
  }

  function recordOf(path, signature) {
    const stat = FS.stat(path);
    if (signature === "dir")
      return { timestamp: stat.mtime, mode: stat.mode };
    return { timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path) };
  }

  // Writes what changed since the last write, in one transaction begun
  // here and now; resolves when it is in IndexedDB.
  function write() {
    if (!keeping || loading || !database)
      return Promise.resolve();
    const now = currentFiles();
    const changed = [...now].filter(([path, signature]) => stored.get(path) !== signature);
    const gone = [...stored.keys()].filter((path) => !now.has(path));
    if (!changed.length && !gone.length)
      return Promise.resolve();
    const before = new Map(stored);
    const transaction = database.transaction(storeName, "readwrite");
    const store = transaction.objectStore(storeName);
    for (const [path, signature] of changed) {
      store.put(recordOf(path, signature), path);
      stored.set(path, signature);
    }
    for (const path of gone) {
      store.delete(path);
      stored.delete(path);
    }
    if (transaction.commit)
      transaction.commit();
    ++writesOnTheirWay;
    return new Promise((resolve, reject) => {
      transaction.oncomplete = () => {
        --writesOnTheirWay;
        tell("changed");
        resolve();
      };
      transaction.onabort = () => {
        --writesOnTheirWay;
        // Written again at the next change, or by the next try.
        for (const [path] of changed)
          if (before.has(path)) stored.set(path, before.get(path)); else stored.delete(path);
        for (const path of gone)
          stored.set(path, before.get(path));
        tell("failed", transaction.error);
        reject(transaction.error);
      };
    });
  }

  function changed() {
    if (keeping && !loading) {
      write().catch(() => {});
      tell("changed");
    }
  }

  // The calls of the file system that change the folder write at once.
  function watch(name, pathsOf) {
    const call = FS[name];
    FS[name] = function (...args) {
      const result = call.apply(this, args);
      if (pathsOf(args, result).some(inFolder))
        changed();
      return result;
    };
  }

  function watchFileSystem() {
    watch("rename", (args) => [args[0], args[1]]);
    watch("unlink", (args) => [args[0]]);
    watch("rmdir", (args) => [args[0]]);
    watch("mkdir", (args) => [args[0]]);
    watch("utime", (args) => [args[0]]);
    // A file closed after writing (a job file, a file of the panel).
    const close = FS.close;
    FS.close = function (stream) {
      const wrote = (stream.flags & 3) !== 0 && inFolder(stream.path);
      const result = close.call(this, stream);
      if (wrote)
        changed();
      return result;
    };
  }

  function openDatabase() {
    return new Promise((resolve, reject) => {
      const request = indexedDB.open(databaseName, databaseVersion);
      request.onupgradeneeded = () => {
        const db = request.result;
        const store = db.objectStoreNames.contains(storeName) ? request.transaction.objectStore(storeName)
          : db.createObjectStore(storeName);
        if (!store.indexNames.contains("timestamp"))
          store.createIndex("timestamp", "timestamp", { unique: false });
      };
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  }

  function readRecords() {
    return new Promise((resolve, reject) => {
      const transaction = database.transaction(storeName, "readonly");
      const store = transaction.objectStore(storeName);
      const keys = store.getAllKeys();
      const values = store.getAll();
      transaction.oncomplete = () => resolve(keys.result.map((key, i) => [key, values.result[i]]));
      transaction.onabort = () => reject(transaction.error);
    });
  }

  function mkdirs(path) {
    let at = "";
    for (const part of path.split("/").filter(Boolean)) {
      at += "/" + part;
      if (!FS.analyzePath(at).exists)
        FS.mkdir(at);
    }
  }

  // The records into the folder, the samples into a folder never seeded.
  // Files of the earlier pages may have been kept with no permission at
  // all: every file is given the usual mode.
  async function load(samples) {
    loading = true;
    try {
      const all = (await readRecords()).filter(([path]) => inFolder(path) && path !== folder);
      const records = all.filter(([path]) => kept(path));
      records.sort(([a], [b]) => a.length - b.length);
      for (const [path, record] of records) {
        if (record.contents) {
          mkdirs(path.slice(0, path.lastIndexOf("/")));
          FS.writeFile(path, record.contents);
          const time = new Date(record.timestamp).getTime();
          FS.utime(path, time, time);
        } else {
          mkdirs(path);
        }
      }
      if (!FS.analyzePath(seededMark).exists) {
        for (const name of FS.readdir(samples)) {
          const from = samples + "/" + name;
          if (FS.isFile(FS.stat(from).mode) && !FS.analyzePath(folder + "/" + name).exists)
            FS.writeFile(folder + "/" + name, FS.readFile(from));
        }
        FS.writeFile(seededMark, "");
      }
      // What came from the records is there already; the samples are not.
      const fromRecords = new Set(records.map(([path]) => path));
      stored = new Map([...currentFiles()].filter(([path]) => fromRecords.has(path)));
      // Temporary files an earlier page kept go at the first write.
      for (const [path] of all)
        if (!kept(path))
          stored.set(path, "temporary");
    } finally {
      loading = false;
    }
    await write();
  }

  // Where the browser has no Web Locks (a page not served from a secure
  // origin), the tabs ask each other over the channel instead: a tab that
  // keeps the folder answers "keeps" to "who-keeps", and says "given-up"
  // when it has given it up.
  function answerOnChannel(question, answer, seconds) {
    return new Promise((resolve) => {
      const heard = (event) => {
        if (event.data === answer)
          done(true);
      };
      const done = (answered) => {
        channel.removeEventListener("message", heard);
        resolve(answered);
      };
      channel.addEventListener("message", heard);
      if (question)
        channel.postMessage(question);
      setTimeout(() => done(false), seconds * 1000);
    });
  }

  // Holds the lock from now on; ifAvailable: resolves false when another tab has it.
  function takeLock(ifAvailable) {
    if (!navigator.locks) {
      if (!channel)
        return Promise.resolve(true);
      if (!ifAvailable)
        return answerOnChannel(null, "given-up", 3).then(() => true);
      return answerOnChannel("who-keeps", "keeps", 0.3).then((kept) => !kept);
    }
    return new Promise((resolve) => {
      navigator.locks.request(lockName, { ifAvailable }, (lock) => {
        if (!lock) {
          resolve(false);
          return null;
        }
        resolve(true);
        return new Promise((release) => { releaseLock = release; });
      }).catch(() => resolve(false));
    });
  }

  // Asked by another tab: what is left goes to IndexedDB, then the lock goes.
  async function giveUp() {
    if (!keeping)
      return;
    try {
      await write();
    } finally {
      keeping = false;
      if (releaseLock)
        releaseLock();
      releaseLock = null;
      if (channel)
        channel.postMessage("given-up");
      tell("released");
    }
  }

  if (channel)
    channel.onmessage = (event) => {
      if (event.data === "take-over")
        giveUp();
      else if (event.data === "who-keeps" && keeping)
        channel.postMessage("keeps");
    };

  return {
    folder,
    on(kind, listener) { listeners[kind].push(listener); },
    get keeping() { return keeping; },
    // Whether leaving the page now could lose work.
    get unsaved() { return keeping && (writesOnTheirWay > 0 || unsavedWork); },
    set unsavedWork(holds) { unsavedWork = holds; },

    // Makes the folder and watches it; then the folder is kept here when no
    // other tab keeps it (resolves true), else resolves false.
    async start() {
      FS.mkdir(folder);
      watchFileSystem();
      database = await openDatabase();
      return takeLock(true);
    },
    // Asks the tab that keeps the folder to give it up, and waits for it.
    takeOver() {
      if (channel)
        channel.postMessage("take-over");
      return takeLock(false);
    },
    // Reads the records in (and seeds a new folder from samples); the tab
    // keeps the folder from now on.
    async open(samples) {
      keeping = true;
      await load(samples);
    },
    write,
  };
})();
