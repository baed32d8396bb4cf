// The raster canvas puts into its pixels exactly what the drawing calls ask for, at every
// device pixel ratio a screen may have.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ios>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "layout.h"
#include "raster_canvas.h"

namespace quorvel {
namespace {

// Compares each device pixel with the colour packed in the default rgba_bytes layout, so it only
// finds colours on canvases built with that layout.
int count_of(const RasterCanvas& canvas, Colour colour) {
    const std::uint32_t word = pixel_word(colour);
    int n = 0;
    for (int y = 0; y < canvas.pixel_height(); ++y) {
        for (int x = 0; x < canvas.pixel_width(); ++x) {
            n += canvas.pixel(x, y) == word ? 1 : 0;
        }
    }
    return n;
}

// Any difference in size gives false; otherwise the buffers are compared word by word, so the two
// canvases must also share a layout for equal colours to match.
bool same_pixels(const RasterCanvas& a, const RasterCanvas& b) {
    if (a.pixel_width() != b.pixel_width() || a.pixel_height() != b.pixel_height()) {
        return false;
    }
    const auto n = static_cast<std::size_t>(a.pixel_width() * a.pixel_height());
    return std::equal(a.pixels(), a.pixels() + n, b.pixels());
}

// The pixel size goes in as twips and the canvas turns it back into a logical size, so these tests
// rely on that round trip giving the same width and height.
SurfaceLook look_of(int width_px, int height_px, FillStyle style = FillStyle::transparent) {
    SurfaceLook look;
    look.back = colours::white;
    look.fore = colours::black;
    look.fill = colours::red;
    look.fill_style = style;
    look.width_twips = twips_of_pixels(width_px);
    look.height_twips = twips_of_pixels(height_px);
    return look;
}

// A 10 × 10 pixel surface whose user units are its pixels, y growing upwards, so that
// at(col, row) names the centre of one pixel.
class SmallCanvas : public ::testing::Test {
  protected:
    // Scale takes the top-left user point first and the bottom-right second, so user (0, 10) is
    // the surface's top-left corner and one user unit is one pixel.
    explicit SmallCanvas(FillStyle style = FillStyle::transparent)
        : canvas(look_of(10, 10, style)) {
        canvas.Scale({0.0f, 10.0f}, {10.0f, 0.0f});
    }

    // Rows count from the top. For example, at(3, 7) is (3.5, 2.5), because y is 10 - 7 - 0.5, the
    // middle of pixel row 7.
    static PointF at(int col, int row) {
        return {static_cast<float>(col) + 0.5f, 10.0f - static_cast<float>(row) - 0.5f};
    }
    bool is(int col, int row, Colour c) const { return canvas.pixel(col, row) == pixel_word(c); }

    RasterCanvas canvas;
};

// Light yellow is red FF, green FF, blue C0: each layout's bytes in memory, alpha opaque.
struct WordBytes {
    PixelLayout layout;
    unsigned char bytes[4];
};

// Copying the word into bytes shows its memory order on this little-endian build: rgba_bytes puts
// red first, while argb_words, as 0xFFFFFFC0, puts its low byte C0 first.
TEST(RasterCanvasWords, HoldTheColourInTheLayoutsByteOrder) {
    const WordBytes rows[] = {
        {PixelLayout::rgba_bytes, {0xFF, 0xFF, 0xC0, 0xFF}},
        {PixelLayout::argb_words, {0xC0, 0xFF, 0xFF, 0xFF}},
    };
    for (const WordBytes& row : rows) {
        const std::uint32_t word = pixel_word(colours::light_yellow, row.layout);
        unsigned char bytes[4];
        std::memcpy(bytes, &word, 4);
        EXPECT_EQ(std::memcmp(bytes, row.bytes, 4), 0)
            << "layout " << static_cast<int>(row.layout) << ": " << std::hex << word;
    }
}

TEST(RasterCanvasPlot, AxisRunsAlongTheMiddleRowInTheForeColour) {
    // A harmonic plot: 2532 × 1212 twips, y from 10 at the top to -10 at the bottom.
    RasterCanvas canvas(look_of(169, 81));
    // x from 0 to 6.2831802 spans 169 columns and y from 10 to -10 spans 81 rows, so y = 0 lands
    // at 81 / 2 = 40.5, inside row 40.
    canvas.Scale({0.0f, 10.0f}, {6.2831802f, -10.0f});
    canvas.ForeColor(colours::blue);
    canvas.Line({0.0f, 0.0f}, {6.2831802f, 0.0f});

    ASSERT_EQ(canvas.pixel_width(), 169);
    ASSERT_EQ(canvas.pixel_height(), 81);
    const int middle = 40;
    const std::uint32_t blue = pixel_word(colours::blue);
    EXPECT_EQ(canvas.pixel(0, middle), blue);
    EXPECT_EQ(canvas.pixel(84, middle), blue);
    EXPECT_EQ(canvas.pixel(168, middle), blue);
    EXPECT_EQ(canvas.pixel(84, middle - 1), pixel_word(colours::white));
    EXPECT_EQ(canvas.pixel(84, middle + 1), pixel_word(colours::white));
    // Exactly 169 blue pixels means one per column: at ratio 1 the stroke is one pixel, and
    // nothing else is drawn.
    EXPECT_EQ(count_of(canvas, colours::blue), 169);
}

TEST(RasterCanvasPlot, PointsOnTheFarEdgesLandOnTheLastPixels) {
    RasterCanvas canvas(look_of(169, 81));
    canvas.Scale({0.0f, 10.0f}, {6.2831802f, -10.0f});
    // (0, 10) is the top-left corner, pixel 0,0; the next point lies exactly on the right and
    // bottom edges, which stroke_at moves onto pixel 168,80 rather than one past the end.
    canvas.PSet({0.0f, 10.0f});
    canvas.PSet({6.2831802f, -10.0f});
    // x = 6.28 / 6.2831802 × 169 ≈ 168.9 and y = 19.6 / 20 × 81 ≈ 79.4, so this point takes pixel
    // 168,79.
    canvas.PSet({6.28f, -9.6f});

    EXPECT_EQ(canvas.pixel(0, 0), pixel_word(colours::black));
    EXPECT_EQ(canvas.pixel(168, 80), pixel_word(colours::black));
    EXPECT_EQ(canvas.pixel(168, 79), pixel_word(colours::black));
    EXPECT_EQ(count_of(canvas, colours::black), 3);
}

TEST_F(SmallCanvas, ClsPaintsTheBackgroundOverEverything) {
    canvas.Line(at(0, 0), at(9, 9));
    canvas.PSet(at(3, 7));
    // Cls fills the buffer with the white background and forgets the line and the point drawn
    // before it.
    canvas.Cls();
    EXPECT_EQ(count_of(canvas, colours::white), 100);
}

TEST_F(SmallCanvas, EveryDrawingCallCountsAsAChange) {
    const std::uint64_t before = canvas.revision();
    canvas.Line(at(0, 0), at(9, 9));
    canvas.Box(at(1, 1), at(2, 2));
    canvas.PSet(at(3, 7));
    canvas.Cls();
    // Each of the four paint calls bumps the revision exactly once through touched(), and Cls
    // counts like any other call.
    EXPECT_EQ(canvas.revision(), before + 4);
}

// A segment, and which pixels of one row it should leave inked (none when first > last).
struct Clip {
    const char* name;
    PointF from;
    PointF to;
    // row counts from the top; first and last are inclusive columns.
    int row;
    int first;
    int last;
};

// Gives failure messages the case's name rather than a dump of the struct.
void PrintTo(const Clip& row, std::ostream* out) {
    *out << row.name;
}

class ClippedLine : public SmallCanvas, public ::testing::WithParamInterface<Clip> {};

TEST_P(ClippedLine, KeepsOnlyWhatFallsOnTheSurface) {
    const Clip& c = GetParam();
    canvas.Line(c.from, c.to);
    // A case with last = -1 expects no inked pixel at all, and the loop below then checks nothing.
    const int expected = std::max(0, c.last - c.first + 1);
    EXPECT_EQ(count_of(canvas, colours::black), expected);
    for (int col = c.first; col <= c.last; ++col) {
        EXPECT_TRUE(is(col, c.row, colours::black)) << "column " << col;
    }
}

// Large but finite once scaled, so clip_segment cuts such ends onto its rectangle's edges instead
// of rejecting the segment.
constexpr float huge = 1.0e30f;
// A NaN end fails clip_segment's finiteness check, so the whole line is dropped.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// y = 4.5 is pixel row 5. past_the_right_edge is clipped at width + 1 = 11 and steps columns 5 to
// 11; fill_rect drops 10 and 11. In wholly_left only the end at pixel (-1, 0) survives clipping,
// and fill_rect drops column -1.
INSTANTIATE_TEST_SUITE_P(
    SmallCanvas, ClippedLine,
    ::testing::Values(Clip{"inside", {2.5f, 4.5f}, {7.5f, 4.5f}, 5, 2, 7},
                      Clip{"past_the_right_edge", {5.5f, 4.5f}, {25.0f, 4.5f}, 5, 5, 9},
                      Clip{"past_both_edges", {-3.0f, 4.5f}, {13.0f, 4.5f}, 5, 0, 9},
                      Clip{"from_far_beyond_to_far_beyond", {-huge, 4.5f}, {huge, 4.5f}, 5, 0, 9},
                      Clip{"wholly_above", {0.0f, 20.0f}, {10.0f, 20.0f}, 0, 0, -1},
                      Clip{"wholly_left", {-5.0f, 0.0f}, {-1.0f, 10.0f}, 0, 0, -1},
                      Clip{"not_a_number", {nan, 4.5f}, {5.0f, 4.5f}, 0, 0, -1}),
    testing::CaseName{});

// In pixels these points lie at x -0.5, at y -0.5 above the top, and far off, so draw_point's
// range test drops each one.
TEST_F(SmallCanvas, PointsOutsideTheSurfaceAreDroppedSilently) {
    canvas.PSet({-0.5f, 5.0f});
    canvas.PSet({5.0f, 10.5f});
    canvas.PSet({huge, -huge});
    EXPECT_EQ(count_of(canvas, colours::white), 100);
}

TEST_F(SmallCanvas, TransparentBoxIsAnOutlineOverWhatWasThere) {
    canvas.ForeColor(colours::green);
    canvas.Line(at(0, 4), at(9, 4));
    canvas.ForeColor(colours::blue);
    // Corners at pixel centres give an outline over columns 2..7 and rows 2..6: 6 pixels on each
    // of top and bottom plus 3 on each side between them, 18 in all. A transparent box leaves the
    // inside alone.
    canvas.Box(at(2, 2), at(7, 6));

    EXPECT_TRUE(is(2, 2, colours::blue));
    EXPECT_TRUE(is(7, 6, colours::blue));
    EXPECT_TRUE(is(5, 2, colours::blue));
    EXPECT_TRUE(is(2, 5, colours::blue));
    EXPECT_TRUE(is(4, 4, colours::green));  // the line shows through
    EXPECT_TRUE(is(4, 3, colours::white));
    EXPECT_TRUE(is(1, 1, colours::white));
    EXPECT_TRUE(is(8, 7, colours::white));
    EXPECT_EQ(count_of(canvas, colours::blue), 2 * 6 + 2 * 3);
}

class SolidFillCanvas : public SmallCanvas {
  protected:
    // A solid style makes Box fill inside the outline with the look's red fill colour.
    SolidFillCanvas() : SmallCanvas(FillStyle::solid) {}
};

TEST_F(SolidFillCanvas, BoxIsAnOutlineInForeAroundTheFillColour) {
    canvas.ForeColor(colours::blue);
    canvas.FillColor(colours::red);
    canvas.Box(at(2, 2), at(7, 6));

    EXPECT_TRUE(is(2, 2, colours::blue));
    EXPECT_TRUE(is(7, 6, colours::blue));
    EXPECT_TRUE(is(4, 4, colours::red));
    EXPECT_TRUE(is(1, 1, colours::white));
    EXPECT_EQ(count_of(canvas, colours::blue), 2 * 6 + 2 * 3);
    // The fill runs from one pixel inside each edge to one before the far edge: columns 3..6 by
    // rows 3..5, so 4 × 3 = 12.
    EXPECT_EQ(count_of(canvas, colours::red), 4 * 3);
}

TEST_F(SolidFillCanvas, BoxCornersMayComeInEitherOrder) {
    RasterCanvas swapped(look_of(10, 10, FillStyle::solid));
    swapped.Scale({0.0f, 10.0f}, {10.0f, 0.0f});
    // Box takes the minimum and maximum of the two corners, so either order gives the same
    // rectangle. swapped is set up like the fixture's canvas.
    canvas.Box(at(2, 6), at(7, 2));
    swapped.Box(at(7, 2), at(2, 6));
    EXPECT_TRUE(same_pixels(canvas, swapped));
    EXPECT_TRUE(is(4, 4, colours::red));
}

TEST_F(SolidFillCanvas, BoxReachingPastTheEdgeIsCutThere) {
    canvas.ForeColor(colours::blue);
    // In pixels the far corner is (-100, -2), clamped to (-2, -2), so the top and left sides fall
    // off the surface. Row 4 and column 4 each show pixels 0..4 and share (4, 4), hence 5 + 5 - 1,
    // and the fill covers 0..3 both ways.
    canvas.Box({-100.0f, 12.0f}, at(4, 4));
    EXPECT_TRUE(is(4, 0, colours::blue));  // right side, from the top
    EXPECT_TRUE(is(0, 4, colours::blue));  // bottom side, from the left
    EXPECT_TRUE(is(0, 0, colours::red));
    EXPECT_EQ(count_of(canvas, colours::blue), 5 + 5 - 1);
}

// The same drawing at each device pixel ratio a screen or a zoom may give.
class AtRatio : public ::testing::TestWithParam<double> {};

// Names each case by ratio × 100, for example ratio_125 for 1.25, since a test name can't hold a
// dot.
std::string ratio_name(const ::testing::TestParamInfo<double>& row) {
    return "ratio_" + std::to_string(static_cast<int>(std::lround(row.param * 100.0)));
}

// The spectrum chart: 2652 × 1092 twips, y from 10 at the top down to 0 at the bottom.
SurfaceLook chart_look() {
    // At ratio 1.25 this gives lround(221.25) × lround(91.25) = 221 × 91 device pixels.
    return look_of(177, 73, FillStyle::solid);
}
void use_chart_scale(RasterCanvas& chart) {
    chart.Scale({0.0f, 10.0f}, {4.3333335f, 0.0f});
}

TEST_P(AtRatio, ZeroBarsOnTheChartsBottomEdgeLeaveItEmpty) {
    RasterCanvas chart(chart_look(), GetParam());
    use_chart_scale(chart);
    for (const Colour c : {colours::red, colours::blue, colours::dark_orange}) {
        chart.ForeColor(c);
        for (int i = 0; i < 4; ++i) {
            const float x = static_cast<float>(i) + 1.0f / 3.0f;
            // Both corners lie on y = 0, which maps to exactly pixel_height. pixel_at puts that
            // row one past the last, so every side is clipped away, and the fill is skipped
            // because bottom - top is 0.
            chart.Box({x - 1.0f / 3.0f, 0.0f}, {x, 0.0f});
        }
    }
    // A bar hanging below the bottom edge has its top at pixel_height and its bottom clamped to
    // pixel_height + 1, so it stays unseen too.
    chart.Box({0.0f, 0.0f}, {1.0f / 3.0f, -3.0f});
    EXPECT_EQ(count_of(chart, colours::white), chart.pixel_width() * chart.pixel_height());
}

TEST_P(AtRatio, AFullBarReachesTheTopAndStandsOnTheBottomRow) {
    RasterCanvas chart(chart_look(), GetParam());
    use_chart_scale(chart);
    chart.ForeColor(colours::red);
    chart.Box({2.0f, 0.0f}, {2.0f + 1.0f / 3.0f, 10.0f});
    // x = 2.1 lies inside the bar from 2 to 2.333; at ratio 1, 2.1 / 4.3333335 × 177 ≈ 85.8 gives
    // column 85, between the outline's columns 81 and 95.
    const int column = static_cast<int>(std::floor(2.1 / 4.3333335 * chart.pixel_width()));
    EXPECT_EQ(chart.pixel(column, 0), pixel_word(colours::red));
    // The bar's bottom edge falls one row past the surface, so the last row is red from the fill,
    // which runs to bottom - 1; the top row is red from the outline.
    EXPECT_EQ(chart.pixel(column, chart.pixel_height() - 1), pixel_word(colours::red));
}

TEST_P(AtRatio, LinesAreOneLogicalPixelWide) {
    RasterCanvas canvas(look_of(10, 10), GetParam());
    canvas.Scale({0.0f, 10.0f}, {10.0f, 0.0f});
    // x = 10 lies on the right edge, and stroke_at draws it on the last stroke's columns. At ratio
    // 2 that is column 18, filled 18..19, so each column is inked.
    canvas.Line({0.0f, 4.5f}, {10.0f, 4.5f});
    // The stroke is the floor of the ratio and at least 1: 1.25 and 1.5 give 1, and 2.0 gives 2.
    const int stroke = std::max(1, static_cast<int>(GetParam()));
    EXPECT_EQ(count_of(canvas, colours::black), canvas.pixel_width() * stroke);
}

// a0 = -10 on its harmonic plot: the line along the bottom edge is the last row.
TEST_P(AtRatio, ALineAlongTheBottomEdgeIsSeenOnTheLastRow) {
    RasterCanvas canvas(look_of(169, 81), GetParam());
    canvas.Scale({0.0f, 10.0f}, {6.2831802f, -10.0f});
    // y = -10 maps exactly to pixel_height, which stroke_at moves to pixel_height - stroke, so the
    // stroke fills the last rows.
    canvas.Line({0.0f, -10.0f}, {6.2831802f, -10.0f});
    const int stroke = std::max(1, static_cast<int>(GetParam()));
    for (const int column : {0, canvas.pixel_width() / 2, canvas.pixel_width() - 1}) {
        EXPECT_EQ(canvas.pixel(column, canvas.pixel_height() - stroke), pixel_word(colours::black))
            << "column " << column;
    }
    EXPECT_EQ(count_of(canvas, colours::black), canvas.pixel_width() * stroke);
}

TEST_P(AtRatio, ANewRatioDrawsAgainAsIfDrawnThereFirst) {
    const auto draw = [](RasterCanvas& canvas) {
        canvas.Scale({0.0f, 10.0f}, {10.0f, 0.0f});
        canvas.Cls();
        canvas.Line({0.5f, 0.5f}, {9.5f, 7.5f});
        canvas.Box({2.0f, 2.0f}, {6.0f, 5.0f});
        canvas.PSet({8.5f, 1.5f});
    };
    RasterCanvas moved(look_of(10, 10, FillStyle::solid), 1.0);
    draw(moved);
    // The canvas is redrawn from its kept primitives at the new size; at ratio 1.0 set_ratio
    // returns early and the pixels stay as drawn.
    moved.set_ratio(GetParam());
    RasterCanvas there(look_of(10, 10, FillStyle::solid), GetParam());
    draw(there);
    EXPECT_TRUE(same_pixels(moved, there));
}

// A surface drawn when taken shows, whenever its pixels are taken (before a Cls, between
// primitives, after a new ratio or palette), what drawing each primitive at once shows
// then. Every choice of the steps after which the pixels are taken is tried.
TEST_P(AtRatio, DrawingWhenTakenShowsWhatDrawingAtOnceShows) {
    const double ratio = GetParam();
    using Step = void (*)(RasterCanvas&, double);
    // The steps include a Cls partway through, a ratio change and its undoing, and a palette
    // change, so a when_taken canvas's refill_ flag and drawn_ count are reset and resumed at many
    // points.
    const Step steps[] = {
        [](RasterCanvas& c, double) {
            c.Scale({0.0f, 10.0f}, {10.0f, 0.0f});
            c.Line({0.5f, 9.5f}, {9.5f, 0.5f});
        },
        [](RasterCanvas& c, double) {
            c.Cls();
            c.ForeColor(colours::red);
            c.Line({0.5f, 0.5f}, {9.5f, 7.5f});
        },
        [](RasterCanvas& c, double) {
            c.Box({2.0f, 2.0f}, {6.0f, 5.0f});
        },
        [](RasterCanvas& c, double r) { c.set_ratio(r + 0.5); },
        [](RasterCanvas& c, double) {
            c.set_palette(Palette::high_contrast);
            c.PSet({8.5f, 1.5f});
        },
        [](RasterCanvas& c, double r) {
            c.set_ratio(r);
            c.ForeColor(colours::black);
            c.Line({9.5f, 0.5f}, {0.5f, 3.5f});
        },
        [](RasterCanvas& c, double) {
            c.Cls();
            c.PSet({4.5f, 4.5f});
        },
    };
    constexpr unsigned step_count = std::size(steps);
    // Each bit of taken marks a step after which later's pixels are brought up to date and
    // compared. Seven steps give 128 patterns.
    for (unsigned taken = 0; taken < (1u << step_count); ++taken) {
        RasterCanvas at_once(look_of(10, 10, FillStyle::solid), ratio);
        // later holds the current size at once but its pixels only after draw_pending.
        RasterCanvas later(look_of(10, 10, FillStyle::solid), ratio, PixelLayout::rgba_bytes,
                           DrawingTime::when_taken);
        for (unsigned i = 0; i < step_count; ++i) {
            steps[i](at_once, ratio);
            steps[i](later, ratio);
            // i + 1 == step_count makes the final picture always checked, even when taken is 0.
            if ((taken >> i & 1u) != 0 || i + 1 == step_count) {
                later.draw_pending();
                ASSERT_TRUE(same_pixels(later, at_once)) << "taken " << taken << ", step " << i;
            }
        }
    }
}

// A copy for print takes the drawing since Cls, its scale and background, in the palette
// asked for, and leaves the surface it came from as it was.
TEST_P(AtRatio, ACopyAtAnotherRatioIsTheDrawingDoneThere) {
    const auto draw = [](RasterCanvas& canvas) {
        canvas.Scale({0.0f, 10.0f}, {10.0f, 0.0f});
        canvas.Line({0.5f, 9.5f}, {9.5f, 0.5f});
        canvas.Cls();
        canvas.ForeColor(colours::red);
        canvas.Line({0.5f, 0.5f}, {9.5f, 7.5f});
        canvas.Box({2.0f, 2.0f}, {6.0f, 5.0f});
        canvas.PSet({8.5f, 1.5f});
    };
    // The source differs from the copy in ratio and palette; the copy takes its layout from the
    // source, which is why there uses argb_words too.
    RasterCanvas window(look_of(10, 10, FillStyle::solid), 1.5, PixelLayout::argb_words);
    window.set_palette(Palette::high_contrast);
    draw(window);
    const std::vector<std::uint32_t> before(
        window.pixels(), window.pixels() + window.pixel_width() * window.pixel_height());
    // Only the primitives since the last Cls are replayed, so the first line, drawn before Cls, is
    // absent from both printed and there.
    const RasterCanvas printed(window, GetParam(), Palette::seed);
    RasterCanvas there(look_of(10, 10, FillStyle::solid), GetParam(), PixelLayout::argb_words);
    draw(there);
    EXPECT_TRUE(same_pixels(printed, there));
    // Copying leaves the source's pixels and palette as they were.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), window.pixels()));
    EXPECT_EQ(window.palette(), Palette::high_contrast);
}

// The desktop's and the web page's packings of one drawing are the same colours at the
// same pixels.
TEST_P(AtRatio, EveryLayoutHoldsTheSameColoursAtTheSamePixels) {
    const auto draw = [](RasterCanvas& canvas) {
        use_chart_scale(canvas);
        const Colour colours_drawn[] = {colours::red, colours::blue, colours::dark_orange,
                                        colours::green, colours::light_yellow};
        for (int i = 0; i < 5; ++i) {
            const float x = static_cast<float>(i) * 0.8f;
            canvas.ForeColor(colours_drawn[i]);
            canvas.Box({x, 0.0f}, {x + 0.5f, 2.0f + static_cast<float>(i)});
            canvas.Line({x, 9.0f}, {x + 0.7f, 6.0f});
            canvas.PSet({x + 0.2f, 8.0f});
        }
    };
    RasterCanvas rgba(chart_look(), GetParam(), PixelLayout::rgba_bytes);
    RasterCanvas argb(chart_look(), GetParam(), PixelLayout::argb_words);
    draw(rgba);
    draw(argb);
    const Colour seen[] = {colours::white,       colours::red,   colours::blue,
                           colours::dark_orange, colours::green, colours::light_yellow};
    // Each rgba pixel must be one of the six colours drawn or the background, and the argb canvas
    // must hold that same colour, packed its own way, at the same place.
    int mismatches = 0;
    for (int y = 0; y < rgba.pixel_height(); ++y) {
        for (int x = 0; x < rgba.pixel_width(); ++x) {
            const auto* colour = std::find_if(std::begin(seen), std::end(seen), [&](Colour c) {
                return rgba.pixel(x, y) == pixel_word(c, PixelLayout::rgba_bytes);
            });
            ASSERT_NE(colour, std::end(seen)) << "pixel " << x << "," << y;
            mismatches += argb.pixel(x, y) == pixel_word(*colour, PixelLayout::argb_words) ? 0 : 1;
        }
    }
    EXPECT_EQ(mismatches, 0);
    // At least one pixel is not white, so the comparison did not pass on an empty picture.
    EXPECT_LT(count_of(rgba, colours::white), rgba.pixel_width() * rgba.pixel_height());
}

// 1.25 and 1.5 give fractional device sizes with a one-pixel stroke; 2.0 gives a two-pixel stroke.
INSTANTIATE_TEST_SUITE_P(Screens, AtRatio, ::testing::Values(1.0, 1.25, 1.5, 2.0), ratio_name);

}  // namespace
}  // namespace quorvel
