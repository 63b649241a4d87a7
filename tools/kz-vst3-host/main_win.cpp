// kz-vst3-host.exe: loads a VST 3 module as a host does and runs one command
// on it (info, render, check, bench).
#include <windows.h>

#include <iostream>

#include "platform/services.h"
#include "tools/kz-vst3-host/vst3_commands.h"

// Converts the arguments to UTF-8, loads the module named first, runs the command named second on
// its factory and returns that command's exit code. A usage fault gives 1; a failed load or a
// missing factory gives 2.
int wmain(int argc, wchar_t** argv)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(utf16ToUtf8(argv[i]));
    if (args.size() < 2 && !args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << vst3host::usageText();
        return 0;
    }
    if (args.size() < 2) {
        std::cerr << vst3host::usageText();
        return 1;
    }
    vst3host::Module module;
    const std::string why = vst3host::loadModule(args[0], module);
    if (!why.empty()) {
        std::cerr << "kz-vst3-host: " << why << "\n";
        return 2;
    }
    vst3host::CheckEnvironment env;
    env.module = &module;
    env.modulePath = args[0];
    env.factory = module.getFactory();
    int rc = 2;
    if (!env.factory) {
        std::cerr << "kz-vst3-host: the module gave no factory\n";
    } else {
        const std::vector<std::string> rest(args.begin() + 2, args.end());
        rc = vst3host::runCommand(args[1], rest, env, std::cout, std::cerr);
        // Read from env again, because a command can reload the module and replace or clear the
        // factory. The release runs code inside the module, so it must precede unloading.
        if (env.factory)
            env.factory->release();
    }
    std::cout.flush();
    vst3host::unloadModule(module);
    return rc;
}
