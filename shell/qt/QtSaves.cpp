#include "shell/qt/QtSaves.h"

#include "game/SaveGame.h"
#include "game/Texts.h"
#include "shell/qt/CommandLine.h"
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
#include <cstdio>

namespace qthost {
namespace fs = std::filesystem;

namespace {

std::unique_ptr<saves::PosixStorage> DataStorage() {
    const std::optional<fs::path> folder = saves::DataFolder();
    return folder ? std::make_unique<saves::PosixStorage>(*folder, true)
                  : std::make_unique<saves::PosixStorage>();
}

std::string ToBytes(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

QString StandardDialog(QWidget* parent, SavedGames::Purpose purpose) {
    QString folder;
    if (const std::optional<fs::path> data = saves::DataFolder()) {
        folder = QFile::decodeName(QByteArray::fromStdString(data->string()));
        QDir().mkpath(folder);
    }
    const QString filter = QCoreApplication::translate("Game", "Сохранённые игры (*%1)")
                               .arg(QString::fromUtf8(game::kSaveExtension));
    QFileDialog dialog(parent,
                       purpose == SavedGames::Purpose::Save
                           ? QCoreApplication::translate("Game", "Сохранить игру")
                           : QCoreApplication::translate("Game", "Загрузить игру"),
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

// "Room9", and what else the player should know of the game.
QString Where(const saves::Listing& game) {
    QString where = QString::fromStdString(game.roomName);
    if (game.ended) where += QStringLiteral(" — ") + QCoreApplication::translate("Game", "игра окончена");
    if (game.previous)
        where += QStringLiteral(" — ") + QCoreApplication::translate("Game", "предыдущее автосохранение");
    return where;
}

// The last games, played last first: when, where, with what.
SavedGames::GameChoice GameListDialog(QWidget* parent, const std::vector<saves::Listing>& games) {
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
    for (const saves::Listing& game : games) {
        const QString when =
            locale.toString(QDateTime::fromMSecsSinceEpoch(game.played), QLocale::ShortFormat);
        QStringList items;
        for (const std::string& item : game.items)
            items << QString::fromStdString(item);
        auto* row = new QTreeWidgetItem(list, {when, Where(game), items.join(QStringLiteral(", "))});
        row->setData(0, Qt::UserRole, QString::fromStdString(game.entry));
        if (!game.problem.empty()) {
            row->setText(2, QString::fromStdString(game.problem));
            row->setFlags(row->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        } else if (!first) {
            first = row;
        }
    }
    for (int column = 0; column < 3; ++column)
        list->resizeColumnToContents(column);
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
    load->setEnabled(first != nullptr);
    load->setDefault(true);

    SavedGames::GameChoice chosen;
    QObject::connect(list, &QTreeWidget::currentItemChanged, load, [load](QTreeWidgetItem* row) {
        load->setEnabled(row && (row->flags() & Qt::ItemIsEnabled));
    });
    QObject::connect(list, &QTreeWidget::itemActivated, &dialog, [&dialog, load](QTreeWidgetItem* row) {
        if (row && (row->flags() & Qt::ItemIsEnabled)) load->click();
    });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        if (QTreeWidgetItem* row = list->currentItem())
            chosen.entry = row->data(0, Qt::UserRole).toString().toStdString();
        dialog.accept();
    });
    QObject::connect(other, &QPushButton::clicked, &dialog, [&] {
        chosen.otherFile = true;
        dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return {};
    return chosen;
}

} // namespace

SavedGames::SavedGames(QtHost& host, game::Game& game)
    : ChooseFile(StandardDialog), ChooseGame(GameListDialog), host_(host), game_(game), data_(DataStorage()),
      policy_(game, *data_) {
    for (const vcl::TForm* form : game_.Windows())
        if (FormWindow* window = host_.WindowOf(*form)) window->installEventFilter(this);
    host_.AfterInput = [this] { AfterInput(); };
    // The desktop session ends: saved now, with nobody to answer a box.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { SaveUnattended(); });
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { SaveUnattended(); });
    }
}

SavedGames::~SavedGames() {
    host_.AfterInput = nullptr;
    for (const vcl::TForm* form : game_.Windows())
        if (FormWindow* window = host_.WindowOf(*form)) window->removeEventFilter(this);
}

bool SavedGames::Tell(const saves::Outcome& outcome) {
    vcl::TApplication& app = game_.Application();
    for (const saves::Message& m : outcome.messages) {
        if (!unattended_) {
            app.ShowMessage(m.text, m.values);
            continue;
        }
        // One line each: the line breaks of a box become spaces.
        std::string said;
        for (const char c : app.Format(m.text, m.values))
            if (c != '\r') said += c == '\n' ? ' ' : c;
        std::fprintf(stderr, "sector-one: %s\n", said.c_str());
    }
    for (const std::string& line : outcome.log)
        std::fprintf(stderr, "sector-one: %s\n", line.c_str());
    return outcome.done;
}

bool SavedGames::StartWith(const std::string& file) {
    const saves::FileIn in = saves::FileAt(file);
    return Tell(policy_.StartWith(*in.folder, in.name));
}

void SavedGames::Resume() {
    Tell(policy_.Continue());
}

void SavedGames::QuickSave() {
    Tell(policy_.QuickSave());
}

void SavedGames::QuickLoad() {
    Tell(policy_.QuickLoad());
}

void SavedGames::SaveAs(QWidget* parent) {
    const QString chosen = ChooseFile(parent, Purpose::Save);
    if (chosen.isEmpty()) return;
    const saves::FileIn in = saves::FileAt(ToBytes(chosen));
    Tell(policy_.SaveAs(*in.folder, in.name));
}

void SavedGames::LoadFrom(QWidget* parent) {
    const GameChoice choice = ChooseGame(parent, policy_.List());
    if (game_.Application().Terminated()) return;
    if (!choice.entry.empty()) Tell(policy_.LoadListed(choice.entry));
    if (!choice.otherFile) return;
    const QString chosen = ChooseFile(parent, Purpose::Load);
    if (chosen.isEmpty() || game_.Application().Terminated()) return;
    const saves::FileIn in = saves::FileAt(ToBytes(chosen));
    Tell(policy_.LoadFrom(*in.folder, in.name));
}

int SavedGames::ExitStatus() const {
    return lastSaveFailed_ ? kExitNotSaved : 0;
}

void SavedGames::AfterInput() {
    const bool last = game_.Application().Terminated();
    const saves::Outcome outcome = policy_.AfterInput();
    if (last && outcome.failed) lastSaveFailed_ = true;
    Tell(outcome);
}

void SavedGames::SaveUnattended() {
    const bool attended = !unattended_;
    unattended_ = true;
    const saves::Outcome outcome = policy_.SaveNow();
    if (outcome.failed) lastSaveFailed_ = true;
    Tell(outcome);
    unattended_ = !attended;
}

bool SavedGames::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || game_.Application().Terminated()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat()) return false;
    const Qt::KeyboardModifiers mods =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    auto* window = qobject_cast<QWidget*>(watched);
    std::function<void()> action;
    if (key->key() == Qt::Key_F5 && mods == Qt::NoModifier)
        action = [this] { QuickSave(); };
    else if (key->key() == Qt::Key_F9 && mods == Qt::NoModifier)
        action = [this] { QuickLoad(); };
    else if (key->key() == Qt::Key_S && mods == Qt::ControlModifier)
        action = [this, window] { SaveAs(window); };
    else if (key->key() == Qt::Key_O && mods == Qt::ControlModifier)
        action = [this, window] { LoadFrom(window); };
    else
        return false;
    // As player input: an end asked for meanwhile (a signal at a dialog)
    // takes effect once it has returned.
    host_.Deliver(action);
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
    const auto seen = framesSeen_.find(form.Description().BorderStyle);
    QMargins frame = seen == framesSeen_.end() ? QMargins(4, 26, 4, 4) : seen->second;
    if (w->isVisible()) {
        frame = FrameMarginsOf(*w);
    } else if (askForFrames_) {
        // A manager that did not answer once is not asked again, here for
        // every hidden window of a loaded game.
        const std::optional<QMargins> answer = AskFrameMargins(*w);
        askForFrames_ = answer.has_value();
        frame = answer.value_or(frame);
    }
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
