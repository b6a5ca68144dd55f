// A fresh game on the headless host for each test.
#pragma once

#include "HeadlessHost.h"
#include "app/Town.h"
#include "game/Game.h"
#include "game/Inv.h"
#include "inventory/ThingBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace testing_host {

// The cursor the player should see at a point of a room.
struct CursorCase {
    int room, x, y;
    vcl::TCursor cursor;
};

class GameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game = std::make_unique<game::Game>(host, app::Town());
        game->Run();
    }

    vcl::TForm& Room(int n) const { return *game->Room(n); }
    THUD& HUD() const { return game->HUD(); }
    TTHINGS& THINGS() const { return game->THINGS(); }
    // Leaves every open room and opens room n alone, as a passage into it would.
    void Enter(int n) {
        for (int open : VisibleRooms())
            Room(open).Hide();
        Room(n).SetVisible(true);
    }
    // An item handed over the way a room does, for cases that need one from
    // elsewhere.
    void Give(const std::string& key, const std::string& name, const vcl::TPicture& picture) {
        THINGS().Receive(picture, key, name);
    }
    void Give(const std::string& key, const std::string& name, const std::string& pictureId) {
        Give(key, name, game->Application().LoadPicture(pictureId));
    }
    const vcl::TImage& Slot(int n) const { return THINGS().Get<vcl::TImage>("Thing", n); }
    // The item key in every slot, empty for a free one.
    std::vector<std::string> SlotKeys() const {
        std::vector<std::string> keys;
        for (int n = 1; n <= 10; ++n)
            keys.push_back(Slot(n).Hint);
        return keys;
    }
    // Selects the item in a slot with a click, as the player does.
    void Select(int slot) { player.Click(THINGS(), "Thing" + std::to_string(slot)); }
    // The name of the control that takes the mouse there, empty for none.
    std::string ControlAt(int room, int x, int y) const {
        const vcl::TControl* found = Room(room).ControlAt(x, y);
        return found ? found->Name() : "";
    }
    void ExpectCursors(std::span<const CursorCase> cases) const {
        for (const CursorCase& c : cases)
            EXPECT_EQ(Room(c.room).CursorAt(c.x, c.y), c.cursor)
                << "Room" << c.room << " at " << c.x << "," << c.y;
    }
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
