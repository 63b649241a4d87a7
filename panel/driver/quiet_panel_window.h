// An editor window that shows nothing: every request is ignored, menus and dialogs
// come back dismissed. For painting the editor off screen, as tools and tests do.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/panel_window.h"

class QuietPanelWindow final : public PanelWindow {
public:
    void* nativeHandle() override { return nullptr; }
    void invalidate() override {}
    void invalidateRect(PixelRect) override {}
    void setMouseCapture(bool) override {}
    void setCursor(int32_t) override {}
    void resize(int32_t, int32_t) override {}
    int32_t popupMenu(const std::vector<MenuItem>&, int32_t, int32_t) override { return 0; }
    void beginValueEntry(const std::wstring&, int32_t, int32_t, int32_t, int32_t) override {}
    std::wstring endValueEntry() override { return std::wstring(); }
    void openSearchBox(const std::wstring&, int32_t, int32_t, int32_t, int32_t) override {}
    std::wstring searchBoxText() override { return std::wstring(); }
    void focusSearchBox() override {}
    void closeSearchBox() override {}
    std::string chooseFileToOpen(const std::vector<std::string>&) override { return std::string(); }
    std::string chooseFileToSave(const std::string&, const std::string&, const std::string&) override {
        return std::string();
    }
    void showMessage(const wchar_t*) override {}
};

// A window factory for setPanelWindowFactory.
inline std::unique_ptr<PanelWindow> makeQuietPanelWindow(void*, int32_t, int32_t, PanelEvents*) {
    return std::make_unique<QuietPanelWindow>();
}
