// A factory row's parameters sent through the editor, so that a host records each change.
#include "engine/synth.h"
#include "library/factory_presets.h"
#include "panel/panel_impl.h"

void applyFactoryParameters(int32_t row, PanelImpl& panel) {
    float values[engine::kParamCount];
    factoryParameterValues(row, values);
    // Mod Wheel Target (the last parameter) is the user's and is never sent.
    for (int32_t i = 0; i < engine::pid::ModWheelTarget; ++i) {
        const float current = panel.synth->params[i].load();
        if (values[i] == current) continue;  // a NaN on either side counts as a change
        panel.host->beginEdit(i);
        panel.sendParamToHost(i, values[i]);
        panel.host->endEdit(i);
    }
}
