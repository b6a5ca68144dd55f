// The saved games of the page in the browser's storage (localStorage),
// with the promises the saving rules need of a store: a write is whole or
// not at all (one item each), and one tab at a time keeps the store.
#pragma once

#include "app/Storage.h"

namespace webhost {

class WebStorage : public app::Storage {
  public:
    std::vector<app::Stored> List() override;
    app::Contents Read(const std::string& name, std::size_t most) override;
    app::Problem Write(const std::string& name, std::string_view bytes, Mode mode, std::int64_t at,
                       const std::string& previous = {}) override;
    app::Problem Rename(const std::string& name, const std::string& to) override;
    app::Problem Remove(const std::string& name) override;
    // The first tab of the game that asks, for as long as it stays open.
    bool Hold() override;
    // A name in the browser is all there is to it.
    std::string Shown(const std::string& name) const override { return name; }
};

} // namespace webhost
