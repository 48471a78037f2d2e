#include "content/WordListReader.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/data/Json.h"

namespace {

using engine::Json;

// Where the reader stands: each open object or array is one frame.
enum class Frame : std::uint8_t {
    Document,      // before the top value
    Root,          // the file's object
    WordList,      // "wordList": items
    Item,          // one item
    CategoryList,  // "categoryList": word sets
    Set,           // one word set
    Words,         // "innerCategoryList": words
    Skipped,       // a member the records do not have, however deep
};

// The member whose value comes next, in the frame that is an object.
enum class Member : std::uint8_t { Unknown, WordList, CategoryIndex, CategoryName, CategoryList, Words };

class Handler {
public:
    DataFromJson result;
    std::string error;

    bool null() { return Scalar("null"); }
    bool boolean(bool value) {
        // A boolean reads as 0 or 1 into a number, as the record reader has it.
        if (Target() == Member::CategoryIndex) {
            CurrentItem().categoryIndex = value ? 1 : 0;
            return true;
        }
        return Scalar("a boolean");
    }
    bool number_integer(Json::number_integer_t value) {
        if (Target() != Member::CategoryIndex) return Scalar("a number");
        if (value < std::numeric_limits<int>::lowest() || value > std::numeric_limits<int>::max())
            return Fail("the number " + std::to_string(value) + " does not fit its field");
        CurrentItem().categoryIndex = static_cast<int>(value);
        return true;
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        if (Target() != Member::CategoryIndex) return Scalar("a number");
        if (value > static_cast<Json::number_unsigned_t>(std::numeric_limits<int>::max()))
            return Fail("the number " + std::to_string(value) + " does not fit its field");
        CurrentItem().categoryIndex = static_cast<int>(value);
        return true;
    }
    bool number_float(Json::number_float_t value, const std::string& text) {
        if (Target() != Member::CategoryIndex) return Scalar("a number");
        // A fraction is cut, as the record reader does, when the whole part fits.
        const bool fits = std::isfinite(value) &&
                          value > static_cast<double>(std::numeric_limits<int>::lowest()) - 1.0 &&
                          value < static_cast<double>(std::numeric_limits<int>::max()) + 1.0;
        if (!fits) return Fail("the number " + text + " does not fit its field");
        CurrentItem().categoryIndex = static_cast<int>(value);
        return true;
    }
    bool string(std::string& value) {
        switch (Target()) {
            case Member::CategoryName:
                CurrentItem().categoryName = std::move(value);
                return true;
            case Member::Words:
                if (stack_.back() != Frame::Words) break;  // the member itself must be a list
                result.wordList.back().categoryList.back().innerCategoryList.push_back(std::move(value));
                return true;
            default:
                break;
        }
        return Scalar("a string");
    }
    bool binary(Json::binary_t&) { return Scalar("binary"); }

    bool start_object(std::size_t) {
        if (!Deeper()) return false;
        switch (Target()) {
            case Member::Unknown:
                if (stack_.back() == Frame::Document) return Push(Frame::Root);
                if (stack_.back() == Frame::WordList) {
                    result.wordList.emplace_back();
                    return Push(Frame::Item);
                }
                if (stack_.back() == Frame::CategoryList) {
                    result.wordList.back().categoryList.emplace_back();
                    return Push(Frame::Set);
                }
                return Push(Frame::Skipped);
            default:
                return Fail("an array or a value was expected, but the text has an object");
        }
    }
    bool start_array(std::size_t) {
        if (!Deeper()) return false;
        switch (Target()) {
            case Member::WordList:
                result.wordList.clear();  // a later duplicate member replaces the earlier one
                return Push(Frame::WordList);
            case Member::CategoryList:
                CurrentItem().categoryList.clear();
                return Push(Frame::CategoryList);
            case Member::Words:
                if (stack_.back() == Frame::Set) {
                    result.wordList.back().categoryList.back().innerCategoryList.clear();
                    return Push(Frame::Words);
                }
                return Fail("a string was expected, but the text has an array");
            case Member::Unknown:
                if (stack_.back() == Frame::Document)
                    return Fail("the content must be an object, not an array");
                if (stack_.back() == Frame::WordList || stack_.back() == Frame::CategoryList)
                    return Fail("an object was expected, but the text has an array");
                return Push(Frame::Skipped);
            default:
                return Fail("a value was expected, but the text has an array");
        }
    }
    bool key(std::string& name) {
        member_ = Member::Unknown;
        switch (stack_.back()) {
            case Frame::Root:
                if (name == "wordList") member_ = Member::WordList;
                break;
            case Frame::Item:
                if (name == "categoryIndex")
                    member_ = Member::CategoryIndex;
                else if (name == "categoryName")
                    member_ = Member::CategoryName;
                else if (name == "categoryList")
                    member_ = Member::CategoryList;
                break;
            case Frame::Set:
                if (name == "innerCategoryList") member_ = Member::Words;
                break;
            default:
                break;
        }
        return true;
    }
    bool end_object() { return Pop(); }
    bool end_array() { return Pop(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        return Fail(e.what());
    }

private:
    // What the next value is for: the member just named in an object, the elements of a list.
    Member Target() const {
        switch (stack_.back()) {
            case Frame::Root:
            case Frame::Item:
            case Frame::Set:
                return member_;
            case Frame::Words:
                return Member::Words;
            default:
                return Member::Unknown;
        }
    }
    WordContainer& CurrentItem() { return result.wordList.back(); }

    bool Scalar(const char* what) {
        const Frame at = stack_.back();
        if (at == Frame::Skipped) return true;
        const Member target = Target();
        if (target == Member::Unknown && at != Frame::Document && at != Frame::WordList &&
            at != Frame::CategoryList)
            return true;  // the value of a member the records do not have
        return Fail(std::string("the text has ") + what + " where " + Expected(target, at));
    }
    static const char* Expected(Member target, Frame at) {
        switch (target) {
            case Member::WordList:
            case Member::CategoryList:
                return "a list was expected";
            case Member::Words:
                return at == Frame::Words ? "a string was expected" : "a list was expected";
            case Member::CategoryIndex:
                return "a number was expected";
            case Member::CategoryName:
                return "a string was expected";
            default:
                return "an object was expected";
        }
    }
    bool Deeper() {
        if (++depth_ > engine::kMaxJsonDepth)
            return Fail("nested deeper than " + std::to_string(engine::kMaxJsonDepth));
        return true;
    }
    bool Push(Frame frame) {
        if (stack_.back() == Frame::Skipped) {
            ++skipped_;
            return true;
        }
        stack_.push_back(frame);
        member_ = Member::Unknown;
        return true;
    }
    bool Pop() {
        --depth_;
        if (stack_.back() == Frame::Skipped && skipped_ > 0) {
            --skipped_;
            return true;
        }
        stack_.pop_back();
        member_ = Member::Unknown;
        return true;
    }
    bool Fail(std::string reason) {
        if (error.empty()) error = std::move(reason);
        return false;
    }

    std::vector<Frame> stack_{Frame::Document};
    Member member_ = Member::Unknown;
    int depth_ = 0;
    int skipped_ = 0;  // containers open inside the skipped member
};

// The shipped files hold only the records' own members, each once, with plain strings (no escapes)
// and small whole numbers. Text of that shape is read here in one pass straight into the records,
// each word made once from the bytes. Anything else (another member, a repeated one, an escape, a
// fraction, a value of another type, damage of any kind) stops this reader, and the event reader
// above reads the text from the start and decides, with its reasons.
class PlainReader {
public:
    explicit PlainReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    bool Read(DataFromJson& out) {
        if (!Object([&](std::string_view name) {
                return name == "wordList" && List([&] { return Item(out.wordList.emplace_back()); });
            }))
            return false;
        Space();
        return p_ == end_;
    }

private:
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

    // An object whose every member `member` reads, value included; a member is let through once.
    template <class Member>
    bool Object(Member&& member) {
        if (!Take('{')) return false;
        if (Peek('}')) return Take('}');
        std::string_view seen[3];
        std::size_t count = 0;
        do {
            std::string_view name;
            if (!String(name) || !Take(':')) return false;
            for (std::size_t k = 0; k < count; ++k)
                if (seen[k] == name) return false;
            if (count == std::size(seen) || !member(name)) return false;
            seen[count++] = name;
        } while (Take(','));
        return Take('}');
    }
    // A list whose every element `element` reads.
    template <class Element>
    bool List(Element&& element) {
        if (!Take('[')) return false;
        if (Peek(']')) return Take(']');
        do {
            if (!element()) return false;
        } while (Take(','));
        return Take(']');
    }

    bool Item(WordContainer& item) {
        return Object([&](std::string_view name) {
            if (name == "categoryIndex") return Number(item.categoryIndex);
            if (name == "categoryName") return Text(item.categoryName);
            if (name == "categoryList")
                return List([&] {
                    auto& words = item.categoryList.emplace_back().innerCategoryList;
                    return Object([&](std::string_view setName) {
                        return setName == "innerCategoryList" &&
                               List([&] { return Text(words.emplace_back()); });
                    });
                });
            return false;
        });
    }

    bool Text(std::string& out) {
        std::string_view text;
        if (!String(text)) return false;
        out.assign(text);
        return true;
    }

    // A string of printable characters and well-formed UTF-8, without escapes.
    bool String(std::string_view& out) {
        if (!Take('"')) return false;
        const char* start = p_;
        const auto* p = reinterpret_cast<const unsigned char*>(p_);
        const auto* end = reinterpret_cast<const unsigned char*>(end_);
        auto tail = [&](std::ptrdiff_t at, unsigned lo, unsigned hi) {
            return p + at < end && p[at] >= lo && p[at] <= hi;
        };
        while (p < end) {
            const unsigned b = *p;
            if (b == '"') {
                out = std::string_view(start,
                                       static_cast<std::size_t>(reinterpret_cast<const char*>(p) - start));
                p_ = reinterpret_cast<const char*>(p + 1);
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

    // A whole number of at most nine digits, which always fits.
    bool Number(int& out) {
        Space();
        const bool negative = p_ < end_ && *p_ == '-';
        if (negative) ++p_;
        const char* start = p_;
        int value = 0;
        while (p_ < end_ && *p_ >= '0' && *p_ <= '9' && p_ - start < 9) value = value * 10 + (*p_++ - '0');
        const std::ptrdiff_t digits = p_ - start;
        if (digits == 0 || (digits > 1 && *start == '0')) return false;
        // A tenth digit, a fraction or an exponent is for the event reader to judge.
        if (p_ < end_ && (*p_ == '.' || *p_ == 'e' || *p_ == 'E' || (*p_ >= '0' && *p_ <= '9'))) return false;
        out = negative ? -value : value;
        return true;
    }

    const char* p_;
    const char* end_;
};

}  // namespace

std::optional<DataFromJson> WordListReader::Read(std::string_view json, std::string& error) {
    {
        DataFromJson plain;
        if (PlainReader(json).Read(plain)) return plain;
    }
    Handler handler;
    bool ok = false;
    try {
        ok = Json::sax_parse(json.begin(), json.end(), &handler);
    } catch (const std::exception& e) {
        handler.error = e.what();
        ok = false;
    }
    if (!ok) {
        error = handler.error.empty() ? "malformed text" : handler.error;
        return std::nullopt;
    }
    return std::move(handler.result);
}
