/*
 * Turns records into XML text and back through one shared set of field calls, so the same listing
 * of a record's members serves both directions. Writing appends to a single string, while a stack
 * of open elements decides when a start tag is completed and how far a line is indented. Reading
 * parses the whole text first, then walks it with a stack of frames that remember which elements
 * were used. A begin call that succeeds must be matched by its end call. The first bad value is
 * kept as the error, and the remaining fields are still read.
 */
#include "platform/storage/xml_record.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace zx::xml_detail {

namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
constexpr std::string_view kNamespaces =
    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
    " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";
constexpr int kIndent = 2;

void appendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '\r':
                // A bare carriage return would be turned into a line feed by any reader.
                out += "&#xD;";
                break;
            default:
                // The cast matters where char is signed: the bytes of a multi-byte UTF-8 character
                // are 0x80 and above, would compare as negative and be escaped one by one instead
                // of copied.
                if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t')
                    out += fmt::format("&#x{:X};", int(static_cast<unsigned char>(c)));
                else
                    out += c;
        }
    }
}

/// Invariant text of a floating-point number: the shortest digits that read back exactly, in
/// exponent form ("1E+20", "1.5E-07") outside 1e-5 to 1e15, as the stored saves have them.
template <class F>
std::string numberText(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    char buffer[64];
    const auto sciEnd =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    // The scientific form is made first to learn the exponent: 1.5e-07 splits into the mantissa
    // 1.5 and the exponent -7.
    const std::string sci(buffer, size_t(sciEnd - buffer));
    const size_t e = sci.find('e');
    const int exponent = std::stoi(std::string(sci.substr(e + 1)));
    // 0.00001 has exponent -5 and stays in fixed form; 1e15 is the first power of ten to leave it,
    // as 1E+15. The bounds also keep the fixed text well inside the buffer.
    if (exponent >= -5 && exponent < 15) {
        const auto fixed =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        return std::string(buffer, size_t(fixed.ptr - buffer));
    }
    return fmt::format("{}E{}{:02}", sci.substr(0, e), exponent < 0 ? '-' : '+',
                       std::abs(exponent));
}

// The result is a view into the argument and lives no longer than that text. Text of nothing but
// blanks gives an empty view.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

template <class I>
bool parseWhole(std::string_view text, I& out) {
    // from_chars accepts neither leading blanks nor a plus sign, so both are removed first. The
    // comparison with the end refuses trailing characters, as in "12px", and a value too large for
    // the type comes back as an error code: 3000000000 fails for a 32-bit int.
    text = trimmed(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

template <class F>
bool parseFloat(std::string_view text, F& out) {
    text = trimmed(text);
    // The assignment stands before the comma and the true after it is what gets returned, so one
    // statement sets the value and reports success.
    if (text == "INF" || text == "Infinity") return out = std::numeric_limits<F>::infinity(), true;
    if (text == "-INF" || text == "-Infinity")
        return out = -std::numeric_limits<F>::infinity(), true;
    if (text == "NaN") return out = std::numeric_limits<F>::quiet_NaN(), true;
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty()) return false;
    // A magnitude the type cannot hold is refused: 1E+50 reads as a double but fails as a float.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool isNil(const pugi::xml_node& node) {
    // pugixml gives an empty string for an attribute that is not there, so an unmarked element
    // counts as not nil.
    const std::string_view nil = trimmed(node.attribute("xsi:nil").value());
    return nil == "true" || nil == "1";
}

/// Vectors and colours are small records of their components.
void visitParts(Fields& f, std::string_view name, Vec2& v) {
    // The writer enters every record. For the reader, false means the element is absent or nil:
    // the vector keeps its old components, and endRecord must not be called because no frame was
    // pushed.
    if (!f.beginRecord(name, "Vector2")) return;
    f.field("x", v.x);
    f.field("y", v.y);
    f.endRecord();
}

void visitParts(Fields& f, std::string_view name, Color& v) {
    if (!f.beginRecord(name, "Color")) return;
    f.field("r", v.r);
    f.field("g", v.g);
    f.field("b", v.b);
    f.field("a", v.a);
    f.endRecord();
}

}  // namespace

// ---- Writer ----

Writer::Writer(std::string_view rootName) {
    out_ = kDeclaration;
    out_ += '\n';
    out_ += '<';
    out_ += rootName;
    out_ += kNamespaces;
    // The root's start tag is left without its closing bracket. The first child completes it in
    // startChild, or close ends it as an empty element.
    open_.push_back({std::string(rootName), false, false});
}

// Closes whatever is still open, the root last, and moves the text out. Nothing may be written
// afterwards, since startChild needs an open element on the stack.
std::string Writer::finish() {
    while (!open_.empty()) close();
    return std::move(out_);
}

// Has to run before a child's own text, because the first child completes the parent's start tag.
// The stack size is the depth: directly under the root it is 1, which indents by two spaces.
void Writer::startChild() {
    Open& parent = open_.back();
    if (!parent.hasChildren) out_ += '>';
    parent.hasChildren = true;
    out_ += '\n';
    out_.append(open_.size() * kIndent, ' ');
}

void Writer::open(std::string_view name) {
    startChild();
    out_ += '<';
    out_ += name;
    open_.push_back({std::string(name), false, false});
}

void Writer::close() {
    // Taken off the stack before the end tag is written, so the size counts only the ancestors and
    // the end tag lines up with its start tag.
    const Open top = std::move(open_.back());
    open_.pop_back();
    if (!top.hasChildren) {
        out_ += " />";
        return;
    }
    out_ += '\n';
    out_.append(open_.size() * kIndent, ' ');
    out_ += "</";
    out_ += top.name;
    out_ += '>';
}

// The text stands directly between the tags, since a line break or indent there would become part
// of the value. A leaf holds no children and so never enters the stack.
void Writer::leaf(std::string_view name, std::string_view text) {
    startChild();
    out_ += '<';
    out_ += name;
    if (text.empty()) {
        out_ += " />";
        return;
    }
    out_ += '>';
    appendEscaped(out_, text);
    out_ += "</";
    out_ += name;
    out_ += '>';
}

void Writer::field(std::string_view name, bool& v) {
    leaf(name, v ? "true" : "false");
}
void Writer::field(std::string_view name, int& v) {
    leaf(name, fmt::format("{}", v));
}
void Writer::field(std::string_view name, int64_t& v) {
    leaf(name, fmt::format("{}", v));
}
void Writer::field(std::string_view name, float& v) {
    leaf(name, numberText(v));
}
void Writer::field(std::string_view name, double& v) {
    leaf(name, numberText(v));
}
void Writer::field(std::string_view name, std::string& v) {
    leaf(name, v);
}

void Writer::field(std::string_view name, Vec2& v) {
    visitParts(*this, name, v);
}
void Writer::field(std::string_view name, Color& v) {
    visitParts(*this, name, v);
}

void Writer::enumField(std::string_view name, int& v, std::span<const EnumEntry> names) {
    const auto named =
        std::find_if(names.begin(), names.end(), [&](const EnumEntry& e) { return e.value == v; });
    // Where two names share a value, the first one listed is written.
    leaf(name, named != names.end() ? std::string(named->name) : fmt::format("{}", v));
}

bool Writer::beginRecord(std::string_view name, std::string_view) {
    open(name);
    return true;
}
void Writer::endRecord() {
    close();
}

int Writer::beginList(std::string_view name, std::string_view, int size) {
    open(name);
    // nullable looks at this mark to decide whether a null must keep its place.
    open_.back().isList = true;
    return size;
}
void Writer::endList() {
    close();
}

Fields::Presence Writer::nullable(std::string_view name, bool hasValue) {
    // Nothing is written for a present value; that is left to the call that writes the value
    // itself.
    if (hasValue) return Presence::Present;
    // A list keeps the place of a null entry; a null member is left out.
    if (open_.back().isList) {
        startChild();
        out_ += fmt::format("<{} xsi:nil=\"true\" />", name);
    }
    return Presence::Null;
}

// ---- Reader ----

struct Reader::State {
    // One entered element. Lookups see only the direct children of the topmost frame's node.
    struct Frame {
        pugi::xml_node node;
        std::string path;
        bool isList = false;
        // Entries of a list are matched by this name and not by the one passed to the field call.
        // It is an owned string because pugixml needs a terminated name after the caller's view
        // may be gone.
        std::string itemType;
        /// Lists: the entry visited last. Records: the children already matched.
        pugi::xml_node cursor;
        std::vector<pugi::xml_node> taken;
    };

    // An unchanged copy of the input, kept for counting lines; load_buffer makes its own copy and
    // rewrites that one while parsing.
    std::string text;
    pugi::xml_document doc;
    std::vector<Frame> stack;
    std::string error;

    int lineOf(ptrdiff_t offset) const {
        if (offset < 0) return 0;
        const auto end = text.begin() + std::min<ptrdiff_t>(offset, ptrdiff_t(text.size()));
        return 1 + int(std::count(text.begin(), end, '\n'));
    }

    void fail(const pugi::xml_node& node, const std::string& path, std::string_view reason) {
        // Later problems are dropped, so the message names the first field that went wrong.
        if (!error.empty()) return;
        error = fmt::format("line {}: {}: {}", lineOf(node.offset_debug()), path, reason);
    }

    // Finds the next element for a name without using it up. In a record the order of elements is
    // free and the first unused match wins, so two fields listed under the same name get the first
    // and the second such element. In a list the search continues after the cursor.
    pugi::xml_node peek(std::string_view name) {
        Frame& top = stack.back();
        if (top.isList) {
            pugi::xml_node next = top.cursor ? top.cursor.next_sibling(top.itemType.c_str())
                                             : top.node.child(top.itemType.c_str());
            return next;
        }
        for (pugi::xml_node child : top.node.children()) {
            if (child.type() != pugi::node_element || name != child.name()) continue;
            if (std::find(top.taken.begin(), top.taken.end(), child) == top.taken.end())
                return child;
        }
        return {};
    }

    pugi::xml_node take(std::string_view name, std::string& path) {
        pugi::xml_node node = peek(name);
        Frame& top = stack.back();
        path = fmt::format("{}/{}", top.path, name);
        // The path is already set for the caller, but a miss marks nothing, and a list's cursor
        // stays on its last entry.
        if (!node) return node;
        if (top.isList)
            top.cursor = node;
        else
            top.taken.push_back(node);
        return node;
    }

    /// The text of a value element, or nullopt (and nothing changes) when there is none.
    std::optional<std::string_view> value(std::string_view name, std::string& path,
                                          pugi::xml_node& node) {
        node = take(name, path);
        if (!node || isNil(node)) return std::nullopt;
        // An element without text gives an empty view and not nullopt: a string field becomes
        // empty, while a number fails to parse. The view points into the parsed document.
        return std::string_view(node.text().get());
    }

    template <class T, class Parse>
    void number(std::string_view name, T& v, Parse parse, std::string_view kind) {
        std::string path;
        pugi::xml_node node;
        const auto text = value(name, path, node);
        if (!text) return;
        // Parsed into a separate variable so that a refused text leaves the field as it was.
        T parsed{};
        if (parse(*text, parsed))
            v = parsed;
        else
            fail(node, path, fmt::format("\"{}\" is not {}", *text, kind));
    }
};

Reader::Reader() : state_(std::make_unique<State>()) {}
// Defined here because the header only declares State, and unique_ptr needs the complete type to
// destroy it.
Reader::~Reader() = default;

// Must succeed before any field is read: the root frame is pushed in the last step, and every
// lookup starts from the top of the stack.
ParseResult Reader::start(std::string_view text, std::string_view rootName) {
    State& s = *state_;
    s.text = std::string(text);
    // The single-blank flag keeps a string value made only of blanks, while the indentation
    // between elements is still dropped. Naming UTF-8 avoids a conversion, so the offsets pugixml
    // reports fit the kept text.
    const pugi::xml_parse_result parsed = s.doc.load_buffer(
        s.text.data(), s.text.size(),
        pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_declaration,
        pugi::encoding_utf8);
    if (!parsed) return {fmt::format("line {}: {}", s.lineOf(parsed.offset), parsed.description())};
    const pugi::xml_node root = s.doc.document_element();
    if (rootName != root.name())
        return {fmt::format("line {}: the root element is <{}>, not <{}>",
                            s.lineOf(root.offset_debug()), root.name(), rootName)};
    s.stack.push_back({root, std::string(rootName), false, {}, {}, {}});
    return {};
}

ParseResult Reader::result() const {
    return {state_->error};
}

void Reader::field(std::string_view name, bool& v) {
    state_->number(
        name, v,
        [](std::string_view text, bool& out) {
            text = trimmed(text);
            if (text == "true" || text == "1") return out = true, true;
            if (text == "false" || text == "0") return out = false, true;
            return false;
        },
        "true or false");
}
void Reader::field(std::string_view name, int& v) {
    state_->number(name, v, parseWhole<int>, "a whole number in range");
}
void Reader::field(std::string_view name, int64_t& v) {
    state_->number(name, v, parseWhole<int64_t>, "a whole number in range");
}
void Reader::field(std::string_view name, float& v) {
    state_->number(name, v, parseFloat<float>, "a number");
}
void Reader::field(std::string_view name, double& v) {
    state_->number(name, v, parseFloat<double>, "a number");
}

void Reader::field(std::string_view name, std::string& v) {
    std::string path;
    pugi::xml_node node;
    if (const auto text = state_->value(name, path, node)) v = std::string(*text);
}

void Reader::field(std::string_view name, Vec2& v) {
    visitParts(*this, name, v);
}
void Reader::field(std::string_view name, Color& v) {
    visitParts(*this, name, v);
}

void Reader::enumField(std::string_view name, int& v, std::span<const EnumEntry> names) {
    std::string path;
    pugi::xml_node node;
    const auto text = state_->value(name, path, node);
    if (!text) return;
    const std::string_view wanted = trimmed(*text);
    for (const auto& e : names)
        if (e.name == wanted) return void(v = e.value);
    // A plain number is accepted only for a field that comes without names. With names, an
    // unlisted text is a failure and the field keeps its value.
    int number = 0;
    if (names.empty() && parseWhole(wanted, number)) return void(v = number);
    state_->fail(node, path, fmt::format("\"{}\" is not a known value", *text));
}

bool Reader::beginRecord(std::string_view name, std::string_view) {
    std::string path;
    const pugi::xml_node node = state_->take(name, path);
    if (!node || isNil(node)) return false;
    state_->stack.push_back({node, path, false, {}, {}, {}});
    return true;
}

void Reader::endRecord() {
    state_->stack.pop_back();
}

int Reader::beginList(std::string_view name, std::string_view itemType, int) {
    std::string path;
    const pugi::xml_node node = state_->take(name, path);
    // -1 means absent or nil, with no frame pushed. An empty list returns 0 instead, and that one
    // has a frame which endList must remove.
    if (!node || isNil(node)) return -1;
    int count = 0;
    for (pugi::xml_node item = node.child(std::string(itemType).c_str()); item;
         item = item.next_sibling(std::string(itemType).c_str()))
        ++count;
    state_->stack.push_back({node, path, true, std::string(itemType), {}, {}});
    return count;
}

void Reader::endList() {
    state_->stack.pop_back();
}

Fields::Presence Reader::nullable(std::string_view name, bool) {
    // A present element is only looked at, so the read that follows finds it again. A nil one is
    // used up here; otherwise the next entry of a list would meet the same element once more.
    const pugi::xml_node node = state_->peek(name);
    if (!node) return Presence::Missing;
    if (!isNil(node)) return Presence::Present;
    std::string path;
    state_->take(name, path);
    return Presence::Null;
}

}  // namespace zx::xml_detail
