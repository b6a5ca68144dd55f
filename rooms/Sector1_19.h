// Room 19.
#pragma once

#include "inventory/ItemRules.h"
#include "rooms/Room.h"

#include <array>
#include <optional>
#include <string>

class TRoom19 : public rooms::TRoom, public items::CardCodeSource {
  public:
    explicit TRoom19(game::Game& game);

    void Image1Click(vcl::TComponent& Sender);
    void ThingClick(vcl::TComponent& Sender);

    // The card code is drawn as this many decimal digits, the first leading.
    static constexpr int kCardCodeDigits = 7;
    // The code the digits make, as the window shows it: no leading zeros.
    static std::string CardCode(const std::array<int, kCardCodeDigits>& digits);
    // The code the player saw through the window, kept for the re-coding.
    std::optional<std::string> CardCode() const override;
};
