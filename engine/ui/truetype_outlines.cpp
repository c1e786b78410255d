#include "engine/ui/truetype_outlines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui::truetype {
namespace {

constexpr std::size_t kGlyphHeader = 10;
// The widest glyph in ems drawn.
constexpr std::int32_t kWidestGlyph = 8;
// The reader follows a composite's parts by recursion and walks every point of every part each
// time it draws the glyph: a chain of parts or a fan of parts of parts would never finish.
constexpr int kDeepestParts = 8;
constexpr std::size_t kMostOutlinePoints = 4096;
// The reader's outline coordinates are 16-bit: a part moved or scaled past them is undefined.
// One unit short of the limit, for the reader's single-precision arithmetic.
constexpr double kFarthestCoordinate = 32766.0;
constexpr double kUnitScale = 16384.0;  // 2.14 fixed point

// A simple glyph's point flags.
constexpr std::uint32_t kOnCurve = 0x01;
constexpr std::uint32_t kShortX = 0x02;
constexpr std::uint32_t kShortY = 0x04;
constexpr std::uint32_t kRepeated = 0x08;
constexpr std::uint32_t kSameOrPositiveX = 0x10;
constexpr std::uint32_t kSameOrPositiveY = 0x20;
// A composite part's flags.
constexpr std::uint32_t kWordArguments = 0x0001;
constexpr std::uint32_t kArgumentsAreOffsets = 0x0002;
constexpr std::uint32_t kOneScale = 0x0008;
constexpr std::uint32_t kMorePartsFollow = 0x0020;
constexpr std::uint32_t kTwoScales = 0x0040;
constexpr std::uint32_t kTwoByTwo = 0x0080;

// What an outline covers as the reader holds it. The origin is always in: a straight segment's
// unused control point is (0, 0), and the reader moves and scales it with the rest.
struct Extent {
    std::int32_t minX = 0;
    std::int32_t minY = 0;
    std::int32_t maxX = 0;
    std::int32_t maxY = 0;

    void Add(std::int32_t x, std::int32_t y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
};

struct Outline {
    Extent extent;
    std::size_t points = 0;  // what the reader makes of it, at most
    int depth = 0;           // how deep its parts nest; 0 for a simple glyph
};

// How the reader places a part: scaled, then each axis once more by the length of its column.
struct Placement {
    std::array<double, 6> matrix{1, 0, 0, 1, 0, 0};

    std::array<double, 2> Apply(double x, double y) const {
        const double m = std::hypot(matrix[0], matrix[1]);
        const double n = std::hypot(matrix[2], matrix[3]);
        return {m * (matrix[0] * x + matrix[2] * y + matrix[4]),
                n * (matrix[1] * x + matrix[3] * y + matrix[5])};
    }
};

std::string Named(std::size_t glyph) {
    return "glyph " + std::to_string(glyph);
}

class OutlineWalk {
public:
    OutlineWalk(const Bytes& file, const GlyphTables& tables)
        : file_(file),
          tables_(tables),
          spans_(tables.glyphs),
          done_(tables.glyphs),
          walking_(tables.glyphs, false) {}

    Result<void> Locate();
    // The glyph's outline; above is how many composites lead to it.
    Result<Outline> Walk(std::size_t glyph, int above);

private:
    struct Span {
        std::size_t at = 0;  // in the glyph table
        std::size_t length = 0;
    };

    Result<void> CheckBox(std::size_t glyph) const;
    Result<Outline> Simple(std::size_t glyph, std::size_t contours) const;
    Result<Outline> Composite(std::size_t glyph, int above);
    std::size_t At(std::size_t glyph, std::size_t field) const {
        return tables_.glyf.offset + spans_[glyph].at + field;
    }

    const Bytes& file_;
    const GlyphTables& tables_;
    std::vector<Span> spans_;
    std::vector<std::optional<Outline>> done_;
    std::vector<bool> walking_;
};

Result<void> OutlineWalk::Locate() {
    const std::size_t width = tables_.longOffsets ? 4 : 2;
    if (!tables_.loca.Holds(0, (tables_.glyphs + 1) * width)) {
        return Damaged("the glyph locations are cut off");
    }
    std::size_t previous = 0;
    for (std::size_t i = 0; i <= tables_.glyphs; ++i) {
        const std::size_t at = tables_.loca.offset + i * width;
        const std::size_t offset =
            tables_.longOffsets ? file_.U32(at) : std::size_t{file_.U16(at)} * 2;
        if (offset > tables_.glyf.length) {
            return Damaged(Named(i) + " lies past the end of its table");
        }
        if (offset < previous) return Damaged("the glyph locations run backwards");
        if (i > 0) {
            spans_[i - 1] = {previous, offset - previous};
            if (offset != previous && offset - previous < kGlyphHeader) {
                return Damaged(Named(i - 1) + " is shorter than its header");
            }
            if (auto box = CheckBox(i - 1); !box) return box;
        }
        previous = offset;
    }
    return {};
}

// A glyph's picture is as large as its box: an inverted box or one many ems across (what a
// damaged header says) asks for a picture of gigabytes.
Result<void> OutlineWalk::CheckBox(std::size_t glyph) const {
    if (spans_[glyph].length == 0) return {};
    const std::int32_t width = file_.S16(At(glyph, 6)) - file_.S16(At(glyph, 2));
    const std::int32_t height = file_.S16(At(glyph, 8)) - file_.S16(At(glyph, 4));
    if (width < 0 || height < 0) return Damaged(Named(glyph) + "'s box is inverted");
    const std::int32_t widest = kWidestGlyph * tables_.unitsPerEm;
    if (width > widest || height > widest) return Damaged(Named(glyph) + " is many ems across");
    return {};
}

Result<Outline> OutlineWalk::Walk(std::size_t glyph, int above) {
    if (done_[glyph]) {
        if (above + done_[glyph]->depth > kDeepestParts) {
            return Damaged(Named(glyph) + "'s parts nest deeper than " +
                           std::to_string(kDeepestParts));
        }
        return *done_[glyph];
    }
    if (spans_[glyph].length == 0) return Outline{};
    const std::int32_t contours = file_.S16(At(glyph, 0));
    if (contours == 0) return Outline{};
    if (contours > 0) {
        auto simple = Simple(glyph, static_cast<std::size_t>(contours));
        if (simple) done_[glyph] = simple.value();
        return simple;
    }
    if (walking_[glyph]) return Damaged(Named(glyph) + " is made of itself");
    if (above >= kDeepestParts) {
        return Damaged(Named(glyph) + "'s parts nest deeper than " + std::to_string(kDeepestParts));
    }
    walking_[glyph] = true;
    auto composite = Composite(glyph, above);
    walking_[glyph] = false;
    if (composite) done_[glyph] = composite.value();
    return composite;
}

Result<Outline> OutlineWalk::Simple(std::size_t glyph, std::size_t contours) const {
    const std::size_t length = spans_[glyph].length;
    const auto holds = [&](std::size_t at, std::size_t count) {
        return at <= length && count <= length - at;
    };
    if (!holds(kGlyphHeader, 2 * contours + 2)) {
        return Damaged(Named(glyph) + "'s contour ends are cut off");
    }
    std::vector<std::size_t> ends(contours);
    for (std::size_t i = 0; i < contours; ++i) ends[i] = file_.U16(At(glyph, kGlyphHeader + 2 * i));
    // The reader takes the last contour's end for the number of points.
    const std::size_t points = ends.back() + 1;
    if (points + 2 * contours > kMostOutlinePoints) {
        return Damaged(Named(glyph) + " has more than " + std::to_string(kMostOutlinePoints) +
                       " points");
    }
    const std::size_t instructions = kGlyphHeader + 2 * contours;
    std::size_t at = instructions + 2 + file_.U16(At(glyph, instructions));
    if (at > length) return Damaged(Named(glyph) + "'s instructions are cut off");

    std::vector<std::uint32_t> flags(points);
    std::uint32_t flag = 0;
    std::uint32_t repeats = 0;
    for (std::uint32_t& pointFlag : flags) {
        if (repeats > 0) {
            --repeats;
        } else {
            if (!holds(at, 1)) return Damaged(Named(glyph) + "'s point flags are cut off");
            flag = file_.U8(At(glyph, at++));
            if ((flag & kRepeated) != 0) {
                if (!holds(at, 1)) return Damaged(Named(glyph) + "'s point flags are cut off");
                repeats = file_.U8(At(glyph, at++));
            }
        }
        pointFlag = flag;
    }
    // Each coordinate is a step from the one before, of one byte or two, or none at all.
    const auto read = [&](std::uint32_t shortStep, std::uint32_t sameOrPositive,
                          std::vector<std::int32_t>& into) -> bool {
        std::int32_t value = 0;
        for (std::uint32_t pointFlag : flags) {
            if ((pointFlag & shortStep) != 0) {
                if (!holds(at, 1)) return false;
                const auto step = static_cast<std::int32_t>(file_.U8(At(glyph, at++)));
                value += (pointFlag & sameOrPositive) != 0 ? step : -step;
            } else if ((pointFlag & sameOrPositive) == 0) {
                if (!holds(at, 2)) return false;
                value += file_.S16(At(glyph, at));
                at += 2;
            }
            into.push_back(static_cast<std::int16_t>(value));
        }
        return true;
    };
    std::vector<std::int32_t> xs;
    std::vector<std::int32_t> ys;
    if (!read(kShortX, kSameOrPositiveX, xs) || !read(kShortY, kSameOrPositiveY, ys)) {
        return Damaged(Named(glyph) + "'s coordinates are cut off");
    }
    // A contour that starts off the curve starts at the midpoint with its next point: the
    // reader looks one point on, past its points when the last contour is one such point.
    std::size_t nextStart = 0;
    std::size_t contour = 0;
    for (std::size_t i = 0; i < points; ++i) {
        if (i != nextStart) continue;
        if ((flags[i] & kOnCurve) == 0) {
            if (i + 1 == points) {
                return Damaged(Named(glyph) + "'s last contour is a single point off its curve");
            }
            if ((flags[i + 1] & kOnCurve) != 0) ++i;
        }
        nextStart = ends[contour++] + 1;
    }
    Outline outline;
    outline.points = points + 2 * contours;
    for (std::size_t i = 0; i < points; ++i) outline.extent.Add(xs[i], ys[i]);
    return outline;
}

Result<Outline> OutlineWalk::Composite(std::size_t glyph, int above) {
    const std::size_t length = spans_[glyph].length;
    const auto cutOff = [&] { return Damaged(Named(glyph) + "'s parts are cut off"); };
    std::size_t at = kGlyphHeader;
    Outline outline;
    std::uint32_t flags = 0;
    do {
        if (at + 4 > length) return cutOff();
        flags = file_.U16(At(glyph, at));
        const std::size_t part = file_.U16(At(glyph, at + 2));
        at += 4;
        if ((flags & kArgumentsAreOffsets) == 0) {
            return Error{Named(glyph) +
                         " places a part by matching points, which text is not "
                         "drawn with"};
        }
        Placement placement;
        if ((flags & kWordArguments) != 0) {
            if (at + 4 > length) return cutOff();
            placement.matrix[4] = file_.S16(At(glyph, at));
            placement.matrix[5] = file_.S16(At(glyph, at + 2));
            at += 4;
        } else {
            if (at + 2 > length) return cutOff();
            placement.matrix[4] = static_cast<std::int8_t>(file_.U8(At(glyph, at)));
            placement.matrix[5] = static_cast<std::int8_t>(file_.U8(At(glyph, at + 1)));
            at += 2;
        }
        const auto scales = [&](std::initializer_list<std::size_t> entries) {
            for (std::size_t entry : entries) {
                placement.matrix[entry] = file_.S16(At(glyph, at)) / kUnitScale;
                at += 2;
            }
        };
        if ((flags & kOneScale) != 0) {
            if (at + 2 > length) return cutOff();
            placement.matrix[0] = placement.matrix[3] = file_.S16(At(glyph, at)) / kUnitScale;
            at += 2;
        } else if ((flags & kTwoScales) != 0) {
            if (at + 4 > length) return cutOff();
            scales({0, 3});
        } else if ((flags & kTwoByTwo) != 0) {
            if (at + 8 > length) return cutOff();
            scales({0, 1, 2, 3});
        }
        if (part >= tables_.glyphs) {
            return Damaged(Named(glyph) + " is made of glyph " + std::to_string(part) +
                           ", which the font does not have");
        }
        auto walked = Walk(part, above + 1);
        if (!walked) return walked;
        const Outline& inner = walked.value();
        outline.depth = std::max(outline.depth, inner.depth + 1);
        if (inner.points == 0) continue;
        outline.points += inner.points;
        if (outline.points > kMostOutlinePoints) {
            return Damaged(Named(glyph) + " has more than " + std::to_string(kMostOutlinePoints) +
                           " points");
        }
        // Placing is affine: the corners of what the part covers bound where it goes.
        for (std::int32_t x : {inner.extent.minX, inner.extent.maxX}) {
            for (std::int32_t y : {inner.extent.minY, inner.extent.maxY}) {
                const auto [placedX, placedY] = placement.Apply(x, y);
                if (std::abs(placedX) > kFarthestCoordinate ||
                    std::abs(placedY) > kFarthestCoordinate) {
                    return Damaged(Named(glyph) + " places a part beyond the outline coordinates");
                }
                outline.extent.Add(static_cast<std::int32_t>(placedX),
                                   static_cast<std::int32_t>(placedY));
            }
        }
    } while ((flags & kMorePartsFollow) != 0);
    return outline;
}

}  // namespace

Result<void> CheckGlyphOutlines(const Bytes& file, const GlyphTables& tables) {
    OutlineWalk walk(file, tables);
    if (auto located = walk.Locate(); !located) return located;
    for (std::size_t glyph = 0; glyph < tables.glyphs; ++glyph) {
        if (auto walked = walk.Walk(glyph, 0); !walked) return Error{walked.error()};
    }
    return {};
}

}  // namespace engine::ui::truetype
