#include "engine/fft.h"

#include <cmath>
#include <utility>

namespace engine {

void fftInPlace(std::complex<double>* a, size_t n, bool inverse) {
    // Lengths 0 and 1 are their own transform; a length that is not a power of two
    // is refused and the data left as it is (the reordering below would run out of range).
    if (n <= 1 || (n & (n - 1)) != 0) return;

    // Bit-reversed reordering.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }

    const double pi = 3.14159265358979323846;
    for (size_t m = 2; m <= n; m <<= 1) {
        const double theta = (inverse ? 2.0 : -2.0) * pi / static_cast<double>(m);
        const std::complex<double> wm(std::cos(theta), std::sin(theta));
        const size_t half = m / 2;
        for (size_t block = 0; block < n; block += m) {
            std::complex<double> w(1.0, 0.0);
            std::complex<double>* lo = a + block;
            std::complex<double>* hi = lo + half;
            for (size_t j = 0; j < half; ++j) {
                const std::complex<double> u = lo[j];
                // Plain complex product: no special handling of infinities needed here.
                const std::complex<double> v(hi[j].real() * w.real() - hi[j].imag() * w.imag(),
                                             hi[j].real() * w.imag() + hi[j].imag() * w.real());
                lo[j] = u + v;
                hi[j] = u - v;
                w = std::complex<double>(w.real() * wm.real() - w.imag() * wm.imag(),
                                         w.real() * wm.imag() + w.imag() * wm.real());
            }
        }
    }

    if (inverse) {
        const double scale = 1.0 / static_cast<double>(n);
        for (size_t i = 0; i < n; ++i) a[i] *= scale;
    }
}

void fftInPlace(std::vector<std::complex<double>>& data, bool inverse) {
    fftInPlace(data.data(), data.size(), inverse);
}

}  // namespace engine
