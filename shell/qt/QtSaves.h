// The player's side of saved games under Qt: F5 saves to the quick slot and
// F9 loads it, Ctrl+S saves a named file through the standard file dialog
// and Ctrl+O loads one of the last games from a list (or any file), in any
// window of the game; the autosave follows the player's input and the
// desktop session. What is saved when, and where, is saves::SavePolicy's.
#pragma once

#include "saves/PosixStorage.h"
#include "saves/SavePolicy.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace qthost {

class QtHost;

class SavedGames : public QObject {
  public:
    // The saves of the game's data folder.
    SavedGames(QtHost& host, game::Game& game);
    ~SavedGames() override;

    // Start-up: the game in `file`, a path as the player typed it (bytes).
    // When it cannot be loaded the player is told so and the new game
    // stands; returns whether it was loaded.
    bool StartWith(const std::string& file);
    // Start-up: the game played last, or a new game when there is none
    // (nor after an ending).
    void Resume();

    void QuickSave();
    void QuickLoad();
    void SaveAs(QWidget* parent);
    void LoadFrom(QWidget* parent);

    // From now on nobody waits at the screen (a signal, the session's end):
    // what would be a message box goes to standard error.
    void Unattended() { unattended_ = true; }
    // 0, or the status that says the game's last autosave failed.
    int ExitStatus() const;

    // Asks for a file: empty for none. The standard file dialog unless a
    // test puts in its own.
    enum class Purpose { Save, Load };
    std::function<QString(QWidget* parent, Purpose purpose)> ChooseFile;
    // The load list: the entry chosen, or the file dialog asked for, or
    // neither. The game's own dialog unless a test puts in its own.
    struct GameChoice {
        std::string entry;
        bool otherFile = false;
    };
    std::function<GameChoice(QWidget* parent, const std::vector<saves::Listing>& games)> ChooseGame;

    saves::SavePolicy& Policy() { return policy_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Says what happened: message boxes for the player, unless nobody is
    // there, and the details on standard error. Returns whether it was done.
    bool Tell(const saves::Outcome& outcome);
    void AfterInput();
    void SaveUnattended();

    QtHost& host_;
    game::Game& game_;
    std::unique_ptr<saves::PosixStorage> data_;
    saves::SavePolicy policy_;
    bool unattended_ = false;
    bool lastSaveFailed_ = false;
};

} // namespace qthost
