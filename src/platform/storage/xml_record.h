// The XML text of records, as the saved progress and the configuration assets hold it.
//
// One element per listed field, named after it, in listing order (a record lists its base's
// fields first). Lists are wrapper elements with one entry element per item named after the item
// type ("int", "string", "boolean", a record's `typeName`); a null entry of a list is an empty
// element marked xsi:nil, a null member is left out. Values are in invariant form: "true"/"false",
// whole numbers in decimal, floats in their shortest exact form, enums by their names. Reading
// matches elements by name, skips unknown ones and leaves fields without an element as they were.
#pragma once

#include "platform/scene/fields.h"
#include "platform/storage/parse_result.h"

#include <memory>
#include <string>
#include <string_view>

namespace zx {

namespace xml_detail {

class Writer : public Fields {
public:
    explicit Writer(std::string_view rootName);
    /// The finished text: the XML declaration and the root element with everything written.
    std::string finish();

    bool reading() const override { return false; }
    void field(std::string_view name, bool& v) override;
    void field(std::string_view name, int& v) override;
    void field(std::string_view name, int64_t& v) override;
    void field(std::string_view name, float& v) override;
    void field(std::string_view name, double& v) override;
    void field(std::string_view name, std::string& v) override;
    void field(std::string_view name, Vec2& v) override;
    void field(std::string_view name, Color& v) override;
    void enumField(std::string_view name, int& v, std::span<const EnumEntry> names) override;
    void ref(std::string_view, RefSlot&) override {}
    bool beginRecord(std::string_view name, std::string_view typeName) override;
    void endRecord() override;
    int beginList(std::string_view name, std::string_view itemType, int size) override;
    void endList() override;
    Presence nullable(std::string_view name, bool hasValue) override;

private:
    void open(std::string_view name);
    void close();
    void leaf(std::string_view name, std::string_view text);
    void startChild();

    struct Open {
        std::string name;
        bool hasChildren = false;
        bool isList = false;
    };
    std::string out_;
    std::vector<Open> open_;
};

class Reader : public Fields {
public:
    Reader();
    ~Reader() override;
    /// Parses the text and enters its root, which must be named `rootName`.
    ParseResult start(std::string_view text, std::string_view rootName);
    /// The first problem met while reading fields, if any.
    ParseResult result() const;

    bool reading() const override { return true; }
    void field(std::string_view name, bool& v) override;
    void field(std::string_view name, int& v) override;
    void field(std::string_view name, int64_t& v) override;
    void field(std::string_view name, float& v) override;
    void field(std::string_view name, double& v) override;
    void field(std::string_view name, std::string& v) override;
    void field(std::string_view name, Vec2& v) override;
    void field(std::string_view name, Color& v) override;
    void enumField(std::string_view name, int& v, std::span<const EnumEntry> names) override;
    void ref(std::string_view, RefSlot&) override {}
    bool beginRecord(std::string_view name, std::string_view typeName) override;
    void endRecord() override;
    int beginList(std::string_view name, std::string_view itemType, int size) override;
    void endList() override;
    Presence nullable(std::string_view name, bool hasValue) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace xml_detail

/// The XML text of `record` under a root element named `rootName`.
template <class T>
std::string toXml(T& record, std::string_view rootName) {
    xml_detail::Writer writer(rootName);
    record.fields(writer);
    return writer.finish();
}

/// The XML text of `record` under a root element named after its type (`T::typeName`).
template <class T>
std::string toXml(T& record) {
    return toXml(record, T::typeName);
}

/// Reads XML text into `record`. On failure the record may be partly read: read into a fresh
/// object and keep it only on success.
template <class T>
ParseResult fromXml(std::string_view text, T& record, std::string_view rootName) {
    xml_detail::Reader reader;
    if (auto started = reader.start(text, rootName); !started) return started;
    record.fields(reader);
    return reader.result();
}

template <class T>
ParseResult fromXml(std::string_view text, T& record) {
    return fromXml(text, record, T::typeName);
}

}  // namespace zx
