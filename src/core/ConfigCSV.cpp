/*
 * Loads a table of keyed rows from a CSV file and answers lookups by exact key or by part of a
 * key. The constructor splits the text into lines and each line into trimmed fields, and keeps
 * them all as text. Conversion happens at each lookup: a cell is picked for the current device,
 * and if numbers are wanted, its text is parsed once more as a small CSV line. Unreadable or
 * absent values come back empty instead of throwing.
 */
#include "core/ConfigCSV.hpp"

#include <charconv>
#include <ctime>

#include "core/Environment.hpp"
#include "native/Utils.hpp"
#include "platform/Log.hpp"

namespace zorvanta {
namespace {

using Row = ConfigCSV::Row;
using Numbers = ConfigCSV::Numbers;

// Each of these starts a group of three columns, one per device class: 1 to 3 hold the value and 4
// to 6 the place.
constexpr std::size_t valueColumn = 1;
constexpr std::size_t placeColumn = 4;

std::string trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(space);
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(space) - first + 1));
}

/// Takes the field off the front of `rest`, which starts with its opening quote.
std::optional<std::string> takeQuoted(std::string_view& rest) {
    std::string field;
    while (true) {
        const std::size_t closing = rest.find('"', 1);
        // Without a closing quote the whole line counts as malformed.
        if (closing == rest.npos) return std::nullopt;
        field += rest.substr(1, closing - 1);
        rest.remove_prefix(closing + 1);
        if (!rest.starts_with('"')) return field;
        // A doubled quote stands for one, and its second half serves as the opening quote of the
        // next pass. From `"a""b",c` the first pass takes `a` and leaves `"b",c`; the second adds
        // `b`, which gives `a"b` and leaves `,c`.
        field += '"';
    }
}

// Stops in front of the separator, which `parseCSVLine` removes. With no separator left, it takes
// all the rest.
std::string takePlain(std::string_view& rest, char separator) {
    const std::string_view field = rest.substr(0, rest.find(separator));
    rest.remove_prefix(field.size());
    return std::string(field);
}

/// As an editor counts, which shows the blank lines that `splitLines` drops.
int lineNumberAt(const std::string& text, std::size_t offset) {
    int number = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        // A `\r\n` pair counts once, at its `\n`. Looking one character ahead is valid even at the
        // last one, because a `std::string` can be read at its size, where it holds a null
        // character.
        if (text[i] == '\n' || (text[i] == '\r' && text[i + 1] != '\n')) ++number;
    }
    return number;
}

std::optional<double> toNumber(const std::string& field) {
    const std::string text = trimmed(field);
    const char* end = text.data() + text.size();
    double number = 0;
    // `from_chars` does not accept a leading plus, so it is stepped over. The whole text must be
    // used up: `+2.5` gives 2.5, but `3px` and an empty field give nothing, and neither does
    // `inf`.
    const auto [stop, error] = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<std::string> cell(const Row& row, std::size_t firstColumn) {
    // For the third device class the value is looked for in column 1 + 2 = 3. If that is empty or
    // the row is too short, the shared column 1 is used, even when its text is empty.
    const std::size_t own = firstColumn + iOSValue<std::size_t>(0, 1, 2);
    if (own < row.size() && !row[own].empty()) return row[own];
    if (firstColumn < row.size()) return row[firstColumn];
    return std::nullopt;
}

std::optional<Numbers> numbersIn(const std::optional<std::string>& text) {
    const auto fields = text ? ConfigCSV::parseCSVLine(*text) : std::nullopt;
    if (!fields) return std::nullopt;
    // One field gives a single number, or nothing if it is unreadable. Several fields give a list,
    // from which unreadable ones are left out; an empty text has no fields and gives an empty
    // list.
    if (fields->size() == 1) return toNumber(fields->front());
    std::vector<double> numbers;
    for (const std::string& field : *fields) {
        if (const auto number = toNumber(field)) numbers.push_back(*number);
    }
    return numbers;
}

// Takes a list of exactly two numbers, so `10,20` becomes a pair, while a lone `10` gives nothing.
template <class Pair>
std::optional<Pair> pairIn(const std::optional<std::string>& text) {
    const auto numbers = numbersIn(text);
    const auto* list = numbers ? std::get_if<std::vector<double>>(&*numbers) : nullptr;
    if (list == nullptr || list->size() != 2) return std::nullopt;
    return Pair{static_cast<float>(list->front()), static_cast<float>(list->back())};
}

std::optional<std::string> stringOf(const Row& row) { return cell(row, valueColumn); }
std::optional<Numbers> numberOf(const Row& row) { return numbersIn(stringOf(row)); }
std::optional<Point> pointOf(const Row& row) { return pairIn<Point>(stringOf(row)); }
std::optional<Size> sizeOf(const Row& row) { return pairIn<Size>(stringOf(row)); }
ConfigCSV::StringCoord stringCoordOf(const Row& row) { return {stringOf(row), pairIn<Point>(cell(row, placeColumn))}; }

// Keeps one result per row, in order, with an empty one where the value could not be read. Results
// of different kinds for the same part of a key therefore match by index.
template <class Value>
std::vector<Value> each(const std::vector<Row>& rows, Value (*read)(const Row&)) {
    std::vector<Value> values(rows.size());
    std::ranges::transform(rows, values.begin(), read);
    return values;
}

}  // namespace

ConfigCSV::ConfigCSV(const std::string& path) {
    const std::clock_t start = std::clock();
    const std::string text = Utils::getFileData(path);
    const std::vector<std::string> lines = splitLines(text);
    cclog("total %d CSV lines in file %s", lines.size(), path);
    std::size_t offset = 0;
    for (const std::string& line : lines) {
        // Searching on from the end of the previous line gives a repeated line its own position,
        // and so its own line number in the log.
        offset = text.find(line, offset);
        const auto fields = parseCSVLine(line);
        if (!fields) cclog("ConfigCSV: malformed quoted field in line %d of %s", lineNumberAt(text, offset), path);
        // A malformed line still adds a row, but an empty one, which the lookups pass over.
        for (std::string& field : rows_.emplace_back(fields.value_or(Row{}))) field = trimmed(field);
        offset += line.size();
    }
    cclog("ConfigCSV: CSV parsed in %.2f seconds", static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
}

Row ConfigCSV::line(std::string_view key) const {
    const std::vector<Row> rows = linesKeyContains(key);
    // The first of several rows with the same key wins. Taking `front` is valid because the search
    // has left out empty rows. An unknown key gives an empty row, from which the readers below get
    // empty values.
    const auto found = std::ranges::find_if(rows, [&](const Row& row) { return row.front() == key; });
    return found != rows.end() ? *found : Row{};
}

std::optional<std::string> ConfigCSV::string(std::string_view key) const { return stringOf(line(key)); }
std::optional<Numbers> ConfigCSV::number(std::string_view key) const { return numberOf(line(key)); }
std::optional<Point> ConfigCSV::point(std::string_view key) const { return pointOf(line(key)); }
std::optional<Size> ConfigCSV::size(std::string_view key) const { return sizeOf(line(key)); }
ConfigCSV::StringCoord ConfigCSV::stringCoord(std::string_view key) const { return stringCoordOf(line(key)); }

std::vector<Row> ConfigCSV::linesKeyContains(std::string_view part) const {
    std::vector<Row> found;
    // Stepping over the header needs at least one row. There is one even for an empty file, since
    // `splitLines` returns at least one line.
    std::copy_if(rows_.begin() + (ignoreHeader ? 1 : 0), rows_.end(), std::back_inserter(found),
                 [&](const Row& row) { return !row.empty() && row.front().find(part) != std::string::npos; });
    return found;
}

std::vector<std::optional<std::string>> ConfigCSV::stringKeyContains(std::string_view part) const {
    return each(linesKeyContains(part), stringOf);
}

std::vector<std::optional<Numbers>> ConfigCSV::numberKeyContains(std::string_view part) const {
    return each(linesKeyContains(part), numberOf);
}

std::vector<std::optional<Point>> ConfigCSV::pointKeyContains(std::string_view part) const {
    return each(linesKeyContains(part), pointOf);
}

std::vector<std::optional<Size>> ConfigCSV::sizeKeyContains(std::string_view part) const {
    return each(linesKeyContains(part), sizeOf);
}

std::vector<ConfigCSV::StringCoord> ConfigCSV::stringCoordKeyContains(std::string_view part) const {
    return each(linesKeyContains(part), stringCoordOf);
}

std::vector<std::string> ConfigCSV::splitLines(std::string_view text) {
    const auto isBreak = [&](std::size_t i) { return i < text.size() && (text[i] == '\n' || text[i] == '\r'); };
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isBreak(i)) {
            lines.emplace_back();
            // Two break characters in a row count as one break, whichever they are: `a\r\nb` and
            // `a\n\nb` both give two lines. A break at the very end leaves an empty last line.
            if (isBreak(i + 1)) ++i;
        } else {
            lines.back() += text[i];
        }
    }
    return lines;
}

std::optional<Row> ConfigCSV::parseCSVLine(std::string_view line, char separator,
                                           const std::function<void(const Row&)>& callback) {
    Row fields;
    while (!line.empty()) {
        const auto field = line.starts_with('"') ? takeQuoted(line) : takePlain(line, separator);
        // A field must be followed by a separator or the end of the line, so `"a"b` is malformed.
        // The callback is not called then.
        if (!field || !(line.empty() || line.starts_with(separator))) return std::nullopt;
        fields.push_back(*field);
        // Removes the separator. An empty field between two separators is kept, so `a,,b` gives
        // three fields, but a separator at the end adds none: `a,` gives one. Rows can thus be
        // shorter than the header, which is why `cell` checks their size.
        if (!line.empty()) line.remove_prefix(1);
    }
    notify(callback, fields);
    return fields;
}

}  // namespace zorvanta
