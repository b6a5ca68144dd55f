"""The web page as a player meets it, in headless Chromium: the page opened,
clicks at canvas coordinates with a mouse, a finger or a pen, keys, and the
answers to the page's dialogs. Shared by the page's tests and its
measurements."""
import glob
import os
import re
import shutil
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

CHROMIUM = os.environ.get('SECTOR_CHROMIUM', '/usr/lib/chromium/chromium')
CHROMEDRIVER = os.environ.get('SECTOR_CHROMEDRIVER', '/usr/bin/chromedriver')
BOUND = float(os.environ.get('BOUND', '60'))  # seconds to wait for any one condition
FLAGS = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage']


class Failure(AssertionError):
    pass


def wait_for(what, condition, bound=BOUND):
    deadline = time.monotonic() + bound
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure('timed out waiting for ' + what)
        time.sleep(0.02)


class Browser:
    """A fresh browser with a profile, downloads and storage of its own."""

    def __init__(self, languages='ru-RU,ru', width=1024, height=768, ratio=1):
        self.folder = tempfile.mkdtemp(prefix='sector-page-')
        self.downloads = os.path.join(self.folder, 'downloads')
        os.makedirs(self.downloads)
        options = webdriver.ChromeOptions()
        for flag in FLAGS + ['--user-data-dir=' + os.path.join(self.folder, 'profile'),
                             '--accept-lang=' + languages, '--lang=' + languages.split(',')[0]]:
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument('--no-sandbox')  # Chromium's sandbox refuses to run as root
        options.add_experimental_option('prefs', {
            'intl.accept_languages': languages,
            'download.default_directory': self.downloads,
            'download.prompt_for_download': False,
        })
        options.binary_location = CHROMIUM
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        self.resize(width, height, ratio)
        self.driver.execute_cdp_cmd('Browser.setDownloadBehavior',
                                    {'behavior': 'allow', 'downloadPath': self.downloads})
        # Files are chosen by the test, not in a dialog.
        self.driver.execute_cdp_cmd('Page.setInterceptFileChooserDialog', {'enabled': True})

    def resize(self, width, height, ratio=1):
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': width, 'height': height, 'deviceScaleFactor': ratio, 'mobile': False})

    def console(self):
        """What the page wrote to the console since the last look."""
        return self.driver.get_log('browser')

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.folder, ignore_errors=True)


class Player:
    """The game on the page, played as a player does."""

    def __init__(self, browser, url):
        self.browser = browser
        self.driver = browser.driver
        self.url = url
        self.messages = []  # every message read, in order
        self.prompts = []   # every input box's prompt
        self.answers = []   # for the input boxes to come, in order: text, or None to cancel

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    # The game started, or a box it opened on the way (a save it could not read).
    STARTED = ("return !!window.sectorOne && (sectorOne.ready() || "
               "sectorOne.boxes() > 0 && document.getElementById('box').open)")

    def open(self, query=''):
        self.driver.get(self.url + query)
        wait_for('the page to start the game', lambda: self.js(self.STARTED))
        self.settle()

    def reload(self):
        self.driver.refresh()
        wait_for('the page to start again', lambda: self.js(self.STARTED))
        self.settle()

    def settle(self):
        """Waits until the game is still, answering its boxes meanwhile."""
        while True:
            state = wait_for('the game to settle', lambda: self.js(
                "const box = document.getElementById('box');"
                "if (box.open) return document.getElementById('box-input').hidden ? 'message' : 'input';"
                "return sectorOne.idle() ? 'idle' : '';"))
            if state == 'idle':
                return
            shown = self.js('return sectorOne.boxes()')
            if state == 'message':
                self.messages.append(self.js("return document.getElementById('box-text').textContent"))
                self.answer_box('ok')
            else:
                self.prompts.append(self.js("return document.getElementById('box-label').textContent"))
                if not self.answers:
                    raise Failure('an input box asked "%s" with no answer scripted' % self.prompts[-1])
                answer = self.answers.pop(0)
                if answer is None:
                    self.answer_box('cancel')
                else:
                    field = self.driver.find_element(By.ID, 'box-input')
                    field.clear()
                    field.send_keys(answer)
                    field.send_keys(Keys.ENTER)
            # Closed, or the next box already open in its place.
            wait_for('the box to close', lambda: self.js(
                "return !document.getElementById('box').open || sectorOne.boxes() > arguments[0]", shown))

    def answer_box(self, button):
        self.driver.find_element(By.ID, 'box-' + button).click()

    def take_messages(self):
        taken, self.messages = self.messages, []
        return taken

    def where(self, window, control=''):
        return self.js('return sectorOne.where(arguments[0], arguments[1])', window, control)

    def sees(self, window, control=''):
        return self.where(window, control) is not None

    def visible_rooms(self):
        return [n for n in range(1, 23) if self.sees('Room%d' % n)]

    def point(self, window, control):
        at = self.where(window, control)
        if at is None:
            raise Failure('%s %s is not to be seen' % (window, control or 'title bar'))
        return at['x'], at['y']

    def pointer(self, kind=interaction.POINTER_MOUSE):
        return ActionBuilder(self.driver, mouse=PointerInput(kind, kind))

    def click(self, window, control='', kind=interaction.POINTER_MOUSE, aside=0):
        """A click; `aside` pixels to the right, so that clicks in a row on
        one thing are not a double click."""
        x, y = self.point(window, control)
        actions = self.pointer(kind)
        actions.pointer_action.move_to_location(x + aside, y).click()
        actions.perform()
        self.settle()

    def double_click(self, window, control):
        x, y = self.point(window, control)
        actions = self.pointer()
        actions.pointer_action.move_to_location(x, y).double_click()
        actions.perform()
        self.settle()

    def drag(self, window, to_x, to_y):
        x, y = self.point(window, '')
        actions = self.pointer()
        actions.pointer_action.move_to_location(x, y).pointer_down().move_to_location(
            (x + to_x) // 2, (y + to_y) // 2).move_to_location(to_x, to_y).pointer_up()
        actions.perform()
        self.settle()

    def move_to(self, window, control):
        x, y = self.point(window, control)
        actions = self.pointer()
        actions.pointer_action.move_to_location(x, y)
        actions.perform()
        self.settle()

    def cursor(self):
        return self.js("return getComputedStyle(document.getElementById('desk')).cursor")

    def press(self, key, *modifiers):
        """A key, with what it opens left open."""
        chain = ActionChains(self.driver)
        for m in modifiers:
            chain.key_down(m)
        chain.send_keys(key)
        for m in reversed(modifiers):
            chain.key_up(m)
        chain.perform()

    def key(self, key, *modifiers):
        self.press(key, *modifiers)
        self.settle()

    def box_open(self):
        return self.js("return document.getElementById('box').open")

    def open_list(self):
        """Ctrl+O: the list of the last games, as the page shows it."""
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys('o').key_up(Keys.CONTROL).perform()
        wait_for('the list of games', lambda: self.js("return document.getElementById('games').open"))
        return self.js("return [...document.getElementById('games-list').options]"
                       ".map(o => ({text: o.text, disabled: o.disabled}))")

    def choose_file(self, path):
        """Ctrl+O, another file, and that file chosen in the dialog it opens."""
        self.open_list()
        self.driver.find_element(By.ID, 'games-other').click()
        wait_for('the list to close', lambda: not self.js("return document.getElementById('games').open"))
        root = self.driver.execute_cdp_cmd('DOM.getDocument', {})['root']['nodeId']
        node = self.driver.execute_cdp_cmd('DOM.querySelector', {'nodeId': root, 'selector': '#open-file'})
        self.driver.execute_cdp_cmd('DOM.setFileInputFiles', {'files': [path], 'nodeId': node['nodeId']})
        self.settle()

    def download(self):
        """Ctrl+S: the file the browser downloaded."""
        before = set(glob.glob(os.path.join(self.browser.downloads, '*.json')))
        self.key('s', Keys.CONTROL)
        return wait_for('the download', lambda: sorted(
            set(glob.glob(os.path.join(self.browser.downloads, '*.json'))) - before))[0]

    def ended(self):
        return self.js("return !document.getElementById('end').hidden")

    # The game's own moves, named as the playthroughs name them.
    def room(self, n, control):
        self.click('Room%d' % n, control)

    def hud(self, button):
        self.click('HUD', button)

    def select(self, slot):
        self.click('THINGS', 'Thing%d' % slot)

    def use(self, slot):
        self.double_click('THINGS', 'Thing%d' % slot)


def card_code(message):
    found = re.search(r'"([^"]+)"', message)
    if not found:
        raise Failure('no card code in %r' % message)
    return found.group(1)
