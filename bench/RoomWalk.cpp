// The game as it starts, then every room shown once in turn, each painted
// before the next: what memory holds once the whole town has been seen.
#include "app/Town.h"
#include "game/Game.h"
#include "shell/qt/QtHost.h"
#include "shell/vcl/Form.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

// Shows room 2 … 22, each once it has painted the one before.
class RoomWalk : public QObject {
  public:
    RoomWalk(qthost::QtHost& host, game::Game& game) : host_(host), game_(game) {}

    void Next() {
        game_.Room(room_)->Hide(); // as a passage leaves a room
        if (++room_ > game::kRoomCount) return;
        vcl::TForm& form = *game_.Room(room_);
        form.Show();
        host_.WindowOf(form)->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { Next(); });
        }
        return false;
    }

  private:
    qthost::QtHost& host_;
    game::Game& game_;
    int room_ = 1;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    qthost::QtHost host;
    game::Game game(host, app::Town());
    RoomWalk walk(host, game);
    QTimer::singleShot(0, &walk, [&walk] { walk.Next(); });
    return game.Run();
}
