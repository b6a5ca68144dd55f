// The player's side of saved games under Qt: F5 saves to the quick slot and
// F9 loads it, Ctrl+S and Ctrl+O save and load a named file through the
// standard file dialog, in any window of the game; the autosave follows the
// player's input.
#pragma once

#include "app/Session.h"

#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>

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

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QtHost& host_;
    app::Session& session_;
};

// A file name as the file system holds it.
std::filesystem::path FilePath(const QString& name);

} // namespace qthost
