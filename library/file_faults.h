// Failures planted into the library's file writes, so that tests can show what a full disk
// or a refused replace leaves behind. Inactive unless a test arms it.
#pragma once

namespace file_faults {

enum class Stage { Write, Flush, Replace };

// The next `count` writes fail at that stage (count 0 disarms).
void failNext(Stage stage, int count);
// True, once per armed failure, when the current write is to fail at this stage.
bool fail(Stage stage);
// True while failures are armed.
bool active();

}  // namespace file_faults
