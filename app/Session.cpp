#include "Session.h"

#include "app/Town.h"
#include "assets/Pictures.h"
#include "game/Game.h"
#include "game/Inv.h"
#include "game/SaveFile.h"
#include "game/Texts.h"

namespace app {
namespace fs = std::filesystem;

namespace {

const std::string kNewGame = GAME_TEXT("Game", "Начинается новая игра.");
const std::string kGameGoesOn = GAME_TEXT("Game", "Игра продолжается как была.");

} // namespace

Session::Session(host::Host& host, fs::path autosave)
    : game_(std::make_unique<game::Game>(host, Town())),
      autosaver_(std::make_unique<Autosaver>(*game_, std::move(autosave))) {}

Session::~Session() = default;

vcl::TApplication& Session::Application() const {
    return game_->Application();
}

const std::vector<vcl::TForm*>& Session::Windows() const {
    return game_->Windows();
}

int Session::Run() {
    return game_->Run();
}

void Session::Begin(const Start& start) {
    if (start.resume) Resume();
    if (!start.savedGame.empty()) StartWith(start.savedGame);
}

bool Session::StartWith(const fs::path& file) {
    return Load(file, kNewGame);
}

void Session::Resume() {
    std::error_code ec;
    if (fs::exists(autosaver_->File(), ec)) Load(autosaver_->File(), kNewGame);
}

void Session::QuickSave() {
    Save(QuickSaveFile(), GAME_TEXT("Game", "Игра сохранена. F9 вернёт её."));
}

void Session::QuickLoad() {
    std::error_code ec;
    if (!fs::exists(QuickSaveFile(), ec)) {
        Application().ShowMessage(GAME_TEXT("Game", "Быстрого сохранения ещё нет: F5 сохраняет игру."));
        return;
    }
    Load(QuickSaveFile(), kGameGoesOn);
}

void Session::SaveTo(const fs::path& file) {
    //: %1 is the file's name
    Save(file, GAME_TEXT("Game", "Игра сохранена в файл «%1»."));
}

void Session::LoadFrom(const fs::path& file) {
    Load(file, kGameGoesOn);
}

void Session::Save(const fs::path& file, const std::string& confirmation) {
    const FileResult saved = SaveGameToFile(*game_, file);
    vcl::TApplication& app = Application();
    if (saved)
        app.ShowMessage(confirmation, {file.filename().string()});
    else
        //: %1 says why
        app.ShowMessage(GAME_TEXT("Game", "Игра не сохранена:\r\n%1"), {saved.Error});
}

bool Session::Load(const fs::path& file, const std::string& consequence) {
    const game::LoadResult loaded = LoadGameFromFile(*game_, file);
    if (!loaded) {
        vcl::TApplication& app = Application();
        //: %1 says why, %2 what happens instead
        app.ShowMessage(GAME_TEXT("Game", "Сохранённая игра не загружена:\r\n%1\r\n\r\n%2"),
                        {loaded.Error, app.Translate(consequence)});
        return false;
    }
    autosaver_->Resync();
    return true;
}

void Session::AfterInput() {
    const FileResult r = autosaver_->AfterInput();
    if (r.Error.empty() || autosaveTrouble_) return;
    autosaveTrouble_ = true; // once is enough: the next room would say it again
    //: %1 says why
    Application().ShowMessage(GAME_TEXT("Game", "Автосохранение не удалось:\r\n%1"), {r.Error});
}

void Session::End() {
    game_->HUD().Close();
}

bool Session::Ended() const {
    return game_->Application().Terminated();
}

std::span<const std::uint8_t> IconFile() {
    return assets::IconFile();
}

} // namespace app
