#include "shell/qt/QtSaves.h"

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

QString StandardDialog(QWidget* parent, SavedGames::Purpose purpose) {
    const QString folder = QFile::decodeName(QByteArray::fromStdString(app::DataFolder().string()));
    QDir().mkpath(folder);
    const QString filter = QCoreApplication::translate("Game", "Сохранённые игры (*%1)")
                               .arg(QString::fromUtf8(app::kSaveExtension));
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
        dialog.setDefaultSuffix(QString::fromUtf8(app::kSaveExtension).mid(1));
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

} // namespace

fs::path FilePath(const QString& name) {
    return fs::path(QFile::encodeName(name).toStdString());
}

SavedGames::SavedGames(QtHost& host, app::Session& session)
    : ChooseFile(StandardDialog), host_(host), session_(session) {
    for (const vcl::TForm* form : session_.Windows())
        if (FormWindow* window = host_.WindowOf(*form)) window->installEventFilter(this);
    host_.AfterInput = [this] { session_.AfterInput(); };
}

SavedGames::~SavedGames() {
    host_.AfterInput = nullptr;
    for (const vcl::TForm* form : session_.Windows())
        if (FormWindow* window = host_.WindowOf(*form)) window->removeEventFilter(this);
}

void SavedGames::SaveAs(QWidget* parent) {
    const QString chosen = ChooseFile(parent, Purpose::Save);
    if (!chosen.isEmpty()) session_.SaveTo(FilePath(chosen));
}

void SavedGames::LoadFrom(QWidget* parent) {
    const QString chosen = ChooseFile(parent, Purpose::Load);
    if (!chosen.isEmpty()) session_.LoadFrom(FilePath(chosen));
}

bool SavedGames::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || session_.Ended()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat()) return false;
    const Qt::KeyboardModifiers mods =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    auto* window = qobject_cast<QWidget*>(watched);
    if (key->key() == Qt::Key_F5 && mods == Qt::NoModifier)
        session_.QuickSave();
    else if (key->key() == Qt::Key_F9 && mods == Qt::NoModifier)
        session_.QuickLoad();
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
    const QMargins frame = ExpectedFrame(*w);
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
