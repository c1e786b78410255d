/*
 * Picks the known name closest to a mistyped one: the single-letter edits to each candidate are
 * counted, and the lowest count so far is the bar the next must beat.
 */
#include "engine/json/nearest_name.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace engine::json {
namespace {

char Folded(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Keeps one row of the edit table: after pass i, row[j] is the edits from the first i letters of
// from to the first j of to.
std::size_t Edits(std::string_view from, std::string_view to) {
    std::vector<std::size_t> row(to.size() + 1);
    for (std::size_t j = 0; j <= to.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= from.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= to.size(); ++j) {
            // Saved before it is overwritten, since it is the next column's diagonal.
            const std::size_t above = row[j];
            const std::size_t changed =
                diagonal + (Folded(from[i - 1]) == Folded(to[j - 1]) ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, changed});
            diagonal = above;
        }
    }
    return row[to.size()];
}

}  // namespace

std::optional<std::string> NearestName(std::string_view name,
                                       const std::vector<std::string>& known) {
    // Two slips, or a third of a long name: "amountRecieved" is two edits from its field.
    const std::size_t allowed = std::max<std::size_t>(2, name.size() / 3);
    std::optional<std::string> nearest;
    // One past the allowance, so exactly allowed edits still pass the strict test; on a tie the
    // earlier candidate stays.
    std::size_t best = allowed + 1;
    for (const std::string& candidate : known) {
        const std::size_t edits = Edits(name, candidate);
        if (edits < best) {
            best = edits;
            nearest = candidate;
        }
    }
    return nearest;
}

}  // namespace engine::json
