// The test host's check suite and commands against the plug-in linked in (the
// same suite kz-vst3-host.exe runs against the module under Wine).
#include <gtest/gtest.h>

#include <sstream>

#include "tools/kz-vst3-host/vst3_commands.h"

using namespace vst3host;

namespace {

// Runs the command-line host's checks and commands inside the test process. LinkedModule loads the
// module, takes its factory and fills the environment that runChecks and runCommand work on; each
// test builds its own, so loading and unloading happen once per test. Results are judged by the
// return code and by the text written to string streams.
struct LinkedModule {
    LinkedModule()
    {
        EXPECT_EQ(loadModule("linked", module), "");
        env.module = &module;
        env.modulePath = "linked";
        env.factory = module.getFactory();
    }
    ~LinkedModule()
    {
        if (env.factory)
            env.factory->release();
        unloadModule(module);
    }
    Module module;
    CheckEnvironment env;
};

}  // namespace

TEST(Vst3HostChecks, EveryCheckPasses)
{
    LinkedModule m;
    std::vector<Check> checks = standardChecks();
    // The window checks come as a separate list and are appended, so one run covers both.
    for (Check& c : windowChecks())
        checks.push_back(c);
    std::ostringstream out;
    EXPECT_EQ(runChecks(checks, m.env, out), 0) << out.str();
    // The summary must stand on a line of its own; a zero result without it still fails.
    EXPECT_NE(out.str().find("\nall checks passed\n"), std::string::npos);
}

TEST(Vst3HostChecks, InfoLines)
{
    LinkedModule m;
    std::ostringstream out, err;
    ASSERT_EQ(runCommand("info", {}, m.env, out, err), 0) << err.str();
    // The output is compared whole, so a new parameter, a renamed bus or a changed version needs
    // this text updated. Only the SDK version follows its constant.
    const std::string expect = std::string("vendor: KorvalZYN\nclass: KorvalZYN\ncategory: Audio Module Class\n"
                                           "subcategories: Instrument|Synth\nversion: 1.6.0\nsdk: ") +
                               kVstVersionString +
                               "\nparameters: 316 (131 hidden)\n"
                               "event input bus: Notes, 16 channels, main\naudio output bus: Out, 2 channels, main\n";
    EXPECT_EQ(out.str(), expect);
}

TEST(Vst3HostChecks, RenderOptionsRefusedWithAMessage)
{
    LinkedModule m;
    struct Case {
        std::vector<std::string> args;
        int rc;
        const char* message;
    } cases[] = {
        {{"--out", "x.wav", "--loud"}, 1, "unknown argument \"--loud\""},
        {{}, 1, "render needs --out"},
        {{"--out", "x.wav", "--rate", "7999"}, 1, "--rate"},
        {{"--out", "x.wav", "--block", "0"}, 1, "--block"},
        {{"--out", "x.wav", "--note", "128"}, 1, "MIDI note 0 to 127"},
        {{"--out", "x.wav", "--param", "17=1.5"}, 1, "bad --param"},
        {{"--out", "x.wav", "--param", "17"}, 1, "bad --param"},
        {{"--out", "/no/such/folder/x.wav"}, 2, "cannot write"},
        {{"--out", "x.wav", "--state", "/no/such/state"}, 2, "cannot read"},
    };
    // Code 1 stands for a bad or missing argument, 2 for a file that cannot be opened. Rate 7999
    // is one below the 8000 that setupProcessing accepts.
    for (const Case& c : cases) {
        // New streams for each case, so an earlier message cannot satisfy a later search.
        std::ostringstream out, err;
        EXPECT_EQ(runCommand("render", c.args, m.env, out, err), c.rc) << err.str();
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
    std::ostringstream out, err;
    EXPECT_EQ(runCommand("play", {}, m.env, out, err), 1);
    EXPECT_EQ(runCommand("bench", {"--calls", "x"}, m.env, out, err), 1);
}

// The suite's thread and hostile-host checks on their own, so that the thread
// sanitizer run (which takes the Stress tests only) covers them too.
TEST(Vst3HostChecksStress, StressChecksPass)
{
    LinkedModule m;
    std::vector<Check> stress;
    for (const Check& c : standardChecks())
        if (c.name.rfind("Stress", 0) == 0)
            stress.push_back(c);
    // Guards against a changed name prefix, which would leave the list short or empty and let the
    // test pass having run little or nothing.
    ASSERT_GE(stress.size(), 5u);
    std::ostringstream out;
    EXPECT_EQ(runChecks(stress, m.env, out), 0) << out.str();
}
