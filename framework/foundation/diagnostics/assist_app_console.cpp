/*
 * Draws two debugging overlays: a console window with a log list and pages of system facts, and a
 * one-line readout of frame rate and memory. Each has its own LogCollector, drained in OnUpdate,
 * and a painter registered in OnStart that draws from the component's members. The page functions
 * read the platform's current values whenever they draw and act at once on their buttons. The
 * smoothed frame time is one value shared by both overlays.
 */
#include "framework/foundation/diagnostics/assist_app_console.h"

#include "framework/core/app/app_const.h"
#include "framework/core/launch/app_info.h"
#include "framework/resources/camera/screen_const.h"
#include "platform/assets/resources.h"
#include "platform/base/time.h"
#include "platform/dev_gui/dev_gui.h"
#include "platform/device/application.h"
#include "platform/device/device.h"
#include "platform/device/memory_use.h"
#include "platform/render/graphics.h"
#include "platform/scene/engine.h"

namespace banyox {
namespace {

namespace gui = platform::dev_gui;
using platform::Device;
using platform::MemoryUse;
using platform::Screen;

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kYellow{1, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGrey{0.7f, 0.7f, 0.7f, 1};
constexpr Vec2 kClosedSize{80, 46};
constexpr Vec2 kOpenSize{600, 360};
constexpr Vec2 kClosedButton{60, 20};
constexpr Vec2 kPageButton{0, 30};
constexpr float kListHeight = 165;
constexpr float kDetailHeight = 100;
constexpr float kFactsHeight = 230;
constexpr float kOverlayFontSize = 20;
// The readout sits above the bottom band that the desktop keeps for its own line.
constexpr float kOverlayBottomMargin = 42;

Color Lit(bool isOn) { return isOn ? Color::White() : kGrey; }
// Whole mebibytes, rounded down: 12,900,000 bytes give 12.
int64_t Mebibytes(int64_t bytes) { return bytes >> 20; }

// Averaged over the frames in which it is asked for, so a tool asks in every frame.
float SmoothedDelta() {
    constexpr float kNewShare = 0.2f;
    // The first call starts from the current frame, so the average need not climb from zero.
    static float smoothed = platform::Time::UnscaledDelta();
    // Moves a fifth of the way to the new value: from 0.020 s, a frame of 0.010 s gives 0.018 s.
    return smoothed = std::lerp(smoothed, platform::Time::UnscaledDelta(), kNewShare);
}

void Facts(const char* title, const std::vector<std::string>& lines) {
    gui::Label(title);
    gui::Box(title, kFactsHeight, [&] {
        for (const std::string& line : lines) gui::Label(line);
    });
}

void MemoryPage() {
    const MemoryUse memory = MemoryUse::Now();
    const auto line = [](const char* label, int64_t bytes) { return Format("{0}{1}MB", label, Mebibytes(bytes)); };
    Facts("Memory Information", {line("总内存：", memory.resident), line("已占用内存：", memory.Allocated()),
                                 line("空闲中内存：", memory.Unused()), line("总堆内存：", memory.heapSize),
                                 line("已占用堆内存：", memory.heapUsed)});
    if (gui::Button("卸载未使用的资源")) platform::Resources::UnloadUnused();
    gui::SameLine();
    if (gui::Button("使用GC垃圾回收")) platform::TrimHeap();
}

void SystemPage() {
    const platform::GraphicsFacts graphics = platform::Graphics::Facts();
    // OpenGL tells neither a card's memory nor its ids. The device id can log a player in, so only its start shows.
    Facts("System Information",
          {"操作系统：" + Device::OperatingSystem(), Format("系统内存：{0}MB", Device::SystemMemoryMB()),
           "处理器：" + Device::ProcessorType(), Format("处理器数量：{0}", Device::ProcessorCount()),
           "显卡：" + graphics.name, "显卡类型：" + graphics.type, "显存：0MB", "显卡标识：0",
           "显卡供应商：" + graphics.vendor, "显卡供应商标识码：0", "设备模式：" + Device::Model(),
           "设备名称：" + Device::Name(), "设备类型：" + Device::Type(),
           "设备标识：" + Device::Identifier().substr(0, 4) + "***"});
}

void ScreenPage() {
    Facts("Screen Information", {Format("DPI：{0}", Screen::Dpi()), "分辨率：" + Screen::DisplayResolution().ToString(),
                                 Format("屏幕窗口分辨率: {0}x{1}", Screen::Width(), Screen::Height())});
    // The picture stays portrait, so only the wish is recorded.
    if (gui::Button("全屏")) Screen::SetResolution(Screen::Width(), Screen::Height(), !Screen::Settings().fullScreen);
}

void QualityPage() {
    platform::QualitySettings& quality = platform::Application::Quality();
    const auto names = quality.LevelNames();
    // The lowest level is tested first, so a single level would be marked lowest. With six names,
    // level 5 is the highest.
    const char* mark = quality.level == 0 ? " [最低]" : quality.level + 1 == std::ssize(names) ? " [最高]" : "";
    Facts("Quality Information", {Format("图形质量：{0}{1}", names[quality.level], mark)});
    if (gui::Button("降低一级图形质量")) quality.DecreaseLevel();
    gui::SameLine();
    if (gui::Button("提升一级图形质量")) quality.IncreaseLevel();
}

void EnvironmentPage() {
    Facts("Environment Information", {"项目名称：" + AppInfoConst::AppName, "项目版本：" + AppInfoConst::AppVersion,
                                      Format("框架版本：{0}", AppConst::FrameVersion), "公司名称：Ostrelle"});
    if (gui::Button("退出程序")) platform::Engine::RequestQuit();
}

}  // namespace

// A smoothed delta of 0.02 s shows as "FPS:50". Each call also moves the average on.
std::string AssistAppConsole::GetFPSInfo() { return Format("FPS:{0:F0}", 1 / SmoothedDelta()); }

// Without allowDebugging neither the collector nor the painter starts, so no console window is
// drawn.
void AssistAppConsole::OnStart() {
    if (!allowDebugging) return;
    collector_.Start();
    gui::AddPainter(Bind(this, &AssistAppConsole::OnGUI));
}

void AssistAppConsole::OnUpdate() {
    collector_.Drain([this](LogData& entry) {
        // Info entries must be dropped here, because filters_ has none for them and FilterOf needs
        // a match.
        if (entry.kind == platform::LogKind::Info) return;
        // Counts first, since the next line moves the entry away.
        ++FilterOf(entry.Type()).count;
        _logInformations.push_back(std::move(entry));
    });
}

// The type must be one of those in filters_, as the search result is used directly. The comparison
// is by text, not by pointer.
AssistAppConsole::Filter& AssistAppConsole::FilterOf(std::string_view type) {
    return *std::ranges::find(filters_, type, &Filter::type);
}

// Goes by the counts, not by which rows are shown, so hiding the errors keeps the red, while Clear
// brings back the green.
Color AssistAppConsole::FpsColor() {
    if (FilterOf("Error").count > 0) return kRed;
    return FilterOf("Warning").count > 0 ? kYellow : kGreen;
}

void AssistAppConsole::OnGUI() {
    const Vec2 size = _expansion ? kOpenSize : kClosedSize;
    // The position is kept and only the size follows _expansion.
    _windowRect = {_windowRect.x, _windowRect.y, size.x, size.y};
    gui::Window("Console", _windowRect, [this] {
        // A click takes effect before the next test, so the pages appear in the same pass, but the
        // window gets its new size in the next one.
        if (gui::Button(GetFPSInfo(), FpsColor(), _expansion ? kPageButton : kClosedButton)) _expansion = !_expansion;
        if (_expansion) ExpansionGUIWindow();
    });
}

void AssistAppConsole::ExpansionGUIWindow() {
    int page = 0;
    // The names must keep the order of DebugType, as the position is cast to the enum: "System" is
    // 2.
    for (const char* name : {"Log", "Memory", "System", "Screen", "Quality", "Environment"}) {
        const auto type = static_cast<DebugType>(page++);
        gui::SameLine();
        if (gui::Button(name, Lit(type == _debugType), kPageButton)) _debugType = type;
    }
    switch (_debugType) {
        case DebugType::Log: return LogPage();
        case DebugType::Memory: return MemoryPage();
        case DebugType::System: return SystemPage();
        case DebugType::Screen: return ScreenPage();
        case DebugType::Quality: return QualityPage();
        case DebugType::Environment: return EnvironmentPage();
    }
}

void AssistAppConsole::LogPage() {
    for (Filter& filter : filters_) {
        gui::Toggle(Format("{0} [{1}]", filter.type, filter.count), filter.isShown, Lit(filter.isShown));
        gui::SameLine();
    }
    if (gui::Button("Clear")) {
        _logInformations.clear();
        // The index must go with the entries, or the detail box below would read past the emptied
        // list.
        _currentLogIndex.reset();
        for (Filter& filter : filters_) filter.count = 0;
    }
    gui::Box("entries", kListHeight, [this] {
        // Indices count the whole list, hidden rows included, so a change of filters does not
        // shift the selection. A selected entry stays in the detail box even when its row is
        // hidden.
        for (size_t index = 0; index < _logInformations.size(); ++index) {
            const LogData& entry = _logInformations[index];
            if (!FilterOf(entry.Type()).isShown) continue;
            bool isSelected = _currentLogIndex == index;
            // isSelected is a copy for this row, and only a tick that leaves it true moves the
            // selection. Unticking the chosen row changes nothing, and choosing another replaces
            // it.
            if (gui::Toggle("", isSelected) && isSelected) _currentLogIndex = index;
            gui::SameLine();
            gui::Label(entry.Line(), entry.TextColor());
        }
    });
    gui::Box("detail", kDetailHeight, [this] {
        if (!_currentLogIndex) return;
        // The index stays valid because entries are only appended until Clear, which resets it.
        const LogData& entry = _logInformations[*_currentLogIndex];
        gui::Label(entry.message + "\r\n\r\n" + entry.stackTrace);
    });
}

std::string AssistAppProfiler::GetSize(int64_t bytes) { return Format("{0}M", Mebibytes(bytes)); }

void AssistAppProfiler::OnStart() {
    // allowDebugging decides only whether logs are collected; the readout is painted either way.
    if (allowDebugging) collector_.Start();
    gui::AddPainter(Bind(this, &AssistAppProfiler::OnGUI));
}

void AssistAppProfiler::OnUpdate() {
    SmoothedDelta();  // Every frame counts, not only the one that refreshes the text.
    // Once set, the flag stays, so the line remains red from the first error on. The string_view
    // makes this a comparison of text, not of pointers.
    collector_.Drain([this](LogData& entry) { hasSeenError_ |= entry.Type() == std::string_view("Error"); });
    deltaTime += platform::Time::Delta();
    // Time adds up until updateTime is reached, then starts again from zero: with updateTime 1 and
    // frames of 0.3 s, the text changes on every fourth frame and keeps its old value in between.
    if (deltaTime < updateTime) return;
    deltaTime = 0;
    // One snapshot supplies all four figures, so they belong to the same moment.
    const MemoryUse memory = MemoryUse::Now();
    viewText =
        Format("{0} 总内存{1}-占用{2} 堆内存{3}-占用{4}", AssistAppConsole::GetFPSInfo(), GetSize(memory.resident),
               GetSize(memory.Allocated()), GetSize(memory.heapSize), GetSize(memory.heapUsed));
}

void AssistAppProfiler::OnGUI() {
    // Scales with the screen and drops the fraction: a ratio of 1.27 gives 25.4, so 25.
    const float fontSize = std::trunc(ScreenConst::HeightRatio() * kOverlayFontSize);
    const float margin = ScreenConst::HeightRatio() * kOverlayBottomMargin;
    gui::ScreenText(viewText, Screen::FlipY({offsetX, offsetY + margin + fontSize}), fontSize,
                    hasSeenError_ ? kRed : kGreen);
}

}  // namespace banyox
