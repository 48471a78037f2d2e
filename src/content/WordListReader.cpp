/*
 * Turns level content JSON into records while the parser walks the text. Json::sax_parse calls the
 * Handler for each token; a stack of frames tells which container is open, and member_ tells which
 * member of the open object the next value belongs to. From these two the handler finds where a
 * value goes and writes it straight into the last item or set of `result`. A callback that returns
 * false stops the parse. Read hands out the result only when the whole text was read, so a
 * half-filled one never leaves it.
 */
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

// One Handler serves one reading, since its stack, depth and result are not reset. sax_parse calls
// the public methods by name, so their names and signatures must stay as they are.
class Handler {
public:
    DataFromJson result;
    std::string error;

    // A null does not stand for the default value: for a known member it fails the reading, so a
    // null categoryName gives "the text has null where a string was expected".
    bool null() { return Scalar("null"); }
    bool boolean(bool value) {
        // A boolean reads as 0 or 1 into a number, as the record reader has it.
        if (Target() == Member::CategoryIndex) {
            CurrentItem().categoryIndex = value ? 1 : 0;
            return true;
        }
        return Scalar("a boolean");
    }
    // sax_parse sends whole numbers with a minus sign here and those without one to
    // number_unsigned, so both check the range before the cast to int.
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
        // The bounds lie one past the int range and are themselves excluded: 2147483647.9 passes
        // and is cut to 2147483647, while 2147483648.0 fails. The test must come before the cast,
        // because casting a double that does not fit is undefined.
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
            // List elements have no member name, so they arrive as Unknown and the frame decides:
            // an object in wordList opens a new item, one in categoryList a new set. Under an
            // unknown member the object is skipped whole.
            case Member::Unknown:
                if (stack_.back() == Frame::Document) return Push(Frame::Root);
                if (stack_.back() == Frame::WordList) {
                    // The item is added before its members are read, because CurrentItem and the
                    // set accesses take back() and need it to exist.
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
                // Words is the target both for the member itself (frame Set), whose array opens
                // the list, and for the elements of that list (frame Words), where another array
                // is an error.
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
        // Reset first, so a name this frame does not know leaves Unknown and its value is skipped.
        // Names count only in their own frame: "categoryName" inside a word set is unknown.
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
        // Unknown is also the target at the top and in the two lists of objects, where a plain
        // value is an error: the 5 in {"wordList": [5]} fails, while the 5 in {"x": 5} is passed
        // over.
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
    // Counts every open container, including skipped ones that the stack does not hold. The known
    // records alone need six levels: root, wordList, item, categoryList, set and words.
    bool Deeper() {
        if (++depth_ > engine::kMaxJsonDepth)
            return Fail("nested deeper than " + std::to_string(engine::kMaxJsonDepth));
        return true;
    }
    bool Push(Frame frame) {
        // Containers inside a skipped member are counted, not stacked. In {"x": [[1], 2]} the
        // outer array becomes the Skipped frame and the inner one raises skipped_ to 1; its end
        // brings that back to 0, and only the outer end removes the frame.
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

}  // namespace

std::optional<DataFromJson> WordListReader::Read(std::string_view json, std::string& error) {
    Handler handler;
    bool ok = false;
    // An exception during the parse, such as a failed allocation, also becomes a failed reading,
    // and its text replaces any reason already held.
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
    // A plain return would copy a member of a local object, so std::move spares a copy of the
    // whole content.
    return std::move(handler.result);
}
