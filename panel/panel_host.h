// The two interfaces between the editor and the program that carries it: what
// the editor asks of its host (PanelHost) and what the host holds of its open
// editor (Panel), with the factory and the window size a host sizes its frame by.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/panel_window.h"

namespace engine {
struct Synth;
}

// What the editor asks of the standalone program, the VST 3 plug-in or the FL
// Studio plug-in. Every call comes from the GUI thread.
class PanelHost {
public:
    virtual ~PanelHost() = default;
    // The engine the editor shows; asked once, when the editor is made.
    virtual engine::Synth* synth() = 0;
    // One edit bracket per parameter change: begin, one or more perform, end.
    // performEdit stores the value (already limited to 0..1) into the engine
    // before it returns.
    virtual void beginEdit(int32_t param) = 0;
    virtual void performEdit(int32_t param, float normalized) = 0;
    virtual void endEdit(int32_t param) = 0;
    // The sound changed beyond single parameter edits.
    virtual void stateChanged() = 0;
    virtual void setMultiCore(bool on) = 0;
    // The editor's window now has this size in pixels; make the frame match.
    virtual void resizeEditor(int32_t width, int32_t height) = 0;
    virtual bool isFlStudio() { return false; }
    // True when the host showed its own menu for the parameter.
    virtual bool showParameterMenu(int32_t param, PanelWindow* window, int32_t x, int32_t y) = 0;
    virtual bool isStandalone() { return false; }
    // Standalone only: entries with ids from 20000 for the settings menu.
    virtual void appendHostMenu(std::vector<MenuItem>& items) { (void)items; }
    virtual void onHostMenuCommand(int32_t id) { (void)id; }
    // Beats per minute; 0 when the host has no tempo of its own to show.
    virtual double tempo() { return 0.0; }
    // Called with a value already limited to 20..300.
    virtual void setTempo(double bpm) { (void)bpm; }
    // A key of the on-screen keyboard; velocity 0 or below releases the note.
    virtual void playNote(int32_t note, float velocity) = 0;
    // Lowest note the computer keyboard plays, -1 when it does not play.
    virtual int32_t computerKeyboardBaseNote() { return -1; }
    virtual bool midiClockActive() { return false; }
};

// What the host holds of its open editor.
class Panel {
public:
    virtual ~Panel() = default;
    // The editor's native window handle (an HWND on Windows).
    virtual void* nativeHandle() = 0;
    // Tears the editor down and deletes it; the pointer is dead afterwards.
    virtual void close() = 0;
};

// Creates the editor as a child of the native window `parent`. The engine of
// `host` must exist and outlive the editor.
Panel* createPanel(void* parent, PanelHost* host);

// The size in pixels the editor's window will have: 1120 x 672 design units
// (780 high with the keyboard strip) at the UI scale.
int32_t windowWidth();
int32_t windowHeight(bool standalone);
