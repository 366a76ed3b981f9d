#!/usr/bin/env python3
"""The browser build against the native one.

    tests/web/web_test.py NATIVE_BUILD WEB_BUILD

1. The key scripts of tests/web/scripts/ run on the native headless program
   and on the browser build's headless front-end under node (zyl-node.js),
   each in a fresh copy of the samples: every snapshot must be the same, the
   texts byte for byte and the pictures pixel for pixel (the browser build
   writes its PNGs without compression, so only the pixels are compared).
2. The page (index.html) in headless Chromium, driven through chromedriver:
   the title screen within 3 s on a 640 x 480 canvas#screen; the main menu, a
   loaded sample's summary and its F1 help as the native snapshots; Make Plot
   as the native plot but for its clock; a datafile added through the file
   input is listed, stays after a reload and loads in the program.

The page's .wasm must also be at most 2 MiB compressed. Prints "N passed,
N failed" and exits 1 on any failure.
"""
import base64
import functools
import gzip
import http.server
import os
import shutil
import socketserver
import subprocess
import sys
import tempfile
import threading
import time
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SCRIPTS = Path(__file__).resolve().parent / "scripts"
CLOCK = "01-01-2027 10:00:00"
LOAD_KEYS = "x3RAW{ENTER}"
FORM_KEYS = "4" + "{ENTER}" * 12 + "{ENTER}" * 4 + "Y{ENTER}"

results = {"passed": 0, "failed": 0}


def check(name, ok, detail=""):
    results["passed" if ok else "failed"] += 1
    print(("PASS " if ok else "FAIL ") + name + ("" if ok or not detail else ": " + detail), flush=True)
    return ok


# --- pictures ---------------------------------------------------------------

def read_png(path_or_bytes):
    """(width, height, rows of (r, g, b) tuples) of a palette, RGB or RGBA PNG."""
    data = path_or_bytes if isinstance(path_or_bytes, bytes) else Path(path_or_bytes).read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, idat, palette = 8, b"", []
    while at < len(data):
        length = int.from_bytes(data[at:at + 4], "big")
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            depth, colour = body[8], body[9]
            channels = {3: 1, 2: 3, 6: 4}[colour]
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = (width * channels * depth + 7) // 8
    step = max(1, channels * depth // 8)  # the bytes of the pixel to the left
    rows, previous, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up, corner = previous[i], previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        previous = line
        if colour != 3:
            rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
            continue
        if depth == 8:
            indices = list(line[:width])
        else:
            indices = [line[x // 2] >> 4 if x % 2 == 0 else line[x // 2] & 15 for x in range(width)]
        rows.append([palette[i] for i in indices])
    return width, height, rows


def differing_pixels(a, b, ignore=None):
    """The pixels where two pictures differ, outside the box ignore=(x0, y0, x1, y1)."""
    (wa, ha, ra), (wb, hb, rb) = a, b
    if (wa, ha) != (wb, hb):
        return [("size", (wa, ha), (wb, hb))]
    out = []
    for y in range(ha):
        for x in range(wa):
            if ra[y][x] != rb[y][x] and not (ignore and ignore[0] <= x < ignore[2] and ignore[1] <= y < ignore[3]):
                out.append((x, y))
    return out


# --- the same key scripts, native and under node ----------------------------

def run_scripts(native_build, web_build):
    node = shutil.which("node")
    for script in sorted(SCRIPTS.glob("*.keys")):
        snaps = {}
        for kind in ("native", "node"):
            work = Path(tempfile.mkdtemp(prefix="zyl-web-" + kind + "-"))
            shutil.copytree(ROOT / "samples", work / "folder")
            command = [str(Path(native_build).resolve() / "zyl")] if kind == "native" else \
                [node, "--no-experimental-fetch", str(Path(web_build).resolve() / "zyl-node.js")]
            command += ["--headless", "--keys", str(script), "--snap-dir", str(work / "snaps"), "--clock", CLOCK]
            run = subprocess.run(command, cwd=work / "folder", capture_output=True, timeout=120)
            snaps[kind] = (work, run.returncode, run.stderr.decode(errors="replace"))
        (native_dir, native_status, _), (node_dir, node_status, node_err) = snaps["native"], snaps["node"]
        name = "node runs " + script.name
        if not check(name + " with the native status", native_status == node_status,
                     f"native {native_status}, node {node_status}: {node_err.strip()[-300:]}"):
            continue
        for snap in sorted((native_dir / "snaps").iterdir()):
            other = node_dir / "snaps" / snap.name
            if not other.exists():
                check(f"{name}: {snap.name}", False, "missing under node")
            elif snap.suffix == ".png":
                diff = differing_pixels(read_png(snap), read_png(other))
                check(f"{name}: {snap.name}", not diff, f"{len(diff)} pixels differ, first {diff[:3]}")
            else:
                check(f"{name}: {snap.name}", snap.read_bytes() == other.read_bytes(), "texts differ")
        # What the program wrote into its folder is the same too, down to the modes.
        def files(folder):
            return {p.name: (p.read_bytes(), oct(p.stat().st_mode & 0o777)) for p in folder.iterdir() if p.is_file()}
        native_files, node_files = files(native_dir / "folder"), files(node_dir / "folder")
        check(f"{name}: the same files", native_files == node_files,
              str({n: (native_files.get(n, (0, None))[1], node_files.get(n, (0, None))[1])
                   for n in set(native_files) | set(node_files) if native_files.get(n) != node_files.get(n)}))


def native_snapshots(native_build, keys):
    """The snapshots of a native headless run of keys, in a copy of the samples."""
    work = Path(tempfile.mkdtemp(prefix="zyl-web-expected-"))
    shutil.copytree(ROOT / "samples", work / "folder")
    script = work / "script.keys"
    script.write_text(keys)
    subprocess.run([str(Path(native_build).resolve() / "zyl"), "--headless", "--keys", str(script),
                    "--snap-dir", str(work / "snaps"), "--clock", CLOCK], cwd=work / "folder",
                   capture_output=True, timeout=120)
    return work / "snaps"


# --- the page in headless Chromium ------------------------------------------

class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


def serve(folder):
    handler = functools.partial(QuietHandler, directory=str(folder))
    server = socketserver.TCPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def open_browser():
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--window-size=1200,900", "--user-data-dir=" + tempfile.mkdtemp(prefix="zyl-chromium-")):
        options.add_argument(flag)
    # Chromium refuses to start as root with its sandbox; users are not root.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
    return webdriver.Chrome(service=service, options=options)


CANVAS_PIXELS = """
const c = document.getElementById('screen');
if (!c) return null;
const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
let s = '';
for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
return [c.width, c.height, btoa(s)];
"""


def canvas_picture(driver):
    got = driver.execute_script(CANVAS_PIXELS)
    if not got:
        return None
    width, height, data = got[0], got[1], base64.b64decode(got[2])
    rows = [[tuple(data[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)] for y in range(height)]
    return width, height, rows


def wait_for_picture(driver, expected, seconds, ignore=None):
    """Polls the canvas until it shows expected; (shown, seconds taken, last difference count)."""
    start, diff = time.monotonic(), None
    while time.monotonic() - start < seconds:
        picture = canvas_picture(driver)
        if picture:
            diff = differing_pixels(picture, expected, ignore)
            if not diff:
                return True, time.monotonic() - start, 0
        time.sleep(0.05)
    return False, time.monotonic() - start, None if diff is None else len(diff)


def key_tokens(keys):
    """The keys of the key-script notation: (character, False) or (NAME, True) for {NAME}."""
    at = 0
    while at < len(keys):
        if keys[at] == "{":
            end = keys.index("}", at)
            yield keys[at + 1:end], True
            at = end + 1
        else:
            yield keys[at], False
            at += 1


def send_keys(driver, keys):
    """Keys in the key-script notation, typed on the page as a person types:
    the program drops keys typed ahead where it clears its keyboard buffer,
    so callers wait for each screen before typing into it."""
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys
    named = {"ENTER": Keys.ENTER, "ESC": Keys.ESCAPE, "F1": Keys.F1, "UP": Keys.UP, "DOWN": Keys.DOWN}
    chain = ActionChains(driver)
    for key, is_named in key_tokens(keys):
        chain.send_keys(named[key] if is_named else key)
        chain.pause(0.1)
    chain.perform()


def files_listed(driver):
    return driver.execute_script(
        "return [...document.querySelectorAll('#files a')].map(a => a.textContent);")


# Keys as the page hands them to the program (index.html's keyCodeOf).
PAGE_KEYS = {"ENTER": -13, "ESC": -27, "BKSP": -8, "F1": -(256 + 59), "F10": -(256 + 68),
             "UP": -(256 + 72), "DOWN": -(256 + 80)}


def page_codes(keys):
    return [PAGE_KEYS[key] if is_named else ord(key) for key, is_named in key_tokens(keys)]


def wait_until(driver, script, seconds, *args):
    deadline = time.monotonic() + seconds
    while True:
        got = driver.execute_script(script, *args)
        if got or time.monotonic() > deadline:
            return got
        time.sleep(0.05)


def run_keys(driver, keys, seconds=20):
    """Keys in the key-script notation as a hidden key script of the page:
    one key whenever the program waits with none typed (the first at once,
    as it waits now); returns once it waits again after the last."""
    codes = page_codes(keys)
    driver.execute_script("page.script = arguments[0].slice(1); page.keys.push(arguments[0][0]);"
                          "page.scriptEnd = page.waits + arguments[0].length;", codes)
    return wait_until(driver, "return page.script.length === 0 && page.waits >= page.scriptEnd", seconds)


def run_native(native_build, folder, keys, *options):
    script = folder.parent / "script.keys"
    script.write_text(keys)
    return subprocess.run([str(Path(native_build).resolve() / "zyl"), "--headless", "--keys", str(script),
                           "--clock", CLOCK, *options], cwd=folder, capture_output=True, timeout=120).returncode


def native_copy(driver):
    """A folder for the native program holding what the page's folder holds now."""
    native = Path(tempfile.mkdtemp(prefix="zyl-web-native-")) / "folder"
    native.mkdir()
    for name in files_listed(driver):
        (native / name).write_bytes(page_file(driver, name))
    return native


def page_file(driver, name):
    """The bytes of a file of the page's working folder, or None."""
    got = driver.execute_script(
        "try { const d = FS.readFile('/velmaris/' + arguments[0]); let s = '';"
        " for (const b of d) s += String.fromCharCode(b); return btoa(s); } catch (e) { return null; }", name)
    return None if got is None else base64.b64decode(got)


def download(driver, folder, name, click):
    """The bytes the browser saves into folder when click() offers name."""
    target = Path(folder) / name
    if target.exists():
        target.unlink()
    # Where downloads go is set for the tab the driver is in.
    driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": str(folder)})
    click()
    deadline = time.monotonic() + 5
    while not target.exists() and time.monotonic() < deadline:
        time.sleep(0.05)
    time.sleep(0.1)
    return target.read_bytes() if target.exists() else None


def download_listed(driver, folder, name):
    from selenium.webdriver.common.by import By
    link = driver.find_element(By.XPATH, f"//ul[@id='files']//a[text()='{name}']")
    return download(driver, folder, name, link.click)


def notice(driver):
    return driver.execute_script("const n = document.getElementById('notice'); return n.hidden ? '' : n.textContent;")


def upload(driver, path):
    from selenium.webdriver.common.by import By
    driver.find_element(By.ID, "upload").send_keys(str(path))


def answer(driver, accept):
    """The text of the question the page asks, answered."""
    from selenium.webdriver.support import expected_conditions
    from selenium.webdriver.support.ui import WebDriverWait
    question = WebDriverWait(driver, 5).until(expected_conditions.alert_is_present())
    text = question.text
    question.accept() if accept else question.dismiss()
    return text


def fresh_title(driver, title, url=None):
    """Reloads (or opens url) and waits for the title screen; whether it came."""
    if url:
        driver.get(url)
    else:
        driver.refresh()
    return wait_for_picture(driver, title, 10)[0]


# Sessions that write files, each from the title screen and followed by a
# reload: an export, the editor, the configuration (the sequence that once
# left the page failing after a reload), a transform, an import, a condense.
KEPT_WORK = (
    ("export", "x18RAW{ENTER}RAW.CSV{ENTER}"),
    ("editor", "x11MADE{ENTER}5{ENTER}7{ENTER}{F10}"),
    ("configuration", "x2{ENTER}4{ENTER}{F10}"),
    ("transform", "x19RAW{ENTER}TRAN{ENTER}1{ENTER}2{ENTER}1{ENTER}"),
    ("import", "x17NUMS.CSV{ENTER}IMP{ENTER}{ENTER}1{ENTER}"),
    ("condense", "x10NUMS.CSV{ENTER}{ENTER}{ENTER}"),
)


# The records as earlier pages kept them: RAW.ZYL with no permission at
# all, and a temporary file of a save.
EARLIER_RECORDS = """
const [contents, done] = [new Uint8Array(arguments[0]), arguments[arguments.length - 1]];
const open = indexedDB.open('/velmaris', 21);
open.onsuccess = () => {
  const transaction = open.result.transaction('FILE_DATA', 'readwrite');
  const store = transaction.objectStore('FILE_DATA');
  store.put({timestamp: new Date(), mode: 0o100000, contents}, '/velmaris/RAW.ZYL');
  store.put({timestamp: new Date(), mode: 0o100600, contents}, '/velmaris/.zyl-new.a1B2c3');
  transaction.oncomplete = () => { open.result.close(); done(true); };
};
"""
RECORD_KEYS = """
const done = arguments[arguments.length - 1];
const open = indexedDB.open('/velmaris', 21);
open.onsuccess = () => {
  const keys = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
  keys.onsuccess = () => { open.result.close(); done(keys.result); };
};
"""


def check_earlier_records(driver, title):
    """A folder an earlier page kept, its files with no permission: every
    file reads back after a reload, and its temporary files go."""
    raw = page_file(driver, "RAW.ZYL")
    driver.execute_async_script(EARLIER_RECORDS, list(raw))
    shown = fresh_title(driver, title)
    time.sleep(0.3)
    keys = driver.execute_async_script(RECORD_KEYS)
    check("files an earlier page kept with no permission read back, its temporary files go",
          shown and page_file(driver, "RAW.ZYL") == raw and not any(".zyl-new." in k for k in keys), str(keys))


def check_kept_work(driver, native_build, title, downloads):
    native = native_copy(driver)
    numbers = "".join(f"{i * 7 % 101}.5\r\n" for i in range(120))
    (native / "NUMS.CSV").write_text(numbers, newline="")
    upload(driver, native / "NUMS.CSV")
    wait_until(driver, "return FS.analyzePath('/velmaris/NUMS.CSV').exists", 5)
    for name, keys in KEPT_WORK:
        ran = run_keys(driver, keys)
        status = run_native(native_build, native, keys)
        check(f"the page runs the {name} keys; after a reload it shows the title screen",
              ran and status == 3 and fresh_title(driver, title), f"ran {ran}, native status {status}")
    expected = {p.name: p.read_bytes() for p in native.iterdir() if p.is_file()}
    listed = files_listed(driver)
    check("the page keeps the files the native program makes", sorted(listed) == sorted(expected),
          f"page {sorted(listed)}, native {sorted(expected)}")
    differing = [n for n in expected if n in listed and download_listed(driver, downloads, n) != expected[n]]
    check("every file downloads as the native program wrote it", not differing, str(differing))


def click(driver, element_id):
    from selenium.webdriver.common.by import By
    driver.find_element(By.ID, element_id).click()


def check_two_tabs(driver, url, title):
    """Each tab saves a datafile while it keeps the folder; the other takes
    the folder over, in both orders: neither loses the other's file."""
    from selenium.webdriver.common.by import By
    first = driver.current_window_handle
    run_keys(driver, "x11FIRST{ENTER}5{ENTER}{F10}")
    driver.switch_to.new_window("tab")
    second = driver.current_window_handle
    driver.get(url)
    offered = wait_until(driver, "const n = document.getElementById('notice');"
                         "return !n.hidden && n.querySelector('button') ? n.textContent : '';", 10)
    check("a second tab says another tab keeps the folder and offers to take it over",
          "another tab" in offered and "Use it here" in offered, repr(offered))
    driver.find_element(By.CSS_SELECTOR, "#notice button").click()
    shown = wait_for_picture(driver, title, 10)[0]
    check("the tab that took the folder over has the other's save", shown and "FIRST.ZYL" in files_listed(driver),
          str(files_listed(driver)))
    run_keys(driver, "x11SECOND{ENTER}6{ENTER}{F10}")
    driver.switch_to.window(first)
    check("the first tab says the folder is kept in the other tab now", "another tab" in notice(driver),
          repr(notice(driver)))
    driver.find_element(By.CSS_SELECTOR, "#notice button").click()
    shown = wait_for_picture(driver, title, 10)[0]
    listed = files_listed(driver)
    check("the first tab takes it back with both saves", shown and {"FIRST.ZYL", "SECOND.ZYL"} <= set(listed),
          str(listed))
    driver.switch_to.window(second)
    released = wait_until(driver, "const n = document.getElementById('notice'); return n.hidden ? '' : n.textContent;",
                          5)
    check("the second tab then says so in its turn", "another tab" in released, repr(released))
    return first, second


def check_save_then_close(driver, first, second, title):
    """The editor asks before the tab closes; a save and the tab closed at
    once: the datafile is there in the next tab, which asks nothing then."""
    from selenium.webdriver.common.by import By
    leaving = "const e = new Event('beforeunload', {cancelable: true}); dispatchEvent(e); return e.defaultPrevented;"
    driver.switch_to.window(first)
    run_keys(driver, "x11QUICK{ENTER}5{ENTER}")
    check("leaving asks first while the editor is open", driver.execute_script(leaving))
    driver.execute_script("page.keys.push(arguments[0])", PAGE_KEYS["F10"])
    wait_until(driver, "return FS.analyzePath('/velmaris/QUICK.ZYL').exists", 5)
    driver.close()
    driver.switch_to.window(second)
    driver.find_element(By.CSS_SELECTOR, "#notice button").click()
    shown = wait_for_picture(driver, title, 10)[0]
    check("a save with the tab closed at once is kept", shown and "QUICK.ZYL" in files_listed(driver),
          str(files_listed(driver)))
    time.sleep(0.3)
    check("leaving asks nothing when all is saved", not driver.execute_script(leaving))


# Key events as layouts give them, and the key code the page hands over:
# AltGr as Windows reports it (Ctrl+Alt) and as Linux does (AltGraph), the
# right Option of a Mac, and Alt with a letter, the left Alt held or not.
KEY_EVENTS = (
    ({"key": "@", "code": "KeyQ", "ctrlKey": True, "altKey": True}, ord("@")),
    ({"key": "{", "code": "Digit7", "modifierAltGraph": True}, ord("{")),
    ({"key": "~", "code": "KeyN", "altKey": True}, ord("~")),
    ({"key": "}", "code": "Digit0", "ctrlKey": True, "altKey": True}, ord("}")),
    ({"key": "l", "code": "KeyL", "altKey": True}, -(1024 + ord("L"))),
    ({"key": "@", "code": "KeyL", "altKey": True, "leftAlt": True}, -(1024 + ord("L"))),
    ({"key": "2", "code": "Digit2", "altKey": True}, -(1024 + ord("2"))),
    ({"key": "s", "code": "KeyS", "ctrlKey": True}, -19),
)

TYPE_EVENT = """
const init = arguments[0];
if (init.leftAlt) document.dispatchEvent(new KeyboardEvent('keydown', {key: 'Alt', code: 'AltLeft', altKey: true}));
const held = page.keys.length;
document.dispatchEvent(new KeyboardEvent('keydown', {...init, bubbles: true, cancelable: true}));
if (init.leftAlt) document.dispatchEvent(new KeyboardEvent('keyup', {key: 'Alt', code: 'AltLeft'}));
return page.keys.length > held ? page.keys[page.keys.length - 1] : 0;
"""


def check_composed_characters(driver):
    """The characters of AltGr and Option typed into the name of a new
    datafile make it; Alt with a letter stays the program's Alt key."""
    run_keys(driver, "x11")
    codes = [driver.execute_script(TYPE_EVENT, event) for event, _ in KEY_EVENTS]
    wrong = [(event, got) for (event, want), got in zip(KEY_EVENTS, codes) if got != want]
    check("the page hands over composed characters and Alt keys as typed", not wrong, str(wrong))
    # The name field took @ { and } (a ~ it drops, as the native program
    # does), and no Alt or Ctrl key; then the datafile is made.
    run_keys(driver, "{ENTER}5{ENTER}{F10}")
    check("a datafile named with AltGr characters is made", page_file(driver, "@{}.ZYL") is not None,
          str(files_listed(driver)))


def check_hard_copy(driver, native_build, downloads):
    """The hard copy of a plot comes out as a picture of the printed page,
    the native program's picture for the port set to a PNG file."""
    native = native_copy(driver)
    keys = LOAD_KEYS + FORM_KEYS + "1"
    run_keys(driver, keys)
    run_native(native_build, native, keys, "--port", "LPT1=LPT1.PNG")
    expected = native / "LPT1-0001.PNG"
    got = download_listed(driver, downloads, "LPT1-0001.PNG") if "LPT1-0001.PNG" in files_listed(driver) else None
    # But for the clock of the screen copied, at the top left of the plot:
    # each screen pixel three dots across and down from (360, 240) on the page.
    clock = (360, 240, 360 + 3 * 130, 240 + 3 * 70)
    diff = differing_pixels(read_png(got), read_png(expected), clock) if got and expected.exists() else ["missing"]
    check("the hard copy in the page is the native picture of the printed page but for the clock", not diff,
          f"{len(diff)} pixels differ; page {sorted(files_listed(driver))}")


def check_panel(driver, downloads, title):
    """Replacing asks, a name the program cannot use is refused saying why
    or offered as its 8.3 name, delete asks and deletes; the keys go back to
    the screen after each; the screen saves as the native picture."""
    work = Path(tempfile.mkdtemp(prefix="zyl-panel-"))
    replacement = work / "RAW.ZYL"
    replacement.write_bytes(b"replaced\r\n")
    before = page_file(driver, "RAW.ZYL")
    upload(driver, replacement)
    asked = answer(driver, False)
    time.sleep(0.2)
    check("adding a file of a name in use asks first, and no keeps the old one",
          "already in the working folder" in asked and page_file(driver, "RAW.ZYL") == before, asked)
    upload(driver, replacement)
    answer(driver, True)
    replaced = wait_until(driver, "return document.getElementById('status').textContent", 5)
    check("and yes replaces it", page_file(driver, "RAW.ZYL") == b"replaced\r\n", replaced)
    cases = (  # the name given, the answer, what the panel says, the name kept
        ("my data file.zyl", True, "more than 8 characters", "MYDATAFI.ZYL"),
        ("lower.csv", False, "capitals", None),
        (".hidden", False, "begins with a dot", None),
        ("\u6570\u5024.csv", None, "cannot type", None),
    )
    for given, accept, why, kept in cases:
        path = work / given
        path.write_bytes(b"1\r\n")
        listed = set(files_listed(driver))
        upload(driver, path)
        said = answer(driver, accept) if accept is not None else ""
        said += wait_until(driver, "return document.getElementById('status').textContent", 5)
        added = set(files_listed(driver)) - listed
        check(f"the panel on a file named {given!r}", why in said and added == ({kept} if kept else set()),
              f"said {said!r}, added {added}")
    from selenium.webdriver.common.by import By
    driver.find_element(By.CSS_SELECTOR, "button[aria-label='Delete MYDATAFI.ZYL']").click()
    asked = answer(driver, True)
    focused = driver.execute_script("return document.activeElement.id")
    kept_after = fresh_title(driver, title) and "MYDATAFI.ZYL" in files_listed(driver)
    check("delete asks, deletes for good and gives the keys back to the screen",
          "Delete MYDATAFI.ZYL" in asked and not kept_after and focused == "screen", f"{asked!r}, focus {focused}")
    picture = download(driver, downloads, "SCREEN.PNG", lambda: click(driver, "save-screen"))
    diff = differing_pixels(read_png(picture), title) if picture else ["no download"]
    check("the screen saved as a PNG is the native title screen", not diff, f"{len(diff)} pixels differ: {diff[:3]}")


def check_tabs_without_locks(driver, url):
    """A browser without Web Locks (a page served from an insecure origin):
    the tabs ask each other, and a second tab still says another keeps the folder."""
    keeper = driver.current_window_handle
    driver.switch_to.new_window("tab")
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": "delete Navigator.prototype.locks;"})
    driver.get(url)
    offered = wait_until(driver, "const n = document.getElementById('notice');"
                         "return !n.hidden && n.querySelector('button') ? n.textContent : '';", 10)
    check("without Web Locks a second tab still says another tab keeps the folder", "another tab" in offered,
          repr(offered))
    driver.close()
    driver.switch_to.window(keeper)


def check_page_details(driver, web_build):
    """An icon (no request fails), a viewport, the canvas named for screen
    readers, the key hint; opened as a file, the page says how to serve it."""
    details = driver.execute_script(
        "return [document.querySelector('meta[name=viewport]') !== null,"
        " document.getElementById('screen').getAttribute('aria-label') || '',"
        " document.getElementById('hint').textContent];")
    failed = [entry["message"] for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]
    check("the page has its icon, viewport, screen name and key hint, and nothing failed",
          details[0] and "screen" in details[1] and "F1 help" in details[2] and not failed, f"{details} {failed}")
    driver.get((Path(web_build).resolve() / "index.html").as_uri())
    said = wait_until(driver, "const n = document.getElementById('notice'); return n.hidden ? '' : n.textContent;", 5)
    check("opened as a file the page says how to serve it", "make serve-web" in said and "http.server" in said,
          repr(said))


def run_page(native_build, web_build):
    from selenium.webdriver.common.by import By
    expected = native_snapshots(native_build, "{SNAP title}x{SNAP menu}3RAW{ENTER}{SNAP summary}{F1}{SNAP help}")
    plot = native_snapshots(native_build, LOAD_KEYS + "{SNAP summary}" + FORM_KEYS + "{SNAP plot}")
    server = serve(Path(web_build).resolve())
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    driver = open_browser()
    downloads = tempfile.mkdtemp(prefix="zyl-downloads-")
    try:
        start = time.monotonic()
        driver.get(url)
        shown, taken, diff = wait_for_picture(driver, read_png(expected / "title.png"), 10)
        size = driver.execute_script("const c = document.getElementById('screen'); return [c.width, c.height];")
        check("the page shows the title screen within 3 s", shown and time.monotonic() - start <= 3.0 + 0.5
              and taken <= 3.0, f"shown {shown} after {taken:.2f} s, {diff} pixels differ")
        check("the canvas is 640 x 480", size == [640, 480], str(size))
        for keys, snap in (("x", "menu"), ("3RAW{ENTER}", "summary"), ("{F1}", "help")):
            send_keys(driver, keys)
            shown, _, diff = wait_for_picture(driver, read_png(expected / f"{snap}.png"), 5)
            check(f"the page shows the native {snap} after {keys}", shown, f"{diff} pixels differ")
        # The plot, from a fresh start, but for its clock at the top left.
        driver.get(url)
        wait_for_picture(driver, read_png(expected / "title.png"), 10)
        send_keys(driver, "x")
        wait_for_picture(driver, read_png(expected / "menu.png"), 5)
        send_keys(driver, "3RAW{ENTER}")
        wait_for_picture(driver, read_png(plot / "summary.png"), 5)
        send_keys(driver, FORM_KEYS)
        shown, _, diff = wait_for_picture(driver, read_png(plot / "plot.png"), 15, ignore=(0, 0, 130, 70))
        check("Make Plot draws the native plot but for the clock", shown, f"{diff} pixels differ")

        # A datafile added through the file input.
        upload = Path(tempfile.mkdtemp(prefix="zyl-upload-")) / "ADDED.ZYL"
        shutil.copy(ROOT / "tests/e2e/data/MIXED.ZYL", upload)
        driver.find_element(By.ID, "upload").send_keys(str(upload))
        deadline = time.monotonic() + 5
        while "ADDED.ZYL" not in files_listed(driver) and time.monotonic() < deadline:
            time.sleep(0.05)
        check("an added datafile is listed in #files", "ADDED.ZYL" in files_listed(driver), str(files_listed(driver)))
        time.sleep(0.5)  # the folder reaches IndexedDB
        driver.refresh()
        wait_for_picture(driver, read_png(expected / "title.png"), 10)
        deadline = time.monotonic() + 5
        while "ADDED.ZYL" not in files_listed(driver) and time.monotonic() < deadline:
            time.sleep(0.05)
        check("the added datafile is still there after a reload", "ADDED.ZYL" in files_listed(driver),
              str(files_listed(driver)))
        added = Path(tempfile.mkdtemp(prefix="zyl-web-added-"))
        shutil.copytree(ROOT / "samples", added / "folder")
        shutil.copy(upload, added / "folder" / "ADDED.ZYL")
        script = added / "script.keys"
        script.write_text("x{SNAP menu}3ADDED{ENTER}{SNAP loaded}")
        subprocess.run([str(Path(native_build).resolve() / "zyl"), "--headless", "--keys", str(script),
                        "--snap-dir", str(added / "snaps"), "--clock", CLOCK], cwd=added / "folder",
                       capture_output=True, timeout=120)
        send_keys(driver, "x")
        wait_for_picture(driver, read_png(added / "snaps/menu.png"), 5)
        send_keys(driver, "3ADDED{ENTER}")
        shown, _, diff = wait_for_picture(driver, read_png(added / "snaps/loaded.png"), 5)
        check("the added datafile loads in the program", shown, f"{diff} pixels differ")

        title = read_png(expected / "title.png")
        check_earlier_records(driver, title)
        check_kept_work(driver, native_build, title, downloads)
        first, second = check_two_tabs(driver, url, title)
        check_save_then_close(driver, first, second, title)
        check_composed_characters(driver)
        fresh_title(driver, title)
        check_hard_copy(driver, native_build, downloads)
        fresh_title(driver, title)
        check_panel(driver, downloads, title)
        check_tabs_without_locks(driver, url)
        check_page_details(driver, web_build)
    finally:
        driver.quit()
        server.shutdown()


def check_size(web_build):
    wasm = Path(web_build) / "index.wasm"
    compressed = len(gzip.compress(wasm.read_bytes(), 9))
    check("the page's .wasm is at most 2 MiB compressed", compressed <= 2 * 1024 * 1024,
          f"{compressed} bytes compressed")


def main():
    native_build, web_build = sys.argv[1], sys.argv[2]
    check_size(web_build)
    run_scripts(native_build, web_build)
    try:
        import selenium  # noqa: F401
        have_browser = shutil.which("chromium") and shutil.which("chromedriver")
    except ImportError:
        have_browser = False
    if have_browser:
        run_page(native_build, web_build)
    else:
        print("skipped: the page in a browser (chromium, chromedriver and python3-selenium are needed)")
    print(f"{results['passed']} passed, {results['failed']} failed")
    return 1 if results["failed"] else 0


if __name__ == "__main__":
    sys.exit(main())
