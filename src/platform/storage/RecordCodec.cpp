/*
 * Turns records into JSON text and back. Writing walks the record once and appends to a single
 * string, with one writer for scalars at the top level and inside objects. Reading is a recursive
 * descent over the text with one shared position: each parse method starts at the current
 * character and leaves the position just after what it took. The first problem throws with a line
 * number, so a caller gets a whole record or none.
 */
#include "platform/storage/RecordCodec.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "common/utils/NumberReader.h"
#include "common/utils/StringUtil.h"
#include "platform/storage/StorageError.h"

namespace boltreef::platform::storage {

namespace {

// ---- writing ----

void writeString(std::string& out, std::string_view text) {
    static constexpr char HEX[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the test for
        // control characters below; as unsigned they are copied unchanged, so UTF-8 text stays as
        // it is.
        auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (byte < 0x20) {
                    out += "\\u00";
                    out += HEX[byte >> 4];
                    out += HEX[byte & 0xf];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void writeReal(std::string& out, double value, const std::string& key) {
    // JSON has no spelling for infinity or NaN, so the save must fail here rather than produce
    // text that decode would refuse.
    if (!std::isfinite(value)) throw StorageError("Cannot store a non-finite number under \"" + key + "\"");
    // Shortest text that reads back as the same value (every build has it; to_chars of reals is
    // missing from the web build's library).
    const std::string digits = common::utils::StringUtil::numberToString(value);
    out += digits;
    // A real must not read back as an integer.
    if (digits.find_first_of(".eE") == std::string::npos) out += ".0";
}

// One overload for each scalar type, chosen by std::visit. The key serves only the error message;
// for a field inside an object it is the key of the object, not of the field.
struct ScalarWriter {
    std::string& out;
    const std::string& key;
    void operator()(bool value) const { out += value ? "true" : "false"; }
    void operator()(std::int64_t value) const { out += std::to_string(value); }
    void operator()(double value) const { writeReal(out, value, key); }
    void operator()(const std::string& value) const { writeString(out, value); }
};

// ---- reading ----

class Parser {
public:
    // Keeps a view, not a copy, so the text must outlive the parser.
    explicit Parser(std::string_view text) : text_(text) {}

    RecordData parseRecord() {
        skipSpace();
        std::optional<std::string> format;
        std::optional<std::int64_t> version;
        std::optional<RecordData> values;
        // Members may come in any order, so what is missing can only be judged after the closing
        // brace. The optionals tell "not seen yet" from "seen", which also catches duplicates.
        parseMembers("the record must start with '{'", [&](const std::string& key) {
            if (key == "format") {
                if (format) fail("duplicate key \"format\"");
                format = parseStringValue();
            } else if (key == "version") {
                if (version) fail("duplicate key \"version\"");
                StorageScalar number = parseScalar();
                // The spelling decides the type: 1 is accepted, while 1.0 parses as a real and is
                // refused.
                if (!std::holds_alternative<std::int64_t>(number)) fail("\"version\" must be an integer");
                version = std::get<std::int64_t>(number);
            } else if (key == "values") {
                if (values) fail("duplicate key \"values\"");
                values = parseValues();
            } else {
                fail("unknown key \"" + key + "\"");
            }
        });
        skipSpace();
        if (pos_ != text_.size()) fail("unexpected text after the record");
        if (!format || *format != RecordCodec::FORMAT) fail("not a boltreef record (\"format\" is missing or wrong)");
        if (!version) fail("\"version\" is missing");
        if (*version != RecordCodec::VERSION) fail("unsupported record version " + std::to_string(*version));
        if (!values) fail("\"values\" is missing");
        return std::move(*values);
    }

private:
    RecordData parseValues() {
        RecordData data;
        parseMembers("\"values\" must be an object", [&](const std::string& key) {
            // Without this test emplace would silently keep the first of two equal keys and drop
            // the second.
            if (data.contains(key)) fail("duplicate key \"" + key + "\"");
            if (peek() == '{') {
                data.emplace(key, parseObject());
            } else {
                // The scalar variant is unpacked and wrapped again because a StorageValue is a
                // different variant, which can hold an object as well.
                std::visit([&](auto&& scalar) { data.emplace(key, StorageValue(std::move(scalar))); }, parseScalar());
            }
        });
        return data;
    }

    StorageObject parseObject() {
        StorageObject object;
        parseMembers("expected '{'", [&](const std::string& key) {
            if (object.contains(key)) fail("duplicate key \"" + key + "\"");
            // Objects end at this level, so the parser's call depth is fixed and does not grow
            // with the input.
            if (peek() == '{') fail("objects inside objects are not stored");
            object.emplace(key, parseScalar());
        });
        return object;
    }

    // One object: '{', "key": value members separated by ',', '}'. `readValue(key)` reads each
    // value, called on the value's first character.
    template <class ReadValue>
    void parseMembers(const std::string& notAnObject, ReadValue&& readValue) {
        skipSpace();
        expect('{', notAnObject);
        for (bool first = true;; first = false) {
            skipSpace();
            // Tested before the comma, which allows an empty object. After a comma a key must
            // follow, so {"a": 1,} fails in parseKey.
            if (consume('}')) return;
            if (!first) {
                expect(',', "expected ',' or '}'");
                skipSpace();
            }
            const std::string key = parseKey();
            skipSpace();
            readValue(key);
        }
    }

    // A key and its ':'.
    std::string parseKey() {
        if (peek() != '"') fail("expected a key in double quotes");
        std::string key = parseString();
        skipSpace();
        expect(':', "expected ':' after a key");
        return key;
    }

    std::string parseStringValue() {
        skipSpace();
        if (peek() != '"') fail("expected a text in double quotes");
        return parseString();
    }

    StorageScalar parseScalar() {
        char c = peek();
        if (c == '"') return parseString();
        // Only the word itself is matched here; for "truex" the x is left over and parseMembers
        // then fails, expecting ',' or '}'.
        if (consumeWord("true")) return true;
        if (consumeWord("false")) return false;
        if (c == '-' || (c >= '0' && c <= '9')) return parseNumber();
        if (consumeWord("null")) fail("null values are not stored");
        if (c == '[') fail("lists are not stored");
        // peek() gives a zero character at the end, so this must come before the message that
        // quotes the character.
        if (atEnd()) fail("the record ends too early");
        fail(std::string("unexpected character '") + c + "'");
    }

    // Checks the shape of the number by hand first, then passes exactly that slice to
    // NumberReader, so the accepted spellings are settled here.
    StorageScalar parseNumber() {
        std::size_t start = pos_;
        if (peek() == '-') ++pos_;
        if (!isDigit(peek())) fail("malformed number");
        // A leading zero must stand alone: 0, -0 and 0.5 pass, while 05 and -01 are refused.
        if (peek() == '0' && pos_ + 1 < text_.size() && isDigit(text_[pos_ + 1])) fail("malformed number");
        while (isDigit(peek())) ++pos_;
        // A fraction or an exponent makes a real: 30 is read as an integer, 30.0 and 3e1 as reals.
        // writeReal relies on this when it adds ".0".
        bool real = false;
        if (peek() == '.') {
            real = true;
            ++pos_;
            if (!isDigit(peek())) fail("malformed number");
            while (isDigit(peek())) ++pos_;
        }
        if (peek() == 'e' || peek() == 'E') {
            real = true;
            ++pos_;
            if (peek() == '+' || peek() == '-') ++pos_;
            if (!isDigit(peek())) fail("malformed number");
            while (isDigit(peek())) ++pos_;
        }
        const std::string_view number = text_.substr(start, pos_ - start);
        if (real) {
            std::optional<double> value = common::utils::NumberReader::readReal(number);
            if (!value) fail("number out of range");
            return *value;
        }
        std::optional<std::int64_t> value = common::utils::NumberReader::readInteger(number);
        if (!value) fail("integer out of range");
        return *value;
    }

    std::string parseString() {
        expect('"', "expected '\"'");
        std::string out;
        while (true) {
            if (atEnd()) fail("unterminated text");
            char c = text_[pos_++];
            if (c == '"') return out;
            // A raw line break counts too, so a missing closing quote is noticed at the end of its
            // line instead of swallowing the lines after it.
            if (static_cast<unsigned char>(c) < 0x20) fail("control character inside a text");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (atEnd()) fail("unterminated text");
            char escape = text_[pos_++];
            switch (escape) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': appendCodePoint(out, parseUnicodeEscape()); break;
                default: fail("unknown escape in a text");
            }
        }
    }

    std::uint32_t parseHex4() {
        if (pos_ + 4 > text_.size()) fail("unterminated text");
        std::uint32_t value = 0;
        auto result = std::from_chars(text_.data() + pos_, text_.data() + pos_ + 4, value, 16);
        // from_chars stops without an error at the first character that is not a hex digit: for
        // "12g4" it reads 0x12 and stops after two. Comparing the end pointer makes sure all four
        // were used.
        if (result.ec != std::errc() || result.ptr != text_.data() + pos_ + 4) fail("malformed \\u escape");
        pos_ += 4;
        return value;
    }

    std::uint32_t parseUnicodeEscape() {
        std::uint32_t code = parseHex4();
        if (code >= 0xDC00 && code <= 0xDFFF) fail("unpaired surrogate in a text");
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (!(consume('\\') && consume('u'))) fail("unpaired surrogate in a text");
            std::uint32_t low = parseHex4();
            if (low < 0xDC00 || low > 0xDFFF) fail("unpaired surrogate in a text");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        return code;
    }

    // Encodes as UTF-8 in one to four bytes. U+00E9 takes the second branch: 0xC0 | 3 = 0xC3, then
    // 0x80 | 0x29 = 0xA9. Surrogates never get here, as parseUnicodeEscape has combined or refused
    // them.
    static void appendCodePoint(std::string& out, std::uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    bool atEnd() const { return pos_ >= text_.size(); }
    // Returning zero at the end lets callers compare characters without a bounds check. A zero
    // byte in the text looks the same, so only atEnd() proves the end.
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    bool consume(char c) {
        if (peek() != c) return false;
        ++pos_;
        return true;
    }
    bool consumeWord(std::string_view word) {
        // Near the end substr returns a shorter piece, which simply does not match; the position
        // stays put on a mismatch, so the next word can be tried.
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }
    void expect(char c, const std::string& message) {
        if (!consume(c)) fail(atEnd() ? "the record ends too early" : message);
    }
    void skipSpace() {
        while (!atEnd() && (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\r' || text_[pos_] == '\t')) {
            ++pos_;
        }
    }

    // Counts line breaks up to the position where reading stopped, so a missing member, noticed
    // only after the whole text, is reported at its end. Being noreturn, it lets parseScalar end
    // without a return.
    [[noreturn]] void fail(const std::string& message) const {
        std::size_t line = 1;
        for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') ++line;
        }
        throw RecordFormatError("line " + std::to_string(line) + ": " + message);
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::string RecordCodec::encode(const RecordData& data) {
    std::string out = "{\n  \"format\": ";
    writeString(out, FORMAT);
    out += ",\n  \"version\": " + std::to_string(VERSION) + ",\n  \"values\": {";
    bool first = true;
    // Named members, not a structured binding: clang 14 cannot capture a binding in the lambda below.
    for (const auto& entry : data) {
        const std::string& key = entry.first;
        const StorageValue& value = entry.second;
        // The separator goes before each entry, so none trails after the last one; the parser
        // would refuse a trailing comma.
        out += first ? "\n    " : ",\n    ";
        first = false;
        writeString(out, key);
        out += ": ";
        if (const auto* object = std::get_if<StorageObject>(&value)) {
            out += '{';
            bool firstField = true;
            for (const auto& [field, scalar] : *object) {
                if (!firstField) out += ", ";
                firstField = false;
                writeString(out, field);
                out += ": ";
                std::visit(ScalarWriter{out, key}, scalar);
            }
            out += '}';
        } else {
            std::visit(
                [&](const auto& scalar) {
                    // std::visit needs a lambda that compiles for each alternative, objects
                    // included, although they were handled above; ScalarWriter has no overload for
                    // them.
                    if constexpr (!std::is_same_v<std::decay_t<decltype(scalar)>, StorageObject>) {
                        ScalarWriter{out, key}(scalar);
                    }
                },
                value);
        }
    }
    // With no entries the brace closes on the same line, giving "values": {}.
    out += first ? "}\n}\n" : "\n  }\n}\n";
    return out;
}

RecordData RecordCodec::decode(std::string_view text) { return Parser(text).parseRecord(); }

}  // namespace boltreef::platform::storage
