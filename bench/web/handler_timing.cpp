/*
 * Times one handler on a window in microseconds. Each round raises it runs_per_round times and
 * takes the pixels of every row's canvas that reports a change, then keeps the mean per run; the
 * median of the round means is returned.
 */
#include "handler_timing.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace quorvel {

double handler_micros(WebWindow& window, std::string_view handler, int rounds, int runs_per_round) {
    using clock = std::chrono::steady_clock;
    std::vector<double> means;
    for (int r = 0; r < std::max(1, rounds); ++r) {
        const auto start = clock::now();
        for (int i = 0; i < std::max(1, runs_per_round); ++i) {
            window.raise(handler);
            for (std::size_t row = 0; row < window.rows(); ++row) {
                if (WebCanvas* canvas = window.canvas_at(row); canvas && canvas->changed()) {
                    canvas->take_pixels();
                }
            }
        }
        const std::chrono::duration<double, std::micro> spent = clock::now() - start;
        means.push_back(spent.count() / std::max(1, runs_per_round));
    }
    std::sort(means.begin(), means.end());
    // Counts below one are raised to one, so means is never empty here; with an even count this
    // takes the upper middle mean, for example index 2 of 4.
    return means[means.size() / 2];
}

}  // namespace quorvel
