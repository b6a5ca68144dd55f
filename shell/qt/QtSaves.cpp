/*
 * Turns save and load keys pressed in the host's input windows into calls on the session, with
 * dialogs to choose a file or a listed game. The event filter picks an action and hands it to the
 * host to run; SaveAs and LoadFrom then ask through the replaceable ChooseFile and ChooseGame, and
 * pass the answer to the session if it has not ended meanwhile. The host's input hook and two
 * application signals also lead to the session. The host functions at the end read and restore a
 * window's place by the corner of its frame.
 */
#include "shell/qt/QtSaves.h"

#include "app/PosixStorage.h"
#include "app/SaveNames.h"
#include "shell/qt/QtHost.h"
#include "shell/qt/QtX11.h"
#include "shell/vcl/Form.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qthost {
namespace fs = std::filesystem;

namespace {

QString StandardDialog(QWidget* parent, SavedGames::Purpose purpose) {
    QString folder;
    if (const std::optional<fs::path> data = app::DataFolder()) {
        folder = QFile::decodeName(QByteArray::fromStdString(data->string()));
        // The folder may not exist before the first save, and the dialog is to open in it. Without
        // a data folder the path stays empty and Qt picks the directory.
        QDir().mkpath(folder);
    }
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
        // The filter needs the extension with its leading character, the suffix without it, hence
        // mid(1). Qt adds the suffix to a name typed without one.
        dialog.setDefaultSuffix(QString::fromUtf8(app::kSaveExtension).mid(1));
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

// "Room9", and what else the player should know of the game.
QString Where(const app::Listing& game) {
    QString where = QString::fromStdString(game.roomName);
    // Both notes can apply: an ended game that is also the previous autosave reads as room, then
    // "игра окончена", then "предыдущее автосохранение".
    if (game.ended) where += QStringLiteral(" — ") + QCoreApplication::translate("Game", "игра окончена");
    if (game.previous)
        where += QStringLiteral(" — ") + QCoreApplication::translate("Game", "предыдущее автосохранение");
    return where;
}

// The last games, played last first: when, where, with what.
SavedGames::GameChoice GameListDialog(QWidget* parent, const std::vector<app::Listing>& games) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("Game", "Загрузить игру"));
    dialog.setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QTreeWidget(&dialog);
    list->setObjectName(QStringLiteral("games"));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setHeaderLabels({QCoreApplication::translate("Game", "Когда"),
                           QCoreApplication::translate("Game", "Где"),
                           QCoreApplication::translate("Game", "Что при себе")});
    const QLocale locale;
    QTreeWidgetItem* first = nullptr;
    for (const app::Listing& game : games) {
        const QString when =
            locale.toString(QDateTime::fromMSecsSinceEpoch(game.played), QLocale::ShortFormat);
        QStringList items;
        for (const std::string& item : game.items)
            items << QString::fromStdString(item);
        auto* row = new QTreeWidgetItem(list, {when, Where(game), items.join(QStringLiteral(", "))});
        // The row carries its entry out of sight in the first column; the accept handler below
        // reads it back, so nothing depends on the texts shown.
        row->setData(0, Qt::UserRole, QString::fromStdString(game.entry));
        // A game with a problem stays in the list, with the reason in place of its items, but its
        // row can be neither selected nor loaded. The first row without a problem becomes the one
        // preselected.
        if (!game.problem.empty()) {
            row->setText(2, QString::fromStdString(game.problem));
            row->setFlags(row->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        } else if (!first) {
            first = row;
        }
    }
    for (int column = 0; column < 3; ++column)
        list->resizeColumnToContents(column);
    // The 40 leaves room beyond the columns, and the cap keeps long item lists from forcing a huge
    // dialog: columns of 600 give 640, columns of 1000 give 900.
    list->setMinimumWidth(std::min(900, list->header()->length() + 40));
    if (first) list->setCurrentItem(first);
    if (games.empty())
        layout->addWidget(
            new QLabel(QCoreApplication::translate("Game", "Сохранённых игр ещё нет."), &dialog));
    layout->addWidget(list);

    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* load =
        buttons->addButton(QCoreApplication::translate("Game", "Загрузить"), QDialogButtonBox::AcceptRole);
    load->setObjectName(QStringLiteral("load"));
    QPushButton* other =
        buttons->addButton(QCoreApplication::translate("Game", "Другой файл…"), QDialogButtonBox::ActionRole);
    other->setObjectName(QStringLiteral("otherFile"));
    buttons->addButton(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    // The current row was set before currentItemChanged is connected, so the button's first state
    // has to be set by hand. With no loadable game it starts disabled.
    load->setEnabled(first != nullptr);
    load->setDefault(true);

    SavedGames::GameChoice chosen;
    QObject::connect(list, &QTreeWidget::currentItemChanged, load, [load](QTreeWidgetItem* row) {
        load->setEnabled(row && (row->flags() & Qt::ItemIsEnabled));
    });
    // Activating a row clicks the load button instead of accepting directly, so both ways run the
    // one handler that fills in the entry.
    QObject::connect(list, &QTreeWidget::itemActivated, &dialog, [&dialog, load](QTreeWidgetItem* row) {
        if (row && (row->flags() & Qt::ItemIsEnabled)) load->click();
    });
    // The handlers hold references to locals of this function, which is sound because exec() below
    // returns only after the dialog has closed.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        if (QTreeWidgetItem* row = list->currentItem())
            chosen.entry = row->data(0, Qt::UserRole).toString().toStdString();
        dialog.accept();
    });
    QObject::connect(other, &QPushButton::clicked, &dialog, [&] {
        // The entry stays empty here even if a row is current, so LoadFrom goes straight on to the
        // file dialog.
        chosen.otherFile = true;
        dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return {};
    return chosen;
}

} // namespace

std::string FileBytes(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

SavedGames::SavedGames(QtHost& host, app::Session& session)
    : ChooseFile(StandardDialog), ChooseGame(GameListDialog), host_(host), session_(session) {
    for (QWidget* window : host_.InputWindows())
        window->installEventFilter(this);
    host_.AfterInput = [this] { session_.AfterInput(); };
    // The desktop session ends, or the program quits by a way of Qt's own:
    // saved now, with nobody to answer a box.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // With this as the context object, Qt drops both connections when the SavedGames goes. One
        // shutdown may raise both signals, so SaveUnattended can be called twice.
        connect(app, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { session_.SaveUnattended(); });
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { session_.SaveUnattended(); });
    }
}

SavedGames::~SavedGames() {
    // The hook captures this, so it must be cleared before the object is gone. The host is used
    // here too and therefore has to outlive the SavedGames.
    host_.AfterInput = nullptr;
    for (QWidget* window : host_.InputWindows())
        window->removeEventFilter(this);
}

void SavedGames::SaveAs(QWidget* parent) {
    const QString chosen = ChooseFile(parent, Purpose::Save);
    // The dialog runs its own event loop, during which the session can end, so Ended() is asked
    // after the choice and not before it.
    if (!chosen.isEmpty() && !session_.Ended()) session_.SaveTo(FileBytes(chosen));
}

void SavedGames::LoadFrom(QWidget* parent) {
    const GameChoice choice = ChooseGame(parent, session_.List());
    if (session_.Ended()) return;
    if (!choice.entry.empty()) session_.LoadListed(choice.entry);
    if (!choice.otherFile) return;
    const QString chosen = ChooseFile(parent, Purpose::Load);
    if (!chosen.isEmpty() && !session_.Ended()) session_.LoadFrom(FileBytes(chosen));
}

bool SavedGames::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || session_.Ended()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // A held key would otherwise save or load again with each repeat. The repeats are passed on to
    // the window like any other key.
    if (key->isAutoRepeat()) return false;
    // Only these four modifiers count, so a keypad or group flag does not spoil a match, while the
    // exact comparison below means Ctrl+Shift+S is not Ctrl+S.
    const Qt::KeyboardModifiers mods =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    auto* window = qobject_cast<QWidget*>(watched);
    std::function<void()> action;
    if (key->key() == Qt::Key_F5 && mods == Qt::NoModifier)
        action = [this] { session_.QuickSave(); };
    else if (key->key() == Qt::Key_F9 && mods == Qt::NoModifier)
        action = [this] { session_.QuickLoad(); };
    else if (key->key() == Qt::Key_S && mods == Qt::ControlModifier)
        action = [this, window] { SaveAs(window); };
    else if (key->key() == Qt::Key_O && mods == Qt::ControlModifier)
        action = [this, window] { LoadFrom(window); };
    else
        return false;
    // As player input: an end asked for meanwhile (a signal at a dialog)
    // takes effect once it has returned.
    host_.Deliver(action);
    // The key is used up, so the window itself does not see it.
    return true;
}

// The host's side of a window's place, for saved games.

std::optional<vcl::TPoint> QtHost::WindowPlace(const vcl::TForm& form) const {
    const FormWindow* w = WindowOf(form);
    if (!w || !w->ShownBefore()) return std::nullopt;
    // This is the corner of the frame, not of the client area, matching what MoveWindow takes, so
    // a restored window does not shift by its title bar.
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
        // QRect's right() is the last pixel inside, hence the + 1. On a screen from 0 to 1919, a
        // frame 800 wide saved at 2500 goes to 1120. For one 2000 wide the min gives -80 and the
        // outer max brings it back to 0, so the left edge stays visible.
        corner.setX(std::max(available.left(), std::min(corner.x(), available.right() + 1 - outer.width())));
        corner.setY(std::max(available.top(), std::min(corner.y(), available.bottom() + 1 - outer.height())));
    }
    w->PlaceFrame(corner, frame);
    w->SetShownBefore();
}

} // namespace qthost
