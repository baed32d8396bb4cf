#pragma once

#include <cstdint>

#include "raster_canvas.h"

namespace quorvel {

// A picture surface of the web page: the shared raster canvas, whose pixels the page
// copies into its <canvas>, and which remembers the revision the page last showed so
// that an event repaints only the surfaces it drew on. Its primitives become pixels when
// the page takes them: the page spreads the start's surfaces over several short tasks,
// and one it already shows from the build is not drawn at all until it changes.
class WebCanvas : public RasterCanvas {
  public:
    WebCanvas(const SurfaceLook& look, double ratio)
        : RasterCanvas(look, ratio, PixelLayout::rgba_bytes, DrawingTime::when_taken) {}

    bool changed() const { return revision() != shown_; }
    // The pixels as they are now, the surface counting as shown from here on.
    const std::uint32_t* take_pixels() {
        draw_pending();
        shown_ = revision();
        return pixels();
    }

  private:
    std::uint64_t shown_ = ~std::uint64_t{0};  // never shown yet
};

}  // namespace quorvel
