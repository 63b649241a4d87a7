// The standalone's audio session under Wine, against endpoints and audio clients written
// here: mix formats, buffer requests, a lost device, a missing chosen output, the window's
// restart rules; and the MIDI input callback at its boundary.
#include <gtest/gtest.h>

#include "hosts/standalone/app.h"

#include <audioclient.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services.h"

namespace {

// ---- fake COM objects ---------------------------------------------------------------------

template <typename... Interfaces>
struct ComObject : Interfaces... {
    // The count starts at one and that reference belongs to whoever receives the pointer, so the
    // fakes hand out a new object without calling AddRef.
    std::atomic<ULONG> refs{1};
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The decremented value is kept in a local, because after another thread's Release, or the
        // delete below, the member may no longer exist.
        const ULONG n = --refs;
        if (n == 0) delete this;
        return n;
    }
    // Virtual because Release deletes through this base; the strings and vectors of the derived
    // fakes are destroyed only that way.
    virtual ~ComObject() = default;
};

// What one endpoint offers and what the session did with it.
struct Endpoint {
    std::wstring id;
    std::wstring name;
    WORD tag = WAVE_FORMAT_IEEE_FLOAT;
    WORD bits = 32;
    WORD channels = 2;
    DWORD rate = 48000;
    // When set, GetMixFormat ignores `tag` and reports WAVE_FORMAT_EXTENSIBLE with a float
    // subformat.
    bool extensibleFloat = false;
    // Two ways to be without the low-latency interface: this one refuses it in QueryInterface,
    // while client3Works hands it out and then fails its period query.
    bool hasClient3 = true;
    bool client3Works = true;
    int periodsBeforeLoss = -1;  // the device goes away after this many periods
    // Frames reported by GetBufferSize. InitializeSharedAudioStream overwrites this with the
    // period it was given, and the value stays for later sessions on the same endpoint.
    UINT32 bufferFrames = 480;

    // Records.
    std::atomic<int> activations{0};
    std::atomic<int> periods{0};
    // In units of 100 ns. It stays -1 until Initialize is called, so a test can tell which way the
    // stream was opened.
    REFERENCE_TIME requestedDuration = -1;
    UINT32 sharedPeriod = 0;
    // Guards firstPeriod, which the audio thread writes and the test thread reads.
    std::mutex dataLock;
    std::vector<uint8_t> firstPeriod;
};

// Hands the session a plain memory buffer for each period and records on the endpoint what came
// back. It also drives the session: every release signals the event the session waits on.
struct FakeRender : ComObject<IAudioRenderClient> {
    Endpoint* e;
    std::vector<uint8_t> buffer;
    // Points at the client's handle instead of copying it, so an event set after GetService is
    // still seen. The client therefore has to outlive this object.
    HANDLE* event;
    FakeRender(Endpoint* endpoint, HANDLE* ev) : e(endpoint), event(ev) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** o) override {
        *o = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE GetBuffer(UINT32 frames, BYTE** data) override {
        // The fill value makes bytes the session leaves unwritten differ from silence. For 480
        // frames of 32-bit stereo the size is 480 * 2 * 4 = 3840 bytes.
        buffer.assign(size_t(frames) * e->channels * (e->bits / 8), 0xEE);
        *data = buffer.data();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ReleaseBuffer(UINT32, DWORD flags) override {
        // Only a release without flags counts as a rendered period. One marked silent signals the
        // event but leaves no record.
        if (flags == 0) {
            std::lock_guard<std::mutex> lock(e->dataLock);
            // Only the first period is kept, since that is where a note queued before the start
            // begins.
            if (e->firstPeriod.empty()) e->firstPeriod = buffer;
            ++e->periods;
        }
        // No real time passes between periods, so a test gets its periods as fast as the engine
        // renders them.
        if (*event) SetEvent(*event);  // the next period is due at once
        return S_OK;
    }
};

// One object serves as both IAudioClient and IAudioClient3, as the newer interface derives from
// the older. Its behaviour comes from the endpoint's fields, and its calls are recorded there.
struct FakeClient : ComObject<IAudioClient3> {
    Endpoint* e;
    HANDLE event = nullptr;
    FakeClient(Endpoint* endpoint) : e(endpoint) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** o) override {
        if ((IsEqualIID(iid, __uuidof(IAudioClient3)) && e->hasClient3) || IsEqualIID(iid, __uuidof(IAudioClient)) ||
            IsEqualIID(iid, __uuidof(IUnknown))) {
            AddRef();
            *o = static_cast<IAudioClient3*>(this);
            return S_OK;
        }
        *o = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE Initialize(AUDCLNT_SHAREMODE, DWORD, REFERENCE_TIME duration, REFERENCE_TIME,
                                         const WAVEFORMATEX*, LPCGUID) override {
        // The duration is only recorded; bufferFrames does not follow it. A request for 100000
        // units therefore still yields whatever frame count the endpoint holds.
        e->requestedDuration = duration;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetBufferSize(UINT32* frames) override {
        *frames = e->bufferFrames;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetStreamLatency(REFERENCE_TIME*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetCurrentPadding(UINT32* padding) override {
        // The loss shows up as a failing padding query. With periodsBeforeLoss at 3, the query
        // fails as soon as three periods were released; a negative value switches this off.
        if (e->periodsBeforeLoss >= 0 && e->periods.load() >= e->periodsBeforeLoss) return AUDCLNT_E_DEVICE_INVALIDATED;
        *padding = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE IsFormatSupported(AUDCLNT_SHAREMODE, const WAVEFORMATEX*, WAVEFORMATEX**) override {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetMixFormat(WAVEFORMATEX** format) override {
        // The caller frees a mix format with CoTaskMemFree, so it has to come from the matching
        // allocator. The extensible size is used throughout, and for plain formats cbSize stays 0.
        auto* f = static_cast<WAVEFORMATEXTENSIBLE*>(CoTaskMemAlloc(sizeof(WAVEFORMATEXTENSIBLE)));
        std::memset(f, 0, sizeof *f);
        f->Format.wFormatTag = e->extensibleFloat ? WAVE_FORMAT_EXTENSIBLE : e->tag;
        f->Format.nChannels = e->channels;
        f->Format.nSamplesPerSec = e->rate;
        f->Format.wBitsPerSample = e->bits;
        // Bytes per frame: 2 channels of 24 bits make 6, which at 48000 Hz gives 288000 bytes per
        // second below.
        f->Format.nBlockAlign = WORD(e->channels * e->bits / 8);
        f->Format.nAvgBytesPerSec = e->rate * f->Format.nBlockAlign;
        if (e->extensibleFloat) {
            // The bytes that follow the WAVEFORMATEX part: 2 for the valid bits, 4 for the channel
            // mask and 16 for the subformat.
            f->Format.cbSize = 22;
            f->Samples.wValidBitsPerSample = e->bits;
            // The IEEE float subformat; its first field is the plain format tag 3. The session has
            // to look here, since the outer tag only says extensible.
            f->SubFormat = GUID{3, 0, 0x10, {0x80, 0, 0, 0xaa, 0, 0x38, 0x9b, 0x71}};
        }
        *format = &f->Format;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDevicePeriod(REFERENCE_TIME*, REFERENCE_TIME*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Start() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Stop() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Reset() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetEventHandle(HANDLE h) override {
        event = h;
        // Signalled at once so that the first wait returns. After that each ReleaseBuffer signals
        // the next one.
        SetEvent(h);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetService(REFIID iid, void** o) override {
        if (!IsEqualIID(iid, __uuidof(IAudioRenderClient))) return E_NOINTERFACE;
        *o = static_cast<IAudioRenderClient*>(new FakeRender(e, &event));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE IsOffloadCapable(AUDIO_STREAM_CATEGORY, BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetClientProperties(const AudioClientProperties*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetBufferSizeLimits(const WAVEFORMATEX*, BOOL, REFERENCE_TIME*,
                                                  REFERENCE_TIME*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetSharedModeEnginePeriod(const WAVEFORMATEX*, UINT32* def, UINT32* fundamental,
                                                        UINT32* minimum, UINT32* maximum) override {
        // Fails after the interface itself was granted, so the session has to fall back to
        // Initialize at this later point too.
        if (!e->client3Works) return E_FAIL;
        *def = 480;
        *fundamental = 48;
        *minimum = 144;
        *maximum = 480;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetCurrentSharedModeEnginePeriod(WAVEFORMATEX**, UINT32*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE InitializeSharedAudioStream(DWORD, UINT32 period, const WAVEFORMATEX*,
                                                          LPCGUID) override {
        e->sharedPeriod = period;
        // The agreed period becomes the buffer size, so a request for 144 frames is later reported
        // by GetBufferSize as 144.
        e->bufferFrames = period;
        return S_OK;
    }
};

// A property store that answers every key with the endpoint's name, whichever property was asked
// for.
struct FakeStore : ComObject<IPropertyStore> {
    std::wstring name;
    explicit FakeStore(std::wstring n) : name(std::move(n)) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** o) override {
        *o = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE GetCount(DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetAt(DWORD, PROPERTYKEY*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetValue(REFPROPERTYKEY, PROPVARIANT* value) override {
        PropVariantInit(value);
        // An unnamed endpoint succeeds but leaves the value VT_EMPTY, so the reader has to check
        // the type and not just the result code.
        if (name.empty()) return S_OK;
        value->vt = VT_LPWSTR;
        // The extra character holds the terminator. PropVariantClear frees the string with
        // CoTaskMemFree, which fixes the allocator.
        value->pwszVal = static_cast<LPWSTR>(CoTaskMemAlloc((name.size() + 1) * sizeof(wchar_t)));
        std::memcpy(value->pwszVal, name.c_str(), (name.size() + 1) * sizeof(wchar_t));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetValue(REFPROPERTYKEY, REFPROPVARIANT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Commit() override { return E_NOTIMPL; }
};

// A short-lived handle to an endpoint. Several may exist for the same one; the lasting state is in
// the Endpoint, which the fixture owns and must keep alive until the session has ended.
struct FakeDevice : ComObject<IMMDevice> {
    Endpoint* e;
    explicit FakeDevice(Endpoint* endpoint) : e(endpoint) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** o) override {
        *o = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE Activate(REFIID iid, DWORD, PROPVARIANT*, void** o) override {
        if (!IsEqualIID(iid, __uuidof(IAudioClient))) return E_NOINTERFACE;
        // Every opened client counts, which lets the restart tests read this as the number of
        // sessions started on the endpoint.
        ++e->activations;
        *o = static_cast<IAudioClient*>(new FakeClient(e));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OpenPropertyStore(DWORD, IPropertyStore** store) override {
        *store = new FakeStore(e->name);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetId(LPWSTR* id) override {
        *id = static_cast<LPWSTR>(CoTaskMemAlloc((e->id.size() + 1) * sizeof(wchar_t)));
        std::memcpy(*id, e->id.c_str(), (e->id.size() + 1) * sizeof(wchar_t));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetState(DWORD* state) override {
        *state = DEVICE_STATE_ACTIVE;
        return S_OK;
    }
};

// The endpoints of one test; the first is the default unless there is none.
std::vector<Endpoint*> gEndpoints;
// Makes only the default lookup fail; endpoints can still be listed or opened by id.
bool gNoDefault = false;

// Reads gEndpoints at each call and keeps no snapshot, so the list must not change while a session
// is enumerating.
struct FakeCollection : ComObject<IMMDeviceCollection> {
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** o) override {
        *o = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE GetCount(UINT* n) override {
        *n = UINT(gEndpoints.size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Item(UINT i, IMMDevice** device) override {
        if (i >= gEndpoints.size()) return E_INVALIDARG;
        *device = new FakeDevice(gEndpoints[i]);
        return S_OK;
    }
};

struct FakeEnumerator : ComObject<IMMDeviceEnumerator> {
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** o) override {
        *o = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE EnumAudioEndpoints(EDataFlow, DWORD, IMMDeviceCollection** c) override {
        *c = new FakeCollection();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDefaultAudioEndpoint(EDataFlow, ERole, IMMDevice** device) override {
        // The code Windows gives when there is no such endpoint, which the session should tell
        // apart from a missing audio system.
        if (gNoDefault || gEndpoints.empty()) return E_NOTFOUND;
        *device = new FakeDevice(gEndpoints[0]);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDevice(LPCWSTR id, IMMDevice** device) override {
        for (Endpoint* e : gEndpoints)
            if (e->id == id) {
                *device = new FakeDevice(e);
                return S_OK;
            }
        // An id that matches nothing fails here, which is what sends a session with a vanished
        // chosen output to the default.
        return E_NOTFOUND;
    }
    // Registration succeeds but the callback is dropped, so no notification ever comes from the
    // fakes. The window tests post the resulting messages themselves.
    HRESULT STDMETHODCALLTYPE RegisterEndpointNotificationCallback(IMMNotificationClient*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE UnregisterEndpointNotificationCallback(IMMNotificationClient*) override {
        return S_OK;
    }
};

HRESULT fakeEnumerator(IMMDeviceEnumerator** e) {
    *e = new FakeEnumerator();
    return S_OK;
}
// Stands for a system without audio: even the enumerator cannot be created, which is a different
// failure from having no output.
HRESULT noEnumerator(IMMDeviceEnumerator** e) {
    *e = nullptr;
    return REGDB_E_CLASSNOTREG;
}

// A window that collects the private messages the audio side posts.
HWND messageWindow() {
    // The static initialiser registers the class and creates the window once, on the first call.
    // Messages reach the queue of the thread that made that call, so they must be read there as
    // well.
    static HWND window = [] {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"KorvalZYNAudioTest";
        RegisterClassW(&wc);
        return CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    }();
    return window;
}

// Polls every 2 ms and returns false on timeout. The condition is tested before the deadline, so
// one that already holds succeeds even with zero seconds.
bool waitUntil(const std::function<bool()>& done, double seconds = 10.0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Replaces the audio system with the fakes and gives each test a fresh App. The endpoints belong
// to gEndpoints: add creates them and TearDown deletes them, so tests hold plain pointers.
// Sessions run on the App's own audioThread.
class AudioSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        setAudioEnumeratorFactory(fakeEnumerator);
        gEndpoints.clear();
        gNoDefault = false;
        app = std::make_unique<App>();
        app->mainWindow = messageWindow();
        MSG msg;
        // The window is shared by all tests, so messages left by an earlier one are thrown away; a
        // stale kMsgAudioLost would otherwise satisfy posted().
        while (PeekMessageW(&msg, messageWindow(), 0, 0, PM_REMOVE)) {
        }
    }
    void TearDown() override {
        // The order matters: the thread is stopped and joined first, then the App goes, and only
        // then the endpoints, because the fake devices and clients point into them.
        app->stopAudio.store(true);
        if (app->audioThread.joinable()) app->audioThread.join();
        app.reset();
        setAudioEnumeratorFactory(nullptr);
        for (Endpoint* e : gEndpoints) delete e;
        gEndpoints.clear();
    }
    Endpoint* add(const std::wstring& id, const std::wstring& name) {
        auto* e = new Endpoint();
        e->id = id;
        e->name = name;
        gEndpoints.push_back(e);
        return e;
    }
    // Runs a session until `periods` periods were rendered (or it ended by itself).
    void runFor(int periods, const std::wstring& id = L"", uint32_t buffer = 1) {
        // An earlier run leaves the flag set, and the new session would stop at once.
        app->stopAudio.store(false);
        // sessionEnded takes a status without "kHz" as the end of a session, so a text from the
        // last run would end the wait before this one began.
        app->setAudioStatus(L"");
        app->audioThread = std::thread(audioThreadMain, app.get(), id, buffer);
        // Only the first endpoint's periods are watched. Without endpoints the wait depends on
        // sessionEnded alone.
        Endpoint* e = gEndpoints.empty() ? nullptr : gEndpoints[0];
        // The period count adds up over runs, so a test that calls runFor again on one endpoint
        // has to reset it. A timeout is not reported here; it shows in the checks that follow.
        waitUntil([&] { return (e && e->periods.load() >= periods) || sessionEnded(); });
        app->stopAudio.store(true);
        app->audioThread.join();
    }
    // The session ended by itself: stopped with a reason in the status line.
    bool sessionEnded() {
        const std::wstring status = app->audioStatus();
        // Not running with an empty status means not started yet. The running text also has to be
        // excluded by its "kHz", since it can remain after the flag has dropped.
        return !app->audioRunning.load() && !status.empty() && status.find(L"kHz") == std::wstring::npos;
    }
    bool posted(UINT message) {
        MSG msg;
        // The same message as lower and upper bound filters for it alone. It is removed, so a
        // second call needs a second post.
        return PeekMessageW(&msg, messageWindow(), message, message, PM_REMOVE) != 0;
    }
    std::unique_ptr<App> app;
};

}  // namespace

TEST_F(AudioSessionTest, FloatStereoIsRenderedStraightIntoTheDevice) {
    Endpoint* e = add(L"{float}", L"Speakers");
    // Queued before the thread exists, so the first period already contains the note.
    app->midiRing.push(packMidi(0x90, 60, 100));
    runFor(4);
    EXPECT_EQ(app->audioStatus(), L"48 kHz, buffer 10.0 ms");
    // 100000 units of 100 ns are 10 ms, the duration for buffer choice 1.
    EXPECT_EQ(e->requestedDuration, 100000);
    EXPECT_FALSE(app->audioRunning.load());
    std::lock_guard<std::mutex> lock(e->dataLock);
    // 480 frames of two 4-byte floats, 3840 bytes: the session filled the whole buffer in one
    // period.
    ASSERT_EQ(e->firstPeriod.size(), 480u * 2 * 4);
    const float* samples = reinterpret_cast<const float*>(e->firstPeriod.data());
    double energy = 0;
    for (size_t i = 0; i < 960; ++i) {
        ASSERT_TRUE(std::isfinite(samples[i]));
        energy += double(samples[i]) * samples[i];
    }
    EXPECT_GT(energy, 0.0);
}

TEST_F(AudioSessionTest, IntegerAndChannelLayouts) {
    const struct {
        WORD tag, bits, channels;
        bool extensibleFloat;
    } cases[] = {{WAVE_FORMAT_PCM, 16, 2, false}, {WAVE_FORMAT_PCM, 24, 2, false}, {WAVE_FORMAT_PCM, 32, 2, false},
                 {WAVE_FORMAT_IEEE_FLOAT, 32, 1, false}, {WAVE_FORMAT_EXTENSIBLE, 32, 6, true}};
    for (const auto& c : cases) {
        // runFor has joined the previous session, so no audio thread is using the old endpoint any
        // more.
        for (Endpoint* old : gEndpoints) delete old;
        gEndpoints.clear();
        Endpoint* e = add(L"{dev}", L"Device");
        e->tag = c.tag;
        e->bits = c.bits;
        e->channels = c.channels;
        e->extensibleFloat = c.extensibleFloat;
        // The engine must start from the same state as the reference below; voices left from the
        // previous case would change the samples.
        app = std::make_unique<App>();
        app->mainWindow = messageWindow();
        app->midiRing.push(packMidi(0x90, 60, 127));
        runFor(2);
        SCOPED_TRACE(testing::Message() << c.bits << " bits, " << c.channels << " channels");
        EXPECT_EQ(app->audioStatus(), L"48 kHz, buffer 10.0 ms");

        // The same period from a fresh program, converted as the device wants it.
        auto reference = std::make_unique<App>();
        reference->prepareEngine(48000.0);
        // The reference takes the note directly, the session through its ring. Both start it at
        // the first frame, so the output can be compared.
        reference->handleMidi(packMidi(0x90, 60, 127));
        std::vector<float> floats(480u * c.channels);
        reference->renderAudio(floats.data(), 480, c.channels, 0.0);
        std::vector<uint8_t> expected(floats.size() * (c.bits / 8));
        // Integer formats differ by width alone; whatever is not PCM, extensible included, is
        // float and copied as it is. For 24-bit stereo the result is 480 * 2 * 3 = 2880 bytes.
        if (c.tag == WAVE_FORMAT_PCM && c.bits == 16) convertToInt16(floats.data(), expected.data(), floats.size());
        else if (c.tag == WAVE_FORMAT_PCM && c.bits == 24) convertToInt24(floats.data(), expected.data(), floats.size());
        else if (c.tag == WAVE_FORMAT_PCM) convertToInt32(floats.data(), expected.data(), floats.size());
        else std::memcpy(expected.data(), floats.data(), expected.size());
        std::lock_guard<std::mutex> lock(e->dataLock);
        // Compares byte for byte, so a wrong conversion, a wrong channel order or an unwritten
        // 0xEE gap all fail.
        EXPECT_EQ(e->firstPeriod, expected);
        if (c.channels == 6) {
            const float* s = reinterpret_cast<const float*>(e->firstPeriod.data());
            for (int f = 0; f < 480; ++f)
                for (int ch = 2; ch < 6; ++ch) ASSERT_EQ(s[f * 6 + ch], 0.0f);
        }
    }
}

TEST_F(AudioSessionTest, FormatsTheEngineCannotPlayAreRefused) {
    // Each case breaks one property of a playable format: sample width for PCM, then for float, no
    // channels, a rate too low and a rate too high.
    const struct {
        WORD tag, bits, channels;
        DWORD rate;
    } cases[] = {{WAVE_FORMAT_PCM, 8, 2, 48000},
                 {WAVE_FORMAT_IEEE_FLOAT, 64, 2, 48000},
                 {WAVE_FORMAT_IEEE_FLOAT, 32, 0, 48000},
                 {WAVE_FORMAT_IEEE_FLOAT, 32, 2, 4000},
                 {WAVE_FORMAT_IEEE_FLOAT, 32, 2, 768000}};
    for (const auto& c : cases) {
        for (Endpoint* old : gEndpoints) delete old;
        gEndpoints.clear();
        Endpoint* e = add(L"{odd}", L"Odd");
        e->tag = c.tag;
        e->bits = c.bits;
        e->channels = c.channels;
        e->rate = c.rate;
        runFor(1);
        EXPECT_EQ(app->audioStatus(), kAudioUnknownFormat) << c.bits << " " << c.channels << " " << c.rate;
        // The refusal comes before the first period, so the device never receives data it would
        // misread.
        EXPECT_EQ(e->periods.load(), 0);
    }
}

TEST_F(AudioSessionTest, ShortBufferUsesTheEnginesMinimumPeriodOrThreeMilliseconds) {
    Endpoint* e = add(L"{short}", L"Short");
    // Buffer choice 0 asks for the short buffer. The fake's minimum is 144 frames, and 144 / 48000
    // is 3.0 ms.
    runFor(2, L"", 0);
    EXPECT_EQ(e->sharedPeriod, 144u);
    EXPECT_EQ(app->audioStatus(), L"48 kHz, buffer 3.0 ms");

    e->hasClient3 = false;
    // Back to -1 so that the check below can only pass on a new Initialize call.
    e->requestedDuration = -1;
    // The two periods of the first run would otherwise satisfy runFor before this session had
    // opened anything.
    e->periods = 0;
    runFor(2, L"", 0);
    // 30000 units of 100 ns are 3 ms, the fixed request when no engine period can be had.
    EXPECT_EQ(e->requestedDuration, 30000);

    e->hasClient3 = true;
    e->client3Works = false;  // the period query fails, as under Wine
    e->requestedDuration = -1;
    e->periods = 0;
    runFor(2, L"", 0);
    EXPECT_EQ(e->requestedDuration, 30000);
}

TEST_F(AudioSessionTest, ALostDeviceReportsAndAsksForARestart) {
    Endpoint* e = add(L"{lost}", L"Lost");
    e->periodsBeforeLoss = 3;
    // The device fails after three periods, so 100 is never reached and the wait ends through
    // sessionEnded.
    runFor(100);
    EXPECT_EQ(app->audioStatus(), kAudioWentAway);
    EXPECT_FALSE(app->audioRunning.load());
    // The audio thread only posts the request; restarting is left to the window that receives it.
    EXPECT_TRUE(posted(kMsgAudioLost));
}

TEST_F(AudioSessionTest, AMissingChosenOutputFallsBackToTheDefault) {
    Endpoint* def = add(L"{default}", L"Default");
    Endpoint* other = add(L"{other}", L"Other");
    runFor(2, L"{gone}");
    EXPECT_GE(def->activations.load(), 1);
    EXPECT_EQ(other->activations.load(), 0);
    // The key records the output that was asked for, not the default that was opened in its place.
    EXPECT_EQ(app->runningDeviceKey.load(), fnvKey(L"{gone}"));

    std::vector<AudioDevice> outputs;
    std::wstring defaultName;
    listAudioOutputs(outputs, &defaultName);
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[1].id, L"{other}");
    EXPECT_EQ(defaultName, L"Default");
}

TEST_F(AudioSessionTest, NoOutputAndNoAudioSystem) {
    // There are no endpoints to watch in this test, so both runs end by their status text.
    gNoDefault = true;
    runFor(1);
    EXPECT_EQ(app->audioStatus(), kAudioNoOutput);
    setAudioEnumeratorFactory(noEnumerator);
    runFor(1);
    EXPECT_EQ(app->audioStatus(), kAudioNotAvailable);
    std::vector<AudioDevice> outputs;
    // The default name is optional, and without an enumerator the list comes back empty.
    listAudioOutputs(outputs, nullptr);
    EXPECT_TRUE(outputs.empty());
}

TEST_F(AudioSessionTest, AnUnnamedEndpointIsAnAudioOutput) {
    // The empty name makes the property store return VT_EMPTY, and the listing has to supply its
    // own text.
    add(L"{nameless}", L"");
    std::vector<AudioDevice> outputs;
    listAudioOutputs(outputs, nullptr);
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].name, L"Audio output");
}

// ---- the main window's restart rules ---------------------------------------------------------

namespace {

// Dispatches this thread's messages for the given time. The window's posted messages and timers
// are handled only while this runs, so a plain sleep would never let a restart happen. The null
// window takes messages for every window of the thread.
void pump(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    MSG msg;
    while (std::chrono::steady_clock::now() < end) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(5);
    }
}

}  // namespace

TEST_F(AudioSessionTest, WindowRestartsAfterNotificationsAsTheRulesSay) {
    Endpoint* e = add(L"{main}", L"Main");
    Endpoint* chosen = add(L"{chosen}", L"Chosen");
    App* a = app.get();
    ASSERT_TRUE(a->openMainWindow(GetModuleHandleW(nullptr)));
    // openMainWindow put its own window in place of the fixture's message window, so from here on
    // the audio side posts to the real one.
    HWND window = HWND(a->mainWindow);
    a->restartAudio();
    ASSERT_TRUE(waitUntil([&] { return a->audioRunning.load(); }));
    // Later checks count from here, so they do not depend on how many activations the first start
    // took.
    const int before = e->activations.load();

    // Following the default and running: endpoint changes restart nothing, a new default does.
    PostMessageW(window, kMsgEndpointsChanged, 0, 0);
    pump(500);
    EXPECT_EQ(e->activations.load(), before);
    for (int i = 0; i < 5; ++i) PostMessageW(window, kMsgDefaultChanged, 0, 0);
    // Longer than the window's restart delay, so a second restart from the burst would have time
    // to show up.
    pump(700);
    EXPECT_EQ(e->activations.load(), before + 1);  // a burst gives one restart

    // On a chosen output that is not the one running: endpoint changes restart.
    a->outputChoice = fnvKey(L"{chosen}");
    // Key 0 does not match the chosen output, which puts the App in the state of playing something
    // other than the choice.
    a->runningDeviceKey.store(0);
    PostMessageW(window, kMsgDefaultChanged, 0, 0);
    pump(500);
    // With a fixed choice, a change of the system default is ignored.
    EXPECT_EQ(chosen->activations.load(), 0);
    PostMessageW(window, kMsgEndpointsChanged, 0, 0);
    pump(700);
    EXPECT_EQ(chosen->activations.load(), 1);

    // A lost device restarts after a second.
    PostMessageW(window, kMsgAudioLost, 0, 0);
    pump(600);
    EXPECT_EQ(chosen->activations.load(), 1);
    // At 600 ms nothing had happened yet; 600 + 900 = 1500 ms is well past the one-second delay.
    pump(900);
    EXPECT_EQ(chosen->activations.load(), 2);

    // After the close sequence nothing restarts.
    SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(window));
    // The closed window's handle is dead, so the App gets the message window back before TearDown.
    a->mainWindow = messageWindow();
}

TEST_F(AudioSessionTest, TitleShowsTheStatusWhileAudioIsStopped) {
    add(L"{main}", L"Main");
    App* a = app.get();
    ASSERT_TRUE(a->openMainWindow(GetModuleHandleW(nullptr)));
    HWND window = HWND(a->mainWindow);
    a->setAudioStatus(kAudioCouldNotOpen);
    a->updateTitleAndSkin();
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 255);
    EXPECT_STREQ(text, L"KorvalZYN  -  The audio output could not be opened");
    // The flag is set by hand with no session behind it, since the title depends only on the flag
    // and the status text.
    a->audioRunning.store(true);
    a->updateTitleAndSkin();
    GetWindowTextW(window, text, 255);
    EXPECT_STREQ(text, L"KorvalZYN");
    a->audioRunning.store(false);
    for (int skin : {2, 7, -1}) {
        writeSetting("Skin", skin);
        a->updateTitleAndSkin();
        // Settings outside 0 to 2 are clamped when applied: 7 becomes 2 and -1 becomes 0.
        EXPECT_EQ(a->appliedSkin, skin < 0 ? 0 : (skin > 2 ? 2 : skin));
    }
    SendMessageW(window, WM_CLOSE, 0, 0);
    a->mainWindow = messageWindow();
}

TEST(MidiInputCallback, ShortMessagesAndClockTicks) {
    auto app = std::make_unique<App>();
    // The status byte is lowest: 0x90, then note 0x3C (60), then velocity 0x64 (100). The ring
    // receives this value unchanged.
    midiInputCallback(nullptr, MIM_DATA, DWORD_PTR(app.get()), 0x00643C90, 0);
    // The value looks like a note, but for long data it is not a short message, so the callback
    // must go by the message type.
    midiInputCallback(nullptr, MIM_LONGDATA, DWORD_PTR(app.get()), 0x00643E90, 0);
    // Active sensing carries nothing to play and must not take up room in the ring.
    midiInputCallback(nullptr, MIM_DATA, DWORD_PTR(app.get()), 0xFE, 0);
    std::vector<uint32_t> seen;
    app->midiRing.drain([&](uint32_t m) { seen.push_back(m); });
    EXPECT_EQ(seen, (std::vector<uint32_t>{0x00643C90}));
    // MIDI clock runs at 24 ticks per quarter note, so 20 ms ticks make 480 ms per beat, and 60000
    // / 480 is 125 BPM.
    for (int i = 0; i < 30; ++i) {
        midiInputCallback(nullptr, MIM_DATA, DWORD_PTR(app.get()), 0xF8, 0);
        Sleep(20);
    }
    // About 125 BPM from 20 ms ticks; Wine's timer makes it no exact figure.
    EXPECT_GT(app->clockTempo.load(), 60.0);
    // Sleep tends to run long, which lowers the measured tempo, so the room below 125 is much
    // wider than above. The lower bound of 60 BPM corresponds to ticks of about 42 ms.
    EXPECT_LT(app->clockTempo.load(), 130.0);
}
