/*
 * Turns the reason a file could not be read or written into text for the player and for the log,
 * and the save reader's refusals into the same Problem type. FromRefusal comes first for a file
 * that was read but not accepted; Explain then words the reason, FileProblem puts the file's name
 * before it, and ForTheLog adds the detail.
 */
#include "SaveReasons.h"

#include "game/Texts.h"
#include "shell/vcl/Application.h"

namespace app {

std::string Explain(const vcl::TApplication& app, const Problem& problem) {
    // None gives an empty text, so an empty result means there is nothing to report.
    switch (problem.reason) {
    case Reason::None:
        return {};
    case Reason::NotFound:
        return app.Translate(GAME_TEXT("Game", "такого файла нет"));
    case Reason::NoPermission:
        return app.Translate(GAME_TEXT("Game", "нет прав на этот файл или его папку"));
    case Reason::NoSpace:
        return app.Translate(GAME_TEXT("Game", "на диске нет места"));
    case Reason::ReadOnly:
        return app.Translate(GAME_TEXT("Game", "диск доступен только для чтения"));
    case Reason::NotRegular:
        return app.Translate(GAME_TEXT("Game", "это не обычный файл"));
    case Reason::TooLarge:
        return app.Translate(GAME_TEXT("Game", "файл слишком велик для сохранённой игры"));
    case Reason::Loop:
        return app.Translate(GAME_TEXT("Game", "символические ссылки на файл ведут по кругу"));
    case Reason::Exists:
        return app.Translate(GAME_TEXT("Game", "файл с таким именем уже есть"));
    case Reason::NoFolder:
        return app.Translate(GAME_TEXT("Game", "не найдена домашняя папка, где хранятся сохранения"));
    case Reason::Damaged:
        return app.Translate(GAME_TEXT("Game", "файл повреждён или обрезан"));
    case Reason::Newer:
    case Reason::Refused:
        // The reader has already put these into words, so its text is passed on as it is.
        return problem.said;
    case Reason::Unsound:
        //: %1 says what is wrong with the save the game made
        return app.Format(GAME_TEXT("Game", "сохранение не прошло проверку (%1): это ошибка игры"),
                          {problem.said});
    case Reason::Other:
        // Leaves the switch for the general text below, which shows the system's message.
        break;
    }
    //: %1 is the system's own message
    return app.Format(GAME_TEXT("Game", "система отказала: %1"), {problem.detail});
}

std::string FileProblem(const vcl::TApplication& app, const std::string& shown, const Problem& problem) {
    //: %1 is a file as the player named it, %2 what is wrong with it
    return app.Format(GAME_TEXT("Game", "«%1»: %2"), {shown, Explain(app, problem)});
}

std::string ForTheLog(const vcl::TApplication& app, const std::string& shown, const Problem& problem) {
    std::string line = FileProblem(app, shown, problem);
    // For Other the detail is already part of the sentence, so adding it here would print it
    // twice.
    if (!problem.detail.empty() && problem.reason != Reason::Other) line += " (" + problem.detail + ")";
    return line;
}

// The reader's wording goes into `said`, which the player sees; for a damaged file its detail is
// kept for the log alone.
Problem FromRefusal(const game::ReadResult& read) {
    switch (read.refusal) {
    case game::Refusal::None:
        return {};
    case game::Refusal::TooLarge:
        return {Reason::TooLarge, {}, {}};
    case game::Refusal::Damaged:
        return {Reason::Damaged, {}, read.detail};
    case game::Refusal::Newer:
        return {Reason::Newer, read.error, {}};
    case game::Refusal::Refused:
        break;
    }
    return {Reason::Refused, read.error, {}};
}

} // namespace app
