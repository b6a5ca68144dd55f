// The item catalogue: every item the player can carry, by the key that
// saved games and the rooms' checks use, the name the status panel shows
// (a source text, translated where it is shown) and its picture.
#pragma once

#include "game/Texts.h"

#include <span>
#include <string_view>

namespace items {

struct Item {
    std::string_view key;
    std::string_view name;
    std::string_view picture; // catalogue id
};

// clang-format off
//                                 Key       Name                                                  Picture
inline constexpr Item Firecracker {"xlop",   GAME_TEXT("Game", "Хлопушка"),                        "P70"};
inline constexpr Item Coins       {"$10",    GAME_TEXT("Game", "10 зуларов"),                      "P15"};
inline constexpr Item Binoculars  {"bino",   GAME_TEXT("Game", "Суперволокон. бинокль"),           "P25"};
inline constexpr Item DeadBattery {"batt",   GAME_TEXT("Game", "Дохлая батарейка"),                "P33"};
inline constexpr Item Battery     {"batz",   GAME_TEXT("Game", "Заряженная батарейка"),            "P69"};
inline constexpr Item KeyCard     {"card",   GAME_TEXT("Game", "Карточка-ключ"),                   "P43"};
// The card once re-coded: it looks and reads as before.
inline constexpr Item RecodedCard {"cardne", KeyCard.name,                                         KeyCard.picture};
inline constexpr Item Coder       {"coder",  GAME_TEXT("Game", "Кодировщик без бат."),             "P45"};
inline constexpr Item HalfCoder   {"coder1", GAME_TEXT("Game", "Полузаряженный кодировщик"),       Coder.picture};
inline constexpr Item FullCoder   {"coder2", GAME_TEXT("Game", "Заряженный кодировщик"),           Coder.picture};
// The charged coder with the card in it.
inline constexpr Item LoadedCoder {"coder3", FullCoder.name,                                       Coder.picture};
inline constexpr Item Wrench      {"wrench", GAME_TEXT("Game", "Долбаный ключ"),                   "P51"};
inline constexpr Item Beer        {"beer",   GAME_TEXT("Game", "Пиво \"Мгновенная смерть\""),      "P53"};
// Sold in three looks; each keeps the one it was bought in.
inline constexpr Item Food        {"eat",    GAME_TEXT("Game", "Несъедобная фигня"),               "P54"};
inline constexpr Item Vest        {"vest",   GAME_TEXT("Game", "Бронежилет"),                      "P64"};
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
