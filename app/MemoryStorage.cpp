/*
 * Keeps saves in a map from name to bytes and time, so the operations are lookups by name, and a
 * failure comes back as a Problem carrying the name.
 */
#include "MemoryStorage.h"

namespace app {

std::vector<Stored> MemoryStorage::List() {
    std::vector<Stored> list;
    for (const auto& [name, kept] : kept_)
        list.push_back({name, kept.at});
    return list;
}

Contents MemoryStorage::Read(const std::string& name, std::size_t most) {
    const auto it = kept_.find(name);
    if (it == kept_.end()) return {{}, {Reason::NotFound, {}, name}};
    // The limit is inclusive: contents of exactly `most` bytes are returned.
    if (it->second.bytes.size() > most) return {{}, {Reason::TooLarge, {}, name}};
    return {it->second.bytes, {}};
}

Problem MemoryStorage::Write(const std::string& name, std::string_view bytes, Mode mode, std::int64_t at,
                             const std::string& previous) {
    const auto it = kept_.find(name);
    if (it != kept_.end() && mode == Mode::New) return {Reason::Exists, {}, name};
    // Copies the old contents before the next statement overwrites them; inserting into a map
    // leaves `it` valid.
    if (it != kept_.end() && !previous.empty()) kept_[previous] = it->second;
    kept_[name] = {std::string(bytes), at};
    return {};
}

Problem MemoryStorage::Rename(const std::string& name, const std::string& to) {
    const auto it = kept_.find(name);
    if (it == kept_.end()) return {Reason::NotFound, {}, name};
    if (kept_.count(to)) return {Reason::Exists, {}, to};
    // Erasing destroys what `it` points at, so the contents are moved out first.
    Kept moved = std::move(it->second);
    kept_.erase(it);
    kept_[to] = std::move(moved);
    return {};
}

Problem MemoryStorage::Remove(const std::string& name) {
    return kept_.erase(name) ? Problem{} : Problem{Reason::NotFound, {}, name};
}

} // namespace app
