// The yardstick for start-up: a plain Qt program that shows three windows
// of the game's first sizes, each holding one captioned button.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <memory>

namespace {

struct Plain {
    const char* Title;
    int Width, Height;
};

// Room 1, THINGS and the HUD, in the order the game shows them.
constexpr std::array<Plain, 3> kWindows{{{"Room1", 688, 453}, {"THINGS", 129, 390}, {"HUD", 368, 66}}};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::array<std::unique_ptr<QWidget>, kWindows.size()> windows;
    for (std::size_t i = 0; i < kWindows.size(); ++i) {
        auto& w = windows[i];
        w = std::make_unique<QWidget>();
        w->setWindowTitle(QString::fromLatin1(kWindows[i].Title));
        w->setFixedSize(kWindows[i].Width, kWindows[i].Height);
        auto* button = new QPushButton(QStringLiteral("OK"), w.get());
        button->setGeometry(8, 8, 75, 25);
        w->show();
    }
    return QApplication::exec();
}
