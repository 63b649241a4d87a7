// FftPlan: an iterative radix-2 transform over tables of twiddles and
// bit-reversal swaps, the first two passes without multiplications.
#include "design/fft_plan.h"

#include <cmath>
#include <utility>

// Computes in-place forward and inverse transforms from tables built once per size, and shares the
// plans between callers. The constructor prepares the swaps and twiddles; run applies the swaps,
// then butterflies of growing length, reading the tables without changing them. A length that is
// not a power of two, or is below 2, gives size 0, and run then leaves the data alone.
FftPlan::FftPlan(size_t n) : n_(n) {
    if (n < 4 || (n & (n - 1)) != 0) {
        n_ = n <= 1 || (n & (n - 1)) != 0 ? 0 : n;
        if (n_ == 2) twiddle_.push_back(1.0);
        return;
    }
    // j counts upwards with its bits reversed. For n = 8 the pairs are (1, 4) and (3, 6); i < j
    // stores each pair once, as a second swap would undo the first.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) {
            swaps_.push_back(i);
            swaps_.push_back(j);
        }
    }
    twiddle_.resize(n / 2);
    const double pi = 3.14159265358979323846;
    for (size_t k = 0; k < n / 2; ++k) twiddle_[k] = std::polar(1.0, -2.0 * pi * static_cast<double>(k) / static_cast<double>(n));
}

void FftPlan::run(std::complex<double>* a, bool inverse) const {
    const size_t n = n_;
    if (n < 2) return;
    if (n == 2) {
        const std::complex<double> u = a[0], v = a[1];
        a[0] = u + v;
        a[1] = u - v;
        if (inverse) a[0] *= 0.5, a[1] *= 0.5;
        return;
    }
    for (size_t s = 0; s < swaps_.size(); s += 2) std::swap(a[swaps_[s]], a[swaps_[s + 1]]);
    // The standard guarantees that a complex<double> array can be read as pairs of real and
    // imaginary doubles.
    double* d = reinterpret_cast<double*>(a);
    // Passes of length 2 and 4 together: twiddles 1 and -i (forward) or +i (inverse).
    const double sign = inverse ? -1.0 : 1.0;
    for (size_t b = 0; b < n; b += 4) {
        double* p = d + 2 * b;
        const double r0 = p[0] + p[2], i0 = p[1] + p[3], r1 = p[0] - p[2], i1 = p[1] - p[3];
        const double r2 = p[4] + p[6], i2 = p[5] + p[7], r3 = p[4] - p[6], i3 = p[5] - p[7];
        // r3 + i i3 times -i (forward): i3 - i r3.
        const double tr = sign * i3, ti = -sign * r3;
        p[0] = r0 + r2, p[1] = i0 + i2;
        p[4] = r0 - r2, p[5] = i0 - i2;
        p[2] = r1 + tr, p[3] = i1 + ti;
        p[6] = r1 - tr, p[7] = i1 - ti;
    }
    for (size_t m = 8; m <= n; m <<= 1) {
        const size_t half = m / 2, stride = n / m;
        for (size_t block = 0; block < n; block += m) {
            double* lo = d + 2 * block;
            double* hi = lo + 2 * half;
            for (size_t j = 0; j < half; ++j) {
                // One table serves all lengths: with n = 16, the pass of length 8 takes every
                // second entry.
                const std::complex<double> w = twiddle_[j * stride];
                const double wr = w.real(), wi = inverse ? -w.imag() : w.imag();
                const double hr = hi[2 * j], hiI = hi[2 * j + 1];
                const double vr = hr * wr - hiI * wi, vi = hr * wi + hiI * wr;
                const double ur = lo[2 * j], ui = lo[2 * j + 1];
                lo[2 * j] = ur + vr, lo[2 * j + 1] = ui + vi;
                hi[2 * j] = ur - vr, hi[2 * j + 1] = ui - vi;
            }
        }
    }
    // Scaling by 1 / n makes the inverse restore the input of a forward run.
    if (inverse) {
        const double scale = 1.0 / static_cast<double>(n);
        for (size_t i = 0; i < 2 * n; ++i) d[i] *= scale;
    }
}

// Transforms two real sequences at the cost of one. z is work space for n values and is
// overwritten; outA and outB each receive n / 2 + 1 bins, separated by conjugate symmetry.
void FftPlan::forwardTwoReal(const double* a, const double* b, std::complex<double>* z, std::complex<double>* outA,
                             std::complex<double>* outB) const {
    const size_t n = n_;
    for (size_t i = 0; i < n; ++i) z[i] = {a[i], b[i]};
    run(z, false);
    for (size_t k = 0; k <= n / 2; ++k) {
        const std::complex<double> p = z[k], q = std::conj(z[(n - k) & (n - 1)]);
        outA[k] = 0.5 * (p + q);
        outB[k] = std::complex<double>(0.0, -0.5) * (p - q);
    }
}

// References to the five fixed sizes stay valid while the program runs. Other sizes share one plan
// per thread, so asking for 512 and then 256 changes the plan behind the first reference.
const FftPlan& sharedFftPlan(size_t n) {
    static const FftPlan p1024(1024), p2048(2048), p4096(4096), p8192(8192), p16384(16384);
    switch (n) {
        case 1024: return p1024;
        case 2048: return p2048;
        case 4096: return p4096;
        case 8192: return p8192;
        case 16384: return p16384;
        default: {
            thread_local FftPlan other(0);
            if (other.size() != n) other = FftPlan(n);
            return other;
        }
    }
}
