#!/usr/bin/python3
"""Measures the web page in headless Chromium, served as a static host
serves it (scripts/serve-web.py, gzip):

- its size as transferred: every file of the page, gzipped, headers included;
- navigation to the first frame that shows the three windows, against a
  minimal page that draws three rectangles into a canvas, served the same
  way in the same run (medians and their ratio);
- a full repaint of the room on screen against one putImageData of the
  same area (medians and their ratio).

    web_bench.py SITE-FOLDER [ROUNDS]"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, '..', '..', 'tests', 'web'))
from page import Browser, Player, wait_for  # noqa: E402


def serve(folder):
    server = subprocess.Popen(['/usr/bin/python3', os.path.join(here, '..', '..', 'scripts', 'serve-web.py'),
                               folder, '0'], stdout=subprocess.PIPE, text=True)
    return server, server.stdout.readline().strip()


def first_frame(url):
    """Milliseconds from navigation to the first frame, and bytes transferred."""
    browser = Browser()
    try:
        d = browser.driver
        d.execute_cdp_cmd('Network.enable', {})
        d.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
        d.get(url)
        wait_for('the first frame', lambda: d.execute_script(
            "return performance.getEntriesByName('sector-one-first-frame').length > 0"))
        ms = d.execute_script("return performance.getEntriesByName('sector-one-first-frame')[0].startTime")
        wait_for('every file', lambda: d.execute_script("return document.readyState === 'complete'"))
        sent = d.execute_script(
            "return performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))"
            ".reduce((sum, e) => sum + e.transferSize, 0)")
        return ms, sent
    finally:
        browser.close()


def main():
    site = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    plain = tempfile.mkdtemp(prefix='sector-plain-')
    shutil.copy(os.path.join(here, 'three-windows.html'), os.path.join(plain, 'index.html'))
    game_server, game_url = serve(site)
    plain_server, plain_url = serve(plain)
    try:
        # A first round that the server compresses its files in, not counted.
        first_frame(game_url)
        first_frame(plain_url)
        game, reference, sizes = [], [], []
        for _ in range(rounds):  # taken in turns, so both see the same load
            ms, sent = first_frame(game_url)
            game.append(ms)
            sizes.append(sent)
            reference.append(first_frame(plain_url)[0])
        g, r = statistics.median(game), statistics.median(reference)
        print('page size as transferred: %d bytes (%.0f kB)' % (min(sizes), min(sizes) / 1024))
        print('first frame of the three windows: %.1f ms, three rectangles %.1f ms: ratio %.2f '
              '(medians of %d)' % (g, r, g / r, rounds))

        browser = Browser()
        try:
            player = Player(browser, game_url)
            player.open()
            repaint, put = [], []
            for _ in range(rounds):
                m = player.js('return sectorOne.measureRepaint(50)')
                repaint.append(m['repaint'])
                put.append(m['put'])
            rp, pt = statistics.median(repaint), statistics.median(put)
            print('full room repaint: %.3f ms, one putImageData of its %dx%d: %.3f ms: ratio %.2f '
                  '(medians of %d x 50)' % (rp, m['area'][2], m['area'][3], pt, rp / pt, rounds))
        finally:
            browser.close()
    finally:
        for server in (game_server, plain_server):
            server.terminate()
            server.wait()
        shutil.rmtree(plain, ignore_errors=True)


if __name__ == '__main__':
    main()
