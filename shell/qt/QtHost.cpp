#include "QtHost.h"

#include "QtAccessible.h"
#include "QtBoxes.h"
#include "QtInput.h"
#include "QtX11.h"
#include "app/Session.h"

#include "app/GameName.h"
#include "app/Placement.h"
#include "shell/l10n/Catalog.h"
#include "shell/vcl/Compositor.h"
#include "shell/vcl/Form.h"
#include "shell/vcl/WindowFrame.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QCursor>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace qthost {
namespace {

Qt::WindowFlags FlagsFor(const vcl::TWindowSpec& desc) {
    Qt::WindowFlags f = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // The windows that accompany the rooms are utility windows: most
    // managers give them a slim frame with no buttons beyond the ones asked
    // for, so a short caption fits (openbox draws all its buttons, greyed
    // where not allowed), and keep them above the group's other windows.
    if (vcl::StaysAboveOthers(desc))
        f |= Qt::Tool;
    else
        f |= Qt::Window;
    if (vcl::HasCloseBox(desc)) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (vcl::HasMinimiseBox(desc)) f |= Qt::WindowMinimizeButtonHint;
    if (desc.BorderIcons.Maximize && desc.BorderStyle != vcl::TBorderStyle::bsDialog)
        f |= Qt::WindowMaximizeButtonHint;
    return f;
}

// The client pixel under a position in device-independent pixels. Mouse
// events give it through scenePosition(): Qt rounds position() to whole
// device-independent pixels, which at a scale of 2 is half a pixel off.
QPoint ClientPixel(const QPointF& p) {
    return {ScenePixel(p.x()), ScenePixel(p.y())};
}

vcl::TRect ToRect(const QRect& r) {
    return vcl::Bounds(r.x(), r.y(), r.width(), r.height());
}

} // namespace

FormWindow::FormWindow(QtHost& host, vcl::TForm& form) : QWidget(nullptr), host_(host), form_(form) {
    const vcl::TWindowSpec& desc = form.Description();
    setWindowFlags(FlagsFor(desc));
    setWindowTitle(QString::fromStdString(form.Caption()));
    setObjectName(QString::fromStdString(form.Name()));
    setAccessibleName(QString::fromStdString(form.Caption()));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (desc.BorderStyle == vcl::TBorderStyle::bsSizeable)
        resize(form.ClientWidth(), form.ClientHeight());
    else
        setFixedSize(form.ClientWidth(), form.ClientHeight());
}

void FormWindow::MarkDirty() {
    raster_ = vcl::TRaster();
    picture_ = ScenePicture();
    update();
}

void FormWindow::MarkChanged() {
    for (const vcl::TRect& r : form_.Dirty())
        update(r.Left, r.Top, r.Width(), r.Height());
}

void FormWindow::paintEvent(QPaintEvent*) {
    // Qt clips the copy to the area being repainted.
    QPainter(this).drawImage(QPointF(0, 0),
                             picture_.Paint(form_, raster_, devicePixelRatioF(), host_.Text()));
}

void FormWindow::Press(QMouseEvent* e, bool doublePress) {
    const auto button = ToButton(e->button());
    if (!button) return;
    const QPoint p = ClientPixel(e->scenePosition());
    host_.Deliver([&] { form_.MouseDown(*button, ShiftOf(e, doublePress), p.x(), p.y()); });
}

void FormWindow::mousePressEvent(QMouseEvent* e) {
    StopPlacing(); // in use where it is: a frame told later moves it no more
    // A click raises the window it lands on, though it may be active already.
    host_.WindowInUse(*this);
    Press(e, false);
}
void FormWindow::mouseDoubleClickEvent(QMouseEvent* e) {
    Press(e, e->button() == Qt::LeftButton);
}

void FormWindow::mouseReleaseEvent(QMouseEvent* e) {
    const auto button = ToButton(e->button());
    if (!button) return;
    const QPoint p = ClientPixel(e->scenePosition());
    host_.Deliver([&] { form_.MouseUp(*button, ShiftOf(e, false), p.x(), p.y()); });
}

void FormWindow::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = ClientPixel(e->scenePosition());
    host_.Deliver([&] { form_.MouseMove(ShiftOf(e, false), p.x(), p.y()); });
    UpdateCursor(p.x(), p.y());
}

void FormWindow::UpdateCursor(int x, int y) {
    setCursor(ToQtCursor(form_.CursorAt(x, y)));
}

void FormWindow::FollowScene() {
    if (!isVisible()) return;
    const QPoint p = ClientPixel(mapFromGlobal(QPointF(QCursor::pos())));
    if (rect().contains(p)) UpdateCursor(p.x(), p.y());
}

void FormWindow::enterEvent(QEnterEvent* e) {
    const QPoint p = ClientPixel(e->scenePosition());
    UpdateCursor(p.x(), p.y());
}

void FormWindow::closeEvent(QCloseEvent* e) {
    // The game decides: the HUD ends it, a room hides, THINGS stays.
    e->ignore();
    if (form_.Description().BorderIcons.SystemMenu) host_.Deliver([&] { form_.Close(); });
}

void FormWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::WindowStateChange) host_.WindowStateChanged(*this);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) host_.WindowInUse(*this);
    QWidget::changeEvent(e);
}

void FormWindow::keyPressEvent(QKeyEvent* e) {
    const auto press = ToKeyPress(e);
    if (!press) {
        QWidget::keyPressEvent(e);
        return;
    }
    host_.Deliver([&] { form_.KeyDown(press->key, press->shift); });
}

void FormWindow::RememberPlace() {
    StopPlacing(); // the player's place from now on, whatever the frame
    if (isVisible()) place_ = geometry();
}

void FormWindow::ReturnToPlace() {
    // Back where the window was, by its client area: some managers, as they
    // let a window go, move it to where its frame was (mutter, weston), and
    // Qt would show it there, one title bar higher at each showing.
    if (place_ && geometry() != *place_) setGeometry(*place_);
}

void FormWindow::MakeAnew() {
    destroy(); // the next showing creates the native window where the widget is
}

void FormWindow::ShowAsDialog() {
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
}

void FormWindow::PlaceFrame(const QPoint& topLeft, const QMargins& expectedFrame) {
    place_.reset();
    winId();
    windowHandle()->installEventFilter(this);
    // move() takes the frame's corner as far as Qt knows the frame (not at
    // all before the window is first shown); aim the client area instead.
    const QPoint client = topLeft + QPoint(expectedFrame.left(), expectedFrame.top());
    move(client - (geometry().topLeft() - pos()));
    placedFor_ = expectedFrame;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* e) {
    // First on screen: the window manager has drawn the real frame by now.
    if (watched == windowHandle() && e->type() == QEvent::Expose && windowHandle()->isExposed()) FrameTold();
    return QWidget::eventFilter(watched, e);
}

void FormWindow::FrameTold() {
    if (placedFor_) FrameTold(FrameMarginsOf(*this));
}

void FormWindow::FrameTold(const QMargins& frame) {
    // A manager that has not said yet: it tells later (FrameTold again).
    if (!placedFor_ || frame.isNull() || frame == *placedFor_) return;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
    // Some tell one frame before mapping and draw another (mutter), or tell
    // a passing frame while they decorate the window, slowly on a busy
    // machine (fluxbox): each frame told places it again, the last one
    // where it stays.
    host_.FrameSeen(form_, frame);
    PlaceFrame(host_.FramePlace(form_, frame), frame);
}

void FormWindow::resizeEvent(QResizeEvent*) {
    form_.ClientResized(width(), height());
    MarkDirty();
}

QtHost::QtHost()
    : dialogKeeper_(KeepDialogsAboveTheGame([this]() -> QWidget* { return DialogOwner(); })),
      frameWatch_(WatchFrames([this](WId id) {
          for (auto& [form, window] : windows_)
              if (window->internalWinId() == id) window->FrameTold();
      })) {
    InstallFontSubstitutes();
    InstallAccessibleFactory();
    // The program's icon on every window.
    const auto icon = app::IconFile();
    QPixmap pixmap;
    if (pixmap.loadFromData(icon.data(), uint(icon.size()), "ICO"))
        QApplication::setWindowIcon(QIcon(pixmap));
}

QtHost::~QtHost() {
    for (auto& [form, window] : windows_)
        delete window;
}

FormWindow* QtHost::WindowOf(const vcl::TForm& form) const {
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second;
}

void QtHost::FormCreated(vcl::TForm& form) {
    auto* window = new FormWindow(*this, form);
    windows_[&form] = window;
    if (!main_) main_ = window; // the first window created is the main window
}

bool QtHost::IsRoom(const FormWindow& window) const {
    return !vcl::StaysAboveOthers(window.Form().Description());
}

void QtHost::SettleCompanions() {
    // The room shown last, else any room still on screen.
    FormWindow* room = shownRoom_ && shownRoom_->isVisible() ? shownRoom_ : nullptr;
    for (auto& [form, window] : windows_)
        if (!room && IsRoom(*window) && window->isVisible()) room = window;
    if (!room || room == currentRoom_) return;
    // Once per piece of input, when the rooms have settled.
    currentRoom_ = room;
    for (auto& [form, window] : windows_)
        if (!IsRoom(*window) && window->isVisible()) KeepAbove(*window, CompanionOwner());
    RaiseCompanions();
}

QWidget* QtHost::CompanionOwner() {
    // Transient for the whole game rather than the room: managers minimise
    // and place a window's transients with it (openbox, weston), which would
    // take the HUD along with any room. Where the manager stacks a
    // transient only with the window it names, the room it is.
    if (!stacksOnlyWithOwner_) stacksOnlyWithOwner_ = ManagerStacksTransientsOnlyWithOwner();
    return *stacksOnlyWithOwner_ ? currentRoom_ : nullptr;
}

void QtHost::RaiseCompanions() {
    // Some managers keep a transient above its owner only as they map it,
    // or not at all (fluxbox): raising puts them back above the room that
    // just came forward, which the player is using.
    // The HUD last: where the two overlap (a small screen) it leads on.
    std::vector<FormWindow*> companions;
    for (auto& [form, window] : windows_)
        if (!IsRoom(*window) && window != main_) companions.push_back(window);
    companions.push_back(main_);
    for (FormWindow* window : companions)
        if (window->isVisible() && !window->isMinimized()) window->raise();
}

void QtHost::WindowInUse(FormWindow& window) {
    if (IsRoom(window)) RaiseCompanions();
}

FormWindow* QtHost::DialogOwner() const {
    // The room the player acted in; else the current room, where the game goes on.
    auto* active = dynamic_cast<FormWindow*>(QApplication::activeWindow());
    if (active && IsRoom(*active)) return active;
    return currentRoom_ ? currentRoom_ : main_;
}

void QtHost::WindowStateChanged(FormWindow& window) {
    if (!window.isMinimized()) {
        if (gameMinimised_) RestoreGame();
        return;
    }
    if (gameMinimised_) return;
    // Some managers minimise the HUD and THINGS, transient for the game,
    // with any room: the game goes as one, and comes back as one when any
    // of its windows is restored.
    if (&window == main_ || vcl::HasMinimiseBox(window.Form().Description()))
        MinimiseGame();
    else
        window.showNormal(); // some window managers offer a box the window does not have
}

void QtHost::MinimiseGame() {
    gameMinimised_ = true;
    for (auto& [form, window] : windows_) {
        // Some managers take the HUD and THINGS along with a room (xfwm4);
        // putting away the one that has the focus would have them bring the
        // room back.
        if (!window->isVisible() || window->isMinimized() || ManagerIconified(*window)) continue;
        if (IsRoom(*window) || ManagerMinimises(*window)) {
            window->showMinimized();
        } else {
            // Off taskbars anyway, the HUD and THINGS are put away where the
            // manager minimises no window of their kind (mutter none but
            // normal windows, icewm none without a box).
            window->RememberPlace();
            window->hide();
            putAway_.push_back(window);
        }
    }
}

void QtHost::RestoreGame() {
    gameMinimised_ = false;
    for (auto& [form, window] : windows_)
        if (window->isVisible() && window->isMinimized()) window->showNormal();
    std::vector<FormWindow*> putAway;
    putAway.swap(putAway_);
    for (FormWindow* window : putAway)
        FormShown(window->Form(), false);
    // The manager may have brought the room back first, above them.
    RaiseCompanions();
}

QPoint QtHost::FramePlace(const vcl::TForm& form, const QMargins& frame) const {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const vcl::TRect available = ToRect(screen->availableGeometry());
    const vcl::TSize outer{form.ClientWidth() + frame.left() + frame.right(),
                           form.ClientHeight() + frame.top() + frame.bottom()};
    const app::TPoint p = app::PlaceFrame(form.Description(), outer, ToRect(screen->geometry()), available);
    return {p.X, p.Y};
}

void QtHost::Place(FormWindow& window) {
    // Made where it belongs: some managers (XWayland's under Wayland) take a
    // window's place only from its creation, and neither answer for their
    // frame nor heed a move. Without that answer the window stays where it
    // was made until its real frame is known.
    const vcl::TForm& form = window.Form();
    // Qt raises a tool window as it shows it, before it maps it. Such a
    // manager answers a configure of a window not yet mapped by moving it
    // into its corner (XWayland's under weston), where it stays if that
    // lands before the map; a dialog, kept above the rooms as well, is
    // mapped with nothing sent before.
    if (vcl::StaysAboveOthers(form.Description()) && PlacesOnlyNewWindows()) window.ShowAsDialog();
    const auto seen = framesSeen_.find(form.Description().BorderStyle);
    const QMargins guess = seen == framesSeen_.end() ? QMargins() : seen->second;
    if (!window.windowHandle()) window.move(FramePlace(form, guess));
    if (seen != framesSeen_.end()) {
        // The frame drawn around a window of its kind already: placed once,
        // for that. Some managers tell passing frames while they decorate a
        // new window, and lose a move asked meanwhile (fluxbox, when busy).
        window.PlaceFrame(FramePlace(form, guess), guess);
        window.StopPlacing();
    } else {
        const std::optional<QMargins> answer = AskFrame(window);
        const QMargins frame = answer.value_or(guess);
        window.PlaceFrame(FramePlace(form, frame), frame);
    }
    // Such a manager also puts a tool window where it likes (XWayland's in
    // its corner), yet a dialog where asked; both stay above the rooms.
    if (!askForFrames_ && vcl::StaysAboveOthers(form.Description())) NameADialog(window);
    // Minimising the main window minimises the game, though it has no box for it.
    if (&window == main_) AllowMinimise(window);
}

bool QtHost::PlacesOnlyNewWindows() {
    if (!placesOnlyNewWindows_) placesOnlyNewWindows_ = ManagerPlacesOnlyNewWindows();
    return *placesOnlyNewWindows_;
}

std::optional<QMargins> QtHost::AskFrame(FormWindow& window) {
    if (!askForFrames_) return std::nullopt;
    std::optional<QMargins> answer = AskFrameMargins(window);
    askForFrames_ = answer.has_value(); // a manager that cannot answer is not asked again
    return answer;
}

QMargins QtHost::ExpectedFrame(FormWindow& window) {
    if (window.isVisible()) return FrameMarginsOf(window);
    const auto seen = framesSeen_.find(window.Form().Description().BorderStyle);
    if (seen != framesSeen_.end()) return seen->second;
    return AskFrame(window).value_or(QMargins(4, 26, 4, 4));
}

void QtHost::FrameSeen(const vcl::TForm& form, const QMargins& frame) {
    framesSeen_[form.Description().BorderStyle] = frame;
}

void QtHost::FormShown(vcl::TForm& form, bool bringToFront) {
    FormWindow* w = WindowOf(form);
    if (!w) return;
    if (!w->ShownBefore()) {
        Place(*w);
        w->SetShownBefore();
    } else {
        w->ReturnToPlace();
        // Such a manager would put a window shown again where its frame's
        // shadow began (weston): a new native window takes the place.
        if (PlacesOnlyNewWindows()) w->MakeAnew();
    }
    w->MarkDirty();
    if (!IsRoom(*w)) SkipTaskbarAndPager(*w);
    w->show();
    if (IsRoom(*w))
        shownRoom_ = w;
    else
        KeepAbove(*w, CompanionOwner());
    if (depth_ == 0) SettleCompanions();
    if (w->isMinimized()) w->showNormal();
    if (bringToFront) {
        w->raise();
        w->activateWindow();
    }
    w->FollowScene();
}

void QtHost::FormHidden(vcl::TForm& form) {
    if (FormWindow* w = WindowOf(form)) {
        std::erase(putAway_, w); // hidden by the game, not to come back with it
        w->RememberPlace();
        w->hide();
        if (depth_ == 0) SettleCompanions();
        // A hidden window keeps no image of itself, neither ours nor Qt's
        // backing store; the next showing sizes and paints both again.
        w->MarkDirty();
        if (QBackingStore* store = w->backingStore()) store->resize(QSize(1, 1));
#ifdef __GLIBC__
        malloc_trim(0); // and what the window held goes back to the system
#endif
    }
}

void QtHost::Invalidate(vcl::TForm& form) {
    if (FormWindow* w = WindowOf(form)) {
        w->MarkChanged();
        w->FollowScene();
        NotifyAccessibleChange(w);
    }
}

void QtHost::ShowMessage(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(Translate(app::kGameName)), shown,
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText); // the game's texts are never markup
    box.setWindowModality(Qt::ApplicationModal);
    MakeRoomForTitle(box);
    box.exec();
}

std::string QtHost::InputBox(const std::string& caption, const std::string& prompt,
                             const std::string& defaultText) {
    QInputDialog box;
    box.setWindowTitle(QString::fromStdString(caption));
    box.setLabelText(QString::fromStdString(prompt));
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(QString::fromStdString(defaultText));
    box.setWindowModality(Qt::ApplicationModal);
    MakeRoomForTitle(box);
    return box.exec() == QDialog::Accepted ? box.textValue().toStdString() : defaultText;
}

std::string QtHost::Translate(const std::string& source) {
    return QCoreApplication::translate(l10n::kContext, source.c_str()).toStdString();
}

void QtHost::Beep() {
    QApplication::beep();
}

int QtHost::Run() {
    if (endRequested_) return 0;
    running_ = true;
    const int status = QApplication::exec();
    running_ = false;
    return status;
}

void QtHost::RequestEnd() {
    endRequested_ = true;
    if (depth_ == 0) Quit();
}

std::vector<QWidget*> QtHost::InputWindows() const {
    std::vector<QWidget*> windows;
    for (const auto& [form, window] : windows_)
        windows.push_back(window);
    return windows;
}

void QtHost::Quit() {
    for (auto& [form, window] : windows_)
        window->hide();
    if (running_) QCoreApplication::exit(0);
}

} // namespace qthost
