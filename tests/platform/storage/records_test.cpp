// The XML and JSON text of records: the exact stored form, round trips, and what reading forgives.
#include "platform/storage/json.h"
#include "platform/storage/xml_record.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

using namespace zx;

namespace {

enum class Difficulty { Easy, Hard, Hightmare };

}  // namespace

// Pairs each stored text with the value of its enumerator. The texts go into the files as spelled
// here, and reading refuses a text that is not listed, such as Medium.
ZX_ENUM_NAMES(Difficulty, {"Easy", 0}, {"Hard", 1}, {"Hightmare", 2});

namespace {

// typeName becomes the element name of a list entry or of the document, and fields() sets the
// order in which members are written. It is virtual so that Car can add to it.
struct Part {
    static constexpr std::string_view typeName = "Part";
    std::string Name;
    int LevelOfUpgrade = 0;
    bool IsBought = false;
    virtual ~Part() = default;
    virtual void fields(Fields& f) {
        f("Name", Name)("LevelOfUpgrade", LevelOfUpgrade)("IsBought", IsBought);
    }
    bool operator==(const Part&) const = default;
};

// A class with virtual functions is not an aggregate, so Part cannot be filled with a braced list
// of values and is set member by member.
Part part(std::string name, int level, bool bought) {
    Part p;
    p.Name = std::move(name);
    p.LevelOfUpgrade = level;
    p.IsBought = bought;
    return p;
}

struct Car : Part {
    static constexpr std::string_view typeName = "Car";
    // vector<bool> hands out proxies and not references to bool, so its entries cannot be bound
    // like those of other lists. The tests cover it for that reason.
    std::vector<bool> slots;
    int maximumSlots = 2;
    void fields(Fields& f) override {
        // The base goes first, so in the text a Car's Name, LevelOfUpgrade and IsBought precede
        // slots.
        Part::fields(f);
        f("slots", slots)("maximumSlots", maximumSlots);
    }
    bool operator==(const Car&) const = default;
};

struct Garage {
    static constexpr std::string_view typeName = "Garage";
    bool marker = true;
    std::string note;
    // An unset optional member is left out of the XML altogether. In a list such as packs, a null
    // entry is written as a nil element, because dropping it would move the ones after it.
    std::optional<std::string> version;
    float speed = 0.1f;
    double distance = 1e20;
    int64_t userId = 0;
    Difficulty difficulty = Difficulty::Easy;
    std::vector<int> KilledCars;
    std::vector<std::string> names;
    std::vector<Car> Cars;
    std::optional<Part> Engine;
    std::vector<std::optional<Part>> packs;
    Vec2 at{};

    void fields(Fields& f) {
        f("marker", marker)("note", note)("version", version)("speed", speed)("distance", distance);
        f("userId", userId)("difficulty", difficulty)("KilledCars", KilledCars)("names", names);
        f("Cars", Cars)("Engine", Engine)("packs", packs)("at", at);
    }
    bool operator==(const Garage& o) const {
        // The floating-point members are compared by their bits, because -0.0 == 0.0 holds by
        // value and a lost sign would go unnoticed.
        return marker == o.marker && note == o.note && version == o.version &&
               std::bit_cast<uint32_t>(speed) == std::bit_cast<uint32_t>(o.speed) &&
               std::bit_cast<uint64_t>(distance) == std::bit_cast<uint64_t>(o.distance) &&
               userId == o.userId && difficulty == o.difficulty && KilledCars == o.KilledCars &&
               names == o.names && Cars == o.Cars && Engine == o.Engine && packs == o.packs &&
               at.x == o.at.x && at.y == o.at.y;
    }
};

Garage oddGarage() {
    Garage g;
    g.marker = false;
    // Holds what text formats tend to lose: markup characters, quotes, outer blanks, a control
    // character and letters beyond ASCII. XML parsers turn a plain \r\n into \n, so the carriage
    // return survives only if it is written in escaped form.
    g.note = "  a & b < c > d \"q\" 'a'\r\nnext\tline \x01 Zoë 漢字 ";
    g.version = "";
    g.speed = -0.0f;
    // The smallest positive double; any loss of digits in writing or reading would turn it into
    // zero or a neighbour.
    g.distance = 5e-324;
    // Its magnitude is one more than the largest int64_t, so it cannot be read as a positive
    // number and then negated.
    g.userId = std::numeric_limits<int64_t>::min();
    g.difficulty = Difficulty::Hightmare;
    g.KilledCars = {std::numeric_limits<int>::max(), -1, 0};
    g.names = {"", " ", "x"};
    Car car;
    car.Name = "Jumper";
    car.LevelOfUpgrade = 3;
    car.IsBought = true;
    car.slots = {true, false, true, true};
    car.maximumSlots = 4;
    g.Cars = {car, Car{}};
    g.Engine = part("Engine", 1, true);
    // Nulls at both ends show that position and count are kept, not just the entry that has a
    // value.
    g.packs = {std::nullopt, part("p", 2, false), std::nullopt};
    g.at = {1.5f, -3.25e-7f};
    return g;
}

}  // namespace

TEST(XmlRecordTest, WritesTheStoredForm) {
    Garage g;
    g.note = "R&D";
    g.KilledCars = {4, -2};
    Car car;
    car.Name = "Jumper";
    car.slots = {true};
    g.Cars = {car};
    g.packs = {std::nullopt, Part{}};
    // The text is compared whole, so order, indentation and the absence of a final newline all
    // count. The float 0.1 is written in its short form, without the digits it would show as a
    // double, and the empty list names still gets an element.
    EXPECT_EQ(toXml(g),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<Garage xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
              "  <marker>true</marker>\n"
              "  <note>R&amp;D</note>\n"
              "  <speed>0.1</speed>\n"
              "  <distance>1E+20</distance>\n"
              "  <userId>0</userId>\n"
              "  <difficulty>Easy</difficulty>\n"
              "  <KilledCars>\n"
              "    <int>4</int>\n"
              "    <int>-2</int>\n"
              "  </KilledCars>\n"
              "  <names />\n"
              "  <Cars>\n"
              "    <Car>\n"
              "      <Name>Jumper</Name>\n"
              "      <LevelOfUpgrade>0</LevelOfUpgrade>\n"
              "      <IsBought>false</IsBought>\n"
              "      <slots>\n"
              "        <boolean>true</boolean>\n"
              "      </slots>\n"
              "      <maximumSlots>2</maximumSlots>\n"
              "    </Car>\n"
              "  </Cars>\n"
              "  <packs>\n"
              "    <Part xsi:nil=\"true\" />\n"
              "    <Part>\n"
              "      <Name />\n"
              "      <LevelOfUpgrade>0</LevelOfUpgrade>\n"
              "      <IsBought>false</IsBought>\n"
              "    </Part>\n"
              "  </packs>\n"
              "  <at>\n"
              "    <x>0</x>\n"
              "    <y>0</y>\n"
              "  </at>\n"
              "</Garage>");
}

TEST(XmlRecordTest, OddValuesReadBackExactly) {
    Garage original = oddGarage();
    const std::string text = toXml(original);
    Garage copy;
    copy.Engine.reset();
    copy.version.reset();
    // The list starts with an entry that is not in the text, so a reader that appended would end
    // up with four packs and not three.
    copy.packs = {Part{}};
    // The second fromXml call runs only on failure, to fetch the error for the message.
    ASSERT_TRUE(fromXml(text, copy)) << fromXml(text, copy).error << "\n" << text;
    EXPECT_EQ(copy, original) << text;
    EXPECT_EQ(toXml(copy), text) << "a second write gives the same text";

    Garage special;
    special.speed = std::numeric_limits<float>::infinity();
    special.distance = std::nan("");
    Garage back;
    ASSERT_TRUE(fromXml(toXml(special), back));
    EXPECT_TRUE(std::isinf(back.speed) && back.speed > 0);
    // NaN is unequal even to itself, so it needs isnan and not a comparison.
    EXPECT_TRUE(std::isnan(back.distance));
}

TEST(XmlRecordTest, SkipsUnknownElementsAndKeepsConstructorValuesForMissingOnes) {
    // The marker inside the unknown element must not reach Garage's own marker, which has to stay
    // true. In the number list, blanks and a plus sign are accepted and the foreign long entry is
    // skipped, leaving 7 and 8.
    const char* text = R"(<?xml version="1.0" encoding="utf-8"?>
<Garage xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <unknown><marker>false</marker><deeper><x/></deeper></unknown>
  <KilledCars>
    <int> 7 </int>
    <long>9</long>
    <int>+8</int>
  </KilledCars>
  <Cars><Car><Name>A</Name><Wheels>4</Wheels></Car></Cars>
  <Engine xsi:nil="true" />
  <difficulty>Hard</difficulty>
</Garage>)";
    Garage g;
    // Engine is set beforehand so that the nil element can be seen to clear it; a merely missing
    // element would have left it alone.
    g.Engine = part("stays?", 1, true);
    ASSERT_TRUE(fromXml(text, g)) << fromXml(text, g).error;
    EXPECT_TRUE(g.marker);
    EXPECT_FLOAT_EQ(g.speed, 0.1f);
    EXPECT_EQ(g.distance, 1e20);
    EXPECT_EQ(g.KilledCars, (std::vector<int>{7, 8}));
    ASSERT_EQ(g.Cars.size(), 1u);
    EXPECT_EQ(g.Cars[0].Name, "A");
    // The Car in the text gives no maximumSlots, so entries built while reading keep their
    // constructor values too.
    EXPECT_EQ(g.Cars[0].maximumSlots, 2);
    EXPECT_FALSE(g.Engine) << "a nil element is null";
    EXPECT_EQ(g.difficulty, Difficulty::Hard);
}

TEST(XmlRecordTest, ReportsWhatIsWrongAndWhere) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The expected texts are parts of the message: a line, a path such as KilledCars/int, or a
    // reason. 2147483648 is one above the largest int and is refused, not wrapped or clamped.
    const Case cases[] = {
        {"<Garage>\n  <marker>true</marker>\n  <note>open", "line 3"},
        {"", "No document element"},
        {"<Shop />", "the root element is <Shop>, not <Garage>"},
        {"<Garage>\n<userId>12x</userId></Garage>",
         "line 2: Garage/userId: \"12x\" is not a whole"},
        {"<Garage><KilledCars><int>2147483648</int></KilledCars></Garage>", "KilledCars/int"},
        {"<Garage><marker>yes</marker></Garage>", "true or false"},
        {"<Garage><difficulty>Medium</difficulty></Garage>", "\"Medium\" is not a known value"},
        {"<Garage><speed></speed></Garage>", "is not a number"},
    };
    for (const auto& c : cases) {
        Garage g;
        const ParseResult result = fromXml(c.text, g);
        EXPECT_FALSE(result) << c.text;
        EXPECT_NE(result.error.find(c.expected), std::string::npos)
            << c.text << "\n gave: " << result.error;
    }
}

TEST(JsonRecordTest, RecordsRoundTripAndNullsStayNull) {
    Garage original = oddGarage();
    const std::string text = toJson(original);
    Garage copy;
    copy.version.reset();
    ASSERT_TRUE(fromJson(text, copy)) << fromJson(text, copy).error << "\n" << text;
    EXPECT_EQ(copy, original) << text;

    Garage nulls;
    // Set first, so that the null in the document has something to clear. The missing marker keeps
    // its default, and the unknown key extra is passed over with all it contains.
    nulls.Engine = part("e", 1, true);
    ASSERT_TRUE(
        fromJson(R"({"Engine": null, "difficulty": "Hard", "extra": [1, {"a": 2}]})", nulls));
    EXPECT_FALSE(nulls.Engine);
    EXPECT_EQ(nulls.difficulty, Difficulty::Hard);
    EXPECT_TRUE(nulls.marker);
}

TEST(JsonRecordTest, RefusesBrokenAndHostileDocuments) {
    struct Case {
        std::string text;
        const char* expected;
    };
    // The brackets nested 100,000 deep must be stopped by a depth limit before they can exhaust
    // the stack. 1e400 lies beyond the range of a double and is an error, unlike 1e300 in the next
    // test.
    const Case cases[] = {
        {"{\"marker\": true,\n \"userId\": }", "line 2"},
        {"", "line 1"},
        {"[1, 2]", "not an object"},
        {R"({"userId": "many"})", "userId"},
        {R"({"Cars": {"Name": "x"}})", "Cars"},
        {std::string(100000, '[') + std::string(100000, ']'), "nested too deeply"},
        {R"({"userId": 1e400})", "number overflow"},
    };
    for (const auto& c : cases) {
        Garage g;
        const ParseResult result = fromJson(c.text, g);
        // The text is cut to 40 characters because the nested case would otherwise put 200,000
        // brackets into the message.
        EXPECT_FALSE(result) << c.text.substr(0, 40);
        EXPECT_NE(result.error.find(c.expected), std::string::npos)
            << c.text.substr(0, 40) << "\n gave: " << result.error;
    }
}

TEST(JsonRecordTest, WholeNumbersOutOfRangeAreHeldAtTheEnds) {
    constexpr auto kMax = std::numeric_limits<int64_t>::max();
    constexpr auto kMin = std::numeric_limits<int64_t>::min();
    // 1e300 fits a double but not int64_t, and is held at the nearer end, since a plain cast of
    // such a value is undefined in C++. 9007199254740993 is 2^53 + 1, which a double cannot hold,
    // so whole numbers must not pass through one. -12.9 is cut towards zero and gives -12, not
    // -13.
    const std::pair<const char*, int64_t> cases[] = {
        {R"({"userId": 1e300})", kMax},
        {R"({"userId": -1e300})", kMin},
        {R"({"userId": 9223372036854775807})", kMax},
        {R"({"userId": 9007199254740993})", 9007199254740993},
        {R"({"userId": -12.9})", -12},
    };
    for (const auto& [text, expected] : cases) {
        Garage g;
        // Out-of-range numbers count as a successful read here, whereas the XML reader refuses
        // them.
        ASSERT_TRUE(fromJson(text, g)) << text;
        EXPECT_EQ(g.userId, expected) << text;
    }
}

TEST(JsonRecordTest, PlainDocumentsReadAsValueTrees) {
    Value doc;
    ASSERT_TRUE(parseJson(R"({"gameData": {"fuelMaxValue": 40.7, "names": ["a", "b"]},
                              "big": 18446744073709551615, "none": null})",
                          doc));
    const Value* game = doc.find("gameData");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->find("fuelMaxValue")->number(), 40.7);
    EXPECT_EQ(game->find("names")->as<ValueList>()->at(1).text(), "b");
    EXPECT_TRUE(doc.find("none")->isNull());
    // 18446744073709551615 is 2^64 - 1, too large for int64_t, so the tree holds it as a double.
    EXPECT_TRUE(doc.find("big")->as<double>());
    EXPECT_EQ(jsonText(doc.find("gameData")->find("names")->as<ValueList>()->front()), "\"a\"");
    // The keys come out in the order they were put in, z before a, and are not sorted.
    EXPECT_EQ(jsonText(Value(ValueMap{{"z", 1}, {"a", Value()}})), R"({"z":1,"a":null})");
}
