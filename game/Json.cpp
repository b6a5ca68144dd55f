/*
 * Reads JSON by recursive descent in one pass over the bytes and writes string literals. Each
 * parse method starts at a shared cursor, moves it past what it accepted and returns false once an
 * error is recorded, so callers only pass the failure up. The limits are tested while parsing,
 * before the nesting, the value count or a string grows beyond them.
 */
#include "Json.h"

#include <limits>
#include <set>

namespace game::json {
namespace {

// The cursor pos_ never passes the end of the text; the subtractions of pos_ from the size rely on
// that, being unsigned. A parser serves one Run, as nothing resets the cursor or the counts.
class Parser {
  public:
    Parser(std::string_view text, const Limits& limits) : text_(text), limits_(limits) {}

    ParseResult Run() {
        if (text_.size() > limits_.maxBytes) return Fail("the file is too large");
        if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3; // an editor's byte-order mark
        Value v;
        // The root is at depth 0 and each container adds one, so with maxDepth 8 eight containers
        // may be nested and the ninth is refused.
        if (!ParseValue(v, 0)) return Failed();
        SkipSpace();
        if (pos_ != text_.size()) return Fail("unexpected text after the end");
        return {std::move(v), {}};
    }

  private:
    // The byte named is where the cursor stood when the fault was noticed, which can be just after
    // the faulty character.
    ParseResult Fail(std::string what) {
        error_ = std::move(what) + " at byte " + std::to_string(pos_);
        return Failed();
    }
    ParseResult Failed() const { return {std::nullopt, error_}; }
    bool Error(std::string what) {
        Fail(std::move(what));
        return false;
    }

    bool AtEnd() const { return pos_ >= text_.size(); }
    // The '\0' at the end matches no token, so callers may compare without testing for the end
    // first.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    void SkipSpace() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
            ++pos_;
    }
    // Near the end substr gives a shorter piece, which simply does not match. What follows the
    // word is left to the caller: "truex" passes here and fails on the x.
    bool Literal(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return Error("unknown word");
        pos_ += word.size();
        return true;
    }

    bool ParseValue(Value& v, int depth) {
        // Containers count as well as their items, so [1, 2] makes three values. Names of members
        // are not counted.
        if (++values_ > limits_.maxValues) return Error("too many values");
        SkipSpace();
        if (AtEnd()) return Error("unexpected end");
        switch (Peek()) {
        case '{':
            return ParseObject(v, depth + 1);
        case '[':
            return ParseArray(v, depth + 1);
        case '"':
            v.kind = Kind::String;
            return ParseString(v.string);
        case 't':
            v.kind = Kind::Bool;
            v.boolean = true;
            return Literal("true");
        case 'f':
            v.kind = Kind::Bool;
            return Literal("false");
        case 'n':
            v.kind = Kind::Null;
            return Literal("null");
        default:
            v.kind = Kind::Number;
            return ParseNumber(v.number);
        }
    }

    bool ParseObject(Value& v, int depth) {
        if (depth > limits_.maxDepth) return Error("nested too deeply");
        v.kind = Kind::Object;
        // Lives only while this object is parsed and finds a repeated name without searching the
        // whole key list each time.
        std::set<std::string, std::less<>> names;
        ++pos_;
        SkipSpace();
        if (Peek() == '}') return ++pos_, true;
        for (;;) {
            SkipSpace();
            if (Peek() != '"') return Error("a name in quotes expected");
            std::string key;
            if (!ParseString(key)) return false;
            // Refusing a repeated name gives Find one possible answer and lets the reader of a
            // saved game handle each window once.
            if (!names.insert(key).second) return Error("the name \"" + key + "\" twice");
            SkipSpace();
            if (Peek() != ':') return Error("':' expected");
            ++pos_;
            Value item;
            if (!ParseValue(item, depth)) return false;
            // Name and item are added together, after the item has parsed, so keys[i] belongs to
            // items[i].
            v.keys.push_back(std::move(key));
            v.items.push_back(std::move(item));
            SkipSpace();
            if (Peek() == ',') {
                ++pos_;
                // The next round insists on another name, so a comma before the closing brace is
                // refused.
                continue;
            }
            if (Peek() == '}') return ++pos_, true;
            return Error("',' or '}' expected");
        }
    }

    bool ParseArray(Value& v, int depth) {
        if (depth > limits_.maxDepth) return Error("nested too deeply");
        v.kind = Kind::Array;
        ++pos_;
        SkipSpace();
        if (Peek() == ']') return ++pos_, true;
        for (;;) {
            Value item;
            // After a comma a value must follow: in "[1,]" the bracket reaches ParseNumber and is
            // an unexpected character.
            if (!ParseValue(item, depth)) return false;
            v.items.push_back(std::move(item));
            SkipSpace();
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            if (Peek() == ']') return ++pos_, true;
            return Error("',' or ']' expected");
        }
    }

    // Whole numbers only: the format has no fractions.
    bool ParseNumber(std::int64_t& out) {
        const bool negative = Peek() == '-';
        if (negative) ++pos_;
        if (AtEnd() || Peek() < '0' || Peek() > '9') return Error("unexpected character");
        // A single 0 passes, 01 and -01 do not.
        if (Peek() == '0' && pos_ + 1 < text_.size() && text_[pos_ + 1] >= '0' && text_[pos_ + 1] <= '9')
            return Error("a number with a leading zero");
        // Accumulate as a negative value, which reaches the lowest int64.
        std::int64_t value = 0;
        constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
        while (!AtEnd() && Peek() >= '0' && Peek() <= '9') {
            const int digit = Peek() - '0';
            // Tests before multiplying, as signed overflow is undefined. The division rounds
            // towards zero: at -922337203685477580 the digit 8 still fits and gives the lowest
            // int64, while the digit 9 is refused.
            if (value < (lowest + digit) / 10) return Error("a number out of range");
            value = value * 10 - digit;
            ++pos_;
        }
        if (Peek() == '.' || Peek() == 'e' || Peek() == 'E') return Error("a number that is not whole");
        // 9223372036854775808 has no positive int64, and negating the lowest value would overflow.
        if (!negative && value == lowest) return Error("a number out of range");
        out = negative ? value : -value;
        return true;
    }

    bool Append(std::string& out, std::string_view bytes) {
        if (out.size() + bytes.size() > limits_.maxStringBytes) return Error("a text too long");
        out.append(bytes);
        return true;
    }

    // Encodes in the shortest form. U+0416 gives 0xC0 | 0x10 and 0x80 | 0x16, the bytes D0 96.
    bool AppendCodePoint(std::string& out, std::uint32_t cp) {
        char buf[4];
        std::size_t n = 0;
        if (cp < 0x80) {
            buf[n++] = char(cp);
        } else if (cp < 0x800) {
            buf[n++] = char(0xC0 | (cp >> 6));
            buf[n++] = char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            buf[n++] = char(0xE0 | (cp >> 12));
            buf[n++] = char(0x80 | ((cp >> 6) & 0x3F));
            buf[n++] = char(0x80 | (cp & 0x3F));
        } else {
            buf[n++] = char(0xF0 | (cp >> 18));
            buf[n++] = char(0x80 | ((cp >> 12) & 0x3F));
            buf[n++] = char(0x80 | ((cp >> 6) & 0x3F));
            buf[n++] = char(0x80 | (cp & 0x3F));
        }
        return Append(out, std::string_view(buf, n));
    }

    bool Hex4(std::uint32_t& out) {
        if (text_.size() - pos_ < 4) return Error("unexpected end");
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[pos_++];
            out <<= 4;
            if (c >= '0' && c <= '9')
                out |= std::uint32_t(c - '0');
            else if (c >= 'a' && c <= 'f')
                out |= std::uint32_t(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                out |= std::uint32_t(c - 'A' + 10);
            else
                return Error("a bad \\u escape");
        }
        return true;
    }

    bool ParseEscape(std::string& out) {
        if (AtEnd()) return Error("unexpected end");
        const char c = text_[pos_++];
        switch (c) {
        case '"':
        case '\\':
        case '/':
            return Append(out, std::string_view(&c, 1));
        case 'b':
            return Append(out, "\b");
        case 'f':
            return Append(out, "\f");
        case 'n':
            return Append(out, "\n");
        case 'r':
            return Append(out, "\r");
        case 't':
            return Append(out, "\t");
        case 'u': {
            std::uint32_t cp;
            if (!Hex4(cp)) return false;
            // The low half of a pair cannot come first.
            if (cp >= 0xDC00 && cp <= 0xDFFF) return Error("a lone surrogate");
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                std::uint32_t low;
                if (text_.substr(pos_, 2) != "\\u") return Error("a lone surrogate");
                pos_ += 2;
                if (!Hex4(low)) return false;
                if (low < 0xDC00 || low > 0xDFFF) return Error("a lone surrogate");
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            }
            if (cp == 0) return Error("a NUL character");
            return AppendCodePoint(out, cp);
        }
        default:
            return Error("an unknown escape");
        }
    }

    // One UTF-8 sequence starting at pos_, checked for shortest form.
    bool ParseUtf8(std::string& out) {
        // The lead bytes C0 and C1 could begin only overlong forms, and those from F5 up only code
        // points above U+10FFFF, so neither range has a branch.
        const auto lead = static_cast<unsigned char>(text_[pos_]);
        std::size_t length;
        std::uint32_t cp;
        if (lead < 0x80) {
            length = 1;
            cp = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            cp = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            cp = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            cp = lead & 0x07u;
        } else {
            return Error("a text that is not UTF-8");
        }
        if (text_.size() - pos_ < length) return Error("a text that is not UTF-8");
        for (std::size_t i = 1; i < length; ++i) {
            const auto c = static_cast<unsigned char>(text_[pos_ + i]);
            if ((c & 0xC0) != 0x80) return Error("a text that is not UTF-8");
            cp = (cp << 6) | (c & 0x3Fu);
        }
        // E0 80 80 would decode to 0, which needs one byte, not three. Two-byte sequences need no
        // test, since a lead of C2 or more gives at least 0x80.
        const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
        if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return Error("a text that is not UTF-8");
        if (!Append(out, text_.substr(pos_, length))) return false;
        pos_ += length;
        return true;
    }

    // Appends to out without clearing it, so callers pass an empty string. On failure out may hold
    // the part read so far.
    bool ParseString(std::string& out) {
        ++pos_; // the opening quote
        for (;;) {
            if (AtEnd()) return Error("unexpected end in a text");
            const char c = Peek();
            if (c == '"') return ++pos_, true;
            if (static_cast<unsigned char>(c) < 0x20) return Error("a control character in a text");
            if (c == '\\') {
                ++pos_;
                if (!ParseEscape(out)) return false;
            } else if (!ParseUtf8(out)) {
                return false;
            }
        }
    }

    std::string_view text_;
    // Held by reference, so the limits must outlive the parser, as the parameter of Parse does.
    const Limits& limits_;
    std::size_t pos_ = 0;
    std::size_t values_ = 0;
    std::string error_;
};

} // namespace

// The pointer leads into items and is good only while this value lives and its items are
// unchanged. Any other kind gives nullptr, so callers may search before they test the kind.
const Value* Value::Find(std::string_view key) const {
    if (kind != Kind::Object) return nullptr;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return &items[i];
    return nullptr;
}

ParseResult Parse(std::string_view text, const Limits& limits) {
    return Parser(text, limits).Run();
}

std::string Quote(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, bytes of 0x80 and up would be negative and pass for control
        // characters; unsigned, they are copied as they are.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20) {
                out += "\\u00";
                out += kHex[u >> 4];
                out += kHex[u & 0xF];
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

} // namespace game::json
