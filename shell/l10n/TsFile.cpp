/*
 * Extracts usable messages from .ts text by searching for tags instead of building a tree. Reader
 * works with offsets into the text: Find locates a start tag, End bounds its element, and Text and
 * Attribute decode what is inside. ReadTsFile nests these searches, contexts first and then
 * messages, passing each element's end as the limit for the next level. The first structural or
 * decoding failure abandons the whole file with a reason in error.
 */
#include "TsFile.h"

#include <cstdint>

namespace l10n {
namespace {

// A tag's text around a name, built by appending (GCC at -O3 warns of
// overlaps that chained + of strings cannot have).
std::string Around(std::string_view before, std::string_view name, std::string_view after = {}) {
    std::string text;
    text.reserve(before.size() + name.size() + after.size());
    text.append(before).append(name).append(after);
    return text;
}

// The XML subset that .ts files use: elements, attributes in double
// quotes, the five named entities, character references and Linguist's
// <byte value="xd"/> for bytes that XML cannot hold.
class Reader {
  public:
    // Keeps only a view, so the text must outlive the Reader.
    explicit Reader(std::string_view text) : text_(text) {}

    // The next element's start tag named `name` from here on, within `end`;
    // returns the position after the tag, or npos.
    std::size_t Find(std::string_view name, std::size_t from, std::size_t end) const {
        const std::string open = Around("<", name);
        for (std::size_t at = text_.find(open, from); at != std::string_view::npos && at < end;
             at = text_.find(open, at + 1)) {
            const char next = at + open.size() < text_.size() ? text_[at + open.size()] : '\0';
            // The character after the name must end it, or a search for "name" would stop at
            // "<names>". The offset returned is that of the '<', which End, Tag and Text take as
            // their starting point.
            if (next == '>' || next == ' ' || next == '/' || next == '\n' || next == '\t' || next == '\r')
                return at;
        }
        return std::string_view::npos;
    }
    // Where the element that starts at `at` ends (after its end tag), or npos.
    std::size_t End(std::string_view name, std::size_t at) const {
        const std::size_t tagEnd = text_.find('>', at);
        if (tagEnd == std::string_view::npos) return tagEnd;
        // A self-closing element has no end tag; searching for one would run on into a later
        // element.
        if (text_[tagEnd - 1] == '/') return tagEnd + 1;
        const std::string close = Around("</", name, ">");
        // Takes the first matching end tag, which relies on an element not containing another of
        // its own name.
        const std::size_t closed = text_.find(close, tagEnd);
        return closed == std::string_view::npos ? closed : closed + close.size();
    }
    std::string_view Tag(std::size_t at) const {
        const std::size_t tagEnd = text_.find('>', at);
        // Without a closing '>' this is an empty view, which Text treats as failure.
        return text_.substr(at, tagEnd == std::string_view::npos ? 0 : tagEnd + 1 - at);
    }
    // The decoded text of the element that starts at `at`.
    std::optional<std::string> Text(std::string_view name, std::size_t at) const {
        const std::string_view tag = Tag(at);
        if (tag.empty()) return std::nullopt;
        // An empty element is an empty text, not an error: ReadTsFile skips a message with
        // "<translation/>" but refuses one with no translation element.
        if (tag.ends_with("/>")) return std::string();
        const std::size_t from = at + tag.size();
        const std::string close = Around("</", name, ">");
        const std::size_t to = text_.find(close, from);
        if (to == std::string_view::npos) return std::nullopt;
        return Decode(text_.substr(from, to - from));
    }
    static std::optional<std::string> Attribute(std::string_view tag, std::string_view name) {
        // The leading space keeps a search for "type" from matching the tail of a longer attribute
        // name.
        const std::string key = Around(" ", name, "=\"");
        const std::size_t at = tag.find(key);
        if (at == std::string_view::npos) return std::nullopt;
        const std::size_t from = at + key.size(), to = tag.find('"', from);
        if (to == std::string_view::npos) return std::nullopt;
        return Decode(tag.substr(from, to - from));
    }

  private:
    // Writes a code point as one to four bytes. U+0416 takes the second branch: 0x416 >> 6 is
    // 0x10, giving 0xD0, and the low six bits 0x16 give 0x96. Decode limits the value to 0x10FFFF,
    // so four bytes always suffice.
    static void AppendUtf8(std::string& out, std::uint32_t c) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    static std::optional<std::uint32_t> Number(std::string_view digits, int base) {
        // Eight digits at most keep the value within 32 bits: the largest, FFFFFFFF, just fits.
        if (digits.empty() || digits.size() > 8) return std::nullopt;
        std::uint32_t value = 0;
        for (const char d : digits) {
            // Stays -1 for a character that is no digit in this base, which rejects the whole
            // number.
            int v = -1;
            if (d >= '0' && d <= '9') v = d - '0';
            if (base == 16 && d >= 'a' && d <= 'f') v = d - 'a' + 10;
            if (base == 16 && d >= 'A' && d <= 'F') v = d - 'A' + 10;
            if (v < 0) return std::nullopt;
            value = value * std::uint32_t(base) + std::uint32_t(v);
        }
        return value;
    }
    // Copies the text while replacing entities and byte elements in a single pass. Replaced text
    // is not scanned again, so "&amp;lt;" becomes "&lt;" and not "<". Anything it does not
    // recognise makes the result nullopt rather than being copied through.
    static std::optional<std::string> Decode(std::string_view raw) {
        static constexpr std::pair<std::string_view, char> kNamed[] = {
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        std::string out;
        for (std::size_t at = 0; at < raw.size();) {
            const char c = raw[at];
            if (c == '<') {
                // Only <byte value="…"/> may stand inside a text.
                const std::size_t end = raw.find('>', at);
                if (end == std::string_view::npos || !raw.substr(at).starts_with("<byte "))
                    return std::nullopt;
                const auto value = Attribute(raw.substr(at, end + 1 - at), "value");
                // A leading x marks hexadecimal: "xd" and "13" both give byte 13.
                const auto byte = value && value->starts_with("x") ? Number(value->substr(1), 16)
                                  : value                          ? Number(*value, 10)
                                                                   : std::nullopt;
                if (!byte || *byte > 0xFF) return std::nullopt;
                // Appended as a raw byte, not as UTF-8, so a value above 0x7F stays one byte.
                out += char(*byte);
                at = end + 1;
                continue;
            }
            if (c != '&') {
                out += c;
                ++at;
                continue;
            }
            const std::size_t end = raw.find(';', at);
            if (end == std::string_view::npos) return std::nullopt;
            const std::string_view entity = raw.substr(at, end + 1 - at);
            bool known = false;
            for (const auto& [name, value] : kNamed)
                if (entity == name) out += value, known = true;
            if (!known) {
                if (!entity.starts_with("&#")) return std::nullopt;
                // Strips "&#" and ";": "&#x41;" has 6 characters, so 3 are kept, "x41", which
                // gives 65, the letter A. For "&#;" nothing remains and Number refuses it.
                const std::string_view digits = entity.substr(2, entity.size() - 3);
                const auto code = digits.starts_with("x") ? Number(digits.substr(1), 16) : Number(digits, 10);
                if (!code || *code > 0x10FFFF) return std::nullopt;
                AppendUtf8(out, *code);
            }
            at = end + 1;
        }
        return out;
    }

    std::string_view text_;
};

} // namespace

std::optional<TsFile> ReadTsFile(std::string_view text, std::string& error) {
    const Reader xml(text);
    const std::size_t ts = xml.Find("TS", 0, text.size());
    if (ts == std::string_view::npos) {
        error = "no <TS> element";
        return std::nullopt;
    }
    TsFile file;
    const std::string language = Reader::Attribute(xml.Tag(ts), "language").value_or("");
    // Reduces "en_US" to "en"; a name without an underscore is kept whole. A missing attribute
    // arrives as an empty string and is refused below.
    file.Language = language.substr(0, language.find('_'));
    if (file.Language.empty()) {
        error = "no language named";
        return std::nullopt;
    }
    // No step in the loop header: the body moves on from contextEnd, once all messages of this
    // context are read.
    for (std::size_t context = xml.Find("context", ts, text.size()); context != std::string_view::npos;) {
        const std::size_t contextEnd = xml.End("context", context);
        if (contextEnd == std::string_view::npos) {
            error = "a <context> that does not end";
            return std::nullopt;
        }
        const std::size_t name = xml.Find("name", context, contextEnd);
        const auto contextName = name == std::string_view::npos ? std::nullopt : xml.Text("name", name);
        if (!contextName) {
            error = "a <context> without a name";
            return std::nullopt;
        }
        // Starting at message + 1 moves past the current '<', so the same message is not found
        // again; this step also runs after the continue below.
        for (std::size_t message = xml.Find("message", context, contextEnd);
             message != std::string_view::npos; message = xml.Find("message", message + 1, contextEnd)) {
            const std::size_t end = xml.End("message", message);
            // A message lacking its end tag would match one in a later context; an end beyond
            // contextEnd reveals that.
            if (end == std::string_view::npos || end > contextEnd) {
                error = "a <message> that does not end";
                return std::nullopt;
            }
            // Both searches stop at this message's end, so a missing element is not borrowed from
            // the next message.
            const std::size_t source = xml.Find("source", message, end);
            const std::size_t translation = xml.Find("translation", message, end);
            const auto sourceText =
                source == std::string_view::npos ? std::nullopt : xml.Text("source", source);
            const auto translated =
                translation == std::string_view::npos ? std::nullopt : xml.Text("translation", translation);
            // Also reached when an element exists but its text could not be decoded. The source,
            // if readable, is added to help find the message.
            if (!sourceText || !translated) {
                error = "a <message> without its source or translation: " + sourceText.value_or("");
                return std::nullopt;
            }
            const std::string type = Reader::Attribute(xml.Tag(translation), "type").value_or("");
            const bool plural = Reader::Attribute(xml.Tag(message), "numerus").value_or("") == "yes";
            // Skipping an empty translation leaves the text out of the tables, so a lookup returns
            // the source instead of a blank. Types other than these two, such as "unfinished", do
            // not exclude a message.
            if (type == "vanished" || type == "obsolete" || plural || translated->empty() ||
                xml.Find("comment", message, end) != std::string_view::npos)
                continue;
            file.Messages.push_back({*contextName, *sourceText, *translated});
        }
        context = xml.Find("context", contextEnd, text.size());
    }
    return file;
}

} // namespace l10n
