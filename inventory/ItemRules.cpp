/*
 * Carries out a use or a put-back for one slot by matching the slot's key against the catalogue.
 * UseOnItsOwn tries the plain remarks first, then the items with an effect; PutBack walks the
 * item's homes until one accepts it. The coder's progress is held in the slots' keys alone: two
 * batteries take it from coder through coder1 to coder2, the card turns it into coder3, and
 * re-coding leaves either cardne or coder2 with the old card.
 */
#include "inventory/ItemRules.h"

#include "game/Game.h"
#include "game/Texts.h"
#include "inventory/Items.h"
#include "inventory/ThingBox.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>
#include <utility>

namespace items {
namespace {

// Items that only remark on themselves when used on their own.
constexpr std::pair<const Item*, std::string_view> kRemarks[] = {
    {&Firecracker, GAME_TEXT("Game", "Это будет настолько глупо, что ты покраснеешь сам, Дорвин!")},
    {&Coder, GAME_TEXT("Game", "Кодировщик не полностью заряжен! Не получается включить.")},
    {&HalfCoder, GAME_TEXT("Game", "Кодировщик не полностью заряжен! Не получается включить.")},
    {&FullCoder, GAME_TEXT("Game", "Вставьте, пожалуйста, карточку")},
};

constexpr std::array<std::string_view, 7> kFoodMessages = {
    GAME_TEXT("Game", "- Фу! Я не буду есть эту дрянь!"),
    GAME_TEXT("Game", "- Меня сейчас стошнит!.."),
    GAME_TEXT("Game", "- Такое нормальные люди не едят!"),
    GAME_TEXT("Game", "Вы посмотрели на это \"блюдо\" - на вашем лице появилась \"рвотная\" мимика..."),
    GAME_TEXT("Game", "Такое вы никогда не пробовали и, в общем, не рекомендую!"),
    GAME_TEXT("Game", "- От этого дурно попахивает! Неужели это кто-то ест?!"),
    GAME_TEXT("Game", "Вы уже сомневаетесь в целесообразности своей покупки."),
};

constexpr std::string_view kBeerMessages[] = {
    GAME_TEXT("Game", "Как можно устоять перед ТАКИМ пивом! У-у!"),
    GAME_TEXT("Game", "Вы отпили немного и ..."),
    GAME_TEXT("Game", "- А-а-а! Помогиттттт..е..!"),
    GAME_TEXT("Game", "Но никто уже вас не слышал..."),
    GAME_TEXT("Game", "ИГРА ОКОНЧЕНА"),
};

// One charged battery moves the coder one state on; the charged coder
// takes a battery without effect (no `to`). Later rows win.
struct Charge {
    const Item* from;
    const Item* to;
};
constexpr Charge kCharges[] = {
    {&Coder, &HalfCoder},
    {&HalfCoder, &FullCoder},
    {&FullCoder, nullptr},
};

// Nothing is taken from THINGS here, so the same food can be tried again and draws a new remark
// each time.
void EatFood(vcl::TApplication& app) {
    app.Randomize();
    const int r = app.Random(int(kFoodMessages.size()));
    app.ShowMessage(std::string(kFoodMessages[std::size_t(r)]));
}

void DrinkBeer(vcl::TApplication& app) {
    for (std::string_view message : kBeerMessages)
        app.ShowMessage(std::string(message));
    app.Terminate();
}

// Reached only with the key card in the used slot, so the second FindThing has a card to find.
// SetItem changes just the key; the coder's name and picture can stay because LoadedCoder shares
// both with FullCoder.
void InsertCard(vcl::TApplication& app, TTHINGS& things) {
    const int coder = things.FindThing(FullCoder);
    if (coder == 0) {
        app.ShowMessage(GAME_TEXT("Game", "Вам нужен заряженный кодировщик"));
        return;
    }
    things.SetItem(coder, LoadedCoder);
    things.TakeAway(things.FindThing(KeyCard));
    app.ShowMessage(GAME_TEXT("Game", "Вы вставили карточку в кодировщик"));
}

// The code the player has seen, if any.
std::optional<std::string> SeenCardCode(const game::Game& game) {
    // The first window that is a CardCodeSource decides, even when it answers that no code has
    // been seen yet.
    for (const vcl::TForm* form : game.Windows())
        if (const auto* source = dynamic_cast<const CardCodeSource*>(form)) return source->CardCode();
    return std::nullopt;
}

void RecodeCard(game::Game& game, TTHINGS& things) {
    vcl::TApplication& app = game.Application();
    // The card comes back whatever the answer: without a slot for it the
    // coder keeps it and nothing is asked.
    if (!things.HasFreeSlot()) return;
    const std::string answer = app.InputBox(GAME_TEXT("Game", "Перекодирование карточки"),
                                            GAME_TEXT("Game", "Введите новый код:"), "0000000");
    // The card must be in a slot before the answer is judged, because success renames that very
    // slot. With coder3 in slot 2 and slot 3 free, the card lands in slot 3; a right code empties
    // slot 2 and makes slot 3 cardne, a wrong one turns slot 2 into coder2 and leaves slot 3 as
    // card. A code the player has not seen counts as wrong, whatever was typed.
    things.Give(KeyCard);
    const std::optional<std::string> code = SeenCardCode(game);
    if (code && answer == *code) {
        app.Beep();
        things.TakeAway(things.FindThing(LoadedCoder));
        if (const int card = things.FindThing(KeyCard)) things.SetItem(card, RecodedCard);
    } else if (const int coder = things.FindThing(LoadedCoder)) {
        // A failed attempt leaves the coder charged and empty, so the one
        // card goes in again for the next try.
        things.SetItem(coder, FullCoder);
    }
    app.ShowMessage(GAME_TEXT("Game", "Перекодировка окончена."));
}

void ChargeCoder(TTHINGS& things, int battery) {
    const Charge* charge = nullptr;
    for (const Charge& c : kCharges)
        if (things.FindThing(*c.from) != 0) charge = &c;
    // Without a coder the battery is kept. Otherwise it is used up: with coder in slot 3 and batz
    // in slot 5, slot 5 is emptied and slot 3 becomes coder1. Emptying a slot does not shift the
    // others, so the coder's number stays good.
    if (!charge) return;
    const int coder = things.FindThing(*charge->from);
    things.TakeAway(battery);
    if (!charge->to) return;
    things.SetItem(coder, *charge->to);
    // SetItem leaves the display name alone, and each charge state has its own, so it is set
    // separately.
    things.SetDisplayName(coder, std::string(charge->to->name));
}

// Whether the place takes the item back: it lies there again.
bool TakesBack(game::Game& game, const Home& home) {
    vcl::TForm* room = game.Room(home.room);
    if (!room) return false;
    if (home.shown.empty()) return true; // the shelf never runs out
    vcl::TControl* site = room->FindComponent(home.shown);
    if (!site) return false;
    // Here Tag 0 means the item is gone and 1 that it lies there, so a second one is refused.
    if (home.byTag) {
        if (site->Tag != 0) return false;
        site->Tag = 1;
        return true;
    }
    // A visible picture means the item still lies there, and PutBack goes on to the next home:
    // binoculars refused by Image12 in room 8 are offered to Image6 in room 16.
    if (site->Visible()) return false;
    site->Show();
    if (vcl::TControl* without = home.taken.empty() ? nullptr : room->FindComponent(home.taken))
        without->Hide();
    return true;
}

} // namespace

// The slot is emptied only after a home has accepted the item. A key the catalogue does not know
// has no homes and ends at the message, as does an item whose homes all refuse.
void PutBack(game::Game& game, TTHINGS& things, int slot) {
    const Item* item = Find(things.KeyIn(slot));
    for (const Home& home : item ? item->homes : std::span<const Home>{})
        if (TakesBack(game, home)) {
            things.PutAway(slot);
            return;
        }
    game.Application().ShowMessage(GAME_TEXT("Game", "Этот предмет некуда положить обратно."));
}

// Items with neither a remark nor a branch, such as the coins or the wrench, do nothing.
void UseOnItsOwn(game::Game& game, TTHINGS& things, int slot) {
    vcl::TApplication& app = game.Application();
    const std::string key = things.KeyIn(slot);
    const auto* remark = std::find_if(std::begin(kRemarks), std::end(kRemarks),
                                      [&](const auto& r) { return r.first->key == key; });
    if (remark != std::end(kRemarks))
        app.ShowMessage(std::string(remark->second));
    else if (key == Food.key)
        EatFood(app);
    else if (key == Beer.key)
        DrinkBeer(app);
    else if (key == KeyCard.key)
        InsertCard(app, things);
    else if (key == LoadedCoder.key)
        RecodeCard(game, things);
    else if (key == Battery.key)
        ChargeCoder(things, slot);
}

} // namespace items
