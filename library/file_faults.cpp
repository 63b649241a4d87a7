// Planted write failures for tests; a plain counter read on the GUI thread.
#include "library/file_faults.h"

namespace file_faults {

namespace {
Stage armedStage = Stage::Write;
int armedCount = 0;
}  // namespace

void failNext(Stage stage, int count) {
    armedStage = stage;
    armedCount = count;
}

bool fail(Stage stage) {
    if (armedCount <= 0 || stage != armedStage) return false;
    --armedCount;
    return true;
}

bool active() { return armedCount > 0; }

}  // namespace file_faults
