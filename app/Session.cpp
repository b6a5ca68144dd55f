/*
 * Ties one running game to its save rules and turns each outcome into something the player or the
 * log gets to see. Loads and saves go to the policy, whose Outcome comes back through Tell, which
 * shows message boxes or, once nobody is there, writes log lines. AfterInput and SaveUnattended
 * also pass it through Remember, so these two alone decide the exit status; a manual save that
 * fails is told but not remembered.
 */
#include "Session.h"

#include "app/PosixStorage.h"
#include "app/Town.h"
#include "assets/Pictures.h"
#include "game/Game.h"
#include "game/Inv.h"

#include <cstdio>

namespace app {

std::unique_ptr<Storage> DataStorage() {
    const std::optional<std::filesystem::path> folder = DataFolder();
    return folder ? std::make_unique<PosixStorage>(*folder, true) : std::make_unique<PosixStorage>();
}

// policy_ is built from *game_ and *data_, so both must be declared before it, and `data` must not
// be null.
Session::Session(host::Host& host, std::unique_ptr<Storage> data, Clock clock)
    : Log([](const std::string& line) { std::fprintf(stderr, "sector-one: %s\n", line.c_str()); }),
      game_(std::make_unique<game::Game>(host, Town())), data_(std::move(data)),
      policy_(std::make_unique<SavePolicy>(*game_, *data_, std::move(clock))) {}

Session::~Session() = default;

vcl::TApplication& Session::Application() const {
    return game_->Application();
}

const std::vector<vcl::TForm*>& Session::Windows() const {
    return game_->Windows();
}

// The game's own failure status wins; a failed autosave shows only when the game itself ended with
// 0.
int Session::Run() {
    const int status = game_->Run();
    return status != 0 ? status : ExitStatus();
}

// An outcome neither failed nor done leaves the flag alone, so an autosave with nothing to do does
// not hide an earlier failure.
void Session::Remember(const Outcome& outcome) {
    if (outcome.failed)
        lastSaveFailed_ = true;
    else if (outcome.done)
        lastSaveFailed_ = false;
}

bool Session::Tell(const Outcome& outcome) {
    vcl::TApplication& app = Application();
    for (const Message& m : outcome.messages) {
        if (!unattended_) {
            app.ShowMessage(m.text, m.values);
            continue;
        }
        // One line each: the line breaks of a box become spaces.
        std::string said;
        // Dropping '\r' makes "a\r\nb" come out as "a b", with one space.
        for (const char c : app.Format(m.text, m.values))
            if (c != '\r') said += c == '\n' ? ' ' : c;
        Log(said);
    }
    for (const std::string& line : outcome.log)
        Log(line);
    return outcome.done;
}

// With both set, the named game is loaded after the continued one.
void Session::Begin(const Start& start) {
    if (start.resume) Resume();
    if (!start.savedGame.empty()) StartWith(start.savedGame);
}

bool Session::StartWith(const std::string& file) {
    const FileIn in = FileAt(file);
    return Tell(policy_->StartWith(*in.folder, in.name));
}

void Session::Resume() {
    Tell(policy_->Continue());
}

void Session::QuickSave() {
    Tell(policy_->QuickSave());
}

void Session::QuickLoad() {
    Tell(policy_->QuickLoad());
}

void Session::SaveTo(const std::string& file) {
    const FileIn in = FileAt(file);
    SaveTo(*in.folder, in.name);
}

void Session::LoadFrom(const std::string& file) {
    const FileIn in = FileAt(file);
    LoadFrom(*in.folder, in.name);
}

void Session::SaveTo(Storage& folder, const std::string& name) {
    Tell(policy_->SaveAs(folder, name));
}

void Session::LoadFrom(Storage& folder, const std::string& name) {
    Tell(policy_->LoadFrom(folder, name));
}

std::vector<Listing> Session::List() {
    return policy_->List();
}

void Session::LoadListed(const std::string& entry) {
    Tell(policy_->LoadListed(entry));
}

void Session::AfterInput() {
    const Outcome outcome = policy_->AfterInput();
    Remember(outcome);
    Tell(outcome);
}

void Session::SaveUnattended() {
    const bool attended = !unattended_;
    unattended_ = true;
    const Outcome outcome = policy_->SaveNow();
    Remember(outcome);
    Tell(outcome);
    // Puts back the earlier value rather than false, so that a call after End leaves the session
    // unattended.
    unattended_ = !attended;
}

void Session::End() {
    unattended_ = true;
    game_->HUD().Close();
}

bool Session::Ended() const {
    return game_->Application().Terminated();
}

std::span<const std::uint8_t> IconFile() {
    return assets::IconFile();
}

} // namespace app
