// The preset browser: the collection and played filters, favourites and Show
// all, three columns of tag filters with their counts, the sharing buttons,
// and a 14-row list of the presets that pass with its scroll bar.
#include <algorithm>

#include "library/preset_tags.h"
#include "panel/draw/page_figures.h"
#include "panel/panel_impl.h"
#include "platform/services.h"

namespace {

// The range constructor turns one char into one wchar_t without decoding UTF-8, so it suits plain
// ASCII text such as the tag names. Preset names can hold other characters and go through
// utf8ToUtf16 instead.
std::wstring widen(const char* text) { return std::wstring(text, text + std::char_traits<char>::length(text)); }

}  // namespace

// The y of 142 is fixed so that the column headings stand level with the count text over the list;
// callers choose just the x.
void PanelImpl::paintBrowserHeading(Canvas& canvas, const std::wstring& text, float x) {
    drawText(canvas, text, {x, 142.0f, 200.0f, 18.0f}, 12.0f, skinColour(1), 0, true);
}

// The fill goes down first because both texts are drawn over it.
void PanelImpl::paintBrowserTagRow(Canvas& canvas, const DesignRect& r, const char* name, bool lit, int32_t count) {
    if (lit) canvas.fillRect(r, solidBrush(skinColour(3)));
    // A lit tag keeps its lit colour even when its count is 0. An unlit tag takes colour 0 while
    // it has matches and colour 2 when it has none.
    const uint32_t nameColour = skinColour(lit ? 4 : (count > 0 ? 0 : 2));
    // For a row at x 32 and 150 wide, the name gets 38 to 148 and the count 142 to 176, set
    // against its far edge.
    drawText(canvas, widen(name), {r.x + 6.0f, r.y, r.width - 40.0f, r.height}, 13.0f, nameColour, 0, false);
    drawText(canvas, std::to_wstring(count), {r.x + r.width - 40.0f, r.y, 34.0f, r.height}, 11.0f, skinColour(lit ? 4 : 1),
             2, false);
}

void PanelImpl::paintBrowserPage(Canvas& canvas) {
    paintPageFrame(canvas);
    paintDropdown(canvas, 70, browserCollectionText(collection, collectionNames));
    drawText(canvas, L"Search", {230.0f, 100.0f, 58.0f, 28.0f}, 13.0f, skinColour(1), 0, false);
    static const wchar_t* const played[3] = {L"Played and sequences", L"Played only", L"Sequences only"};
    // A played value outside 0 to 2 shows the nearest label instead of reading past the array.
    paintDropdown(canvas, 71, played[std::clamp(filter.played, 0, 2)]);
    // The leading spaces leave room for the star, which is painted over the button afterwards from
    // its rectangle.
    drawButton(canvas, 72, L"    Favourites", filter.favouritesOnly, true);
    const DesignRect& b72 = buttonRects[72];
    paintStar(canvas, b72.x + 22.0f, b72.y + 14.5f, 7.0f, true, skinColour(filter.favouritesOnly ? 4 : 3));
    drawButton(canvas, 73, L"Show all", false, browserNarrowed(filter, collection));
    paintBrowserHeading(canvas, L"ROLE", 32.0f);
    paintBrowserHeading(canvas, L"STYLE", 196.0f);
    paintBrowserHeading(canvas, L"SOUNDS LIKE", 460.0f);
    static const wchar_t* const sharing[6] = {L"Share this preset", L"Share a category", L"Copy as text",
                                              L"Paste text",        L"Add from a file",  L"Open the folder"};
    // The ids run from 74 to 79 in label order, so reordering the labels changes which id carries
    // which text.
    for (int32_t i = 0; i < 6; ++i) drawButton(canvas, 74 + i, sharing[i], false, true);

    // The three tag groups share tagCounts: roles start at 0, styles at 32 and sounds-like at 64.
    // A group must therefore stay within 32 tags, or its counts would run into the next group's.
    for (int32_t k = 0; k < kSoundKindCount; ++k)
        paintBrowserTagRow(canvas, {32.0f, 166.0f + 22.0f * static_cast<float>(k), 150.0f, 20.0f}, kSoundKindNames[k],
                           (filter.roleMask >> k) & 1u, tagCounts[k]);
    // Styles fill two columns of eight. Style 10 lands at x 324 and y 210; a style 16 would fall
    // on the place of style 8.
    for (int32_t i = 0; i < kStyleCount; ++i)
        paintBrowserTagRow(canvas,
                           {196.0f + (i >= 8 ? 128.0f : 0.0f), 166.0f + 22.0f * static_cast<float>(i % 8), 124.0f, 20.0f},
                           kStyleNames[i], (filter.styleMask >> i) & 1u, tagCounts[32 + i]);
    for (int32_t i = 0; i < kSoundsLikeCount; ++i)
        paintBrowserTagRow(canvas, {460.0f, 166.0f + 22.0f * static_cast<float>(i), 160.0f, 20.0f}, kSoundsLikeNames[i],
                           (filter.soundsLikeMask >> i) & 1u, tagCounts[64 + i]);

    canvas.fillRect({634.0f, 166.0f, 454.0f, 308.0f}, solidBrush(skinColour(15)));
    const size_t rows = filteredRows.size();
    drawText(canvas, browserCountText(rows), {634.0f, 142.0f, 300.0f, 18.0f}, 12.0f, skinColour(1), 0, true);
    const int32_t first = std::max(scrollRow, 0);
    for (int32_t w = 0; w < 14; ++w) {
        // The sum is made in 64 bits so that a very large scroll position cannot overflow it.
        const int64_t r = static_cast<int64_t>(first) + w;
        if (r >= static_cast<int64_t>(rows)) break;
        const int32_t index = filteredRows[static_cast<size_t>(r)];
        // A row whose index lies outside presetList leaves its slot blank; later rows keep their
        // places because y depends on w alone.
        if (index < 0 || static_cast<size_t>(index) >= presetList.size()) continue;
        const PresetListEntry& entry = presetList[static_cast<size_t>(index)];
        const float y = 166.0f + 22.0f * static_cast<float>(w);
        // The selection is compared as a position in the filtered list, not as an index into
        // presetList.
        if (r == currentRow) {
            canvas.fillRect({634.0f, y, 446.0f, 22.0f}, solidBrush(skinColour(20)));
            canvas.drawRect({634.0f, y, 446.0f, 21.0f}, pen(skinColour(3), 1.2f));
        }
        const bool favourite = isFavourite(entry);
        paintStar(canvas, 646.0f, y + 11.5f, 6.5f, favourite, skinColour(favourite ? 3 : 2));
        drawText(canvas, utf8ToUtf16(entry.name.c_str()), {660.0f, y, 250.0f, 22.0f}, 13.0f, skinColour(0), 0, false);
        drawText(canvas, browserRightText(entry, collectionNames), {904.0f, y, 168.0f, 22.0f}, 11.0f, skinColour(1), 2,
                 false);
    }
    const BrowserThumb thumb = browserThumb(rows, scrollRow);
    if (thumb.shown) {
        canvas.fillRect({1082.0f, 166.0f, 6.0f, 308.0f}, solidBrush(skinColour(21)));
        canvas.fillRect({1082.0f, thumb.y, 6.0f, thumb.height}, solidBrush(skinColour(1)));
    }
    if (rows == 0)
        drawText(canvas, L"Nothing matches. Click a lit tag to let more through, or Show all.",
                 {634.0f, 206.0f, 454.0f, 40.0f}, 13.0f, skinColour(1), 1, false);
}
