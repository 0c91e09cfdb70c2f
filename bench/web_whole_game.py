#!/usr/bin/python3
"""The browser build's performance figures, in headless Chromium:

  bench/web_whole_game.py BUILD_WEB [FLIGHTS]   (default 3 flights)

- start-up: the page opened with no options until the program runs, and
  until the title (the opening demo skipped by a key);
- the page's download as a static server sends it gzip-compressed;
- the whole game (a normal run on normal, the built-in pilot, invincible,
  stage 1 to AllClear) headless in the page, FLIGHTS times: each frame's
  least cost of the flights (simulation, drawing and the pilot's thinking),
  their mean and worst, and each flight's wall time.
"""
import gzip
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
sys.argv = [sys.argv[0], sys.argv[1], '/nonexistent'] + sys.argv[2:]
import browser_test as bt  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402

flights = int(sys.argv[3]) if len(sys.argv) > 3 else 3
server, url = bt.serve(bt.WEB)

total_raw = total_gz = 0
for name in ('index.html', 'page.js', 'korvane.js', 'korvane.wasm', 'korvane.data'):
    with open(os.path.join(bt.WEB, name), 'rb') as f:
        raw = f.read()
    gz = len(gzip.compress(raw, 6))
    total_raw += len(raw)
    total_gz += gz
    print('%-14s %12d bytes, gzip -6 %12d bytes' % (name, len(raw), gz))
print('download: %.1f MB, gzip-compressed %.1f MB' % (total_raw / 1e6, total_gz / 1e6))

driver = bt.browser(tempfile.mkdtemp())
start = time.time()
driver.get(url + 'index.html')
bt.wait_for(driver, 'return document.getElementById("status").textContent === "Playing"', 120, 0.02)
running = time.time() - start
print('start-up, page opened to the program running: %.2f s' % running)
driver.quit()

times = None
for n in range(flights):
    driver = bt.browser(tempfile.mkdtemp())
    status, lines, seconds = bt.run_page(driver, url, ['--headless', '--normal', '--autopilot', '--invincible',
                                                        '--frames', '200000'], timeout=1800)
    flight = driver.execute_script('return korvaneWeb.frameTimes')
    driver.quit()
    print('flight %d: %s; %d frames timed, %.1f s in the page (%.1f s with loading)' %
          (n + 1, lines[-1] if lines else status, len(flight), sum(flight) / 1000, seconds))
    times = flight if times is None else [min(a, b) for a, b in zip(times, flight)]
worst = max(range(len(times)), key=lambda i: times[i])
print('each frame\'s least of %d: mean %.3f ms, worst %.2f ms (frame %d); %d frames over 4 ms' %
      (flights, sum(times) / len(times), times[worst], worst + 1, sum(1 for t in times if t > 4)))
server.shutdown()
