// The standalone's audio output: shared-mode, event-driven WASAPI on a thread of its
// own, in the device's mix format, with the status line and the device-lost restart.
#include "hosts/standalone/app.h"

#include <audioclient.h>
#include <avrt.h>

#include <thread>

namespace {

// The endpoint's friendly name property.
const PROPERTYKEY kFriendlyName = {{0xa45c254e, 0xdf1c, 0x4efd, {0x80, 0x20, 0x67, 0xd1, 0x46, 0xa8, 0x50, 0xe0}}, 14};

HRESULT systemEnumerator(IMMDeviceEnumerator** enumerator) {
    return CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL, __uuidof(IMMDeviceEnumerator),
                            reinterpret_cast<void**>(enumerator));
}

// The device list and the audio thread both get their enumerator through this pointer, so
// replacing it redirects both.
AudioEnumeratorFactory gEnumeratorFactory = systemEnumerator;

// Nulls the pointer after releasing it, so a second call on the same pointer does nothing.
template <typename T>
void release(T*& p) {
    if (p) p->Release();
    p = nullptr;
}

enum class SampleFormat { Float32, Int16, Int24, Int32, Unknown };

// Maps a mix format to the sample layout the render loop can write. Unknown makes the session end
// with a status text before the stream is initialised.
SampleFormat sampleFormatOf(const WAVEFORMATEX& format) {
    bool isFloat = format.wFormatTag == WAVE_FORMAT_IEEE_FLOAT;
    // An extensible header names its real type in SubFormat, which may only be read when the 22
    // extra bytes are there. Data1 equal to 3 is the IEEE float tag.
    if (format.wFormatTag == WAVE_FORMAT_EXTENSIBLE && format.cbSize >= 22)
        isFloat = reinterpret_cast<const WAVEFORMATEXTENSIBLE&>(format).SubFormat.Data1 == 3;
    if (format.nChannels == 0) return SampleFormat::Unknown;
    // A rate the engine cannot run at would play at a wrong pitch.
    if (format.nSamplesPerSec < 8000 || format.nSamplesPerSec > 400000) return SampleFormat::Unknown;
    if (isFloat) return format.wBitsPerSample == 32 ? SampleFormat::Float32 : SampleFormat::Unknown;
    switch (format.wBitsPerSample) {
    case 16: return SampleFormat::Int16;
    case 24: return SampleFormat::Int24;
    case 32: return SampleFormat::Int32;
    default: return SampleFormat::Unknown;
    }
}

// The COM objects of one device session, released by the thread when it ends.
struct AudioSession {
    IMMDeviceEnumerator* enumerator = nullptr;
    IMMDevice* device = nullptr;
    IAudioClient* client = nullptr;
    IAudioRenderClient* render = nullptr;
    // Allocated by GetMixFormat, so it is freed with CoTaskMemFree and not with release.
    WAVEFORMATEX* mixFormat = nullptr;
    // Auto-reset event that the audio client signals each period. One signal wakes the render loop
    // once.
    HANDLE event = nullptr;
    // Set only when a running stream fails. Errors while opening leave it false, so they do not
    // post kMsgAudioLost.
    bool deviceLost = false;
};

// Borrows the device; the caller still releases it. The id stays empty if GetId fails, and a
// missing name gets a general text.
AudioDevice readAudioDevice(IMMDevice* device) {
    AudioDevice result;
    LPWSTR id = nullptr;
    if (SUCCEEDED(device->GetId(&id)) && id) result.id = id;
    CoTaskMemFree(id);
    IPropertyStore* props = nullptr;
    if (SUCCEEDED(device->OpenPropertyStore(STGM_READ, &props)) && props) {
        PROPVARIANT value;
        PropVariantInit(&value);
        if (SUCCEEDED(props->GetValue(kFriendlyName, &value)) && value.vt == VT_LPWSTR && value.pwszVal)
            result.name = value.pwszVal;
        // Frees the string inside the variant, so the name has to be copied out before this.
        PropVariantClear(&value);
        props->Release();
    }
    if (result.name.empty()) result.name = L"Audio output";
    return result;
}

// Short, medium and long buffer in units of 100 ns: 30000 is 3 ms, 100000 is 10 ms and 400000 is
// 40 ms.
constexpr REFERENCE_TIME kBufferDurations[3] = {30000, 100000, 400000};

// Opens the device, then renders until stopAudio is set or the device fails. It returns early on
// each opening error and leaves whatever it has already stored in the session for audioThreadMain
// to release.
void runAudioSession(App& app, const std::wstring& id, uint32_t bufferChoice, AudioSession& s) {
    if (FAILED(gEnumeratorFactory(&s.enumerator)) || !s.enumerator) {
        s.enumerator = nullptr;
        app.setAudioStatus(kAudioNotAvailable);
        return;
    }
    // An id that no longer resolves is treated like an empty one: both end at the default
    // endpoint.
    if (id.empty() || FAILED(s.enumerator->GetDevice(id.c_str(), &s.device)) || !s.device) {
        s.device = nullptr;
        if (FAILED(s.enumerator->GetDefaultAudioEndpoint(eRender, eConsole, &s.device)) || !s.device) {
            s.device = nullptr;
            app.setAudioStatus(kAudioNoOutput);
            return;
        }
    }
    // Kept as a lambda because the short-buffer path may need a second, fresh client from the same
    // device.
    auto activate = [&] {
        return SUCCEEDED(s.device->Activate(__uuidof(IAudioClient), CLSCTX_ALL, nullptr,
                                            reinterpret_cast<void**>(&s.client))) &&
               s.client;
    };
    if (!activate() || FAILED(s.client->GetMixFormat(&s.mixFormat)) || !s.mixFormat) {
        app.setAudioStatus(kAudioCouldNotOpen);
        return;
    }
    const SampleFormat format = sampleFormatOf(*s.mixFormat);
    if (format == SampleFormat::Unknown) {
        app.setAudioStatus(kAudioUnknownFormat);
        return;
    }
    const double rate = double(s.mixFormat->nSamplesPerSec);
    const int32_t channels = s.mixFormat->nChannels;

    bool initialised = false;
    // A choice outside 0 to 2 gets the medium duration.
    REFERENCE_TIME duration = kBufferDurations[bufferChoice < 3 ? bufferChoice : 1];
    // The short buffer first asks IAudioClient3 for the engine's smallest period, which can be
    // below what plain Initialize gives.
    if (bufferChoice == 0) {
        IAudioClient3* client3 = nullptr;
        UINT32 defaultPeriod = 0, fundamental = 0, minPeriod = 0, maxPeriod = 0;
        if (SUCCEEDED(s.client->QueryInterface(__uuidof(IAudioClient3), reinterpret_cast<void**>(&client3))) &&
            client3 &&
            SUCCEEDED(client3->GetSharedModeEnginePeriod(s.mixFormat, &defaultPeriod, &fundamental, &minPeriod,
                                                         &maxPeriod)) &&
            SUCCEEDED(client3->InitializeSharedAudioStream(AUDCLNT_STREAMFLAGS_EVENTCALLBACK, minPeriod,
                                                           s.mixFormat, nullptr)))
            initialised = true;
        release(client3);
        // The failed attempt may have left the client unusable for Initialize, so it is dropped
        // and activated anew. The mix format already read is kept, and the 3 ms duration is
        // requested instead.
        if (!initialised) {
            release(s.client);
            if (!activate()) {
                app.setAudioStatus(kAudioCouldNotOpen);
                return;
            }
            duration = kBufferDurations[0];
        }
    }
    if (!initialised &&
        FAILED(s.client->Initialize(AUDCLNT_SHAREMODE_SHARED, AUDCLNT_STREAMFLAGS_EVENTCALLBACK, duration, 0,
                                    s.mixFormat, nullptr))) {
        app.setAudioStatus(kAudioCouldNotOpen);
        return;
    }
    UINT32 bufferFrames = 0;
    // An event-driven stream needs its handle before Start. If creating the event failed, the null
    // handle is refused here and the session ends as not opened.
    if (FAILED(s.client->SetEventHandle(s.event)) || FAILED(s.client->GetBufferSize(&bufferFrames)) ||
        FAILED(s.client->GetService(__uuidof(IAudioRenderClient), reinterpret_cast<void**>(&s.render))) ||
        !s.render) {
        s.render = nullptr;
        app.setAudioStatus(kAudioCouldNotOpen);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(app.engineLock);
        app.prepareEngine(rate);
    }
    BYTE* data = nullptr;
    // Fills the whole buffer with silence before Start, so the device has something defined to
    // play until the first rendered block arrives.
    if (SUCCEEDED(s.render->GetBuffer(bufferFrames, &data))) s.render->ReleaseBuffer(bufferFrames, AUDCLNT_BUFFERFLAGS_SILENT);
    app.setAudioStatus(audioRunningStatus(rate, bufferFrames));
    // Holds 0 when no particular endpoint was asked for, otherwise the key of the requested id.
    app.runningDeviceKey.store(id.empty() ? 0 : fnvKey(id));
    app.audioRunning.store(true);

    DWORD taskIndex = 0;
    HANDLE task = AvSetMmThreadCharacteristicsW(L"Pro Audio", &taskIndex);
    std::vector<float> scratch;
    // Sized for the whole buffer once, before Start, so the loop does not allocate it. A block has
    // at most bufferFrames frames and therefore fits.
    if (format != SampleFormat::Float32) scratch.resize(size_t(channels) * bufferFrames);

    if (FAILED(s.client->Start())) {
        app.setAudioStatus(kAudioCouldNotStart);
        app.audioRunning.store(false);
    } else {
        while (!app.stopAudio.load()) {
            // The 200 ms limit lets the loop notice stopAudio even when the device stops
            // signalling, which bounds how long restartAudio waits in join.
            WaitForSingleObject(s.event, 200);
            if (app.stopAudio.load()) break;
            UINT32 padding = 0;
            if (FAILED(s.client->GetCurrentPadding(&padding))) {
                s.deviceLost = true;
                break;
            }
            // Padding is what the device has yet to play. With a buffer of 1056 frames and 480
            // still queued, 576 are rendered now.
            const UINT32 free = padding < bufferFrames ? bufferFrames - padding : 0;
            if (free == 0) continue;
            if (FAILED(s.render->GetBuffer(free, &data)) || !data) {
                s.deviceLost = true;
                break;
            }
            {
                // Held for the whole render and conversion, so code that keeps this lock for long
                // delays the audio.
                std::lock_guard<std::mutex> lock(app.engineLock);
                const double now = monotonicSeconds();
                const size_t samples = size_t(free) * size_t(channels);
                if (format == SampleFormat::Float32) {
                    app.renderAudio(reinterpret_cast<float*>(data), int32_t(free), channels, now);
                } else {
                    // Integer formats render to float first and are then converted into the device
                    // buffer.
                    app.renderAudio(scratch.data(), int32_t(free), channels, now);
                    if (format == SampleFormat::Int16) convertToInt16(scratch.data(), data, samples);
                    else if (format == SampleFormat::Int24) convertToInt24(scratch.data(), data, samples);
                    else convertToInt32(scratch.data(), data, samples);
                }
            }
            s.render->ReleaseBuffer(free, 0);
        }
    }
    s.client->Stop();
    if (task) AvRevertMmThreadCharacteristics(task);
    // Set after the loop, so it replaces the running status.
    if (s.deviceLost) app.setAudioStatus(kAudioWentAway);
}

}  // namespace

// Passing null restores the system enumerator. The audio thread reads the pointer without a lock,
// so change it only while that thread is not running.
void setAudioEnumeratorFactory(AudioEnumeratorFactory factory) {
    gEnumeratorFactory = factory ? factory : systemEnumerator;
}

// The list is cleared first and stays empty on failure. The default name is optional, and is left
// untouched when no default endpoint is found.
void listAudioOutputs(std::vector<AudioDevice>& outputs, std::wstring* defaultName) {
    outputs.clear();
    IMMDeviceEnumerator* enumerator = nullptr;
    if (FAILED(gEnumeratorFactory(&enumerator)) || !enumerator) return;
    IMMDeviceCollection* collection = nullptr;
    if (SUCCEEDED(enumerator->EnumAudioEndpoints(eRender, DEVICE_STATE_ACTIVE, &collection)) && collection) {
        // Stays 0 if GetCount fails, which skips the loop.
        UINT count = 0;
        collection->GetCount(&count);
        for (UINT i = 0; i < count; ++i) {
            IMMDevice* device = nullptr;
            if (FAILED(collection->Item(i, &device)) || !device) continue;
            outputs.push_back(readAudioDevice(device));
            device->Release();
        }
        collection->Release();
    }
    if (defaultName) {
        IMMDevice* device = nullptr;
        if (SUCCEEDED(enumerator->GetDefaultAudioEndpoint(eRender, eConsole, &device)) && device) {
            *defaultName = readAudioDevice(device).name;
            device->Release();
        }
    }
    enumerator->Release();
}

// Owns the session from start to end. COM is initialised per thread, so the objects are created,
// used and released here, before CoUninitialize.
void audioThreadMain(App* app, std::wstring endpointId, uint32_t bufferChoice) {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    AudioSession s;
    s.event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    runAudioSession(*app, endpointId, bufferChoice, s);
    // Covers the early returns as well as the normal end of the session.
    app->audioRunning.store(false);
    release(s.render);
    release(s.client);
    release(s.device);
    release(s.enumerator);
    if (s.mixFormat) CoTaskMemFree(s.mixFormat);
    if (s.event) CloseHandle(s.event);
    CoUninitialize();
    // Posted last, so the device is already released when the window handles the message.
    if (s.deviceLost) PostMessageW(HWND(app->mainWindow), kMsgAudioLost, 0, 0);
}

// The thread gets its own copy of the id but only a pointer to the App, which must therefore
// outlive it. The previous thread must be joined first, because assigning over a joinable
// std::thread terminates the program.
void startAudioThread(App& app, const std::wstring& endpointId, uint32_t bufferChoice) {
    app.audioThread = std::thread(audioThreadMain, &app, endpointId, bufferChoice);
}
