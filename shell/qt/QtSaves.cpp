#include "shell/qt/QtSaves.h"

#include "game/Texts.h"
#include "shell/qt/QtHost.h"
#include "shell/qt/QtX11.h"
#include "shell/vcl/Form.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

namespace qthost {
namespace fs = std::filesystem;

namespace {

const std::string kNewGame = GAME_TEXT("Game", "Начинается новая игра.");
const std::string kGameGoesOn = GAME_TEXT("Game", "Игра продолжается как была.");

std::string FileName(const fs::path& file) {
    return QFile::decodeName(QByteArray::fromStdString(file.filename().string())).toStdString();
}

fs::path ToPath(const QString& name) {
    return fs::path(QFile::encodeName(name).toStdString());
}

QString StandardDialog(QWidget* parent, SavedGames::Purpose purpose) {
    const QString folder = QFile::decodeName(QByteArray::fromStdString(game::DataFolder().string()));
    QDir().mkpath(folder);
    const QString filter = QCoreApplication::translate("Game", "Сохранённые игры (*%1)")
                               .arg(QString::fromUtf8(game::kSaveExtension));
    QFileDialog dialog(parent,
                       purpose == SavedGames::Purpose::Save
                           ? QCoreApplication::translate("Game", "Сохранить игру")
                           : QCoreApplication::translate("Game", "Загрузить игру"),
                       folder, filter);
    dialog.setWindowModality(Qt::ApplicationModal);
    // Qt's own dialog speaks the game's language; a desktop's own would
    // speak the system's.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (purpose == SavedGames::Purpose::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QString::fromUtf8(game::kSaveExtension).mid(1));
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

} // namespace

SavedGames::SavedGames(QtHost& host, game::Game& game, fs::path autosave)
    : ChooseFile(StandardDialog), host_(host), game_(game), autosaver_(game, std::move(autosave)) {
    for (const vcl::TForm* form : game_.Windows())
        if (FormWindow* window = host_.WindowOf(*form)) window->installEventFilter(this);
    host_.AfterInput = [this] { AfterInput(); };
}

SavedGames::~SavedGames() {
    host_.AfterInput = nullptr;
    for (const vcl::TForm* form : game_.Windows())
        if (FormWindow* window = host_.WindowOf(*form)) window->removeEventFilter(this);
}

bool SavedGames::StartWith(const QString& file) {
    return Load(ToPath(file), kNewGame);
}

void SavedGames::Resume() {
    std::error_code ec;
    if (fs::exists(autosaver_.File(), ec)) Load(autosaver_.File(), kNewGame);
}

void SavedGames::QuickSave() {
    Save(game::QuickSaveFile(), GAME_TEXT("Game", "Игра сохранена. F9 вернёт её."));
}

void SavedGames::QuickLoad() {
    std::error_code ec;
    if (!fs::exists(game::QuickSaveFile(), ec)) {
        game_.Application().ShowMessage(GAME_TEXT("Game", "Быстрого сохранения ещё нет: F5 сохраняет игру."));
        return;
    }
    Load(game::QuickSaveFile(), kGameGoesOn);
}

void SavedGames::SaveAs(QWidget* parent) {
    const QString chosen = ChooseFile(parent, Purpose::Save);
    if (chosen.isEmpty()) return;
    const fs::path file = ToPath(chosen);
    //: %1 is the file's name
    Save(file, GAME_TEXT("Game", "Игра сохранена в файл «%1»."));
}

void SavedGames::LoadFrom(QWidget* parent) {
    const QString chosen = ChooseFile(parent, Purpose::Load);
    if (!chosen.isEmpty()) Load(ToPath(chosen), kGameGoesOn);
}

void SavedGames::Save(const fs::path& file, const std::string& confirmation) {
    const game::FileResult saved = game::SaveGameToFile(game_, file);
    vcl::TApplication& app = game_.Application();
    if (saved)
        app.ShowMessage(confirmation, {FileName(file)});
    else
        //: %1 says why
        app.ShowMessage(GAME_TEXT("Game", "Игра не сохранена:\r\n%1"), {saved.Error});
}

bool SavedGames::Load(const fs::path& file, const std::string& consequence) {
    const game::LoadResult loaded = game::LoadGameFromFile(game_, file);
    if (!loaded) {
        vcl::TApplication& app = game_.Application();
        //: %1 says why, %2 what happens instead
        app.ShowMessage(GAME_TEXT("Game", "Сохранённая игра не загружена:\r\n%1\r\n\r\n%2"),
                        {loaded.Error, app.Translate(consequence)});
        return false;
    }
    autosaver_.Resync();
    return true;
}

void SavedGames::AfterInput() {
    const game::FileResult r = autosaver_.AfterInput();
    if (r.Error.empty() || autosaveTrouble_) return;
    autosaveTrouble_ = true; // once is enough: the next room would say it again
    //: %1 says why
    game_.Application().ShowMessage(GAME_TEXT("Game", "Автосохранение не удалось:\r\n%1"), {r.Error});
}

bool SavedGames::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || game_.Application().Terminated()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat()) return false;
    const Qt::KeyboardModifiers mods =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    auto* window = qobject_cast<QWidget*>(watched);
    if (key->key() == Qt::Key_F5 && mods == Qt::NoModifier)
        QuickSave();
    else if (key->key() == Qt::Key_F9 && mods == Qt::NoModifier)
        QuickLoad();
    else if (key->key() == Qt::Key_S && mods == Qt::ControlModifier)
        SaveAs(window);
    else if (key->key() == Qt::Key_O && mods == Qt::ControlModifier)
        LoadFrom(window);
    else
        return false;
    return true;
}

// The host's side of a window's place, for saved games.

std::optional<vcl::TPoint> QtHost::WindowPlace(const vcl::TForm& form) const {
    const FormWindow* w = WindowOf(form);
    if (!w || !w->ShownBefore()) return std::nullopt;
    const QPoint p = w->frameGeometry().topLeft();
    return vcl::TPoint{p.x(), p.y()};
}

void QtHost::MoveWindow(vcl::TForm& form, vcl::TPoint place) {
    FormWindow* w = WindowOf(form);
    if (!w) return;
    const QMargins frame =
        w->isVisible() ? FrameMarginsOf(*w) : AskFrameMargins(*w).value_or(QMargins(4, 26, 4, 4));
    QPoint corner(place.X, place.Y);
    // A place saved on a larger screen is kept within this one.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        const QSize outer = w->size().grownBy(frame);
        corner.setX(std::max(available.left(), std::min(corner.x(), available.right() + 1 - outer.width())));
        corner.setY(std::max(available.top(), std::min(corner.y(), available.bottom() + 1 - outer.height())));
    }
    w->PlaceFrame(corner, frame);
    w->SetShownBefore();
}

} // namespace qthost
