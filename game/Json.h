// A small JSON reader and writer for saved games. The reader takes
// untrusted bytes: it bounds the nesting, the length of every string and the
// number of values, reads whole numbers only, and accepts well-formed UTF-8
// only, so any input ends in a value or an error, never in a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::json {

enum class Kind { Null, Bool, Number, String, Array, Object };

struct Value {
    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t number = 0;
    std::string string;
    std::vector<Value> items;      // of an array or an object
    std::vector<std::string> keys; // of an object, one per item, each once

    // The member of an object with this key, nullptr when there is none.
    const Value* Find(std::string_view key) const;
};

struct Limits {
    std::size_t maxBytes = 1 << 20;
    int maxDepth = 8;
    std::size_t maxStringBytes = 4096;
    std::size_t maxValues = 20000;
};

struct ParseResult {
    std::optional<Value> value;
    std::string error; // what is wrong and where, when there is no value
};

ParseResult Parse(std::string_view text, const Limits& limits = {});

// A string literal with the quotes; the text must be UTF-8. Control
// characters are escaped, everything else is written as it is.
std::string Quote(std::string_view text);

} // namespace game::json
