/*
 * Filters premultiplied 32-bit pixels in place. Blurs work on one 8-bit channel at a time, pulled
 * out into a plane and averaged by a sliding window along rows, then along columns. The halo blurs
 * alpha alone and colours the result through a table, while the colour matrix works pixel by pixel
 * on colours with their alpha divided out.
 */
#include "platform/render/PixelFilters.h"

#include <algorithm>
#include <array>

#include "platform/core/Numbers.h"

namespace platform {
namespace {

using Plane = std::vector<std::uint8_t>;

constexpr unsigned ALPHA = 24;
constexpr std::array<unsigned, 4> RED_GREEN_BLUE_ALPHA{16, 8, 0, ALPHA};

std::uint32_t channelOf(std::uint32_t pixel, unsigned shift) {
    return pixel >> shift & 0xFFU;
}

/// Averages each row over a sliding window and writes it as a column, so that two calls blur both ways.
Plane averageAndTranspose(const Plane& plane, std::size_t width, std::size_t height, std::size_t radius) {
    // Fixed-point 1 / (2 * radius + 1), rounded up so that flat areas keep their value. For radius
    // 1 it is 2796203: a window of three 255s sums to 765 and gives 255 again, where 2796202 would
    // give 254.
    const auto reciprocal = static_cast<std::uint32_t>((1U << 23U) / (2 * radius + 1) + 1);
    Plane result(plane.size());
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* row = &plane[y * width];
        std::uint32_t sum = 0;
        // Holds the part of the window right of the first pixel, less its last value, which the
        // loop adds. Values beyond the row's ends count as 0 under the same divisor, so edges
        // fade.
        for (std::size_t x = 0; x < std::min(radius, width); ++x) sum += row[x];
        for (std::size_t x = 0; x < width; ++x) {
            if (x + radius < width) sum += row[x + radius];
            result[x * height + y] = static_cast<std::uint8_t>(sum * reciprocal >> 23U);
            if (x >= radius) sum -= row[x - radius];
        }
    }
    return result;
}

Plane blurredChannel(const Pixels& pixels, unsigned shift, int radiusX, int radiusY) {
    const auto width = static_cast<std::size_t>(pixels.width);
    const auto height = static_cast<std::size_t>(pixels.height);
    Plane plane(pixels.values.size());
    for (std::size_t i = 0; i < plane.size(); ++i) plane[i] = static_cast<std::uint8_t>(pixels.values[i] >> shift);
    for (int pass = 0; pass < 2; ++pass) {
        plane = averageAndTranspose(plane, width, height, static_cast<std::size_t>(radiusX));
        // The plane is now transposed, hence the swapped sizes; this call turns it back. Two
        // passes make the blur reach twice each radius.
        plane = averageAndTranspose(plane, height, width, static_cast<std::size_t>(radiusY));
    }
    return plane;
}

std::uint32_t premultiplied(Rgb color, std::uint32_t alpha) {
    std::uint32_t pixel = alpha << ALPHA;
    // Adding 127 rounds to the nearest: 201 at alpha 128 is 100.89 and becomes 101.
    for (const unsigned shift : {16U, 8U, 0U}) pixel |= (channelOf(color, shift) * alpha + 127) / 255 << shift;
    return pixel;
}

std::uint32_t toByte(double value) {
    return static_cast<std::uint32_t>(toIntBetween(value + 0.5, 0, 255));
}

}  // namespace

void blur(Pixels& pixels, int radiusX, int radiusY) {
    for (const unsigned shift : RED_GREEN_BLUE_ALPHA) {
        const Plane plane = blurredChannel(pixels, shift, radiusX, radiusY);
        for (std::size_t i = 0; i < plane.size(); ++i) {
            pixels.values[i] = (pixels.values[i] & ~(0xFFU << shift)) | std::uint32_t{plane[i]} << shift;
        }
    }
}

void makeHalo(Pixels& pixels, int radiusX, int radiusY, Rgb color, double strength) {
    std::array<std::uint32_t, 256> byCoverage{};
    for (std::size_t coverage = 0; coverage < byCoverage.size(); ++coverage) {
        // Strength scales the blurred alpha before colouring: at strength 2, coverage 60 becomes
        // alpha 120.
        byCoverage[coverage] = premultiplied(color, toByte(static_cast<double>(coverage) * strength));
    }
    const Plane plane = blurredChannel(pixels, ALPHA, radiusX, radiusY);
    for (std::size_t i = 0; i < plane.size(); ++i) pixels.values[i] = byCoverage[plane[i]];
}

void applyColorMatrix(Pixels& pixels, const ColorMatrixFilter& filter) {
    for (std::uint32_t& pixel : pixels.values) {
        const double alpha = channelOf(pixel, ALPHA);
        // Skipping these avoids a division by zero and leaves fully transparent pixels as they
        // are, whatever the matrix adds.
        if (alpha == 0) continue;
        const auto straight = [&](unsigned shift) { return channelOf(pixel, shift) * 255 / alpha; };
        // The closing 1 makes the matrix's fifth column an offset on the 0 to 255 scale.
        const std::array<double, 5> input{straight(16), straight(8), straight(0), alpha, 1};
        std::uint32_t output = 0;
        for (std::size_t row = 0; row < 4; ++row) {
            double value = 0;
            for (std::size_t column = 0; column < 5; ++column) value += filter.matrix[row * 5 + column] * input[column];
            output |= toByte(value) << RED_GREEN_BLUE_ALPHA[row];
        }
        pixel = premultiplied(output, channelOf(output, ALPHA));
    }
}

}  // namespace platform
