// The item catalogue: every item the player can carry, by the key that
// saved games and the rooms' checks use, the name the status panel shows
// (a source text, translated where it is shown) and its picture.
#pragma once

#include "game/Texts.h"

#include <span>
#include <string_view>

namespace items {

// Where an item goes back to when the player puts it back: a place where
// one was found and is gone, so that it lies there again, or the snack
// bar's shelf, which never runs out.
struct Home {
    int room;
    std::string_view shown;      // the picture of the item lying there; none for the shelf
    std::string_view taken = {}; // a picture of the place without it, hidden again
    bool byTag = false;          // the place keeps in the picture's Tag whether it holds the item
};

struct Item {
    std::string_view key;
    std::string_view name;
    std::string_view picture;      // catalogue id
    std::span<const Home> homes{}; // in order of preference; none: it cannot be put back
};

// clang-format off
//                                         Room  Shown      Hidden    By Tag
inline constexpr Home CoinsHomes[]       {{ 4,   "Thing",   {},       true}};
inline constexpr Home BinocularsHomes[]  {{ 8,   "Image12"},
                                          {16,   "Image6"}};
inline constexpr Home DeadBatteryHomes[] {{16,   "Image8"},
                                          { 9,   "Kucha",   "Kucha2"}};
inline constexpr Home KeyCardHomes[]     {{15,   "Thing"}};
inline constexpr Home CoderHomes[]       {{16,   "Image5"}};
inline constexpr Home WrenchHomes[]      {{17,   "Thing"}};
inline constexpr Home VestHomes[]        {{19,   "Thing"}};
inline constexpr Home SnackBarShelf[]    {{18,   {}}};

// The firecracker was never found anywhere, and what the player made
// (a charged battery or coder, the re-coded card) was not either.
//                                 Key       Name                                                  Picture  Homes
inline constexpr Item Firecracker {"xlop",   GAME_TEXT("Game", "Хлопушка"),                        "P70"};
inline constexpr Item Coins       {"$10",    GAME_TEXT("Game", "10 зуларов"),                      "P15",   CoinsHomes};
inline constexpr Item Binoculars  {"bino",   GAME_TEXT("Game", "Суперволокон. бинокль"),           "P25",   BinocularsHomes};
inline constexpr Item DeadBattery {"batt",   GAME_TEXT("Game", "Дохлая батарейка"),                "P33",   DeadBatteryHomes};
inline constexpr Item Battery     {"batz",   GAME_TEXT("Game", "Заряженная батарейка"),            "P69"};
inline constexpr Item KeyCard     {"card",   GAME_TEXT("Game", "Карточка-ключ"),                   "P43",   KeyCardHomes};
// The card once re-coded: it looks and reads as before.
inline constexpr Item RecodedCard {"cardne", KeyCard.name,                                         KeyCard.picture};
inline constexpr Item Coder       {"coder",  GAME_TEXT("Game", "Кодировщик без бат."),             "P45",   CoderHomes};
inline constexpr Item HalfCoder   {"coder1", GAME_TEXT("Game", "Полузаряженный кодировщик"),       Coder.picture};
inline constexpr Item FullCoder   {"coder2", GAME_TEXT("Game", "Заряженный кодировщик"),           Coder.picture};
// The charged coder with the card in it.
inline constexpr Item LoadedCoder {"coder3", FullCoder.name,                                       Coder.picture};
inline constexpr Item Wrench      {"wrench", GAME_TEXT("Game", "Долбаный ключ"),                   "P51",   WrenchHomes};
inline constexpr Item Beer        {"beer",   GAME_TEXT("Game", "Пиво \"Мгновенная смерть\""),      "P53",   SnackBarShelf};
// Sold in three looks; each keeps the one it was bought in.
inline constexpr Item Food        {"eat",    GAME_TEXT("Game", "Несъедобная фигня"),               "P54",   SnackBarShelf};
inline constexpr Item Vest        {"vest",   GAME_TEXT("Game", "Бронежилет"),                      "P64",   VestHomes};
// clang-format on

// Every item, in the order above.
std::span<const Item* const> All();
// The item of that key, or nullptr.
const Item* Find(std::string_view key);

// A thing of which the town holds a fixed number, whatever item it is at
// the moment (the coder charged or not, the card re-coded or not). An item
// may be two things at once: the coder with the card in it.
struct OneTimeThing {
    std::string_view what;
    int most; // how many may exist at once
    std::span<const Item* const> as;
};
std::span<const OneTimeThing> OneTimeThings();

} // namespace items
