// Normalized parameter values and the texts users see and type: conversions by
// parameter kind, display texts and typed-value parsing, shared by the editor
// and the plug-in hosts so every host shows the same text, whatever the locale.
#pragma once

#include <cstddef>
#include <cstdint>

// Plain value of parameter p (0..184) for a normalized value (limited to 0..1).
float paramToPlain(int32_t p, float normalized);
// Normalized value for a plain value (limited to the parameter's range).
float paramToNormalized(int32_t p, float plain);
// Normalized value of the parameter's default.
float paramDefaultNormalized(int32_t p);
// Writes the display text of a normalized value ("6.00 kHz", "+20 %", "Free")
// with snprintf semantics: cut to size - 1 characters, always terminated when
// size > 0; returns the length of the whole text. A point is the decimal mark.
int32_t formatParamValue(int32_t p, float normalized, char* buffer, size_t size);
// Reads a typed value ("2.5k", "1,5 s", "-6", "ladder 24 lp") into a normalized
// value; false, with *out untouched, when the text names no value.
bool parseParamText(int32_t p, const char* text, float* out);
// Parameters shown and stepped as whole numbers (lengths, voices, octaves, repeats).
bool isCountParam(int32_t p);
