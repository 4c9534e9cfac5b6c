/*
 * Runs developer tool windows on Dear ImGui through one Gui service. Touches and wheel turns that
 * fall on last frame's windows are queued as they arrive. In the late update Paint feeds them to
 * the library, opens a frame, runs the painters and closes it; Draw later turns the finished draw
 * lists into meshes on the canvas. The free functions below are for painters, since they need the
 * frame that Paint holds open. Window also records its area, which decides what the next input
 * events hit.
 */
#include "platform/dev_gui/dev_gui.h"

#include <imgui.h>

#include <cfloat>
#include <deque>

#include "platform/assets/resources.h"
#include "platform/base/error.h"
#include "platform/base/event.h"
#include "platform/base/time.h"
#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/render/bitmap.h"
#include "platform/render/canvas.h"
#include "platform/render/graphics.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"

namespace platform::dev_gui {
namespace {

constexpr int kDrawOrder = 1'000'000;
constexpr float kFontPixels = 13;  // The built-in font's own size.
constexpr const char* kFallbackFont = "fonts/DroidSansFallbackFull.ttf";

ImVec2 ToGui(Vec2 vector) { return {vector.x, vector.y}; }
ImVec4 ToGui(Color color) { return {color.r, color.g, color.b, color.a}; }

class Gui final : public Object {
public:
    Gui() {
        ImGui::CreateContext();
        // A null name keeps the library from saving window positions to a settings file of its
        // own.
        ImGui::GetIO().IniFilename = nullptr;
        ImGui::GetStyle().WindowPadding = {4, 4};
        BuildFont();
        Engine::Join(FramePhase::LateUpdate, Bind(this, &Gui::Paint));
        Graphics::AddOverlay(Bind(this, &Gui::Draw), kDrawOrder);
        Input::AddReceiver(Bind(this, &Gui::OnInput), InputPriority::Overlay);
    }
    ~Gui() override { ImGui::DestroyContext(); }

    Event<> painters;
    // OnInput tests against these between frames; Paint empties the list and each Window call
    // refills it.
    std::vector<Rect> windows;  // Of the last frame.
    int nextItemId = 0;

private:
    void BuildFont() {
        ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
        // The default font has to be first: merge mode adds the fallback's glyphs to the font
        // before it.
        atlas.AddFontDefault();
        fallbackFont_ = Resources::Catalog().ReadFile(kFallbackFont);
        ImFontConfig merged;
        merged.MergeMode = true;
        // The bytes belong to fallbackFont_, so the atlas must not free them. The destructor's
        // body destroys the context before the members go, which keeps them alive long enough.
        merged.FontDataOwnedByAtlas = false;
        merged.OversampleH = 1;
        atlas.AddFontFromMemoryTTF(fallbackFont_.data(), static_cast<int>(fallbackFont_.size()), kFontPixels + 3,
                                   &merged, atlas.GetGlyphRangesChineseSimplifiedCommon());
        unsigned char* coverage = nullptr;
        int width = 0;
        int height = 0;
        atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
        Bitmap glyphs(width, height);
        // The atlas gives one byte of coverage per pixel. It becomes the alpha of a white pixel,
        // so that the vertex colour alone tints the glyph.
        for (Pixel& pixel : glyphs.Pixels()) pixel = {255, 255, 255, *coverage++};
        texture_ = std::make_unique<Texture>(std::move(glyphs));
    }

    void OnInput(const InputEvent& event, bool& taken) {
        using enum InputEvent::Kind;
        const bool isOver =
            std::ranges::any_of(windows, [&](Rect area) { return area.Contains(Screen::FlipY(event.position)); });
        // A touch belongs to whatever it began on: one that starts on a window stays taken when
        // dragged off it, and one that starts outside is left alone when it slides over a window.
        if (event.kind == TouchDown) isHeld_ = isOver;
        const bool endsTouch = event.kind == TouchUp || event.kind == TouchCancel;
        taken = event.kind == Wheel ? isOver : isHeld_ && event.IsTouch();
        // Cleared only after `taken` is worked out, so the event that ends the touch is still
        // taken.
        if (endsTouch) isHeld_ = false;
        if (taken) events_.push_back(event);
    }

    // The library sees a press only if a frame passes between its halves.
    void FeedInput(ImGuiIO& io) {
        using enum InputEvent::Kind;
        while (!events_.empty()) {
            const InputEvent event = events_.front();
            events_.pop_front();
            io.MousePos = ToGui(Screen::FlipY(event.position));
            if (event.kind == Wheel) io.MouseWheel += event.wheel.y;
            // Wheel turns and moves are folded into one frame, but a press or release ends the
            // feeding. With down, move, up in the queue, this frame gets the down, and the next
            // gets the move and the up.
            if (event.kind == Wheel || event.kind == TouchMove) continue;
            io.MouseDown[0] = event.kind == TouchDown;
            return;
        }
    }

    void Paint() {
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ToGui(Screen::Size());
        // The library needs a delta above zero, even when no time has passed.
        io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
        FeedInput(io);
        windows.clear();
        // Counting from zero again gives an item the same id as in the last frame, as long as the
        // painters make the same calls in the same order. A press and its release are matched by
        // that id.
        nextItemId = 0;
        ImGui::NewFrame();
        Guarded("Developer tools", [this] { painters(); });
        ImGui::Render();
    }

    void Draw(Canvas& canvas) {
        const ImDrawData* frame = ImGui::GetDrawData();
        // There is no draw data until the first frame has been rendered.
        if (!frame) return;
        for (const ImDrawList* list : std::span(frame->CmdLists, frame->CmdListsCount)) {
            vertices_.clear();
            for (const ImDrawVert& vertex : list->VtxBuffer) {
                const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
                vertices_.push_back(
                    {{vertex.pos.x, vertex.pos.y}, {vertex.uv.x, vertex.uv.y}, {color.x, color.y, color.z, color.w}});
            }
            for (const ImDrawCmd& command : list->CmdBuffer) {
                // Each command owns a run of the list's indices. They count from the list's first
                // vertex, because the library uses vertex offsets only for renderers that announce
                // support for them.
                const ImDrawIdx* first = list->IdxBuffer.Data + command.IdxOffset;
                indices_.assign(first, first + command.ElemCount);
                const ImVec4 clip = command.ClipRect;
                // The library gives two corners, the canvas takes a corner and a size: (10, 20,
                // 110, 70) becomes 100 by 50 at (10, 20).
                canvas.PushClip({clip.x, clip.y, clip.z - clip.x, clip.w - clip.y}, {});
                canvas.DrawMesh(texture_.get(), vertices_, indices_, {});
                canvas.PopClip();
            }
        }
    }

    std::string fallbackFont_;
    std::unique_ptr<Texture> texture_;
    std::deque<InputEvent> events_;
    bool isHeld_ = false;
    // Members rather than locals, so that their memory is reused from list to list.
    std::vector<MeshVertex> vertices_;
    std::vector<int> indices_;
};

// Items are told apart by their order, since their texts change and repeat.
std::string WithId(const std::string& text) { return text + "###" + std::to_string(Service<Gui>().nextItemId++); }

// Keeps the push and pop of the colour paired around one item and hands on the item's result.
template <class Item>
bool InColor(Color color, Item item) {
    ImGui::PushStyleColor(ImGuiCol_Text, ToGui(color));
    const bool result = item();
    ImGui::PopStyleColor();
    return result;
}

}  // namespace

void AddPainter(Action painter) { Service<Gui>().painters.Add(std::move(painter)); }

void RemovePainter(const Action& painter) { Service<Gui>().painters.Remove(painter); }

void Window(const std::string& title, Rect& area, const std::function<void()>& content) {
    // The position is set only when the window appears, so that dragging works afterwards; the
    // size is imposed every frame. The position is then read back into `area` before it is
    // recorded for hit tests.
    ImGui::SetNextWindowPos({area.x, area.y}, ImGuiCond_Appearing);
    ImGui::SetNextWindowSize({area.width, area.height});
    ImGui::Begin(title.c_str(), nullptr,
                 ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoScrollbar);
    area.x = ImGui::GetWindowPos().x;
    area.y = ImGui::GetWindowPos().y;
    Service<Gui>().windows.push_back(area);
    Guarded(title, content);
    // The library wants End after every Begin, whatever Begin returned; the same goes for the
    // child in Box.
    ImGui::End();
}

void Box(const std::string& id, float height, const std::function<void()>& content) {
    ImGui::BeginChild(id.c_str(), {0, height}, true);
    Guarded(id, content);
    ImGui::EndChild();
}

void Label(const std::string& text, Color color) {
    InColor(color, [&] {
        // Passed through "%s" so that a percent sign in the text is not read as a format.
        ImGui::TextWrapped("%s", text.c_str());
        return false;
    });
}

bool Button(const std::string& text, Color color, Vec2 size) {
    // Only the part from "###" on makes the id, and it is not shown: "Speed 2###5" and "Speed
    // 3###5" are the same button.
    return InColor(color, [&] { return ImGui::Button(WithId(text).c_str(), ToGui(size)); });
}

bool Toggle(const std::string& text, bool& isOn, Color color) {
    return InColor(color, [&] { return ImGui::Checkbox(WithId(text).c_str(), &isOn); });
}

void SameLine() { ImGui::SameLine(); }

void ScreenText(const std::string& text, Vec2 topLeft, float size, Color color) {
    // A dark plate keeps the text readable over whatever the game draws there.
    constexpr float kPlatePadding = 3;
    constexpr float kPlateOpacity = 0.7f;
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    // No width limit and no wrapping: only line breaks in the text start a new line.
    const ImVec2 extent = ImGui::GetFont()->CalcTextSizeA(size, FLT_MAX, 0, text.c_str());
    const ImVec2 from{topLeft.x - kPlatePadding, topLeft.y - kPlatePadding};
    const ImVec2 to{topLeft.x + extent.x + kPlatePadding, topLeft.y + extent.y + kPlatePadding};
    // Added before the text to lie beneath it. Text of 100 by 20 at (50, 40) gets a plate from
    // (47, 37) to (153, 63).
    list.AddRectFilled(from, to, ImGui::GetColorU32(ImVec4(0, 0, 0, kPlateOpacity)));
    list.AddText(nullptr, size, ToGui(topLeft), ImGui::GetColorU32(ToGui(color)), text.c_str());
}

}  // namespace platform::dev_gui
