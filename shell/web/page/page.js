//# allFunctionsCalledOnLoad
// The browser compiles this file's functions as it loads it, not one by
// one as they are first called: most of them run as the page starts.
// The page around the game: one canvas that the game's desk is drawn into,
// the pointer and keys handed to the game, its message and input boxes as
// HTML dialogs, its saves kept in the browser's storage. Everything the
// game does is in the module (sector-one.wasm, whose loader the build puts
// before this script, or sector-one-unwinding.js and .wasm); this only
// connects it.
'use strict';

(() => {
    const canvas = document.getElementById('desk');
    const screen = canvas.getContext('2d', {alpha: false});
    const box = document.getElementById('box');
    const spoken = document.getElementById('spoken');
    const savePrefix = 'sector-one/saves/';
    const keeperKey = 'sector-one/keeper';
    const tab = Math.random().toString(36).slice(2) + Date.now().toString(36);
    let holding = false;
    const logged = []; // the game's log: what went wrong, in detail
    // The reader refuses larger files unread; no more is taken from a chosen one.
    const largestSave = 1 << 20;

    // The desktop's upward arrow, which CSS does not name.
    const upArrow = 'url("data:image/svg+xml,' + encodeURIComponent(
        '<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"><path d="M8 0.5 15 8H10.5V15.5H5.5V8H1z" ' +
        'fill="white" stroke="black"/></svg>') + '") 8 0, default';

    let module = null;
    let suspends = false; // the browser suspends the module while a box waits
    let game = 0;         // the game in the module
    let busy = 0;         // calls into the module under way: one may wait for a dialog or a file
    let queue = Promise.resolve();
    let zoom = 1;         // device pixels per desk pixel
    let desk = null;      // the desk at its own pixels, where zoom is not 1
    let shown = true;     // the desk canvas is on the screen as it stands
    let paintAsked = false;
    let boxesShown = 0;   // dialogs opened so far

    // One call into the module at a time, in order. A call that waits for
    // a dialog holds the queue; input meanwhile is the dialog's.
    function call(name, args) {
        const run = () => {
            ++busy;
            let done;
            if (suspends) {
                // Strings on the heap, not the stack: the call may be suspended.
                const strings = [];
                const values = args.map(a => (typeof a === 'string' ? strings[strings.push(module.allocateUTF8(a)) - 1] : a));
                done = module['_' + name](...values).finally(() => strings.forEach(module._free));
            } else {
                const types = args.map(a => (typeof a === 'string' ? 'string' : 'number'));
                done = Promise.resolve(module.ccall(name, 'number', types, args, {async: true}));
            }
            return done.finally(() => {
                if (--busy === 0 && paintAsked) requestAnimationFrame(paint);
            });
        };
        queue = queue.then(run, run);
        return queue;
    }

    function paint() {
        if (busy) return; // painted again when the call returns
        paintAsked = false;
        if (game) module.ccall('web_paint', null, ['number'], [game]);
    }

    function pixelsAt(pointer, width, height) {
        return new Uint8ClampedArray(module.HEAPU8.buffer, pointer, width * height * 4);
    }

    function showDialog(setUp) {
        return new Promise(resolve => {
            setUp();
            box.returnValue = '';
            ++boxesShown;
            box.addEventListener('close', () => resolve(box.returnValue), {once: true});
            box.showModal();
            (box.querySelector('input:not([hidden])') || document.getElementById('box-ok')).focus();
        });
    }

    // What the module calls.
    const page = {
        language(code) {
            document.documentElement.lang = code;
        },
        canvasSize(width, height, deskWidth, deskHeight, newZoom) {
            canvas.width = width;
            canvas.height = height;
            zoom = newZoom;
            // The desk is put over its own part at once: the rest in its colour.
            const [right, bottom] = [deskWidth * zoom, deskHeight * zoom];
            screen.fillStyle = 'rgb(0, 128, 128)';
            if (right < width) screen.fillRect(right, 0, width - right, height);
            if (bottom < height) screen.fillRect(0, bottom, Math.min(right, width), height - bottom);
            if (zoom === 1) {
                desk = null;
                return;
            }
            desk = document.createElement('canvas');
            desk.width = deskWidth;
            desk.height = deskHeight;
        },
        // Pixels of a picture whose top-left corner stands at (left, top) on
        // the desk, for the area (x, y, width, height) of the desk.
        put(pixels, width, height, left, top, x, y, areaWidth, areaHeight) {
            const picture = new ImageData(pixelsAt(pixels, width, height), width, height);
            const target = desk ? desk.getContext('2d', {alpha: false}) : screen;
            target.putImageData(picture, left, top, x - left, y - top, areaWidth, areaHeight);
            shown = false;
        },
        fill(x, y, width, height, red, green, blue) {
            const target = desk ? desk.getContext('2d', {alpha: false}) : screen;
            target.fillStyle = 'rgb(' + red + ', ' + green + ', ' + blue + ')';
            target.fillRect(x, y, width, height);
            shown = false;
        },
        // What was put is on the screen: each desk pixel a block of device pixels.
        show() {
            if (!desk || shown) return;
            shown = true;
            screen.imageSmoothingEnabled = false;
            screen.drawImage(desk, 0, 0, desk.width * zoom, desk.height * zoom);
        },
        cursor(kind) {
            canvas.style.cursor = ['default', 'pointer', upArrow][kind] || 'default';
        },
        schedulePaint() {
            if (paintAsked) return;
            paintAsked = true;
            if (!busy) requestAnimationFrame(paint);
        },
        beep() {
            try {
                const audio = page.audio || (page.audio = new AudioContext());
                const tone = audio.createOscillator(), gain = audio.createGain();
                tone.frequency.value = 880;
                gain.gain.value = 0.05;
                tone.connect(gain).connect(audio.destination);
                tone.start();
                tone.stop(audio.currentTime + 0.1);
            } catch (e) {
                // No sound here: the game goes on without its beep.
            }
        },
        message(text, ok) {
            // A screen reader reads it out, as it reads the desktop's boxes.
            spoken.textContent = '';
            spoken.textContent = text;
            return showDialog(() => {
                document.getElementById('box-text').textContent = text.replace(/\r\n/g, '\n');
                document.getElementById('box-label').hidden = true;
                document.getElementById('box-input').hidden = true;
                document.getElementById('box-cancel').hidden = true;
                document.getElementById('box-ok').textContent = ok;
            });
        },
        async input(caption, prompt, value, ok, cancel) {
            const field = document.getElementById('box-input');
            const answer = await showDialog(() => {
                document.getElementById('box-title').textContent = caption;
                document.getElementById('box-text').textContent = '';
                const label = document.getElementById('box-label');
                label.textContent = prompt;
                label.hidden = false;
                field.hidden = false;
                field.value = value;
                document.getElementById('box-cancel').hidden = false;
                document.getElementById('box-cancel').textContent = cancel;
                document.getElementById('box-ok').textContent = ok;
                setTimeout(() => field.select());
            });
            document.getElementById('box-title').textContent = 'Sector One';
            return answer === 'ok' ? field.value : null;
        },
        // The last games: rows of fields (entry, when, where, what is held
        // or why it cannot be loaded, whether it loads) and the words; the
        // entry chosen, "" for none, "\x01" for a file instead.
        chooseGame(listed, words) {
            const [title, when, where, held, none, load, other, cancel] = words.split('\x1f');
            const dialog = document.getElementById('games');
            const list = document.getElementById('games-list');
            const rows = listed.split('\x1e').filter(row => row).map(row => row.split('\x1f'));
            const date = new Intl.DateTimeFormat(document.documentElement.lang, {dateStyle: 'short', timeStyle: 'short'});
            document.getElementById('games-title').textContent = title;
            document.getElementById('games-label').textContent = when + ' · ' + where + ' · ' + held;
            document.getElementById('games-none').textContent = none;
            document.getElementById('games-none').hidden = rows.length > 0;
            list.hidden = rows.length === 0;
            list.replaceChildren(...rows.map(([entry, played, place, what, loads]) => {
                const option = new Option(date.format(new Date(Number(played))) + ' · ' + place + ' · ' + what, entry);
                option.disabled = loads !== '1';
                return option;
            }));
            list.selectedIndex = [...list.options].findIndex(o => !o.disabled);
            const button = document.getElementById('games-load');
            button.textContent = load;
            button.disabled = list.selectedIndex < 0;
            list.onchange = () => { button.disabled = list.selectedIndex < 0; };
            list.ondblclick = () => { if (list.selectedIndex >= 0) dialog.close('load'); };
            list.onkeydown = e => {
                if (e.key !== 'Enter') return;
                e.preventDefault();
                if (list.selectedIndex >= 0) dialog.close('load');
            };
            document.getElementById('games-other').textContent = other;
            document.getElementById('games-cancel').textContent = cancel;
            ++boxesShown;
            return new Promise(resolve => {
                dialog.returnValue = '';
                dialog.addEventListener('close', () => {
                    if (dialog.returnValue === 'load' && list.selectedIndex >= 0) resolve(list.value);
                    else resolve(dialog.returnValue === 'other' ? '\x01' : '');
                }, {once: true});
                dialog.showModal();
                (list.selectedIndex >= 0 ? list : document.getElementById('games-other')).focus();
            });
        },
        // The saved games, one item each: "time:bytes", a byte a character.
        storageList() {
            const lines = [];
            try {
                for (const key of Object.keys(localStorage)) {
                    if (!key.startsWith(savePrefix)) continue;
                    const item = localStorage.getItem(key);
                    lines.push(item.slice(0, item.indexOf(':')) + ' ' + key.slice(savePrefix.length));
                }
            } catch (e) {
                // No storage at all: nothing kept.
            }
            return lines.join('\n');
        },
        storageRead(name, bytes, length) {
            let item;
            try {
                item = localStorage.getItem(savePrefix + name);
            } catch (e) {
                return 4;
            }
            if (item === null) return 1;
            const text = item.slice(item.indexOf(':') + 1);
            const copy = module._malloc(text.length + 1);
            for (let i = 0; i < text.length; ++i)
                module.HEAPU8[copy + i] = text.charCodeAt(i);
            module.HEAP32[bytes >> 2] = copy;
            module.HEAP32[length >> 2] = text.length;
            return 0;
        },
        storageWrite(name, bytes, length, fresh, at, previous) {
            const key = savePrefix + name;
            let text = '';
            for (let i = 0; i < length; i += 8192)
                text += String.fromCharCode.apply(null, module.HEAPU8.subarray(bytes + i, bytes + Math.min(length, i + 8192)));
            try {
                const before = localStorage.getItem(key);
                if (fresh && before !== null) return 2;
                if (previous && before !== null) localStorage.setItem(savePrefix + previous, before);
                localStorage.setItem(key, Math.round(at) + ':' + text);
                return 0;
            } catch (e) {
                return e.name === 'QuotaExceededError' ? 3 : 4;
            }
        },
        storageRename(name, to) {
            try {
                const item = localStorage.getItem(savePrefix + name);
                if (item === null) return 1;
                if (localStorage.getItem(savePrefix + to) !== null) return 2;
                localStorage.setItem(savePrefix + to, item);
                localStorage.removeItem(savePrefix + name);
                return 0;
            } catch (e) {
                return e.name === 'QuotaExceededError' ? 3 : 4;
            }
        },
        storageRemove(name) {
            try {
                if (localStorage.getItem(savePrefix + name) === null) return 1;
                localStorage.removeItem(savePrefix + name);
                return 0;
            } catch (e) {
                return 4;
            }
        },
        // One tab keeps the store: the first to ask, while it stays open and
        // says so every few seconds.
        storageHold() {
            const now = Date.now();
            try {
                const keeper = JSON.parse(localStorage.getItem(keeperKey) || 'null');
                if (keeper && keeper.tab !== tab && keeper.until > now) return false;
                // Never over another tab that took the store meanwhile (this
                // one was in the browser's back-forward cache).
                const renew = () => {
                    const now = JSON.parse(localStorage.getItem(keeperKey) || 'null');
                    if (!now || now.tab === tab || now.until < Date.now())
                        localStorage.setItem(keeperKey, JSON.stringify({tab, until: Date.now() + 10000}));
                };
                renew();
                if (!holding) setInterval(renew, 3000);
                holding = true;
                return true;
            } catch (e) {
                return false;
            }
        },
        log(line) {
            logged.push(line);
        },
        download(bytes, length, name) {
            const blob = new Blob([module.HEAPU8.slice(bytes, bytes + length)], {type: 'application/json'});
            const link = document.createElement('a');
            link.href = URL.createObjectURL(blob);
            link.download = name;
            document.body.appendChild(link);
            link.click();
            link.remove();
            setTimeout(() => URL.revokeObjectURL(link.href), 60000);
        },
        // The file chosen: its name, its bytes on the heap where bytes and
        // length point.
        openFile(bytes, length) {
            const chooser = document.getElementById('open-file');
            chooser.value = '';
            return new Promise(resolve => {
                const chosen = async () => {
                    chooser.removeEventListener('cancel', cancelled);
                    const file = chooser.files[0];
                    if (!file) return resolve(null);
                    const read = new Uint8Array(await file.slice(0, largestSave + 1).arrayBuffer());
                    const copy = module._malloc(read.length || 1);
                    module.HEAPU8.set(read, copy);
                    module.HEAP32[bytes >> 2] = copy;
                    module.HEAP32[length >> 2] = read.length;
                    // By the name the player chose.
                    resolve(file.name.replace(/\0/g, '_') || 'save.json');
                };
                const cancelled = () => {
                    chooser.removeEventListener('change', chosen);
                    resolve(null);
                };
                chooser.addEventListener('change', chosen, {once: true});
                chooser.addEventListener('cancel', cancelled, {once: true});
                chooser.click();
            });
        },
        ended(language, text, resume, fresh) {
            document.getElementById('end-text').textContent = text;
            const again = (button, label, search) => {
                button.textContent = label;
                button.hidden = !label;
                button.onclick = () => { location.search = search; };
            };
            const lang = new URLSearchParams(location.search).get('lang');
            const keep = lang ? 'lang=' + encodeURIComponent(lang) : '';
            again(document.getElementById('end-resume'), resume, keep);
            again(document.getElementById('end-new'), fresh, keep ? keep + '&new' : 'new');
            document.getElementById('end').hidden = false;
            canvas.style.cursor = 'default';
            (resume ? document.getElementById('end-resume') : document.getElementById('end-new')).focus();
        },
    };

    // Inside a dialog, Tab goes round its own buttons and fields.
    for (const dialog of [box, document.getElementById('games')]) {
        dialog.addEventListener('keydown', e => {
            if (e.key !== 'Tab') return;
            const stops = [...dialog.querySelectorAll('input, select, button')].filter(el => !el.hidden && !el.disabled);
            const at = stops.indexOf(document.activeElement);
            e.preventDefault();
            stops[(at + (e.shiftKey ? stops.length - 1 : 1)) % stops.length].focus();
        });
    }
    const anyDialogOpen = () => box.open || document.getElementById('games').open;

    // The pointer, at the canvas's CSS pixels. Presses and releases wait
    // their turn behind a call still under way (one whose dialog has just
    // closed); moves meanwhile are of no use.
    const kinds = {mouse: 0, touch: 1, pen: 2};
    function pointer(type, e) {
        if (!game || (busy && type === 2)) return;
        const r = canvas.getBoundingClientRect();
        const mods = (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
        call('web_pointer', [game, type, kinds[e.pointerType] ?? 0, e.button, e.clientX - r.left, e.clientY - r.top,
                             e.timeStamp, mods]);
    }
    canvas.addEventListener('pointerdown', e => {
        e.preventDefault();
        canvas.focus();
        canvas.setPointerCapture(e.pointerId);
        pointer(0, e);
    });
    canvas.addEventListener('pointerup', e => pointer(1, e));
    canvas.addEventListener('pointermove', e => {
        if (e.buttons === 0 && e.pointerType !== 'mouse') return;
        pointer(2, e);
    });
    // A touch the browser took over ends where nothing is: no click.
    canvas.addEventListener('pointercancel', e => {
        if (game) call('web_pointer', [game, 1, kinds[e.pointerType] ?? 0, e.button, -1, -1, e.timeStamp, 0]);
    });
    canvas.addEventListener('contextmenu', e => e.preventDefault());

    // The keys of the desktop edition: the buttons' keys, F5 and F9,
    // Ctrl+S and Ctrl+O (Cmd on a Mac).
    function keyOf(e) {
        const command = e.ctrlKey || e.metaKey;
        if (e.key === 'Tab' && !command && !e.altKey) return 0;
        if (e.key === ' ' && !command && !e.altKey) return 1;
        if (e.key === 'Enter' && !command && !e.altKey) return 2;
        const plain = !command && !e.altKey && !e.shiftKey;
        if (e.key === 'F5' && plain) return 3;
        if (e.key === 'F9' && plain) return 4;
        if (command && !e.altKey && !e.shiftKey && e.key.toLowerCase() === 's') return 5;
        if (command && !e.altKey && !e.shiftKey && e.key.toLowerCase() === 'o') return 6;
        return -1;
    }
    window.addEventListener('keydown', e => {
        if (anyDialogOpen() || !document.getElementById('end').hidden) return;
        const key = keyOf(e);
        if (key < 0) return;
        e.preventDefault();
        if (!game || (e.repeat && key >= 3)) return;
        call('web_key', [game, key, e.shiftKey ? 1 : 0]);
    });

    function viewport() {
        return [Math.max(1, Math.floor(window.innerWidth)), Math.max(1, Math.floor(window.innerHeight)),
                window.devicePixelRatio || 1];
    }
    let resizing = false;
    window.addEventListener('resize', () => {
        if (!game || resizing) return;
        resizing = true;
        requestAnimationFrame(() => {
            resizing = false;
            call('web_resize', [game, ...viewport()]);
        });
    });

    // Leaving the page saves the game as it stands; coming back continues it.
    function leave() {
        if (game && !busy) module.ccall('web_leave', null, ['number'], [game]);
    }
    window.addEventListener('pagehide', () => {
        leave();
        // Another tab may keep the store from now on.
        try {
            if (holding && JSON.parse(localStorage.getItem(keeperKey) || 'null')?.tab === tab) localStorage.removeItem(keeperKey);
        } catch (e) {
            // Nothing kept, nothing to give up.
        }
    });
    document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'hidden') leave();
    });

    // The module's calls that wait for the player, and the page's calls
    // into it that may lead to one.
    const waiting = ['page_message', 'page_input', 'page_open_file', 'page_choose_game'];
    const waits = ['web_start', 'web_resize', 'web_pointer', 'web_key'];

    // The language: ?lang=ru|en, otherwise the browser's own.
    async function start() {
        // The code the page began compiling as it loaded (index.html).
        const loaded = window.sectorOneLoading;
        suspends = loaded.suspends;
        await loaded.script;
        const loading = (suspends ? SectorOne : SectorOneUnwinding)({
            page,
            instantiateWasm(imports, receive) {
                // What waits for the player suspends the calls that led there.
                if (suspends) for (const name of waiting) imports.env[name] = new WebAssembly.Suspending(imports.env[name]);
                loaded.code.then(code => WebAssembly.instantiate(code, imports)).then(instance => {
                    if (!suspends) return receive(instance);
                    const exports = {...instance.exports};
                    for (const name of waits) exports[name] = WebAssembly.promising(exports[name]);
                    return receive({exports});
                });
                return {};
            },
        });
        module = await loading;
        const pictures = new Uint8Array(await loaded.pictures);
        const copy = module._malloc(pictures.length);
        module.HEAPU8.set(pictures, copy);
        module._web_take_pictures(copy, pictures.length);
        const search = new URLSearchParams(location.search);
        const languages = (navigator.languages || [navigator.language || '']).join(',');
        game = await call('web_start', [search.get('lang') || '', languages, search.has('new') ? 0 : 1, ...viewport()]);
        // The three windows are on the canvas: the first frame that shows them.
        // The dialogs' font is loaded from then on, ready for the first box.
        requestAnimationFrame(() => {
            performance.mark('sector-one-first-frame');
            for (const font of ['13px "DejaVu Sans"', 'bold 11px "DejaVu Sans"']) document.fonts.load(font);
        });
        canvas.focus();
    }
    window.sectorOne = {
        // Where a player sees a window's control, in the canvas's CSS pixels.
        where(window, control) {
            const at = game && !busy ? module.ccall('web_where', 'number', ['number', 'string', 'string'],
                                                    [game, window, control || '']) : -1;
            return at < 0 ? null : {x: Math.floor(at / 65536), y: at % 65536};
        },
        ready: () => game !== 0,
        // The game's log since the page opened.
        log: () => logged.slice(),
        // A full repaint of the room on screen, timed over n rounds against
        // one putImageData of the same area and one of the whole canvas:
        // milliseconds per round each.
        measureRepaint(n) {
            const area = module._malloc(16);
            const time = (round) => {
                const start = performance.now();
                for (let i = 0; i < n; ++i) {
                    round();
                    screen.getImageData(0, 0, 1, 1); // the canvas has taken it
                }
                return (performance.now() - start) / n;
            };
            const repaint = time(() => module.ccall('web_repaint', null, ['number', 'number'], [game, area]));
            const [x, y, w, h] = new Int32Array(module.HEAP32.buffer, area, 4);
            module._free(area);
            const frame = screen.getImageData(0, 0, canvas.width, canvas.height);
            const put = time(() => screen.putImageData(frame, 0, 0, x, y, w, h));
            const whole = time(() => screen.putImageData(frame, 0, 0));
            return {repaint, put, whole, area: [x, y, w, h]};
        },
        // How many dialogs have opened: one may open as soon as the last closes.
        boxes: () => boxesShown,
        idle: () => game !== 0 && busy === 0,
    };
    start();
})();
