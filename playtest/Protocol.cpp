/*
 * Turns lines of text into calls on the driver, and the results into JSON. runScript splits off
 * the command's name, carryOut looks it up, and Arguments reads and checks the rest of the line
 * before the driver is touched. An exception becomes an answer with "ok" false, so one bad command
 * does not stop the script. A game must have been launched before the first line is read.
 */
#include "playtest/Protocol.hpp"

#include <nlohmann/json.hpp>

#include <iomanip>
#include <map>
#include <sstream>

#include "app/Game.hpp"
#include "platform/Audio.hpp"
#include "platform/Files.hpp"
#include "platform/Log.hpp"
#include "platform/UserDefaults.hpp"

namespace zorvanta {
namespace {

using Json = nlohmann::ordered_json;

/// The rest of a command's line.
class Arguments {
public:
    explicit Arguments(std::istream& words) : words_(words) {}

    /// Reads exactly these, before the command does anything.
    template <class... Types>
    std::tuple<Types...> are() {
        std::tuple<Types...> values;
        // The fold over the comma reads the values from left to right, in the order of the words
        // on the line.
        std::apply([&](auto&... value) { (read(value), ...); }, values);
        if (words_.fail()) throw std::runtime_error("an argument is missing or malformed");
        // Words left over are an error unless a comment starts there: "wait 1 # rest" passes,
        // while "wait 1 2" is refused before any waiting.
        if (std::string more; words_ >> more && !more.starts_with('#')) {
            throw std::runtime_error(formatted(R"(unexpected "%s")", more));
        }
        return values;
    }
    // Only peeks, so the quote is still there for the reading that follows.
    bool startWithQuote() { return (words_ >> std::ws).peek() == '"'; }

private:
    // Takes a quoted text with its spaces, or a single word if there is no quote.
    void read(std::string& text) { words_ >> std::quoted(text); }
    void read(Point& point) { words_ >> point.x >> point.y; }
    void read(auto& number) { words_ >> number; }

    std::istream& words_;
};

using Command = std::function<void(Driver&, Arguments&)>;

/// A command that hands its arguments to a method of the driver.
template <class... Parameters>
Command calling(auto method) {
    // The arguments are read in full before the method is called, so a malformed line changes
    // nothing in the game.
    return [method](Driver& driver, Arguments& arguments) {
        std::apply([&](const auto&... values) { (driver.*method)(values...); }, arguments.are<Parameters...>());
    };
}

void tap(Driver& driver, Arguments& arguments) {
    // A quote decides between the two forms: tap "menu/1.png" goes by picture, and tap 100 200 by
    // point.
    if (arguments.startWithQuote()) return driver.tap(std::get<0>(arguments.are<std::string>()));
    driver.tap(std::get<0>(arguments.are<Point>()));
}

const std::map<std::string, Command> commandsByName{
    {"down", calling<Point>(&Driver::down)},
    {"move", calling<Point>(&Driver::move)},
    {"up", calling<>(&Driver::up)},
    {"cancel", calling<>(&Driver::cancel)},
    {"drag", calling<Point, int>(&Driver::drag)},
    {"tap", tap},
    {"wait", calling<Seconds>(&Driver::wait)},
    {"back", calling<>(&Driver::back)},
    {"background", calling<>(&Driver::background)},
    {"foreground", calling<>(&Driver::foreground)},
    {"answer", calling<std::string>(&Driver::answer)},
    {"advert", calling<std::string>(&Driver::advert)},
    {"monkey", calling<int>(&Driver::monkey)},
    {"shot", calling<std::string>(&Driver::shot)},
};

/// To a hundredth of a point, and without a fraction where there is none.
Json lengths(std::initializer_list<float> values) {
    Json list = Json::array();
    for (const double value : values) {
        const double rounded = std::round(value * 100) / 100;
        // 12.346 becomes 12.35, while 40.001 rounds to 40 and is written as a whole number.
        list.push_back(rounded == std::floor(rounded) ? Json(std::llround(rounded)) : Json(rounded));
    }
    return list;
}

Json describe(const std::vector<Picture>& pictures) {
    Json list = Json::array();
    for (const auto& [path, box] : pictures) {
        list.push_back({{"path", path}, {"box", lengths({box.x, box.y, box.width, box.height})}});
    }
    return list;
}

Json describe(const std::optional<Alert>& alert) {
    // No alert gives a JSON null, so the key is present in every state.
    if (!alert) return nullptr;
    return {{"title", alert->title}, {"message", alert->message}, {"buttons", alert->buttons}};
}

Json describe(const UserDefaults& defaults) {
    Json values = Json::object();
    for (const auto& [key, value] : defaults.all())
        values[key] = std::visit([](auto held) { return Json(held); }, value);
    return values;
}

Json state(const Driver& driver) {
    const auto music = audio().music();
    return {
        {"ok", true},
        {"scene", driver.scene()},
        {"size", lengths({stage().size().width, stage().size().height})},
        {"pictures", describe(driver.pictures())},
        {"labels", driver.labels()},
        {"sounds", audio().takeStartedEffects()},
        {"music", music ? Json(*music) : Json()},
        {"alert", describe(driver.alert())},
        {"advert", driver.showsAdvert()},
        {"banner", driver.showsBanner()},
        {"defaults", describe(userDefaults())},
        {"missing", files().missing()},
        {"errors", Log::current().errors()},
        {"nodes", Node::aliveCount()},
    };
}

// Takes its arguments by value, but they still read from the caller's stream, which must outlive
// the call. The try spans the whole body, so errors from parsing, lookup and driver all get the
// same form of answer.
Json carryOut(Driver& driver, const std::string& name, Arguments arguments) try {
    // Handled apart from the table, whose commands return nothing, because this one has its own
    // answer. The empty list of types refuses extra words.
    if (name == "state") {
        arguments.are<>();
        return state(driver);
    }
    const auto command = commandsByName.find(name);
    if (command == commandsByName.end()) throw std::runtime_error("no such command");
    command->second(driver, arguments);
    return {{"ok", true}};
} catch (const std::exception& error) {
    return {{"ok", false}, {"error", name + ": " + error.what()}};
}

}  // namespace

bool runScript(Driver& driver, std::istream& commands, std::ostream& answers) {
    bool succeeded = true;
    // The game is asked first, so once the player has quit, no further line is taken from the
    // input.
    for (std::string line; !driver.game().hasEnded() && std::getline(commands, line);) {
        std::istringstream words(line);
        std::string name;
        if (!(words >> name) || name.starts_with('#')) continue;
        const Json answer = carryOut(driver, name, Arguments(words));
        // One failure settles the result, but the lines after it are still carried out and
        // answered.
        succeeded = succeeded && answer["ok"].get<bool>();
        // Bytes that are not valid UTF-8 are replaced instead of throwing, and the flush lets a
        // program at the other end read each answer before it sends the next command.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    }
    return succeeded;
}

}  // namespace zorvanta
