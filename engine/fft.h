#pragma once

#include <complex>
#include <vector>

namespace engine {

// Iterative radix-2 complex FFT (decimation in time), in place.
// The length must be a power of two; lengths 0 and 1 (and any length that is not a
// power of two) leave the data unchanged.
// Forward (inverse == false): X[k] = sum_n x[n] e^(-2 pi i k n / N), unscaled.
// Inverse (inverse == true):  x[n] = (1/N) sum_k X[k] e^(+2 pi i k n / N).
// Works only on the data it is given, so it may run on any thread.
void fftInPlace(std::vector<std::complex<double>>& data, bool inverse);

// The same transform on a plain array of `count` values (count a power of two).
void fftInPlace(std::complex<double>* data, size_t count, bool inverse);

}  // namespace engine
