// A complex transform of one power-of-two size with its tables made once: the
// same transform as engine::fftInPlace (forward unscaled, inverse divided by
// N), for the analysis's thousands of equal-sized frames; and two real frames
// carried by one complex transform.
#pragma once

#include <complex>
#include <cstddef>
#include <vector>

class FftPlan {
public:
    explicit FftPlan(size_t n);
    size_t size() const { return n_; }
    void forward(std::complex<double>* data) const { run(data, false); }
    void inverse(std::complex<double>* data) const { run(data, true); }

    // The spectra of two real frames a and b (n values each) from one transform:
    // outA[k], outB[k] for k = 0..n/2. scratch holds n values.
    void forwardTwoReal(const double* a, const double* b, std::complex<double>* scratch, std::complex<double>* outA,
                        std::complex<double>* outB) const;

private:
    void run(std::complex<double>* data, bool inverse) const;
    size_t n_;
    std::vector<size_t> swaps_;               // pairs (i, j), i < j, of the bit-reversed order
    std::vector<std::complex<double>> twiddle_;  // e^(-2 pi i k / n), k < n / 2
};

// The shared, immutable plan of a power-of-two size from 1,024 to 16,384 (made
// on first use, safe on any thread); other sizes get a plan of their own.
const FftPlan& sharedFftPlan(size_t n);
