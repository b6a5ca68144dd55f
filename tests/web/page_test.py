#!/usr/bin/python3
"""The web edition in headless Chromium, played as a player plays it: the
three endings, saves kept in the browser and continued after a reload, a
game moved between the page and the desktop edition both ways, the
languages, touch, the keyboard, and nothing on the browser's console.

    SECTOR_PAGE=http://127.0.0.1:PORT/ page_test.py [-k NAME]
Environment: SECTOR_DESKTOP_SAVE (a save made by the desktop edition, in
room 3) and SECTOR_EXPORT (a file to write the page's download to)."""
import json
import os
import shutil
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page import Browser, Player, card_code, wait_for  # noqa: E402
from selenium.webdriver.common.actions import interaction  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

URL = os.environ.get('SECTOR_PAGE', 'http://127.0.0.1:8080/')

SHOP_ENDING = [
    '- Эй, куда ты попер, гад?!\nА кто мне заплатит за ВСЕ ЭТО???\nС тебя 100 тысяч зуларов, прохиндяй!',
    '- Но у меня нет столько...',
    'ИГРА ОКОНЧЕНА',
]
BEER_ENDING = ['Как можно устоять перед ТАКИМ пивом! У-у!', 'Вы отпили немного и ...',
               '- А-а-а! Помогиттттт..е..!', 'Но никто уже вас не слышал...', 'ИГРА ОКОНЧЕНА']
ESCAPE = [
    'Вы вставили карточку в кодировщик', 'Перекодировка окончена.',
    "О'кей, ваша карточка подошла к замку этого космера!\nПричем именно этот корабль вы и видели в окне "
    'Оружейного склада!',
    'Вы включили гипермотор и подняли космер в воздух...', 'А что ждет вас дальше - это...',
    '...будет в другой версии игры!.. ;)',
]


def russian(text):
    return any('\u0400' <= c <= '\u04ff' for c in text)


class PageTest(unittest.TestCase):
    languages = 'ru-RU,ru'

    def setUp(self):
        self.browser = Browser(self.languages)
        self.player = Player(self.browser, URL)

    def tearDown(self):
        try:
            self.assertEqual(self.browser.console(), [], 'the page wrote to the console')
        finally:
            self.browser.close()

    def expect_end(self):
        self.assertTrue(self.player.ended(), 'the page shows the end of the game')


class Endings(PageTest):
    module = 'sector-one.wasm'  # the module a browser that suspends it loads

    def expect_end(self):
        super().expect_end()
        loaded = self.player.js("return performance.getEntriesByType('resource').map(e => e.name.split('/').pop())"
                                ".filter(n => n.endsWith('.wasm') || n === 'pictures.bin')")
        # Each once: the pictures asked for ahead are those the script takes.
        self.assertEqual(sorted(loaded), sorted([self.module, 'pictures.bin']))

    def wreck_the_shop(self):
        p = self.player
        p.room(1, 'INTO2')
        self.assertEqual(p.visible_rooms(), [17])
        p.room(17, 'Image1')  # the shopkeeper steps aside and the wrench shows
        p.room(17, '@610,400')  # the wrench, where no figure covers it
        self.assertTrue(p.sees('THINGS', 'Thing2'))
        self.assertEqual(p.take_messages(), [])

    def test_the_shop_ending(self):
        self.player.open()
        self.wreck_the_shop()
        self.player.room(17, 'EXIT')
        self.assertEqual(self.player.take_messages(), SHOP_ENDING)
        self.expect_end()

    def test_the_beer_ending_with_the_mouse(self):
        p = self.player
        p.open()
        p.room(1, 'Front')
        p.room(2, 'INTO2')  # the snack bar
        self.assertEqual(p.visible_rooms(), [18])
        p.room(18, 'Image2')
        p.use(2)
        self.assertEqual(p.take_messages(), BEER_ENDING)
        self.expect_end()
        # After an ending the page offers a new game, and it is one.
        self.assertFalse(p.js("return document.getElementById('end-new').hidden"))
        p.driver.find_element('id', 'end-new').click()
        p.settle()
        self.assertEqual(p.visible_rooms(), [1])

    def test_the_escape(self):
        p = self.player
        p.open()
        # The robot shop: binoculars, a dead battery and the coder.
        p.room(1, 'INTO')
        p.room(16, 'Image6')
        p.room(16, 'Image8')
        p.room(16, '@180,280')
        p.room(16, 'EXIT')
        # Three beers for the three men in the clearing.
        p.room(1, 'Front')
        p.room(2, 'INTO2')
        for beer in range(3):
            p.click('Room18', 'Image2', aside=8 * beer)
        p.room(18, 'EXIT')
        p.room(2, 'INTO')
        self.assertEqual(p.visible_rooms(), [9])
        p.room(9, 'Kucha')
        self.assertEqual(p.take_messages(), ['- Куда лапы развысовывал, хам?! Это НАШЕ!!!'])
        for i, man in enumerate(['Man1', 'Man2', 'Man3']):
            p.select(5 + i)
            p.room(9, man)
            self.assertEqual(p.take_messages(), ['Спасибо, за пиво, братан!'], man)
        p.hud('ToLeft')
        p.room(2, 'INTO')
        p.room(9, 'Kucha')
        # The guarded zone: the firecracker turns the guards, both batteries charge.
        p.hud('ToLeft')
        p.hud('Back')
        p.room(6, 'INTO')
        self.assertEqual(p.visible_rooms(), [20])
        p.room(20, 'Image1')
        self.assertEqual(p.take_messages(), ['- Эй, стой куда идешь?! Это запретная зона!!! Выметайся!'])
        p.select(1)
        p.room(20, 'Mesto')
        self.assertEqual(p.take_messages(), ['- Эй, что за фигня, Джек?', '- Не знаю... Давай глянем!'])
        for slot in (3, 5):
            p.select(slot)
            p.room(20, 'Image1')
        self.assertEqual(p.take_messages(), [])
        p.use(3)
        p.use(5)
        # Down the dump to the key card, into the coder with it.
        for button in ('Back', 'Back', 'ToRight', 'Back'):
            p.hud(button)
        p.room(10, 'ToDown')
        p.hud('ToLeft')
        p.hud('ToLeft')
        p.room(14, 'ToUp')
        self.assertEqual(p.visible_rooms(), [15])
        p.room(15, 'Thing')
        p.use(1)
        # Re-coded before the code is known: the card comes back.
        p.answers.append('1234567')
        p.use(4)
        self.assertEqual(p.prompts, ['Введите новый код:'])
        self.assertEqual(p.take_messages(), ESCAPE[:2])
        # The armoury window shows the ship's code.
        p.hud('Back')
        p.hud('Back')
        p.hud('ToLeft')
        p.room(5, 'INTO')
        p.select(2)
        p.room(19, 'Image1')
        seen = p.take_messages()
        self.assertEqual(len(seen), 1, seen)
        code = card_code(seen[0])
        p.room(19, 'EXIT')
        # The card door to the dock, the card re-coded, and away.
        p.select(1)
        p.room(5, 'Image7')
        p.room(21, 'DOWN')
        self.assertEqual(p.visible_rooms(), [22])
        p.use(1)
        p.answers.append(code)
        p.use(4)
        p.select(1)
        p.room(22, '@50,300')
        self.assertEqual(p.take_messages(), ESCAPE)
        self.expect_end()


class EndingsUnwinding(Endings):
    """A browser that cannot suspend the module while a box waits: the
    module that unwinds its own stack there plays the same."""
    module = 'sector-one-unwinding.wasm'

    def setUp(self):
        super().setUp()
        self.browser.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {
            'source': 'delete WebAssembly.Suspending; delete WebAssembly.promising;'})


class InEnglish(PageTest):
    languages = 'en-GB,en'

    def test_the_browsers_language_and_the_one_asked_for(self):
        p = self.player
        p.open()
        self.assertEqual(p.js('return document.documentElement.lang'), 'en')
        p.room(1, 'Front')
        p.room(2, 'INTO2')
        p.room(18, 'Image2')
        p.use(2)
        told = p.take_messages()
        self.assertEqual(len(told), 5)
        self.assertFalse(any(russian(m) for m in told), told)
        self.assertEqual(told[-1], 'GAME OVER')
        self.assertEqual(p.js("return document.getElementById('end-new').textContent"), 'New game')
        p.open('?lang=ru&new')
        self.assertEqual(p.js('return document.documentElement.lang'), 'ru')


class OtherLanguages(PageTest):
    languages = 'de-DE,fr'

    def test_a_language_the_game_lacks_means_english(self):
        self.player.open()
        self.assertEqual(self.player.js('return document.documentElement.lang'), 'en')


class Saves(PageTest):
    def test_leaving_a_room_and_the_page_saves_and_a_reload_continues(self):
        p = self.player
        p.open()
        p.hud('ToRight')
        self.assertEqual(p.visible_rooms(), [3])
        p.reload()
        self.assertEqual(p.visible_rooms(), [3], 'the autosave of leaving a room')
        # An item taken and a window moved, with no room left: the page's
        # going saves them.
        p.hud('ToLeft')
        p.room(1, 'INTO2')
        p.room(17, 'Image1')
        p.room(17, '@610,400')
        p.drag('THINGS', 40, 300)
        moved = p.where('THINGS')
        p.reload()
        self.assertEqual(p.visible_rooms(), [17])
        self.assertTrue(p.sees('THINGS', 'Thing2'), 'the wrench is still held')
        self.assertEqual(p.where('THINGS'), moved, 'a window stays where it was put')
        p.room(17, 'EXIT')  # the shopkeeper ends it
        self.assertEqual(p.take_messages(), SHOP_ENDING)
        p.reload()
        self.assertEqual(p.visible_rooms(), [1], 'after an ending a new game')
        self.assertFalse(p.sees('THINGS', 'Thing2'))

    def test_the_load_list_holds_the_games_played(self):
        p = self.player
        p.open()
        p.hud('ToRight')  # a room left: the game's own autosave
        p.open('?new')
        p.room(1, 'Front')
        games = p.open_list()
        self.assertEqual(len(games), 2, games)
        self.assertIn('Room2', games[0]['text'], 'the game played last comes first')
        self.assertIn('Room3', games[1]['text'])
        # The other game, chosen from the list with the keys.
        p.press(Keys.ARROW_DOWN)
        p.press(Keys.ENTER)
        p.settle()
        self.assertEqual(p.visible_rooms(), [3])
        self.assertEqual(p.take_messages(), [])

    def stored(self):
        """The saved games in the browser's storage: name to text."""
        return self.player.js(
            "const kept = {};"
            "for (const key of Object.keys(localStorage)) {"
            "  if (!key.startsWith('sector-one/saves/')) continue;"
            "  const item = localStorage.getItem(key);"
            "  kept[key.slice('sector-one/saves/'.length)] = item.slice(item.indexOf(':') + 1);"
            "}"
            "return kept;")

    def rooms_in(self, text):
        windows = json.loads(text)['windows']
        return sorted(int(name[4:]) for name, w in windows.items() if name.startswith('Room') and w['visible'])

    def away(self):
        """Another page of the same site: the game's page is left, its storage stays at hand."""
        self.player.driver.get(URL + 'page.css')
        wait_for('the page to be left', lambda: self.player.js("return document.readyState === 'complete'"))

    def test_a_damaged_save_is_put_aside_and_each_game_keeps_its_own(self):
        p = self.player
        p.open()
        p.hud('ToRight')  # room 3
        p.hud('Back')     # room 7: room 3 is the autosave before it
        self.away()
        kept = self.stored()
        entries = [name for name in kept if name.startswith('game-') and name.count('.') == 1]
        self.assertEqual(len(entries), 1, kept)
        entry = entries[0][:-len('.json')]
        self.assertEqual(self.rooms_in(kept[entry + '.json']), [7])
        self.assertEqual(self.rooms_in(kept[entry + '.bak.json']), [3])
        damaged = '{"format": "sector-one sa'
        p.js("const key = 'sector-one/saves/' + arguments[0];"
             "const item = localStorage.getItem(key);"
             "localStorage.setItem(key, item.slice(0, item.indexOf(':') + 1) + arguments[1]);",
             entry + '.json', damaged)

        p.open()
        self.assertEqual(p.visible_rooms(), [3], 'one bad write costs one step')
        told = p.take_messages()
        self.assertEqual(len(told), 1, told)
        self.assertIn(entry + '.damaged.json', told[0])
        p.hud('ToLeft')  # room 1, in the same game
        self.away()
        kept = self.stored()
        self.assertEqual(kept[entry + '.damaged.json'], damaged, 'the damaged save is kept as it was')
        self.assertEqual(self.rooms_in(kept[entry + '.json']), [1])

        # A new game of its own, and the first one's progress stays its own.
        p.open('?new')
        p.hud('ToLeft')  # room 5
        self.away()
        kept = self.stored()
        games = sorted(name for name in kept if name.startswith('game-') and name.count('.') == 1)
        self.assertEqual(len(games), 2, kept)
        self.assertEqual(sorted(self.rooms_in(kept[name]) for name in games), [[1], [5]])
        self.assertEqual(kept[entry + '.damaged.json'], damaged)
        p.open()
        self.assertEqual(p.visible_rooms(), [5], 'the game played last continues')
        self.assertEqual(p.take_messages(), [])

    def test_quick_save_and_load_with_the_keys(self):
        p = self.player
        p.open()
        p.hud('ToRight')
        p.key(Keys.F5)
        self.assertEqual(p.take_messages(), ['Игра сохранена. F9 вернёт её.'])
        p.hud('Back')
        self.assertEqual(p.visible_rooms(), [7])
        p.key(Keys.F9)
        self.assertEqual(p.visible_rooms(), [3])
        self.assertEqual(p.take_messages(), [])
        p.reload()
        p.key(Keys.F9)  # the quick save lives on in the browser
        self.assertEqual(p.visible_rooms(), [3])

    def test_a_game_moves_between_the_desktop_and_the_page(self):
        desktop = os.environ.get('SECTOR_DESKTOP_SAVE')
        if not desktop:
            self.skipTest('no save of the desktop edition given')
        p = self.player
        p.open()
        p.choose_file(desktop)
        self.assertEqual(p.take_messages(), [])
        self.assertEqual(p.visible_rooms(), [3], 'the desktop save was in room 3')
        p.hud('Back')
        self.assertEqual(p.visible_rooms(), [7])
        downloaded = p.download()
        name = os.path.basename(downloaded)
        self.assertEqual(p.take_messages(), ['Игра сохранена в файл «%s».' % name])
        with open(downloaded, encoding='utf-8') as f:
            save = json.load(f)
        self.assertEqual(save['format'], 'sector-one saved game')
        self.assertTrue(save['windows']['Room7']['visible'])
        if os.environ.get('SECTOR_EXPORT'):
            shutil.copy(downloaded, os.environ['SECTOR_EXPORT'])
        # A file that is no saved game changes nothing.
        bad = os.path.join(self.browser.folder, 'not-a-save.json')
        with open(bad, 'w') as f:
            f.write('{"format": "something else"}')
        p.choose_file(bad)
        told = p.take_messages()
        self.assertEqual(len(told), 1)
        self.assertTrue(told[0].startswith('Сохранённая игра не загружена:'), told)
        self.assertEqual(p.visible_rooms(), [7])


class Input(PageTest):
    def test_a_tap_is_a_click_and_a_pen_too(self):
        p = self.player
        p.open()
        p.click('HUD', 'ToRight', kind=interaction.POINTER_TOUCH)
        self.assertEqual(p.visible_rooms(), [3])
        p.click('HUD', 'ToLeft', kind=interaction.POINTER_PEN)
        self.assertEqual(p.visible_rooms(), [1])

    def test_the_hand_shows_where_to_click(self):
        p = self.player
        p.open()
        p.room(1, 'INTO2')
        p.move_to('Room17', 'Image1')
        self.assertEqual(p.cursor(), 'pointer')
        p.move_to('Room17', '@5,5')
        self.assertEqual(p.cursor(), 'default')
        p.move_to('THINGS', 'Thing1')  # the slots show the desktop's upward arrow
        self.assertIn('data:image/svg+xml', p.cursor())

    def test_the_keyboard_works_the_buttons(self):
        p = self.player
        p.open()
        # The HUD is the active window at the start: Tab from << to >>.
        p.key(Keys.TAB)
        p.key(Keys.SPACE)
        self.assertEqual(p.visible_rooms(), [3])
        p.click('HUD', '')  # the HUD's title bar: the HUD takes the keys again
        p.key(Keys.ENTER)   # BACK, the button >> left the focus on after room 3 switched it off
        self.assertEqual(len(p.visible_rooms()), 1)
        self.assertNotEqual(p.visible_rooms(), [3])

    def test_at_1024_by_768_the_frames_stand_where_that_screen_has_them(self):
        p = self.player
        p.open()

        # Where the canvas shows the desk's own colour, read back once.
        desk = p.js("const c = document.getElementById('desk');"
                    "const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
                    "const rows = [];"
                    "for (let y = 0; y < c.height; ++y) {"
                    "  let row = '';"
                    "  for (let x = 0; x < c.width; ++x) {"
                    "    const i = 4 * (y * c.width + x);"
                    "    row += d[i] === 0 && d[i + 1] === 128 && d[i + 2] === 128 ? '.' : '#';"
                    "  }"
                    "  rows.push(row);"
                    "}"
                    "return rows;")

        def desk_at(x, y):
            return desk[y][x] == '.'
        # Each frame's top-left corner, with the desk just left of and above it.
        room_left, room_top = (1024 - 696) // 2, (768 - 480) // 2  # room 1 centred by its frame
        for name, (x, y) in {'HUD': (346, 626), 'THINGS': (887, 172), 'Room1': (room_left, room_top)}.items():
            self.assertTrue(desk_at(x - 1, y + 10) and desk_at(x + 10, y - 1), name)
            self.assertFalse(desk_at(x, y + 10) or desk_at(x + 10, y), name)

    def test_a_larger_viewport_keeps_the_layout_around_its_centre(self):
        p = self.player
        p.open()
        before = p.where('HUD')
        self.browser.resize(1280, 1024)
        wait_for('the desk to follow the viewport', lambda: p.js(
            "return document.getElementById('desk').width === 1280 && sectorOne.idle()"))
        p.settle()
        self.assertEqual(p.where('HUD'), {'x': before['x'] + 128, 'y': before['y'] + 128})
        p.hud('ToRight')
        self.assertEqual(p.visible_rooms(), [3])

    def test_windows_are_dragged_and_closed_by_their_frames(self):
        p = self.player
        p.open()
        p.drag('Room1', 200, 60)
        self.assertEqual(p.where('Room1'), {'x': 200, 'y': 60})
        p.click('Room1', 'close')
        self.assertEqual(p.visible_rooms(), [])
        p.click('HUD', 'close')
        self.expect_end()
        self.assertFalse(p.js("return document.getElementById('end-resume').hidden"), 'the game can go on')



class HiDpi(PageTest):
    def setUp(self):
        self.browser = Browser(self.languages, ratio=2)
        self.player = Player(self.browser, URL)

    def test_each_desk_pixel_is_a_block_and_clicks_land_where_they_should(self):
        p = self.player
        p.open()
        self.assertEqual(p.js("return [document.getElementById('desk').width, document.getElementById('desk').height]"),
                         [2048, 1536])
        # The HUD's title bar at CSS (350, 630) is 2 x 2 device pixels of one colour each.
        block = p.js("""const c = document.getElementById('desk').getContext('2d');
                        const d = c.getImageData(700, 1260, 2, 2).data;
                        return [d[0], d[4], d[8], d[12], d[1], d[5], d[9], d[13]];""")
        self.assertEqual(len(set(block[:4])), 1, block)
        self.assertEqual(len(set(block[4:])), 1, block)
        p.hud('ToRight')
        self.assertEqual(p.visible_rooms(), [3])


class ModalBoxes(PageTest):
    """The boxes looked at while they are open, not answered at once."""

    def test_a_box_is_a_modal_alert_that_holds_the_focus_and_is_read_out(self):
        p = self.player
        p.open()
        p.press(Keys.F9)  # no quick save yet: a message
        wait_for('a message box', p.box_open)
        self.assertTrue(p.js("return document.getElementById('box').matches(':modal')"))
        self.assertEqual(p.js("return document.getElementById('box').getAttribute('role')"), 'alertdialog')
        self.assertEqual(p.js("return document.getElementById('spoken').textContent"),
                         'Быстрого сохранения ещё нет: F5 сохраняет игру.')
        self.assertEqual(p.js('return document.activeElement.id'), 'box-ok')
        p.press(Keys.TAB)
        self.assertEqual(p.js('return document.activeElement.id'), 'box-ok', 'Tab stays in the box')
        p.press(Keys.ENTER)
        wait_for('the box to close', lambda: not p.box_open())
        p.press(Keys.F9)
        wait_for('the box again', p.box_open)
        p.press(Keys.ESCAPE)
        wait_for('the box to close on Escape', lambda: not p.box_open())
        p.settle()
        self.assertEqual(p.take_messages(), [])
        p.hud('ToRight')  # the game goes on
        self.assertEqual(p.visible_rooms(), [3])


if __name__ == '__main__':
    unittest.main(verbosity=2)
