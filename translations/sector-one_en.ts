<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Game</name>
    <message>
        <location filename="../inventory/Items.h" line="+51"/>
        <source>Карточка-ключ</source>
        <translation>Key card</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Кодировщик без бат.</source>
        <translation>Coder, no battery</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Суперволокон. бинокль</source>
        <translation>Superfiber binoculars</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Дохлая батарейка</source>
        <translation>Dead battery</translation>
    </message>
    <message>
        <location filename="../rooms/Sector1_17.cpp" line="+43"/>
        <source>- Эй, куда ты попер, гад?!<byte value="xd"/>
А кто мне заплатит за ВСЕ ЭТО???<byte value="xd"/>
С тебя 100 тысяч зуларов, прохиндяй!</source>
        <translation>- Hey, where d&apos;you think you&apos;re off to, you rat?!<byte value="xd"/>
And who&apos;s gonna pay me for ALL THIS???<byte value="xd"/>
You owe me 100,000 zulars, you crook!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>- Но у меня нет столько...</source>
        <translation>- But I don&apos;t have that much...</translation>
    </message>
    <message>
        <location filename="../inventory/ItemRules.cpp" line="+40"/>
        <location filename="../rooms/Sector1_17.cpp" line="+1"/>
        <source>ИГРА ОКОНЧЕНА</source>
        <translation>GAME OVER</translation>
    </message>
    <message>
        <location filename="../inventory/Items.h" line="+10"/>
        <source>Долбаный ключ</source>
        <translation>Damn wrench</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Пиво &quot;Мгновенная смерть&quot;</source>
        <translation>&quot;Instant Death&quot; beer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Несъедобная фигня</source>
        <translation>Inedible junk</translation>
    </message>
    <message>
        <location filename="../rooms/Sector1_19.cpp" line="+67"/>
        <source>Вы увидели код карточки одного из космеров: &quot;%1&quot;</source>
        <extracomment>%1 is the card code, digits only</extracomment>
        <translation>You saw the card code of one of the cosmers: &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../inventory/Items.h" line="+1"/>
        <source>Бронежилет</source>
        <translation>Body armor</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Заряженная батарейка</source>
        <translation>Charged battery</translation>
    </message>
    <message>
        <location filename="../rooms/Sector1_20.cpp" line="+46"/>
        <source>- Эй, стой куда идешь?! Это запретная зона!!! Выметайся!</source>
        <translation>- Hey, stop! Where are you going?! Restricted zone!!! Beat it!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>- Эй, что за фигня, Джек?</source>
        <translation>- Hey, what the heck is that, Jack?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>- Не знаю... Давай глянем!</source>
        <translation>- Dunno... Let&apos;s take a look!</translation>
    </message>
    <message>
        <location filename="../rooms/Sector1_22.cpp" line="+50"/>
        <source>О&apos;кей, ваша карточка подошла к замку этого космера!<byte value="xd"/>
Причем именно этот корабль вы и видели в окне Оружейного склада!</source>
        <translation>Okay, your card fits the lock of this cosmer!<byte value="xd"/>
And it&apos;s the very ship you saw through the Armory window!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Вы включили гипермотор и подняли космер в воздух...</source>
        <translation>You switched on the hypermotor and lifted the cosmer into the air...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>А что ждет вас дальше - это...</source>
        <translation>And what awaits you next...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>...будет в другой версии игры!.. ;)</source>
        <translation>...is a story for another version of the game! ;)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>К сожалению, ваш карточка-ключ не подходит к замку этого корабля!</source>
        <translation>Unfortunately, your key card doesn&apos;t fit the lock of this ship!</translation>
    </message>
    <message>
        <location filename="../inventory/Items.h" line="-3"/>
        <source>10 зуларов</source>
        <translation>10 zulars</translation>
    </message>
    <message>
        <location filename="../rooms/Sector1_9.cpp" line="+69"/>
        <source>Спасибо, за пиво, братан!</source>
        <translation>Thanks for the beer, bro!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>- Куда лапы развысовывал, хам?! Это НАШЕ!!!</source>
        <translation>- Get your paws off that, you lout! That&apos;s OURS!!!</translation>
    </message>
    <message>
        <location filename="../inventory/ThingBox.cpp" line="+17"/>
        <source>Неизвестный предмет</source>
        <translation>Unknown item</translation>
    </message>
    <message>
        <location filename="../inventory/ItemRules.cpp" line="-21"/>
        <source>Это будет настолько глупо, что ты покраснеешь сам, Дорвин!</source>
        <translation>That would be so stupid you&apos;d never live it down, Dorvin!</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Кодировщик не полностью заряжен! Не получается включить.</source>
        <translation>The coder isn&apos;t fully charged! It won&apos;t switch on.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Вставьте, пожалуйста, карточку</source>
        <translation>Please insert the card</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>- Фу! Я не буду есть эту дрянь!</source>
        <translation>- Yuck! I&apos;m not eating this muck!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Меня сейчас стошнит!..</source>
        <translation>- I&apos;m gonna throw up!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Такое нормальные люди не едят!</source>
        <translation>- Normal people don&apos;t eat stuff like that!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Вы посмотрели на это &quot;блюдо&quot; - на вашем лице появилась &quot;рвотная&quot; мимика...</source>
        <translation>You looked at this &quot;dish&quot; and your face twisted into a retching grimace...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Такое вы никогда не пробовали и, в общем, не рекомендую!</source>
        <translation>You&apos;ve never tasted anything like it and, frankly, I wouldn&apos;t recommend it!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- От этого дурно попахивает! Неужели это кто-то ест?!</source>
        <translation>- This stuff reeks! Does anybody actually eat it?!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Вы уже сомневаетесь в целесообразности своей покупки.</source>
        <translation>You are starting to doubt the wisdom of your purchase.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Как можно устоять перед ТАКИМ пивом! У-у!</source>
        <translation>How could anyone resist SUCH a beer?! Oo-ooh!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Вы отпили немного и ...</source>
        <translation>You took a sip and...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- А-а-а! Помогиттттт..е..!</source>
        <translation>- A-a-agh! Helppppp... me...!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Но никто уже вас не слышал...</source>
        <translation>But no one could hear you anymore...</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Этот предмет некуда положить обратно.</source>
        <translation>There is nowhere to put this back.</translation>
    </message>
    <message>
        <location filename="../inventory/Items.h" line="+8"/>
        <source>Полузаряженный кодировщик</source>
        <translation>Half-charged coder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Заряженный кодировщик</source>
        <translation>Charged coder</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Хлопушка</source>
        <translation>Firecracker</translation>
    </message>
    <message>
        <location filename="../inventory/ItemRules.cpp" line="-75"/>
        <source>Вам нужен заряженный кодировщик</source>
        <translation>You need a charged coder</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Вы вставили карточку в кодировщик</source>
        <translation>You inserted the card into the coder</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Перекодирование карточки</source>
        <translation>Card Re-coding</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Введите новый код:</source>
        <translation>Enter the new code:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Перекодировка окончена.</source>
        <translation>Re-coding complete.</translation>
    </message>
    <message>
        <location filename="../app/SavePolicy.cpp" line="+22"/>
        <source>Начинается новая игра.</source>
        <translation>A new game begins.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Игра продолжается как была.</source>
        <translation>The game continues as before.</translation>
    </message>
    <message>
        <location filename="../shell/qt/QtSaves.cpp" line="+40"/>
        <source>Сохранённые игры (*%1)</source>
        <translation>Saved games (*%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Сохранить игру</source>
        <translation>Save Game</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+28"/>
        <source>Загрузить игру</source>
        <translation>Load Game</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>игра окончена</source>
        <translation>the game ended</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>предыдущее автосохранение</source>
        <translation>the autosave before the last</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Когда</source>
        <translation>When</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Где</source>
        <translation>Where</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Что при себе</source>
        <translation>Carrying</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Сохранённых игр ещё нет.</source>
        <translation>No saved games yet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Другой файл…</source>
        <translation>Other File…</translation>
    </message>
    <message>
        <location filename="../app/SavePolicy.cpp" line="+425"/>
        <source>Игра сохранена. F9 вернёт её.</source>
        <translation>Game saved. Press F9 to load it.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Быстрого сохранения ещё нет: F5 сохраняет игру.</source>
        <translation>No quick save yet. Press F5 to save the game.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Игра сохранена в файл «%1».</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation>Game saved to the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="-292"/>
        <source>Игра не сохранена:<byte value="xd"/>
%1</source>
        <extracomment>%1 says why</extracomment>
        <translation>The game was not saved:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="-163"/>
        <source>Сохранённая игра не загружена:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>The saved game was not loaded:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>Прежний файл не читался:<byte value="xd"/>
%1<byte value="xd"/>
Он отложен под именем «%2».</source>
        <extracomment>%1 is a file and what was wrong with it, %2 the name it has now</extracomment>
        <translation>The file that was there could not be read:<byte value="xd"/>
%1<byte value="xd"/>
It was put aside as &quot;%2&quot;.</translation>
    </message>
    <message>
        <location line="+111"/>
        <location line="+17"/>
        <source>Автосохранение не удалось:<byte value="xd"/>
%1</source>
        <extracomment>%1 says why</extracomment>
        <translation>The autosave failed:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Файл оставлен как был.</source>
        <extracomment>said of a file that could not be loaded</extracomment>
        <translation>The file was left as it is.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Файл отложен под именем «%1».</source>
        <extracomment>%1 is the name the file has now</extracomment>
        <translation>The file was put aside as &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Последнее автосохранение не загружено:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Игра продолжается с автосохранения перед ним.</source>
        <extracomment>%1 says why</extracomment>
        <translation>The last autosave was not loaded:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
The game continues from the autosave before it.</translation>
    </message>
    <message>
        <location filename="../game/SaveFile.cpp" line="+123"/>
        <location line="+3"/>
        <source>это не файл сохранённой игры</source>
        <translation>this is not a saved game</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>в файле нет правильной версии формата</source>
        <translation>the file has no valid format version</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>файл записан более новой версией игры (формат %1, эта версия читает формат %2)</source>
        <translation>the file was written by a newer version of the game (format %1, this version reads format %2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>неизвестное поле «%1»</source>
        <translation>unknown field &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>поле «gameVersion» должно быть текстом</source>
        <translation>the field &quot;gameVersion&quot; must be text</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>в файле нет окон</source>
        <translation>the file has no windows</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>неизвестное окно «%1»</source>
        <translation>unknown window &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>нет окна «%1»</source>
        <translation>the window &quot;%1&quot; is missing</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>«%1»</source>
        <extracomment>a name from a saved game&apos;s file, such as Room9.Man1, in quotes</extracomment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, поле «%2»</source>
        <extracomment>%1 is a window or a control, %2 a field of it in a saved game&apos;s file</extracomment>
        <translation>%1, field &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: ожидается true или false</source>
        <translation>%1: true or false expected</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: ожидается целое число</source>
        <translation>%1: a whole number expected</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+150"/>
        <source>%1: недопустимое значение</source>
        <translation>%1: value out of range</translation>
    </message>
    <message>
        <location line="-144"/>
        <source>%1: ожидается текст</source>
        <translation>%1: text expected</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>окно «%1»</source>
        <translation>window &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+38"/>
        <location line="+17"/>
        <source>%1: ожидается объект</source>
        <translation>%1: an object expected</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>%1: нет поля «visible»</source>
        <translation>%1: no field &quot;visible&quot;</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+50"/>
        <source>%1: неизвестное поле «%2»</source>
        <translation>%1: unknown field &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>%1: ожидается {&quot;left&quot;: …, &quot;top&quot;: …}</source>
        <translation>%1: {&quot;left&quot;: …, &quot;top&quot;: …} expected</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>в окне «%1» нет элемента «%2»</source>
        <translation>the window &quot;%1&quot; has no control &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>%1: ожидается &quot;box&quot; или &quot;frame&quot;</source>
        <translation>%1: &quot;box&quot; or &quot;frame&quot; expected</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>окно «%1» должно быть открыто</source>
        <translation>the window &quot;%1&quot; must be open</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: неизвестная картинка «%2»</source>
        <translation>%1: unknown picture &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+77"/>
        <location filename="../app/SaveReasons.cpp" line="+23"/>
        <source>файл слишком велик для сохранённой игры</source>
        <translation>the file is too large for a saved game</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../app/SaveReasons.cpp" line="+8"/>
        <source>файл повреждён или обрезан</source>
        <translation>the file is damaged or cut off</translation>
    </message>
    <message>
        <location filename="../app/SavePolicy.cpp" line="-385"/>
        <source>не удалось записать файл «%1»: %2</source>
        <translation>could not write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../app/GameName.h" line="+9"/>
        <source>Сектор Один</source>
        <translation>Sector One</translation>
    </message>
    <message>
        <location filename="../shell/qt/CommandLine.cpp" line="+109"/>
        <source>оригинал</source>
        <translation>the original</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Приключенческая игра в 22 комнатах, в которую играют мышью.
Собственные параметры Qt (-platform ИМЯ, -display ДИСПЛЕЙ, -style СТИЛЬ,
-reverse…) передаются Qt; их перечисляет --help-all.</source>
        <translation>A point-and-click adventure in 22 rooms.
Qt&apos;s own options (-platform NAME, -display DISPLAY, -style STYLE,
-reverse...) are passed on to Qt; --help-all lists them.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Вывести справку по параметрам и выйти.</source>
        <translation>Print the options and exit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Вывести справку вместе с собственными параметрами Qt и выйти.</source>
        <translation>Print the options together with Qt&apos;s own and exit.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Вывести версию и выйти.</source>
        <translation>Print the version and exit.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Собственный параметр Qt, передаётся Qt.</source>
        <translation>Qt&apos;s own option, passed on to Qt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Играть на языке &lt;язык&gt;: %1. Без этого параметра язык выбирает система (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Вместо языка, которого в игре нет, выбирается английский, а вместо белорусского и казахского — русский, как и в локали C.</source>
        <extracomment>%1 lists the languages</extracomment>
        <translation>Play in &lt;language&gt;: %1. Without it, the system&apos;s language decides (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). A language the game does not speak means English, except Belarusian and Kazakh, which mean Russian, as does the C locale.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Продолжить игру с того места, где её оставили (игра сохраняется всякий раз, когда вы покидаете комнату). После концовки или если ничего ещё не сохранено, начинается новая игра.</source>
        <translation>Resume the game where it was last left (it is saved whenever you leave a room). After an ending, or with nothing saved yet, a new game starts.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>язык</source>
        <translation>language</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Показать всю игру в одном окне: комнаты, HUD и THINGS внутри него (F11 — во весь экран). Так игра открывается в сеансе Wayland без X-сервера.</source>
        <translation>Show the whole game in one window, its rooms, HUD and THINGS inside it (F11: full screen). The default on a Wayland session without an X server.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ФАЙЛ</source>
        <translation>FILE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Начать с сохранённой игры из ФАЙЛА.</source>
        <translation>Start with the saved game in FILE.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Неизвестный язык «%1» (известны: %2).</source>
        <extracomment>%1 is the language asked for, %2 lists the known ones</extracomment>
        <translation>Unknown language &apos;%1&apos; (known: %2).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--continue и ФАЙЛ сохранённой игры нельзя указать вместе.</source>
        <translation>--continue and a saved game FILE cannot be given together.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Подробнее: «%1 --help».</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Try &apos;%1 --help&apos; for more information.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Лишний аргумент «%1».</source>
        <extracomment>%1 is the argument</extracomment>
        <translation>Unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <location filename="../shell/qt/DisplayChoice.cpp" line="+89"/>
        <source>%1: дисплей не найден: запустите игру из графического сеанса или задайте DISPLAY (X11) или WAYLAND_DISPLAY (Wayland)
</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1: no display found: start it from a desktop session, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland)
</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1: не удаётся открыть окно (%2): запустите игру из графического сеанса или проверьте DISPLAY, WAYLAND_DISPLAY и QT_QPA_PLATFORM
</source>
        <extracomment>%1 is the program&apos;s name, %2 what Qt said</extracomment>
        <translation>%1: cannot open a window (%2): start it from a desktop session, or check DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM
</translation>
    </message>
    <message>
        <location filename="../app/SaveReasons.cpp" line="-18"/>
        <source>такого файла нет</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>нет прав на этот файл или его папку</source>
        <translation>no permission for the file or its folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>на диске нет места</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>диск доступен только для чтения</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>это не обычный файл</source>
        <translation>it is not an ordinary file</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>символические ссылки на файл ведут по кругу</source>
        <translation>its symbolic links go round in a circle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>файл с таким именем уже есть</source>
        <translation>a file of that name already exists</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>не найдена домашняя папка, где хранятся сохранения</source>
        <translation>there is no home folder to keep saves in</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>сохранение не прошло проверку (%1): это ошибка игры</source>
        <extracomment>%1 says what is wrong with the save the game made</extracomment>
        <translation>the save failed its own check (%1): this is a fault in the game</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>система отказала: %1</source>
        <extracomment>%1 is the system&apos;s own message</extracomment>
        <translation>the system refused: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>«%1»: %2</source>
        <extracomment>%1 is a file as the player named it, %2 what is wrong with it</extracomment>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../shell/web/main.cpp" line="+51"/>
        <source>Игра сохранена и продолжится, когда вы вернётесь.</source>
        <translation>The game is saved and continues when you come back.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Игра окончена.</source>
        <translation>The game is over.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Продолжить</source>
        <translation>Continue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Новая игра</source>
        <translation>New game</translation>
    </message>
    <message>
        <location filename="../shell/web/WebHost.cpp" line="+40"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
