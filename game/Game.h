// The game: creates the 24 windows in their order, owns them and gives
// every handler the window references.
#pragma once

#include "shell/vcl/Application.h"
#include "shell/vcl/Form.h"

#include <array>
#include <memory>

namespace host {
class Host;
}

class THUD;
class TTHINGS;

namespace game {

constexpr int kRoomCount = 22;

class Game;

// What makes the windows the game does not know itself: the inventory and
// the rooms, which lie above it. The application layer supplies them.
struct Cast {
    struct Things {
        std::unique_ptr<vcl::TForm> window;
        TTHINGS* things = nullptr; // the same window
    };
    Things (*MakeThings)(Game& game) = nullptr;
    // Room n, 1 … kRoomCount.
    std::unique_ptr<vcl::TForm> (*MakeRoom)(Game& game, int n) = nullptr;
};

class Game {
  public:
    // Pictures come from the built-in catalogue unless a test gives its own.
    Game(host::Host& host, const Cast& cast, vcl::TPictureSource pictures = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Shows the HUD and runs the event loop; the exit status.
    int Run();

    vcl::TApplication& Application() { return app_; }
    const vcl::TApplication& Application() const { return app_; }
    THUD& HUD() const { return *hud_; }
    TTHINGS& THINGS() const { return *things_; }
    // Room n (1 … 22), or nullptr for a number that names no room or a
    // room not created yet.
    vcl::TForm* Room(int n) const;
    template <class T> T& RoomAs(int n) const { return dynamic_cast<T&>(*Room(n)); }
    // Every window in the order of creation.
    const std::vector<vcl::TForm*>& Windows() const;

  private:
    vcl::TApplication app_;
    std::unique_ptr<THUD> hud_;
    std::array<std::unique_ptr<vcl::TForm>, kRoomCount + 1> rooms_; // index 0 unused
    std::unique_ptr<vcl::TForm> thingsWindow_;
    TTHINGS* things_ = nullptr;
};

// A window of the game: it reaches the others through the game.
class TGameForm : public vcl::TForm {
  public:
    TGameForm(Game& game, const vcl::TWindowSpec& desc) : vcl::TForm(game.Application(), desc), game_(game) {}

  protected:
    Game& game() const { return game_; }

  private:
    Game& game_;
};

} // namespace game
