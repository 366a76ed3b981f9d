"use strict";
// The panel beside the screen: the working folder with a download link and
// a delete button for each file, files added through the file input or by
// dropping them, and the screen saved as a PNG. After any use of the panel
// the keys go back to the screen.
const filesPanel = (() => {
  const folder = workingFolder.folder;
  const list = document.getElementById("files");
  const status = document.getElementById("status");
  const canvas = document.getElementById("screen");

  function say(text) {
    status.textContent = text;
  }

  function backToScreen() {
    canvas.focus();
  }

  // Offers the browser a download of that name from the URL.
  function offer(name, url) {
    const a = document.createElement("a");
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
  }

  function download(name, bytes) {
    const url = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
    offer(name, url);
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  function remove(name) {
    if (!confirm("Delete " + name + " from the working folder? It cannot be brought back."))
      return;
    FS.unlink(folder + "/" + name);
    say(name + " deleted.");
    refresh();
  }

  function refresh() {
    list.textContent = "";
    for (const name of FS.readdir(folder).sort()) {
      if (name.startsWith("."))
        continue;
      if (!FS.isFile(FS.stat(folder + "/" + name).mode))
        continue;
      const item = document.createElement("li");
      const link = document.createElement("a");
      link.textContent = name;
      link.href = "#";
      link.title = "Download " + name;
      link.addEventListener("click", (event) => {
        event.preventDefault();
        download(name, FS.readFile(folder + "/" + name));
        backToScreen();
      });
      const drop = document.createElement("button");
      drop.type = "button";
      drop.className = "delete";
      drop.textContent = "\u00d7";
      drop.title = "Delete " + name;
      drop.setAttribute("aria-label", "Delete " + name);
      drop.addEventListener("click", () => {
        remove(name);
        backToScreen();
      });
      item.append(link, " ", drop);
      list.appendChild(item);
    }
  }

  // The characters of a DOS file name besides letters and digits.
  const nameSymbols = "!$%&'()-^_{}~@`";

  function nameCharacter(c) {
    return /^[A-Za-z0-9]$/.test(c) || nameSymbols.includes(c);
  }

  // Why the program cannot use the name as it is (nothing when it can), and
  // the name in 8.3 upper case it would use instead (nothing when none).
  function checkName(name) {
    const reasons = [];
    if (name.startsWith("."))
      reasons.push("it begins with a dot (a hidden file)");
    const dot = name.lastIndexOf(".");
    const base = dot > 0 ? name.slice(0, dot) : name.replace(/^\.+/, "");
    const extension = dot > 0 ? name.slice(dot + 1) : "";
    if ([...base].length > 8)
      reasons.push("it has more than 8 characters before the dot");
    if ([...extension].length > 3)
      reasons.push("it has more than 3 characters after the dot");
    if (base.includes("."))
      reasons.push("it has more than one dot");
    if (/\s/.test(name))
      reasons.push("it has spaces");
    const others = [...new Set([...name.replace(/[.\s]/g, "")].filter((c) => !nameCharacter(c)))];
    if (others.length)
      reasons.push("the program cannot type " + others.join(" "));
    if (!reasons.length && name !== name.toUpperCase())
      reasons.push("the program's names are in capitals");
    if (!reasons.length)
      return { reasons };
    const plain = (text) => [...text.normalize("NFD")].filter(nameCharacter).join("").toUpperCase();
    const shortBase = plain(base).slice(0, 8);
    const shortExtension = plain(extension).slice(0, 3);
    const suggestion = shortBase ? shortBase + (shortExtension ? "." + shortExtension : "") : null;
    return { reasons, suggestion };
  }

  function exists(name) {
    return FS.analyzePath(folder + "/" + name).exists;
  }

  async function add(files) {
    const said = [];
    for (const file of files) {
      const given = file.name.replace(/^.*[\\/]/, "");
      let name = given;
      const { reasons, suggestion } = checkName(given);
      if (reasons.length) {
        const why = "\u201c" + given + "\u201d cannot be used as it is: " + reasons.join("; ") + ".";
        if (!suggestion || suggestion === given) {
          said.push(why + " Not added.");
          continue;
        }
        if (!confirm(why + "\n\nAdd it as " + suggestion + "?")) {
          said.push(given + " not added.");
          continue;
        }
        name = suggestion;
      }
      if (exists(name) && !confirm(name + " is already in the working folder. Replace it with " + given + "?")) {
        said.push(name + " kept as it was.");
        continue;
      }
      FS.writeFile(folder + "/" + name, new Uint8Array(await file.arrayBuffer()));
      said.push(name === given ? name + " added." : given + " added as " + name + ".");
    }
    say(said.join(" "));
    refresh();
  }

  // The canvas at the screen's own size; made at once, within the click,
  // which the browser counts as the user's asking for the download.
  function saveScreen() {
    offer("SCREEN.PNG", canvas.toDataURL("image/png"));
  }

  const upload = document.getElementById("upload");
  upload.addEventListener("change", () => {
    add([...upload.files]).finally(() => {
      upload.value = "";
      backToScreen();
    });
  });
  document.getElementById("save-screen").addEventListener("click", () => {
    saveScreen();
    backToScreen();
  });
  const dropArea = document.getElementById("drop");
  for (const target of [dropArea, canvas]) {
    target.addEventListener("dragover", (event) => {
      event.preventDefault();
      dropArea.classList.add("over");
    });
    target.addEventListener("dragleave", () => dropArea.classList.remove("over"));
    target.addEventListener("drop", (event) => {
      event.preventDefault();
      dropArea.classList.remove("over");
      add([...event.dataTransfer.files]).finally(backToScreen);
    });
  }

  return { refresh, say };
})();
