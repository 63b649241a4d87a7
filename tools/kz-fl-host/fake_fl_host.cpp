// The fake FL Studio: the host object's table built from plain functions, the
// plug-in called by slot number, host voices and the memory stream.
#include "tools/kz-fl-host/fake_fl_host.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <typeinfo>
#include <utility>

namespace flhost {

// ---- the plug-in by slot number ---------------------------------------------------

namespace {

// Plays the host's side of the plug-in interface in both directions. Outgoing calls go from
// PluginSlots through callSlot, which reads the table from the object's first word and calls the
// numbered entry with the object as first argument; R and Args must match that slot exactly, since
// the cast checks nothing. Incoming calls land in the slot functions of a hand-built table, which
// find their FakeHost through the owner pointer and pass on to its handlers. These record the call
// and may call the plug-in again, so the mutex is held just around the shared lists and counters.
template <class R, class... Args>
R callSlot(void* object, int slot, Args... args)
{
    void* const* table = *static_cast<void* const* const*>(object);
    using Fn = R (*)(void*, Args...);
    return reinterpret_cast<Fn>(table[slot])(object, args...);
}

}  // namespace

// object_ keeps its value here, so the caller has to drop this PluginSlots afterwards, as
// FakeHost::destroy does.
void PluginSlots::destroy() { callSlot<void>(object_, 0); }
intptr_t PluginSlots::command(intptr_t id, intptr_t index, intptr_t value)
{
    return callSlot<intptr_t>(object_, 1, id, index, value);
}
void PluginSlots::idle() { callSlot<void>(object_, 2); }
void PluginSlots::state(IStream* stream, bool save) { callSlot<void>(object_, 3, stream, save); }
std::string PluginSlots::name(int32_t section, int32_t index, int32_t value)
{
    char text[256];
    // The filler makes a silent or unterminated answer visible: a plug-in that writes nothing
    // yields 255 times 'x', and one that writes "ab" without a terminator yields "ab" followed by
    // 253 times 'x'. The last byte is 0 so that the string ends inside the buffer.
    std::memset(text, 'x', sizeof(text));
    text[sizeof(text) - 1] = 0;
    callSlot<void>(object_, 4, section, index, value, static_cast<char*>(text));
    return std::string(text);
}
int32_t PluginSlots::event(int32_t id, int32_t value, int32_t flags)
{
    return callSlot<int32_t>(object_, 5, id, value, flags);
}
int32_t PluginSlots::param(int32_t index, int32_t value, int32_t flags)
{
    return callSlot<int32_t>(object_, 6, index, value, flags);
}
void PluginSlots::effectRender(const float* source, float* destination, int32_t length)
{
    callSlot<void>(object_, 7, source, destination, length);
}
void PluginSlots::render(float* buffer, int32_t* length) { callSlot<void>(object_, 8, buffer, length); }
intptr_t PluginSlots::trigger(FlVoiceParams* voice, intptr_t tag)
{
    return callSlot<intptr_t>(object_, 9, voice, tag);
}
void PluginSlots::release(intptr_t handle) { callSlot<void>(object_, 10, handle); }
void PluginSlots::kill(intptr_t handle) { callSlot<void>(object_, 11, handle); }
intptr_t PluginSlots::voiceEvent(intptr_t handle, intptr_t id, intptr_t index, intptr_t value)
{
    return callSlot<intptr_t>(object_, 12, handle, id, index, value);
}
intptr_t PluginSlots::voiceRender(intptr_t handle, float* buffer, int32_t* length)
{
    return callSlot<intptr_t>(object_, 13, handle, buffer, length);
}
void PluginSlots::newTick() { callSlot<void>(object_, 14); }
void PluginSlots::midiTick() { callSlot<void>(object_, 15); }
void PluginSlots::midiIn(int32_t message)
{
    // This slot takes the message by address. The plug-in gets a local copy, so whatever it writes
    // there is lost and the pointer is valid during the call alone.
    int32_t packed = message;
    callSlot<void>(object_, 16, &packed);
}
void PluginSlots::messageIn(intptr_t message) { callSlot<void>(object_, 17, message); }
intptr_t PluginSlots::outputVoiceEvent(intptr_t handle, intptr_t id, intptr_t index, intptr_t value)
{
    return callSlot<intptr_t>(object_, 18, handle, id, index, value);
}
void PluginSlots::outputVoiceKill(intptr_t handle) { callSlot<void>(object_, 19, handle); }

intptr_t PluginSlots::hostTag() const
{
    intptr_t v;
    // The offsets 8, 16 and 24 in these three readers assume 8-byte pointers, with the table
    // pointer filling bytes 0 to 7. A change to the plug-in object's leading fields must be
    // followed here.
    std::memcpy(&v, static_cast<const char*>(object_) + 8, sizeof(v));
    return v;
}
const FlPluginInfo* PluginSlots::info() const
{
    const FlPluginInfo* v;
    std::memcpy(&v, static_cast<const char*>(object_) + 16, sizeof(v));
    return v;
}
intptr_t PluginSlots::editorHandle() const
{
    intptr_t v;
    std::memcpy(&v, static_cast<const char*>(object_) + 24, sizeof(v));
    return v;
}

// ---- the host object's table --------------------------------------------------------

namespace {

// Must keep the same layout as FakeHost::Raw, because the object behind self is a Raw and is read
// as this type. The table has to stay first: a virtual call takes it from the object's first word.
struct RawHost {
    const void* const* table;
    FakeHost* owner;
};

FakeHost& ownerOf(void* self) { return *static_cast<RawHost*>(self)->owner; }

intptr_t slotCommand(void* self, intptr_t tag, intptr_t id, intptr_t index, intptr_t value)
{
    return ownerOf(self).onCommand(tag, id, index, value);
}
void slotParamChanged(void* self, intptr_t tag, int32_t index, int32_t value)
{
    ownerOf(self).onParamChanged(tag, index, value);
}
void slotHint(void* self, intptr_t tag, const char* text) { ownerOf(self).onHint(tag, text); }
void slotVoiceEnded(void* self, intptr_t tag, intptr_t code) { ownerOf(self).onVoiceEnded(tag, code); }
void slotGains(void* self, float* left, float* right, float pan, float volume)
{
    ownerOf(self).onGains(left, right, pan, volume);
}
void slotBeginMix(void* self) { ownerOf(self).onBeginMix(); }
void slotEndMix(void* self) { ownerOf(self).onEndMix(); }

// A call through the table does not tell the callee which slot was used, so each slot gets its own
// instance with the number built in.
template <int N>
void slotUnexpected(void* self)
{
    ownerOf(self).onUnexpected(N);
}

template <int... N>
auto unexpectedTable(std::integer_sequence<int, N...>)
{
    return std::array<const void*, sizeof...(N)>{reinterpret_cast<const void*>(&slotUnexpected<N>)...};
}

// The table as the compiler lays one out: the offset to the object's top and
// its type's identity before the slots, so that the object is, to every tool
// that looks, an object of FL Studio's host class.
constexpr int kTablePrefix = 2;

const void* const* hostTable()
{
    // Built once, at the first call, and shared by every FakeHost. The hosts differ in the owner
    // pointer beside the table, not in the table itself.
    static const std::array<const void*, kTablePrefix + TFruityPlugHost::kSlotCount> table = [] {
        std::array<const void*, kTablePrefix + TFruityPlugHost::kSlotCount> t{};
        const auto unused = unexpectedTable(std::make_integer_sequence<int, TFruityPlugHost::kSlotCount>());
        // Every slot first gets its reporting function, then the handled ones are overwritten
        // below. The other order would wipe out the handlers.
        std::copy(unused.begin(), unused.end(), t.begin() + kTablePrefix);
        t[0] = nullptr;  // offset to top: 0
        t[1] = &typeid(TFruityPlugHost);
        const void** slot = t.data() + kTablePrefix;
        slot[0] = reinterpret_cast<const void*>(&slotCommand);
        slot[1] = reinterpret_cast<const void*>(&slotParamChanged);
        slot[2] = reinterpret_cast<const void*>(&slotHint);
        slot[5] = reinterpret_cast<const void*>(&slotVoiceEnded);
        slot[31] = reinterpret_cast<const void*>(&slotGains);
        slot[34] = reinterpret_cast<const void*>(&slotBeginMix);
        slot[35] = reinterpret_cast<const void*>(&slotEndMix);
        return t;
    }();
    // Points past the prefix, so that index 0 is slot 0 and the type's identity sits one word
    // before it. Slot 5, for example, is element 7 of the array.
    return table.data() + kTablePrefix;
}

}  // namespace

// ---- the host ------------------------------------------------------------------------

FakeHost::FakeHost() : raw_{hostTable(), this} {}

// The plug-in goes before the members do, so calls it makes on the host while being destroyed
// still find them alive.
FakeHost::~FakeHost() { destroy(); }

bool FakeHost::create(FlCreatePlugInstance createInstance, intptr_t tag)
{
    destroy();
    plugin_ = PluginSlots(createInstance(object(), tag));
    return bool(plugin_);
}

void FakeHost::destroy()
{
    // Clearing the pointer after slot 0 makes a second call do nothing, so create and the
    // destructor can both call this freely.
    if (plugin_) {
        plugin_.destroy();
        plugin_ = PluginSlots();
    }
}

void FakeHost::setMenuEntries(const std::vector<std::pair<std::string, int32_t>>& entries)
{
    menuTexts_.clear();
    menuEntries_.clear();
    // The entries point into the strings of menuTexts_, so all the strings are added before the
    // first c_str is taken. Filling both lists in one loop would leave pointers dangling when the
    // vector grows. For the same reason, entries handed out earlier end with the next call of this
    // method.
    for (const auto& e : entries)
        menuTexts_.push_back(e.first);
    for (size_t i = 0; i < entries.size(); ++i)
        menuEntries_.push_back(FlParamMenuEntry{menuTexts_[i].c_str(), entries[i].second});
}

HostVoice& FakeHost::trigger(float cents, float volume, float pan)
{
    // Adding at the end of a deque does not move the existing elements, so the returned reference
    // and the address of params given to the plug-in hold while further voices are triggered.
    HostVoice& v = voices_.emplace_back();
    v.params.trigger = FlVoiceLevels{pan, volume, cents, 0.0f, 0.0f};
    v.params.current = v.params.trigger;
    // Tags use the high half of the word, as pointers do.
    v.tag = (intptr_t(0x5a5a) << 32) + (++nextVoiceTag_);
    // The tag is set before this call because the plug-in may report the voice's end from inside
    // it, and onVoiceEnded looks voices up by tag. The first tag is 0x5a5a00000001. Until the call
    // returns, handle is -1 and kill ignores the voice.
    v.handle = plugin_.trigger(&v.params, v.tag);
    return v;
}

void FakeHost::release(HostVoice& voice)
{
    if (voice.handle > 0 && !voice.killed)
        plugin_.release(voice.handle);
}

void FakeHost::kill(HostVoice& voice)
{
    if (voice.handle > 0 && !voice.killed) {
        // Set before the call: if the plug-in reports the end from inside slot 11 while
        // killOnVoiceEnd is on, the nested kill stops at this flag instead of killing twice.
        voice.killed = true;
        plugin_.kill(voice.handle);
    }
}

void FakeHost::render(std::vector<float>& interleaved, int32_t frames)
{
    // Two floats per frame, so 64 frames need 128. A negative count gives an empty buffer but
    // still reaches the plug-in unchanged through length, and what it writes back to length is
    // dropped.
    interleaved.assign(2 * size_t(std::max(frames, 0)), 0.0f);
    int32_t length = frames;
    plugin_.render(interleaved.data(), &length);
}

// With pan 0.5 and volume 0.8 the left side is 0.8 x 0.5 = 0.4, and the right is capped at 0.8 x 1
// = 0.8.
void FakeHost::panLaw(float pan, float volume, float* left, float* right)
{
    *left = volume * std::min(1.0f, 1.0f - pan);
    *right = volume * std::min(1.0f, 1.0f + pan);
}

void FakeHost::record(HostCall call)
{
    // Counted before the test, and atomically, so that the number goes on without taking the lock
    // when recording is off.
    callCount.fetch_add(1);
    if (!recording)
        return;
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back(std::move(call));
}

std::vector<HostCall> FakeHost::calls() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The copy is made under the lock, so the caller can walk through it while more calls come in.
    return calls_;
}

void FakeHost::clearCalls()
{
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
    // The gain count starts again with the list, but callCount runs on; measure it as a
    // difference.
    gains_ = 0;
}

int FakeHost::count(HostCall::Kind kind) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return int(std::count_if(calls_.begin(), calls_.end(), [&](const HostCall& c) { return c.kind == kind; }));
}

int FakeHost::commandCount(intptr_t id) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The kind is tested too, because a holds a parameter index or a slot number in other kinds of
    // call.
    return int(std::count_if(calls_.begin(), calls_.end(),
                             [&](const HostCall& c) { return c.kind == HostCall::Command && c.a == id; }));
}

int FakeHost::gainRequests() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return gains_;
}

intptr_t FakeHost::onCommand(intptr_t tag, intptr_t id, intptr_t index, intptr_t value)
{
    record(HostCall{HostCall::Command, tag, id, index, value, {}});
    // value selects the entry and index is ignored. With two entries, values 0 and 1 give a
    // pointer and 2 gives 0, so a plug-in can count up until it gets 0.
    if (id == kFlHostMenuEntry) {
        if (value >= 0 && size_t(value) < menuEntries_.size())
            return reinterpret_cast<intptr_t>(&menuEntries_[size_t(value)]);
        return 0;
    }
    return 0;
}

void FakeHost::onParamChanged(intptr_t tag, int32_t index, int32_t value)
{
    record(HostCall{HostCall::ParamChanged, tag, index, value, 0, {}});
}

void FakeHost::onHint(intptr_t tag, const char* text)
{
    // The count is repeated here because going through record would first build a string, which
    // may allocate.
    if (!recording) {
        callCount.fetch_add(1);
        return;
    }
    record(HostCall{HostCall::Hint, tag, 0, 0, 0, text ? std::string(text) : std::string("(null)")});
}

void FakeHost::onVoiceEnded(intptr_t tag, intptr_t code)
{
    // record has released the mutex by the time the loop runs. That matters because kill enters
    // the plug-in, which may call the host again on this thread.
    record(HostCall{HostCall::VoiceEnded, tag, code, 0, 0, {}});
    for (HostVoice& v : voices_) {
        if (v.tag != tag)
            continue;
        ++v.endReports;
        if (killOnVoiceEnd)
            kill(v);
    }
}

void FakeHost::onGains(float* left, float* right, float pan, float volume)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Gain requests are counted apart from callCount and the list, even when recording is off.
        ++gains_;
    }
    panLaw(pan, volume, left, right);
}

void FakeHost::onBeginMix()
{
    record(HostCall{HostCall::BeginMix, 0, 0, 0, 0, {}});
    // Begin and end must alternate. Two begins in a row leave BeginMix, BeginMix and then
    // Unexpected with a = 34; an end without a begin is noted the same way with 35.
    if (inMix_)
        onUnexpected(34);
    inMix_ = true;
}

void FakeHost::onEndMix()
{
    record(HostCall{HostCall::EndMix, 0, 0, 0, 0, {}});
    if (!inMix_)
        onUnexpected(35);
    // Cleared before the callback, so a render started from inside afterMix can begin its own mix
    // without being reported.
    inMix_ = false;
    if (afterMix)
        afterMix();
}

void FakeHost::onUnexpected(int slot) { record(HostCall{HostCall::Unexpected, 0, slot, 0, 0, {}}); }

// ---- the memory stream ---------------------------------------------------------------

HRESULT MemoryStream::QueryInterface(REFIID, void** object)
{
    if (object)
        *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT MemoryStream::Read(void* out, ULONG count, ULONG* read)
{
    // The inner min keeps the subtraction from wrapping when position lies past the end. With 10
    // bytes, position 8 and count 4, n is 2 and the result is S_FALSE.
    ULONG n = ULONG(std::min<size_t>(count, bytes.size() - std::min(position, bytes.size())));
    // A chunk limit also gives S_FALSE though more bytes remain, so a reader has to go on until it
    // gets 0 bytes or has what it needs.
    if (readChunk && n > readChunk)
        n = readChunk;
    if (n)
        std::memcpy(out, bytes.data() + position, n);
    position += n;
    if (read)
        *read = n;
    return n == count ? S_OK : S_FALSE;
}

HRESULT MemoryStream::Write(const void* in, ULONG count, ULONG* written)
{
    const auto* p = static_cast<const uint8_t*>(in);
    // Writing appends at the end and leaves position alone, so after a save into a new stream,
    // reading starts at the first byte.
    bytes.insert(bytes.end(), p, p + count);
    if (written)
        *written = count;
    return S_OK;
}

}  // namespace flhost
