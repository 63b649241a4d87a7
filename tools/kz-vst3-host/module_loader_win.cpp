// Loading the module as a Windows host does: LoadLibrary, InitDll, then the
// factory from GetPluginFactory; ExitDll and FreeLibrary when done.
#include <windows.h>

#include <filesystem>

#include "platform/services.h"
#include "tools/kz-vst3-host/vst3_host.h"

namespace vst3host {

// Fills a Module from a VST 3 file or bundle folder and later takes it down again. On failure the
// Module is empty and the library freed, so the caller has nothing to undo.
std::string loadModule(const std::string& path, Module& module)
{
    module = Module{};
    std::filesystem::path file = pathFromUtf8(moduleFile(path));
    std::error_code ec;
    // A bundle is a folder with the binary inside under the same name: X.vst3 becomes
    // X.vst3/Contents/x86_64-win/X.vst3.
    if (std::filesystem::is_directory(file, ec))
        file = file / "Contents" / "x86_64-win" / file.filename();
    HMODULE library = LoadLibraryW(file.wstring().c_str());
    if (!library)
        return "cannot load " + pathToUtf8(file) + " (error " + std::to_string(GetLastError()) + ")";
    module.library = library;
    module.initDll = reinterpret_cast<bool (*)()>(reinterpret_cast<void*>(GetProcAddress(library, "InitDll")));
    module.exitDll = reinterpret_cast<bool (*)()>(reinterpret_cast<void*>(GetProcAddress(library, "ExitDll")));
    module.getFactory =
        reinterpret_cast<IPluginFactory* (*)()>(reinterpret_cast<void*>(GetProcAddress(library, "GetPluginFactory")));
    // InitDll and ExitDll may be absent, but the factory export may not. Testing it before InitDll
    // runs means no ExitDll is owed here.
    if (!module.getFactory) {
        FreeLibrary(library);
        module = Module{};
        return pathToUtf8(file) + " exports no GetPluginFactory";
    }
    if (module.initDll && !module.initDll()) {
        FreeLibrary(library);
        module = Module{};
        return "InitDll of " + pathToUtf8(file) + " failed";
    }
    module.entered = true;
    return {};
}

void unloadModule(Module& module)
{
    // ExitDll lies in the library, so it has to run before FreeLibrary.
    if (module.entered && module.exitDll)
        module.exitDll();
    if (module.library)
        FreeLibrary(static_cast<HMODULE>(module.library));
    module = Module{};
}

}  // namespace vst3host
