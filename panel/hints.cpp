// The hint line's text: entry prompts, the status message, and what the item
// under the pointer or being dragged does. Written into a fixed buffer, so the
// change detection can hash it on every tick without allocating.
#include <cstring>

#include "engine/params.h"
#include "panel/hint_tables.h"
#include "panel/panel_impl.h"
#include "panel/param_values.h"

namespace {

// Appends to a fixed buffer, cutting what does not fit; always terminated.
struct HintWriter {
    wchar_t* out;
    size_t capacity;
    size_t length = 0;

    // Terminates the buffer at once, so a hint that appends nothing is still a valid empty string.
    // A zero capacity leaves the buffer untouched.
    HintWriter(wchar_t* buffer, size_t size) : out(buffer), capacity(size) {
        if (capacity) out[0] = 0;
    }
    void unit(uint32_t u) {
        // One place stays reserved for the terminator: with a capacity of 512 the length stops at
        // 511, and later units are dropped without an error.
        if (length + 1 >= capacity) return;
        out[length++] = static_cast<wchar_t>(u);
        out[length] = 0;
    }
    void codePoint(uint32_t c) {
        // Where wchar_t has 16 bits, a code point above U+FFFF becomes a surrogate pair. For
        // U+1F600 the rest is 0xF600, which gives 0xD83D and then 0xDE00.
        if (sizeof(wchar_t) == 2 && c >= 0x10000) {
            c -= 0x10000;
            unit(0xD800 + (c >> 10));
            unit(0xDC00 + (c & 0x3FF));
        } else {
            unit(c);
        }
    }
    void wide(const wchar_t* text) {
        while (*text) unit(static_cast<uint32_t>(*text++));
    }
    void wide(const std::wstring& text) {
        for (wchar_t c : text) unit(static_cast<uint32_t>(c));
    }
    // UTF-8 text; a malformed byte shows as U+FFFD.
    void utf8(const char* text) {
        const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
        while (*s) {
            const uint32_t b = *s;
            // The lead byte's top bits tell how many bytes follow: 110 one, 1110 two, 11110 three.
            // A stray continuation byte or 0xF8 and above gives -1 and costs one U+FFFD.
            int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
            if (extra < 0) {
                codePoint(0xFFFD);
                ++s;
                continue;
            }
            // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
            // following bytes. For 0xC3 0xA9 it leaves 3, and the loop makes that (3 << 6) | 0x29
            // = 0xE9.
            uint32_t c = extra == 0 ? b : b & (0x3Fu >> extra);
            int k = 1;
            for (; k <= extra; ++k) {
                // The terminating zero fails this test too, so a sequence cut off at the end of
                // the string is never read past it.
                if ((s[k] & 0xC0) != 0x80) break;
                c = (c << 6) | (s[k] & 0x3Fu);
            }
            if (k <= extra) {
                codePoint(0xFFFD);
                // Skips only the bytes accepted so far; the one that broke the sequence is tried
                // again as a lead byte. 0xE2 0x82 0x41 gives one U+FFFD and then the letter A.
                s += k;
                continue;
            }
            s += extra + 1;
            // Forms longer than needed are refused as well: 0xC0 0xAF would decode to 0x2F, which
            // fits in one byte. The next line also replaces surrogates and values above 0x10FFFF.
            const bool overlong = (extra == 1 && c < 0x80) || (extra == 2 && c < 0x800) || (extra == 3 && c < 0x10000);
            codePoint(overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) ? 0xFFFD : c);
        }
    }
    // The size is the caller's limit for the formatted value in bytes, held to the local buffer's
    // 64.
    void value(int32_t p, float v, size_t size) {
        char text[64];
        formatParamValue(p, v, text, size < sizeof text ? size : sizeof text);
        utf8(text);
    }
};

constexpr size_t kHintCapacity = 512;

}  // namespace

// Uses a writer of its own that starts at the beginning of the buffer, so anything already there
// is overwritten. An item outside the strip leaves an empty string and returns 0.
size_t PanelImpl::writeKeyboardStripHint(int32_t item, wchar_t* out, size_t capacity) {
    HintWriter w(out, capacity);
    switch (item) {
        case kItemKey:
            if (host->computerKeyboardBaseNote() < 0)
                w.wide(L"Click a key to play it, softer near its back, louder at its front. Slide across the keys to "
                       L"play one after another");
            else
                w.wide(L"Click a key to play it, softer near its back. The computer keyboard plays the keys under the "
                       L"orange line: A to ', with Z and X for octaves");
            break;
        case kItemPitchWheel:
            w.wide(L"Pitch bend: drag up or down. It springs back when you let go. Settings chooses how far it bends");
            break;
        case kItemModWheel:
            w.wide(L"Mod wheel: drag up to ");
            w.wide(paramCache[engine::pid::ModWheelTarget] < 0.5f ? L"open the filter" : L"add vibrato");
            w.wide(L". It stays where you leave it, a double-click sets it to zero. Settings chooses what it does");
            break;
        case kItemTempoBox:
            if (!host->midiClockActive())
                w.wide(L"Tempo for the sequencer, arpeggiator, delay and synced LFOs. Drag up or down, use the wheel, "
                       L"or double-click to type it");
            else
                w.wide(L"A MIDI clock sets the tempo now. Without one, the tempo here is used");
            break;
        default:
            break;
    }
    return w.length;
}

std::wstring PanelImpl::keyboardStripHint(int32_t item) {
    wchar_t text[kHintCapacity];
    const size_t length = writeKeyboardStripHint(item, text, kHintCapacity);
    return std::wstring(text, length);
}

// The first case that applies wins and returns: text entry, then a live status message, then a
// running drag, then the item under the pointer. A new case has to go in at its rank, because
// later ones are not reached.
size_t PanelImpl::writeHintText(wchar_t* out, size_t capacity) {
    HintWriter w(out, capacity);
    if (entryMode == kEntryCategoryName) {
        w.wide(L"Type a name for the new category and press Enter. Esc cancels");
        return w.length;
    }
    if (entryMode == kEntryTempo) {
        w.wide(L"Type the tempo in beats per minute, 20 to 300, and press Enter. Esc cancels. A MIDI clock from "
               L"your keyboard or another program sets it too");
        return w.length;
    }
    if (entryMode == kEntryPresetName) {
        w.wide(L"Type a name for your preset and press Enter. It goes into ");
        w.utf8(entryCategory.c_str());
        w.wide(L". Esc cancels");
        return w.length;
    }
    if (statusLive()) {
        w.wide(statusText);
        return w.length;
    }
    // A pressed control outranks the hovered item, so its hint stays while the drag carries the
    // pointer elsewhere.
    const int32_t item = pressedControl >= 0 ? pressedControl : hoveredItem;
    if (eqDragging) {
        if (selectedEqPoint >= 0 && selectedEqPoint < 6) {
            const EqPoint& point = kEqPoints[selectedEqPoint];
            w.wide(point.name);
            w.wide(L": ");
            w.value(point.frequencyParam, paramCache[point.frequencyParam], 32);
            // A negative gain parameter marks a point without gain, which shows its frequency
            // alone.
            if (point.gainParam >= 0) {
                w.wide(L", ");
                w.value(point.gainParam, paramCache[point.gainParam], 32);
            }
        }
        return w.length;
    }
    if (draggedEffect >= 0 && draggingSection) {
        w.wide(L"Drop it on another effect to give it that place in the signal path. The tiles along the top show "
               L"the order");
        return w.length;
    }
    // Item numbers are tested from the highest range down, so each test needs only its lower
    // bound. Moving a lower range up would make it swallow the ones above.
    if (item >= kItemKey) {
        // The strip's writer starts again at the front of the same buffer, which works because
        // nothing has been written yet; its length is copied back to keep this writer in step.
        w.length = writeKeyboardStripHint(item, out, capacity);
        return w.length;
    }
    if (item >= kItemEffectBox) {
        w.wide(L"Drag this effect onto another one to change the order. Sound runs through the effects as the tiles "
               L"along the top show");
        return w.length;
    }
    if (item >= kItemEffectTile) {
        w.wide(L"Click to switch this effect on or off. Drag sideways to change the order: sound runs from left to "
               L"right");
        return w.length;
    }
    if (item >= kItemButton) {
        // Buttons are numbered from kItemButton on, so the base is taken off before the lookup. A
        // button missing from the table gets an empty hint.
        for (const ButtonHint& hint : kButtonHints)
            if (hint.id == item - kItemButton) {
                w.wide(hint.text);
                break;
            }
        return w.length;
    }
    if (item < 0) {
        if (eqGraphHovered) {
            w.wide(L"Drag a point to lift or cut. The wheel makes a bell wider or narrower, and a double-click resets "
                   L"a point");
        } else {
            w.wide(L"Drag to change. Shift for fine, double-click to reset, Ctrl+click to type a value, right-click to ");
            w.wide(host->isStandalone() ? L"reset." : L"automate.");
        }
        return w.length;
    }
    // An index past the present control list gives an empty hint instead of a read outside the
    // vector.
    if (item >= static_cast<int32_t>(controls.size())) return w.length;
    const PanelControl& control = controls[item];
    const int32_t p = control.param;
    if (p < 0 || p >= engine::kParamCount) return w.length;
    w.utf8(engine::kParams[p].name);
    w.wide(L": ");
    w.value(p, paramCache[p], 64);
    w.wide(L".  ");
    // These two kinds get their own wording because their parameters also appear as plain knobs:
    // 56 is both the length marker and a knob, 85 and 86 both crossover markers and knobs.
    if (control.kind == kControlLengthMarker)
        w.wide(L"Drag the marker or click a number to end the pattern there");
    else if (control.kind == kControlCrossover)
        w.wide(L"Drag to choose where the two bands meet");
    else
        w.wide(kParamHints[p]);
    return w.length;
}

std::wstring PanelImpl::hintText() {
    wchar_t text[kHintCapacity];
    const size_t length = writeHintText(text, kHintCapacity);
    return std::wstring(text, length);
}

// Runs the same writer at the same capacity as hintText, so the hash covers exactly the text
// shown, cut or not. It is 0 while hints are off, a parameter value is being typed and no status
// is live.
uint32_t PanelImpl::hintHash() {
    if (!hintsShown && entryMode == kEntryParamValue && !statusLive()) return 0;
    wchar_t text[kHintCapacity];
    const size_t length = writeHintText(text, kHintCapacity);
    // This is FNV-1a taken over whole characters, not bytes, with the product wrapping at 32 bits.
    // An empty hint keeps the start value, so it differs from the 0 returned above.
    uint32_t h = 0x811c9dc5u;
    for (size_t i = 0; i < length; ++i) h = (h ^ static_cast<uint32_t>(text[i])) * 16777619u;
    return h;
}
