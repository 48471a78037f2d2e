#pragma once
// The content files as the content tools write them: objects holding only a record's own members,
// each once, plain strings (no escapes) and small whole numbers. Text of that shape is read in one
// pass straight into the records, each string made once from the bytes. Anything else (another
// member, a repeated one, an escape, a fraction, a value of another type, damage of any kind) makes
// a reading return false, and the caller hands the text to the full reader, which decides and says
// why. So this reader never refuses on its own account and never needs to explain itself.
#include <cstddef>
#include <string>
#include <string_view>

class PlainJson {
public:
    explicit PlainJson(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    // An object whose every member `member(name)` reads, its value included; each name may come
    // once, and an object has at most kMaxMembers of them.
    template <class Member>
    bool Object(Member&& member) {
        if (!Take('{')) return false;
        if (Peek('}')) return Take('}');
        std::string_view seen[kMaxMembers];
        std::size_t count = 0;
        do {
            std::string_view name;
            if (!String(name) || !Take(':')) return false;
            for (std::size_t k = 0; k < count; ++k)
                if (seen[k] == name) return false;
            if (count == kMaxMembers || !member(name)) return false;
            seen[count++] = name;
        } while (Take(','));
        return Take('}');
    }

    // A list whose every element `element()` reads.
    template <class Element>
    bool List(Element&& element) {
        if (!Take('[')) return false;
        if (Peek(']')) return Take(']');
        do {
            if (!element()) return false;
        } while (Take(','));
        return Take(']');
    }

    bool Text(std::string& out) {
        std::string_view text;
        if (!String(text)) return false;
        out.assign(text);
        return true;
    }

    // A whole number of at most nine digits, which always fits.
    bool Number(int& out) {
        Space();
        const bool negative = p_ < end_ && *p_ == '-';
        if (negative) ++p_;
        const char* start = p_;
        int value = 0;
        while (p_ < end_ && IsDigit(*p_) && p_ - start < 9) value = value * 10 + (*p_++ - '0');
        const std::ptrdiff_t digits = p_ - start;
        if (digits == 0 || (digits > 1 && *start == '0')) return false;
        // A tenth digit, a fraction or an exponent is for the full reader to judge.
        if (p_ < end_ && (*p_ == '.' || *p_ == 'e' || *p_ == 'E' || IsDigit(*p_))) return false;
        out = negative ? -value : value;
        return true;
    }

    // Nothing but spaces after the top value.
    bool AtEnd() {
        Space();
        return p_ == end_;
    }

private:
    static constexpr std::size_t kMaxMembers = 4;

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    void Space() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool Take(char c) {
        Space();
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }
    bool Peek(char c) {
        Space();
        return p_ < end_ && *p_ == c;
    }

    // A string of printable characters and well-formed UTF-8, without escapes.
    bool String(std::string_view& out) {
        if (!Take('"')) return false;
        const auto* p = reinterpret_cast<const unsigned char*>(p_);
        const auto* end = reinterpret_cast<const unsigned char*>(end_);
        auto tail = [&](std::ptrdiff_t at, unsigned lo, unsigned hi) {
            return p + at < end && p[at] >= lo && p[at] <= hi;
        };
        while (p < end) {
            const unsigned b = *p;
            if (b == '"') {
                const auto* stop = reinterpret_cast<const char*>(p);
                out = std::string_view(p_, static_cast<std::size_t>(stop - p_));
                p_ = stop + 1;
                return true;
            }
            if (b >= 0x20 && b < 0x80 && b != '\\') {
                ++p;
            } else if (b >= 0xC2 && b <= 0xDF && tail(1, 0x80, 0xBF)) {
                p += 2;
            } else if (b >= 0xE0 && b <= 0xEF && tail(1, b == 0xE0 ? 0xA0 : 0x80, b == 0xED ? 0x9F : 0xBF) &&
                       tail(2, 0x80, 0xBF)) {
                p += 3;
            } else if (b >= 0xF0 && b <= 0xF4 && tail(1, b == 0xF0 ? 0x90 : 0x80, b == 0xF4 ? 0x8F : 0xBF) &&
                       tail(2, 0x80, 0xBF) && tail(3, 0x80, 0xBF)) {
                p += 4;
            } else {
                return false;  // an escape, a control character or broken UTF-8
            }
        }
        return false;
    }

    const char* p_;
    const char* end_;
};
