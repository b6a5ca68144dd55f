// The player's side of saved games under Qt: F5 saves to the quick slot and
// F9 loads it, Ctrl+S saves a named file through the standard file dialog
// and Ctrl+O loads one of the last games from a list (or any file), in any
// window of the game; the autosave follows the player's input and the
// desktop session. What is saved when, and where, is the session's.
#pragma once

#include "app/Session.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace qthost {

class QtHost;

class SavedGames : public QObject {
  public:
    SavedGames(QtHost& host, app::Session& session);
    ~SavedGames() override;

    void SaveAs(QWidget* parent);
    void LoadFrom(QWidget* parent);

    // Asks for a file: empty for none. The standard file dialog unless a
    // test puts in its own.
    enum class Purpose { Save, Load };
    std::function<QString(QWidget* parent, Purpose purpose)> ChooseFile;
    // The load list: the game chosen, or the file dialog asked for, or
    // neither. The game's own dialog unless a test puts in its own.
    struct GameChoice {
        std::string entry;
        bool otherFile = false;
    };
    std::function<GameChoice(QWidget* parent, const std::vector<app::Listing>& games)> ChooseGame;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QtHost& host_;
    app::Session& session_;
};

// A file name as the file system holds it: bytes.
std::string FileBytes(const QString& name);

} // namespace qthost
