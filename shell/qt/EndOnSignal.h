// SIGTERM and SIGINT end the game as closing the HUD does: the running
// handler finishes (any message or input box it has open, or opens, closes
// at once), the autosave is written, and the program exits with status 0.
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

class EndOnSignal : public QObject {
  public:
    EndOnSignal(QtHost& host, app::Session& session);
    ~EndOnSignal() override;
    EndOnSignal(const EndOnSignal&) = delete;
    EndOnSignal& operator=(const EndOnSignal&) = delete;

  private:
    void End();

    QtHost& host_;
    app::Session& session_;
    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
    static constexpr int kSignals[] = {SIGTERM, SIGINT};
    struct sigaction previous_[2] = {};
};

} // namespace qthost
