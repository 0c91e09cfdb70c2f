#!/usr/bin/python3
"""The browser build in a real headless Chromium (Selenium and chromedriver,
both Debian packages), held to the desktop program:

  browser_test.py BUILD_WEB BUILD   (the page's folder, a desktop build folder)

- the maths the game does with the C library (the sine table, the aiming
  angle's atan) gives the same results in the page as on the desktop;
- a replay recorded by the desktop program plays in the page to the same
  checksums and summary line, and one recorded in the page plays on the
  desktop the same way;
- the page's framebuffer of a frame is the desktop's headless screenshot of
  the same frame, pixel for pixel;
- the page opened with no options shows the opening demo; real key events
  start a run from the title, and the hi score that run writes is still
  there after the page is reloaded in the same browser profile.
Prints one line per check and "N passed, N failed" at the end.
"""
import base64
import functools
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

WEB, NATIVE = (os.path.abspath(p) for p in sys.argv[1:3])
KORVANE = os.path.join(NATIVE, 'korvane')
# Files the page fetches from its own folder during the tests.
EXCHANGE = os.path.join(WEB, 'browser-test')
results = []


def check(name, ok, detail=''):
    results.append(ok)
    print(('PASS ' if ok else 'FAIL ') + name + ('' if ok or not detail else ': ' + detail), flush=True)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(QuietHandler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, 'http://127.0.0.1:%d/' % server.server_address[1]


def browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for a in ('--headless', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage',
              '--autoplay-policy=no-user-gesture-required', '--window-size=1400,1100',
              '--user-data-dir=' + profile):
        options.add_argument(a)
    driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    driver.set_script_timeout(60)
    return driver


def wait_for(driver, script, timeout, step=0.5):
    end = time.time() + timeout
    while time.time() < end:
        value = driver.execute_script(script)
        if value:
            return value
        time.sleep(step)
    return None


def run_page(driver, url, words, timeout=600):
    """Opens the page with a command line; returns (exit status, printed lines, seconds)."""
    driver.get('about:blank')
    start = time.time()
    driver.get(url + 'index.html#' + '+'.join(words))
    status = wait_for(driver, 'return typeof korvaneWeb !== "undefined" && korvaneWeb.exitStatus !== null '
                              '? [korvaneWeb.exitStatus] : null', timeout)
    lines = driver.execute_script('return korvaneWeb.lines')
    return (status[0] if status else None), lines, time.time() - start


def read_page_file(driver, path):
    data = driver.execute_script(
        'const b = FS.readFile(arguments[0]); let s = "";'
        'for (let i = 0; i < b.length; i += 32768) s += String.fromCharCode.apply(null, b.subarray(i, i + 32768));'
        'return btoa(s);', path)
    return base64.b64decode(data)


def desktop(*words, root):
    out = subprocess.run([KORVANE, '--headless', '--root', root] + list(words), capture_output=True, text=True,
                         timeout=900)
    return out.returncode, out.stdout.splitlines()


def png_pixels(png):
    """The RGB rows of an 8-bit RGB PNG, its filters undone."""
    assert png[:8] == b'\x89PNG\r\n\x1a\n'
    at, idat, w, h = 8, b'', 0, 0
    while at < len(png):
        n = int.from_bytes(png[at:at + 4], 'big')
        kind, body = png[at + 4:at + 8], png[at + 8:at + 8 + n]
        if kind == b'IHDR':
            w, h = int.from_bytes(body[0:4], 'big'), int.from_bytes(body[4:8], 'big')
            assert body[8] == 8 and body[9] == 2 and body[12] == 0
        elif kind == b'IDAT':
            idat += body
        at += 12 + n
    raw, stride, rows, prev = zlib.decompress(idat), w * 3, [], bytearray(w * 3)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 3] if i >= 3 else 0
            b = prev[i]
            c = prev[i - 3] if i >= 3 else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return w, h, rows


def first_difference(a, b):
    for y, (ra, rb) in enumerate(zip(a, b)):
        if ra != rb:
            x = next(i for i in range(len(ra)) if ra[i] != rb[i]) // 3
            return 'first at (%d, %d)' % (x, y)
    return 'none' if len(a) == len(b) else 'different heights'


def test_maths(driver, url, root):
    native = subprocess.run([os.path.join(NATIVE, 'korvane_math_probe')], capture_output=True, text=True).stdout
    driver.get(url + 'math_probe.html')
    page = wait_for(driver, 'return window.probeDone ? window.probeLines : null', 300)
    page = '\n'.join(page or []) + '\n'
    lines = native.splitlines()
    check('the sine table and aiming angles agree (%d lines)' % len(lines), page == native and len(lines) > 2048,
          'first differing line: %s' % next((f'{a!r} != {b!r}' for a, b in zip(lines, page.splitlines()) if a != b),
                                            'lengths differ'))


def test_replays(driver, url, root):
    frames = '4000'
    common = ['--frames', frames, '--checksum-every', '100']
    run = ['--normal', '--difficulty', '1', '--loadout', '123', '--autopilot']
    # Desktop -> page.
    code, recorded = desktop(*common, *run, '--record', os.path.join(root, 'desk.rpy'), root=root)
    shutil.copy(os.path.join(root, 'desk.rpy'), os.path.join(EXCHANGE, 'desk.rpy'))
    code2, desk_played = desktop(*common, '--play-replay', os.path.join(root, 'desk.rpy'), root=root)
    status, page_played, seconds = run_page(driver, url, ['--headless', *common, '--play-replay',
                                                          'browser-test/desk.rpy'])
    check('a desktop replay plays in the page to the same %d checksums and summary' % (len(desk_played) - 1),
          code == 0 and code2 == 0 and status == 0 and page_played == desk_played and len(desk_played) > 10,
          'desktop %s / page %s' % (desk_played[-1:], page_played[-1:]))
    title = driver.title
    check('the page title is the summary line', title == desk_played[-1], repr(title))
    # Page -> desktop.
    status, page_recorded, seconds = run_page(driver, url, ['--headless', *common, *run, '--record',
                                                            'replay/page.rpy'])
    with open(os.path.join(root, 'page.rpy'), 'wb') as f:
        f.write(read_page_file(driver, '/korvane/replay/page.rpy'))
    code, desk_from_page = desktop(*common, '--play-replay', os.path.join(root, 'page.rpy'), root=root)
    check('the page records the run the desktop records', status == 0 and page_recorded == recorded,
          'desktop %s / page %s' % (recorded[-1:], page_recorded[-1:]))
    check('a replay recorded in the page plays on the desktop the same way',
          code == 0 and desk_from_page == desk_played, 'desktop %s' % desk_from_page[-1:])


def test_frames(driver, url, root):
    cases = [  # (what, command line, frame)
        ('the opening demo', ['--scene', 'opening'], 420),
        ('stage 2 in play', ['--stage', '2', '--autopilot', '--loadout', '210'], 900),
    ]
    for what, words, frame in cases:
        shots = os.path.join(root, 'shots')
        os.makedirs(shots, exist_ok=True)
        # A frame limit one past the picture: the scene counts its frames from 0.
        args = [*words, '--frames', str(frame + 1), '--screenshot-every', str(frame)]
        desktop(*args, '--screenshot-dir', shots, root=root)
        name = 'frame_%07d.png' % frame
        status, _, _ = run_page(driver, url, ['--headless', *args, '--screenshot-dir', '/tmp'])
        try:
            page = png_pixels(read_page_file(driver, '/tmp/' + name))
            with open(os.path.join(shots, name), 'rb') as f:
                desk = png_pixels(f.read())
        except Exception as e:  # a missing file is a failed check
            check('frame %d of %s is the desktop screenshot' % (frame, what), False, repr(e))
            continue
        lit = sum(1 for row in desk[2] for v in row if v)
        check('frame %d of %s is the desktop screenshot, pixel for pixel' % (frame, what),
              status == 0 and page[:2] == (640, 480) and page == desk and lit > 10000,
              'differences: %s' % first_difference(page[2], desk[2]))


def canvas_picture(driver):
    return driver.execute_script('return korvaneWeb.canvas.toDataURL("image/png")')


def test_keys_and_records(url, root):
    profile = tempfile.mkdtemp(prefix='korvane-profile-')
    driver = browser(profile)
    try:
        driver.get(url + 'index.html')
        started = wait_for(driver, 'return typeof korvaneWeb !== "undefined" && typeof FS !== "undefined" '
                                   '&& korvaneWeb.lines !== undefined && document.getElementById("status")'
                                   '.textContent === "Playing"', 120)
        time.sleep(2)
        first = canvas_picture(driver)
        time.sleep(1.5)
        second = canvas_picture(driver)
        blank = driver.execute_script(
            'const c = document.createElement("canvas"); c.width = 640; c.height = 480;'
            'const x = c.getContext("2d"); x.fillStyle = "#000"; x.fillRect(0, 0, 640, 480);'
            'return c.toDataURL("image/png")')
        check('the page with no options shows the opening demo moving',
              bool(started) and first != second and blank not in (first, second))
        had = driver.execute_script('return FS.analyzePath("/korvane/option/score1.dat").exists')
        # The demo skipped, START, NORMAL, the weapons as they are; then the
        # shot held until the run is over.
        canvas = driver.find_element(By.ID, 'screen')
        canvas.click()
        for _ in range(4):
            ActionChains(driver).key_down('z').pause(0.15).key_up('z').pause(0.4).perform()
        ActionChains(driver).key_down('z').perform()
        written = wait_for(driver, 'return FS.analyzePath("/korvane/option/score1.dat").exists', 240, 2)
        ActionChains(driver).key_up('z').perform()
        check('key presses start a run that ends with a hi score', not had and bool(written))
        if not written:
            return
        time.sleep(1)
        score = read_page_file(driver, '/korvane/option/score1.dat')
        driver.refresh()
        wait_for(driver, 'return typeof korvaneWeb !== "undefined" && document.getElementById("status")'
                         '.textContent === "Playing"', 120)
        kept = read_page_file(driver, '/korvane/option/score1.dat')
        check('the hi score is still there after a reload', kept == score and int(score) > 0,
              '%r before, %r after' % (score, kept))
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def main():
    os.makedirs(EXCHANGE, exist_ok=True)
    server, url = serve(WEB)
    root = tempfile.mkdtemp(prefix='korvane-web-')
    os.symlink(os.path.join(NATIVE, 'data'), os.path.join(root, 'data'))
    profile = tempfile.mkdtemp(prefix='korvane-profile-')
    driver = browser(profile)
    try:
        for test in (test_maths, test_replays, test_frames):
            try:
                test(driver, url, root)
            except Exception as e:
                check(test.__name__, False, repr(e))
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
    try:
        test_keys_and_records(url, root)
    except Exception as e:
        check('test_keys_and_records', False, repr(e))
    server.shutdown()
    shutil.rmtree(root, ignore_errors=True)
    shutil.rmtree(EXCHANGE, ignore_errors=True)
    passed = sum(results)
    print('%d passed, %d failed' % (passed, len(results) - passed))
    return 0 if passed == len(results) and results else 1


if __name__ == '__main__':
    sys.exit(main())
