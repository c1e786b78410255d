#include "engine/ui/truetype_kerning.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace engine::ui::truetype {
namespace {

constexpr std::uint32_t kPairAdjustment = 2;
// The one value format pairs are read with: a horizontal advance for the first glyph only.
constexpr std::uint32_t kAdvanceOnly = 4;

Error Outside(std::string_view what) {
    return Damaged("table 'GPOS': " + std::string(what) + " lie outside the table");
}

// The positioning table, read by offsets from its start.
class Positioning {
public:
    Positioning(const Bytes& file, const Table& table) : file_(file), table_(table) {}

    bool Holds(std::size_t at, std::size_t count) const { return table_.Holds(at, count); }
    std::uint32_t U16(std::size_t at) const { return file_.U16(table_.offset + at); }

    Result<void> Check() const;

private:
    Result<std::optional<std::size_t>> LastCovered(std::size_t coverage) const;
    Result<void> CheckClasses(std::size_t classes) const;
    Result<void> CheckPairs(std::size_t pairs) const;

    const Bytes& file_;
    const Table& table_;
};

// The largest coverage index the coverage table gives any glyph, or none when it covers none
// (or is of a format the reader does not read, which it then passes over).
Result<std::optional<std::size_t>> Positioning::LastCovered(std::size_t coverage) const {
    if (!Holds(coverage, 4)) return Outside("coverage tables");
    const std::uint32_t format = U16(coverage);
    const std::size_t count = U16(coverage + 2);
    std::optional<std::size_t> last;
    if (format == 1) {
        if (!Holds(coverage + 4, 2 * count)) return Outside("coverage tables");
        if (count > 0) last = count - 1;
    } else if (format == 2) {
        if (!Holds(coverage + 4, 6 * count)) return Outside("coverage tables");
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t range = coverage + 4 + 6 * i;
            const std::uint32_t first = U16(range);
            const std::uint32_t end = U16(range + 2);
            if (first > end) continue;  // never found
            const std::size_t index = std::size_t{U16(range + 4)} + (end - first);
            last = std::max(last.value_or(0), index);
        }
    }
    return last;
}

Result<void> Positioning::CheckClasses(std::size_t classes) const {
    if (!Holds(classes, 2)) return Outside("class definitions");
    const std::uint32_t format = U16(classes);
    if (format == 1 && (!Holds(classes, 6) || !Holds(classes + 6, 2 * U16(classes + 4)))) {
        return Outside("class definitions");
    }
    if (format == 2 && (!Holds(classes, 4) || !Holds(classes + 4, 6 * U16(classes + 2)))) {
        return Outside("class definitions");
    }
    return {};
}

// A pair adjustment subtable, as the reader goes through it for any first glyph it covers.
Result<void> Positioning::CheckPairs(std::size_t pairs) const {
    if (!Holds(pairs, 4)) return Outside("pair adjustments");
    auto covered = LastCovered(pairs + U16(pairs + 2));
    if (!covered) return Error{covered.error()};
    const std::uint32_t format = U16(pairs);
    if (!covered.value() || (format != 1 && format != 2)) return {};
    if (!Holds(pairs, 8)) return Outside("pair adjustments");
    if (U16(pairs + 4) != kAdvanceOnly || U16(pairs + 6) != 0) return {};
    if (format == 1) {
        if (!Holds(pairs, 10)) return Outside("pair adjustments");
        const std::size_t sets = U16(pairs + 8);
        // The reader looks up a glyph's pair set before it compares its index with the count.
        for (std::size_t index = 0; index <= *covered.value(); ++index) {
            if (!Holds(pairs + 10 + 2 * index, 2)) return Outside("pair sets");
            const std::size_t set = pairs + U16(pairs + 10 + 2 * index);
            if (!Holds(set, 2)) return Outside("pair sets");
            if (index < sets && !Holds(set + 2, 4 * std::size_t{U16(set)})) {
                return Outside("pair sets");
            }
        }
        return {};
    }
    if (!Holds(pairs, 16)) return Outside("pair adjustments");
    for (std::size_t classes : {pairs + U16(pairs + 8), pairs + U16(pairs + 10)}) {
        if (auto checked = CheckClasses(classes); !checked) return checked;
    }
    const std::size_t records = std::size_t{U16(pairs + 12)} * U16(pairs + 14);
    if (!Holds(pairs + 16, 2 * records)) return Outside("class records");
    return {};
}

Result<void> Positioning::Check() const {
    if (!Holds(0, 10)) return Damaged("table 'GPOS' is too short");
    // The reader reads version 1.0 only, and passes any other by.
    if (U16(0) != 1 || U16(2) != 0) return {};
    const std::size_t list = U16(8);
    if (!Holds(list, 2) || !Holds(list + 2, 2 * std::size_t{U16(list)})) {
        return Outside("lookups");
    }
    for (std::size_t i = 0; i < U16(list); ++i) {
        const std::size_t lookup = list + U16(list + 2 + 2 * i);
        if (!Holds(lookup, 6)) return Outside("lookups");
        if (U16(lookup) != kPairAdjustment) continue;
        const std::size_t subtables = U16(lookup + 4);
        if (!Holds(lookup + 6, 2 * subtables)) return Outside("lookups");
        for (std::size_t s = 0; s < subtables; ++s) {
            if (auto checked = CheckPairs(lookup + U16(lookup + 6 + 2 * s)); !checked) {
                return checked;
            }
        }
    }
    return {};
}

// The old kerning table: the reader reads its first subtable's pairs when it is horizontal.
Result<void> CheckKerningPairs(const Bytes& file, const Table& kern) {
    if (kern.length < 18) return Damaged("table 'kern' is too short");
    const bool read = file.U16(kern.offset + 2) >= 1 && file.U16(kern.offset + 8) == 1;
    if (read && !kern.Holds(18, 6 * std::size_t{file.U16(kern.offset + 10)})) {
        return Damaged("the kerning pairs are cut off");
    }
    return {};
}

}  // namespace

Result<void> CheckKerning(const Bytes& file, const Tables& tables) {
    if (const auto kern = tables.find("kern"); kern != tables.end()) {
        if (auto checked = CheckKerningPairs(file, kern->second); !checked) return checked;
    }
    if (const auto gpos = tables.find("GPOS"); gpos != tables.end()) {
        return Positioning(file, gpos->second).Check();
    }
    return {};
}

}  // namespace engine::ui::truetype
