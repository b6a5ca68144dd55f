#include "EndOnSignal.h"

#include "QtHost.h"
#include "app/Session.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qthost {
namespace {

// A signal handler may only write to a descriptor: the one end of the pipe
// the event loop listens on. It is the one piece of process-wide state, as
// signals are process-wide themselves.
volatile std::sig_atomic_t gWriteEnd = -1;

void OnSignal(int) {
    const int saved = errno;
    const char byte = 1;
    // A full pipe needs no more: the loop already has a byte to wake for.
    if (gWriteEnd >= 0 && ::write(int(gWriteEnd), &byte, 1) < 0) {
    }
    errno = saved;
}

} // namespace

SignalCatcher::SignalCatcher() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipe_) != 0) return;
    // A burst of signals must never block the handler.
    ::fcntl(pipe_[1], F_SETFL, ::fcntl(pipe_[1], F_GETFL) | O_NONBLOCK);
    gWriteEnd = pipe_[1];
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &action, &previous_[i]);
    installed_ = true;
}

SignalCatcher::~SignalCatcher() {
    Release();
    for (int fd : pipe_)
        if (fd >= 0) ::close(fd);
}

void SignalCatcher::Release() {
    if (!installed_) return;
    installed_ = false;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &previous_[i], nullptr);
    gWriteEnd = -1;
}

EndOnSignal::EndOnSignal(SignalCatcher& catcher, QtHost& host, app::Session& session)
    : catcher_(catcher), host_(host), session_(session) {
    if (catcher_.Pending() < 0) return;
    // A signal that came before the game was there waits in the pipe: the
    // notifier sees it as soon as a loop runs.
    notifier_ = std::make_unique<QSocketNotifier>(catcher_.Pending(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        char bytes[64];
        [[maybe_unused]] const auto read = ::read(catcher_.Pending(), bytes, sizeof bytes);
        End();
    });
}

EndOnSignal::~EndOnSignal() = default;

void EndOnSignal::End() {
    // As if the player closed the HUD: once no handler runs any more, the
    // autosave is written, with no box for anyone to answer, and the loop
    // stops.
    host_.Deliver([this] { session_.End(); });
    // Ends every loop: an open message or input box closes as if cancelled,
    // and any the running handler opens later closes at once.
    QCoreApplication::exit(0);
}

} // namespace qthost
