// The player's side of saved games under Qt: F5 saves to the quick slot and
// F9 loads it, Ctrl+S and Ctrl+O save and load a named file through the
// standard file dialog, in any window of the game; the autosave follows the
// player's input; a saved game can be where the game starts.
#pragma once

#include "game/SaveGame.h"

#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>

class QWidget;

namespace qthost {

class QtHost;

class SavedGames : public QObject {
  public:
    SavedGames(QtHost& host, game::Game& game, std::filesystem::path autosave = game::AutosaveFile());
    ~SavedGames() override;

    // Start-up: the game in `file`. When it cannot be loaded the player is
    // told so and the new game stands; returns whether it was loaded.
    bool StartWith(const QString& file);
    // Start-up: the last autosave, or a new game when there is none (there
    // is none after an ending).
    void Resume();

    void QuickSave();
    void QuickLoad();
    void SaveAs(QWidget* parent);
    void LoadFrom(QWidget* parent);

    // Asks for a file: empty for none. The standard file dialog unless a
    // test puts in its own.
    enum class Purpose { Save, Load };
    std::function<QString(QWidget* parent, Purpose purpose)> ChooseFile;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Save(const std::filesystem::path& file, const std::string& confirmation);
    bool Load(const std::filesystem::path& file, const std::string& consequence);
    void AfterInput();

    QtHost& host_;
    game::Game& game_;
    game::Autosaver autosaver_;
    bool autosaveTrouble_ = false; // told the player once
};

} // namespace qthost
