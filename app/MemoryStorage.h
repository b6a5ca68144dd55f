// Saved games kept in memory only: a file on its way between the player's
// computer and a host that has no files of its own (the web page's
// download, or the file the player opened there).
#pragma once

#include "app/Storage.h"

#include <map>

namespace app {

class MemoryStorage : public Storage {
  public:
    std::vector<Stored> List() override;
    Contents Read(const std::string& name, std::size_t most) override;
    Problem Write(const std::string& name, std::string_view bytes, Mode mode, std::int64_t at,
                  const std::string& previous = {}) override;
    Problem Rename(const std::string& name, const std::string& to) override;
    Problem Remove(const std::string& name) override;
    // Nobody else sees it.
    bool Hold() override { return true; }
    std::string Shown(const std::string& name) const override { return name; }

  private:
    struct Kept {
        std::string bytes;
        std::int64_t at = 0;
    };
    std::map<std::string, Kept> kept_;
};

} // namespace app
