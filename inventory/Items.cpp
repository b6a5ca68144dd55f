/*
 * Holds the tables behind the catalogue: the list that Find searches by key, and the town's
 * limited things with the items each may appear as. An item left out of kAll cannot be found by
 * its key, so PutBack would see no homes for it. The returned spans point at static tables and
 * stay valid throughout.
 */
#include "inventory/Items.h"

#include <algorithm>

namespace items {
namespace {

constexpr const Item* kAll[] = {
    &Firecracker, &Coins,     &Binoculars,  &DeadBattery, &Battery, &KeyCard, &RecodedCard, &Coder,
    &HalfCoder,   &FullCoder, &LoadedCoder, &Wrench,      &Beer,    &Food,    &Vest,
};

constexpr const Item* kFirecracker[] = {&Firecracker};
constexpr const Item* kCoins[] = {&Coins};
constexpr const Item* kVest[] = {&Vest};
constexpr const Item* kWrench[] = {&Wrench};
constexpr const Item* kCoder[] = {&Coder, &HalfCoder, &FullCoder, &LoadedCoder};
// LoadedCoder is listed for the coder as well, so holding coder3 accounts for both the one coder
// and the one card.
constexpr const Item* kCard[] = {&KeyCard, &RecodedCard, &LoadedCoder};
constexpr const Item* kBinoculars[] = {&Binoculars};
constexpr const Item* kBatteries[] = {&DeadBattery, &Battery};

// Two binoculars and two batteries lie about the town.
constexpr OneTimeThing kOneTime[] = {
    {"firecracker", 1, kFirecracker}, {"coins", 1, kCoins},       {"vest", 1, kVest},
    {"wrench", 1, kWrench},           {"coder", 1, kCoder},       {"key card", 1, kCard},
    {"binoculars", 2, kBinoculars},   {"battery", 2, kBatteries},
};

} // namespace

std::span<const Item* const> All() {
    return kAll;
}

const Item* Find(std::string_view key) {
    const auto* it =
        std::find_if(std::begin(kAll), std::end(kAll), [&](const Item* i) { return i->key == key; });
    return it == std::end(kAll) ? nullptr : *it;
}

std::span<const OneTimeThing> OneTimeThings() {
    return kOneTime;
}

} // namespace items
