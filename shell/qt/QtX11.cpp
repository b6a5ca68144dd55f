#include "QtX11.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace qthost {
namespace {

// How long the window manager may take to say what frame it will draw.
constexpr auto kFrameAnswerBound = std::chrono::milliseconds(500);

struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};
template <class T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t* Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t Root(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

bool ManagerSupports(xcb_connection_t* c, xcb_atom_t feature) {
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, Root(c), Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!reply || reply->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    for (int i = 0; i < count; ++i)
        if (atoms[i] == feature) return true;
    return false;
}

std::optional<QMargins> FrameExtents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t extents) {
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // left, right, top, bottom
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

// The manager speaks in device pixels; the game places in Qt's.
QMargins DeviceIndependent(const QMargins& m, const QWidget& window) {
    const qreal scale = window.devicePixelRatioF();
    return {qRound(m.left() / scale), qRound(m.top() / scale), qRound(m.right() / scale),
            qRound(m.bottom() / scale)};
}

// The frame the manager drew around the window, once it has said; until
// then the guess.
QMargins KnownFrameOr(QWidget& window, const QMargins& guess) {
    const QMargins frame = FrameMarginsOf(window);
    return frame.isNull() ? guess : frame;
}

// Moves the window so its frame is centred over the owner's frame, within
// the screen's available area.
void CentreOver(QWidget& window, QWidget& owner, const QMargins& frame) {
    const QRect ownerFrame = owner.geometry().marginsAdded(FrameMarginsOf(owner));
    const QSize outer = window.size().grownBy(frame);
    QPoint corner = ownerFrame.center() - QPoint(outer.width() / 2, outer.height() / 2);
    if (const QScreen* screen = owner.screen()) {
        const QRect available = screen->availableGeometry();
        corner.setX(std::max(available.left(), std::min(corner.x(), available.right() + 1 - outer.width())));
        corner.setY(std::max(available.top(), std::min(corner.y(), available.bottom() + 1 - outer.height())));
    }
    const QPoint client = corner + QPoint(frame.left(), frame.top());
    if (window.geometry().topLeft() != client)
        window.move(client - (window.geometry().topLeft() - window.pos()));
}

class DialogKeeper : public QObject {
  public:
    explicit DialogKeeper(std::function<QWidget*()> ownerOf) : ownerOf_(std::move(ownerOf)) {}
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (e->type() == QEvent::Show && dialog && dialog->isWindow()) {
            QPointer<QWidget> owner = ownerOf_();
            // Before it is mapped, as far as its size is known: some managers
            // take a window's place only from its mapping.
            if (owner) {
                std::optional<QMargins> frame;
                if (askForFrames_) frame = AskFrameMargins(*dialog);
                askForFrames_ = frame.has_value(); // a manager that cannot answer is not asked again
                // Without an answer, a frame like its owner's.
                CentreOver(*dialog, *owner, frame.value_or(FrameMarginsOf(*owner)));
            }
            // Once Qt has shown it: showing names a transient parent of its own,
            // and the real frame and size are there.
            QMetaObject::invokeMethod(
                dialog,
                [dialog, owner] {
                    KeepAbove(*dialog, owner.data());
                    if (owner) CentreOver(*dialog, *owner, KnownFrameOr(*dialog, FrameMarginsOf(*owner)));
                    dialog->raise();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

  private:
    std::function<QWidget*()> ownerOf_;
    bool askForFrames_ = true;
};

void ChangeState(xcb_connection_t* c, xcb_window_t window, std::initializer_list<xcb_atom_t> added) {
    const xcb_atom_t state = Atom(c, "_NET_WM_STATE");
    std::vector<xcb_atom_t> atoms;
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, state, XCB_ATOM_ATOM, 0, 64), nullptr));
    if (reply && reply->format == 32) {
        const auto* v = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        atoms.assign(v, v + xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t)));
    }
    for (const xcb_atom_t a : added)
        if (std::find(atoms.begin(), atoms.end(), a) == atoms.end()) atoms.push_back(a);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                        std::uint32_t(atoms.size()), atoms.data());
}

} // namespace

std::optional<QMargins> AskFrameMargins(QWidget& window) {
    xcb_connection_t* c = Connection();
    if (!c) return std::nullopt;
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    if (!ManagerSupports(c, request)) return std::nullopt;

    const auto id = xcb_window_t(window.winId());
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(c, 0, Root(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    // The manager answers by setting the property; each look is a round trip.
    const auto deadline = std::chrono::steady_clock::now() + kFrameAnswerBound;
    while (std::chrono::steady_clock::now() < deadline) {
        if (auto margins = FrameExtents(c, id, extents)) return DeviceIndependent(*margins, window);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::nullopt;
}

QMargins FrameMarginsOf(QWidget& window) {
    // Qt may have looked before the frame was there and kept that answer.
    if (xcb_connection_t* c = Connection())
        if (auto margins = FrameExtents(c, xcb_window_t(window.winId()), Atom(c, "_NET_FRAME_EXTENTS")))
            return DeviceIndependent(*margins, window);
    return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}

void KeepAbove(QWidget& window, QWidget* owner) {
    xcb_connection_t* c = Connection();
    if (!c || !window.windowHandle() || owner == &window) return;
    // Transient for the root window means transient for the whole window
    // group. Qt names its hidden group leader instead, which some managers
    // ignore.
    const xcb_window_t parent = owner && owner->windowHandle() ? xcb_window_t(owner->winId()) : Root(c);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &parent);
    xcb_flush(c);
}

bool ManagerMinimises(QWidget& window) {
    xcb_connection_t* c = Connection();
    if (!c || !window.windowHandle()) return true;
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c,
                               xcb_get_property(c, 0, xcb_window_t(window.winId()),
                                                Atom(c, "_NET_WM_ALLOWED_ACTIONS"), XCB_ATOM_ATOM, 0, 64),
                               nullptr));
    if (!reply || reply->format != 32) return true; // a manager that does not say
    const auto* actions = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const auto* end = actions + xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return std::find(actions, end, Atom(c, "_NET_WM_ACTION_MINIMIZE")) != end;
}

bool ManagerIconified(QWidget& window) {
    xcb_connection_t* c = Connection();
    if (!c || !window.windowHandle()) return false;
    const xcb_atom_t state = Atom(c, "WM_STATE");
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb_window_t(window.winId()), state, state, 0, 2), nullptr));
    constexpr std::uint32_t kIconic = 3;
    return reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) >= 4 &&
           *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())) == kIconic;
}

bool ManagerStacksTransientsOnlyWithOwner() {
    xcb_connection_t* c = Connection();
    if (!c) return false;
    // The manager names itself on a window of its own, named on the root.
    const Reply<xcb_get_property_reply_t> check(xcb_get_property_reply(
        c, xcb_get_property(c, 0, Root(c), Atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    if (!check || check->format != 32 || xcb_get_property_value_length(check.get()) != 4) return false;
    const xcb_window_t own = *static_cast<const xcb_window_t*>(xcb_get_property_value(check.get()));
    const Reply<xcb_get_property_reply_t> name(xcb_get_property_reply(
        c, xcb_get_property(c, 0, own, Atom(c, "_NET_WM_NAME"), Atom(c, "UTF8_STRING"), 0, 16), nullptr));
    if (!name || name->format != 8) return false;
    const std::string_view said(static_cast<const char*>(xcb_get_property_value(name.get())),
                                std::size_t(xcb_get_property_value_length(name.get())));
    // fluxbox keeps a transient above the one window it names, and no
    // window above the rest of its group, whether raised or transient for it.
    return said == "Fluxbox";
}

bool ManagerPlacesOnlyNewWindows() {
    xcb_connection_t* c = Connection();
    return c && !ManagerSupports(c, Atom(c, "_NET_FRAME_EXTENTS"));
}

void AllowMinimise(QWidget& window) {
    xcb_connection_t* c = Connection();
    if (!c) return;
    // The frame's hints as Qt wrote them: flags, functions, decorations, input mode, status.
    constexpr std::uint32_t kFunctionsGiven = 1, kAllFunctions = 1, kMinimise = 8;
    const auto id = xcb_window_t(window.winId());
    const xcb_atom_t hints = Atom(c, "_MOTIF_WM_HINTS");
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, hints, hints, 0, 5), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 20) return;
    std::uint32_t v[5];
    std::memcpy(v, xcb_get_property_value(reply.get()), sizeof v);
    if (!(v[0] & kFunctionsGiven) || (v[1] & kAllFunctions)) return; // nothing withheld
    v[1] |= kMinimise;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, hints, hints, 32, 5, v);
    xcb_flush(c);
}

void SkipTaskbarAndPager(QWidget& window) {
    xcb_connection_t* c = Connection();
    if (!c) return;
    const auto id = xcb_window_t(window.winId());
    const xcb_atom_t skipTaskbar = Atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_atom_t skipPager = Atom(c, "_NET_WM_STATE_SKIP_PAGER");
    if (!window.isVisible()) {
        // A window not yet mapped says its state itself; Qt adds its own to it.
        ChangeState(c, id, {skipTaskbar, skipPager});
    } else {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = id;
        message.type = Atom(c, "_NET_WM_STATE");
        message.data.data32[0] = 1; // add
        message.data.data32[1] = skipTaskbar;
        message.data.data32[2] = skipPager;
        message.data.data32[3] = 1; // from an application
        xcb_send_event(c, 0, Root(c),
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&message));
    }
    xcb_flush(c);
}

void NameADialog(QWidget& window) {
    xcb_connection_t* c = Connection();
    if (!c) return;
    // Qt writes the type once, when it makes the native window.
    const auto id = xcb_window_t(window.winId());
    const xcb_atom_t dialog = Atom(c, "_NET_WM_WINDOW_TYPE_DIALOG");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, Atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1,
                        &dialog);
    xcb_flush(c);
}

namespace {
class FrameWatch : public QAbstractNativeEventFilter {
  public:
    FrameWatch(xcb_atom_t extents, std::function<void(WId)> told)
        : extents_(extents), told_(std::move(told)) {}
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
        const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
        // After Qt has read the event itself.
        if (notify->atom == extents_) {
            const WId id = notify->window;
            QMetaObject::invokeMethod(
                &context_, [this, id] { told_(id); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    xcb_atom_t extents_;
    std::function<void(WId)> told_;
    QObject context_; // calls still queued when the watch goes are dropped
};
} // namespace

std::unique_ptr<QAbstractNativeEventFilter> WatchFrames(std::function<void(WId)> told) {
    xcb_connection_t* c = Connection();
    if (!c) return nullptr;
    auto watch = std::make_unique<FrameWatch>(Atom(c, "_NET_FRAME_EXTENTS"), std::move(told));
    qApp->installNativeEventFilter(watch.get());
    return watch;
}

std::unique_ptr<QObject> KeepDialogsAboveTheGame(std::function<QWidget*()> ownerOf) {
    if (!Connection()) return nullptr;
    auto keeper = std::make_unique<DialogKeeper>(std::move(ownerOf));
    qApp->installEventFilter(keeper.get());
    return keeper;
}

} // namespace qthost
