// What the generator's tests share: the plug-in made through the fake FL
// Studio, and the plug-in object behind it for looking into its engine.
#pragma once

#include "hosts/fl/fl_plugin.h"
#include "tools/kz-fl-host/fake_fl_host.h"

namespace fltest {

inline FLPlugin* pluginOf(flhost::FakeHost& host)
{
    return static_cast<FLPlugin*>(static_cast<TFruityPlug*>(host.plugin().object()));
}

// A fake FL Studio with a new plug-in at 48 kHz.
struct Session {
    flhost::FakeHost host;
    FLPlugin* plugin = nullptr;
    explicit Session(intptr_t tag = 1)
    {
        if (host.create(&createFlPlugin, tag)) {
            plugin = pluginOf(host);
            host.plugin().command(kFlCmdSampleRate, 0, 48000);
        }
    }
    flhost::PluginSlots& slots() { return host.plugin(); }
    bool heldKey(int note) const
    {
        return (plugin->engine.heldKeys[note >> 5].load() >> (note & 31)) & 1u;
    }
    int heldKeyCount() const
    {
        int n = 0;
        for (const auto& word : plugin->engine.heldKeys)
            n += __builtin_popcount(word.load());
        return n;
    }
};

}  // namespace fltest
