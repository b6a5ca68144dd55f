// SIGTERM, SIGINT and SIGHUP end the game as closing the HUD does: the
// running handler finishes (any message or input box it has open, or
// opens, closes at once), the autosave is written with no box on screen,
// and the program exits: with status 0, or the status that says the
// autosave failed, having said why on standard error.
#pragma once

#include <QObject>

#include <csignal>
#include <memory>

class QSocketNotifier;

namespace app {
class Session;
}

namespace qthost {

class QtHost;

// Catches the three signals from the program's first moment on: until the
// game can end on one, it waits. Make it before anything that takes time.
class SignalCatcher {
  public:
    SignalCatcher();
    ~SignalCatcher();
    SignalCatcher(const SignalCatcher&) = delete;
    SignalCatcher& operator=(const SignalCatcher&) = delete;

    // Readable once a signal has come.
    int Pending() const { return pipe_[0]; }
    // Each signal does what it did before, as for a program that ends now.
    void Release();

  private:
    int pipe_[2] = {-1, -1};
    static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
    struct sigaction previous_[3] = {};
    bool installed_ = false;
};

class EndOnSignal : public QObject {
  public:
    EndOnSignal(SignalCatcher& catcher, QtHost& host, app::Session& session);
    ~EndOnSignal() override;
    EndOnSignal(const EndOnSignal&) = delete;
    EndOnSignal& operator=(const EndOnSignal&) = delete;

  private:
    void End();

    SignalCatcher& catcher_;
    QtHost& host_;
    app::Session& session_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace qthost
