#include "shell/qt/QtSaves.h"

#include "shell/qt/QtHost.h"
#include "shell/qt/QtX11.h"
#include "shell/vcl/Form.h"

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

const std::string kNewGame = "Начинается новая игра.";
const std::string kGameGoesOn = "Игра продолжается как была.";

std::string FileName(const fs::path& file) {
    return QFile::decodeName(QByteArray::fromStdString(file.filename().string())).toStdString();
}

fs::path ToPath(const QString& name) {
    return fs::path(QFile::encodeName(name).toStdString());
}

QString StandardDialog(QWidget* parent, SavedGames::Purpose purpose) {
    const QString folder = QFile::decodeName(QByteArray::fromStdString(game::DataFolder().string()));
    QDir().mkpath(folder);
    const QString filter =
        QStringLiteral("Сохранённые игры (*%1)").arg(QString::fromUtf8(game::kSaveExtension));
    QFileDialog dialog(parent,
                       purpose == SavedGames::Purpose::Save ? QStringLiteral("Сохранить игру")
                                                            : QStringLiteral("Загрузить игру"),
                       folder, filter);
    dialog.setWindowModality(Qt::ApplicationModal);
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
    : host_(host), game_(game), autosaver_(game, std::move(autosave)), ChooseFile(StandardDialog) {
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
    Save(game::QuickSaveFile(), "Игра сохранена. F9 вернёт её.");
}

void SavedGames::QuickLoad() {
    std::error_code ec;
    if (!fs::exists(game::QuickSaveFile(), ec)) {
        host_.ShowMessage("Быстрого сохранения ещё нет: F5 сохраняет игру.");
        return;
    }
    Load(game::QuickSaveFile(), kGameGoesOn);
}

void SavedGames::SaveAs(QWidget* parent) {
    const QString chosen = ChooseFile(parent, Purpose::Save);
    if (chosen.isEmpty()) return;
    const fs::path file = ToPath(chosen);
    Save(file, "Игра сохранена в файл «" + FileName(file) + "».");
}

void SavedGames::LoadFrom(QWidget* parent) {
    const QString chosen = ChooseFile(parent, Purpose::Load);
    if (!chosen.isEmpty()) Load(ToPath(chosen), kGameGoesOn);
}

void SavedGames::Save(const fs::path& file, const std::string& confirmation) {
    const game::FileResult saved = game::SaveGameToFile(game_, file);
    host_.ShowMessage(saved ? confirmation : "Игра не сохранена:\r\n" + saved.Error);
}

bool SavedGames::Load(const fs::path& file, const std::string& consequence) {
    const game::LoadResult loaded = game::LoadGameFromFile(game_, file);
    if (!loaded) {
        host_.ShowMessage("Сохранённая игра не загружена:\r\n" + loaded.Error + "\r\n\r\n" + consequence);
        return false;
    }
    autosaver_.Resync();
    return true;
}

void SavedGames::AfterInput() {
    const game::FileResult r = autosaver_.AfterInput();
    if (r.Error.empty() || autosaveTrouble_) return;
    autosaveTrouble_ = true; // once is enough: the next room would say it again
    host_.ShowMessage("Автосохранение не удалось:\r\n" + r.Error);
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
