// A fresh game on the headless host for each test.
#pragma once

#include "HeadlessHost.h"
#include "inventory/ThingBox.h"
#include "shell/Inv.h"
#include "shell/game/Game.h"

#include <gtest/gtest.h>

#include <memory>

namespace testing_host {

class GameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game = std::make_unique<game::Game>(host);
        game->Run();
    }

    vcl::TForm& Room(int n) const { return *game->Room(n); }
    THUD& HUD() const { return game->HUD(); }
    TTHINGS& THINGS() const { return game->THINGS(); }
    std::vector<int> VisibleRooms() const {
        std::vector<int> v;
        for (int n = 1; n <= game::kRoomCount; ++n)
            if (Room(n).Visible()) v.push_back(n);
        return v;
    }

    HeadlessHost host;
    Player player{host};
    std::unique_ptr<game::Game> game;
};

} // namespace testing_host
