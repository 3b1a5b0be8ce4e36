#include "app/DesktopBackend.h"

#include "platform/audio/IAudioBackend.h"
#include "platform/engine/Input.h"
#include "platform/render/SdlRenderer.h"
#include "platform/net/HttpClient.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <thread>

namespace tg {
namespace {

// A long stall (a dragged window, a debugger) counts as one slow frame.
constexpr double MaxFrameSeconds = 0.25;

Key KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_SPACE: return Key::Space;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_F1: return Key::F1;
    case SDLK_F5: return Key::F5;
    case SDLK_F6: return Key::F6;
    case SDLK_F7: return Key::F7;
    case SDLK_F12: return Key::F12;
    default: return Key::Unknown;
    }
}

// Held keys repeat only where repeating means something (editing, moving).
bool Repeats(Key key) {
    return key == Key::Backspace || key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down;
}

} // namespace

DesktopBackend::DesktopBackend(SdlRenderer& renderer, UiSystem& ui, IAudioBackend& audio, bool headless)
    : renderer_(renderer), ui_(ui), audio_(audio), headless_(headless) {
    if (headless_) {
        clock_ = std::make_shared<FakeClock>(SystemClock().UtcTicks(), SystemClock().LocalOffsetTicks());
        Clock::Set(clock_);
    }
}

DesktopBackend::~DesktopBackend() {
    if (clock_) Clock::Set(nullptr);
}

double DesktopBackend::BeginFrame() {
    if (headless_) return Step;
    const auto now = std::chrono::steady_clock::now();
    const double seconds = started_ ? std::chrono::duration<double>(now - frameStart_).count() : Step;
    frameStart_ = now;
    started_ = true;
    return std::min(seconds, MaxFrameSeconds);
}

void DesktopBackend::EndFrame(double frameSeconds) {
    audio_.Advance(frameSeconds);
    if (headless_) {
        clock_->AdvanceSeconds(frameSeconds);
        return;
    }
    // Vsync usually paces the frame already; this covers fast monitors and
    // drivers without it.
    const auto due = frameStart_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                       std::chrono::duration<double>(Step));
    std::this_thread::sleep_until(due);
}

bool DesktopBackend::PollEvents() {
    // Service continuations and finished web transfers run here, on the main
    // thread, in every kind of run.
    MainThreadQueue::Get().Drain();
    HttpClient::Get().Poll();
    if (headless_) return true;
    bool running = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) running = false;
        else Handle(event);
    }
    return running;
}

void DesktopBackend::Handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches come as finger events too: each pointer takes one path.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        if (e.type == SDL_MOUSEBUTTONDOWN) Input::PointerDown(0, WindowToScene(float(e.button.x), float(e.button.y)));
        else Input::PointerUp(0, WindowToScene(float(e.button.x), float(e.button.y)));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        Input::PointerMove(0, WindowToScene(float(e.motion.x), float(e.motion.y)));
        break;
    case SDL_MOUSEWHEEL:
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        Input::Scroll(e.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
        Input::PointerDown(FingerOf(e.tfinger.fingerId), TouchToScene(e.tfinger.x, e.tfinger.y));
        break;
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const auto it = fingers_.find(e.tfinger.fingerId);
        if (it == fingers_.end()) break; // went down before the window saw it
        if (e.type == SDL_FINGERMOTION) {
            Input::PointerMove(it->second, TouchToScene(e.tfinger.x, e.tfinger.y));
        } else {
            Input::PointerUp(it->second, TouchToScene(e.tfinger.x, e.tfinger.y));
            fingers_.erase(it);
        }
        break;
    }
    case SDL_KEYDOWN: {
        const Key key = KeyOf(e.key.keysym.sym);
        if (key == Key::Unknown || (e.key.repeat && !Repeats(key))) break;
        if (e.key.repeat) Input::KeyUp(key); // so that the repeat counts as a press
        Input::KeyDown(key);
        break;
    }
    case SDL_KEYUP:
        if (const Key key = KeyOf(e.key.keysym.sym); key != Key::Unknown) Input::KeyUp(key);
        break;
    case SDL_TEXTINPUT:
        Input::TextInput(e.text.text);
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::Get().NotifyFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Engine::Get().NotifyFocus(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: Engine::Get().SetScreenSize(renderer_.OutputSize()); break;
        default: break;
        }
        break;
    default: break;
    }
}

// The user interface draws every canvas and presents the frame.
void DesktopBackend::LayoutAndDraw() { ui_.LayoutAndDraw(); }

// Window coordinates count from the top-left in window units, which may differ
// from the output's pixels on high-density screens.
Vector2 DesktopBackend::WindowToScene(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(renderer_.Window(), &w, &h);
    const Vector2 output = renderer_.OutputSize();
    const float sx = w > 0 ? output.x / float(w) : 1, sy = h > 0 ? output.y / float(h) : 1;
    return {x * sx, output.y - y * sy};
}

// Touch positions are fractions of the window.
Vector2 DesktopBackend::TouchToScene(float x, float y) const {
    const Vector2 output = renderer_.OutputSize();
    return {x * output.x, output.y - y * output.y};
}

// Touches take the smallest free id from 1 up, as phones number their pointers.
int DesktopBackend::FingerOf(SDL_FingerID id) {
    if (const auto it = fingers_.find(id); it != fingers_.end()) return it->second;
    int finger = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [finger](const auto& f) { return f.second == finger; })) ++finger;
    return fingers_[id] = finger;
}

} // namespace tg
