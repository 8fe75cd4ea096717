/*
 * Opens an SDL window and runs the game's input and drawing through it. OpenSdlWindow starts SDL
 * video, gathers the window, the SDL renderer and the SdlRenderer in one Impl, and hands that to
 * SdlWindow. HandleEvents drains SDL's queue: Translate rewrites each event as a HostEvent and
 * HostEvents applies it to the world. paused() reads that same HostEvents, so it changes only as
 * events are handled.
 */
#include "engine/render/GameWindow.h"

#include <SDL.h>

#include "engine/input/HostEvents.h"
#include "engine/modules/MediaParts.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace eng {
namespace {

// SDL's events in the game's terms; false for events the game does not hear.
bool Translate(const SDL_Event& e, HostEvent& out) {
    using Kind = HostEvent::Kind;
    switch (e.type) {
        case SDL_QUIT:
            out.kind = Kind::Quit;
            return true;
        case SDL_WINDOWEVENT:
            if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST && e.window.event != SDL_WINDOWEVENT_FOCUS_GAINED)
                return false;
            out.kind = e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ? Kind::FocusLost : Kind::FocusGained;
            return true;
        case SDL_KEYDOWN:
            // A held key counts as one press: SDL's auto-repeats are dropped here.
            if (e.key.repeat) return false;
            out.kind = Kind::KeyDown;
            out.key = SDL_GetKeyName(e.key.keysym.sym);
            return true;
        case SDL_TEXTINPUT:
            out.kind = Kind::TextInput;
            out.key = e.text.text;
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) return false;
            out.kind = e.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp;
            // SDL counts y down from the top, the game up from the bottom: at height 720, a click
            // at y 100 becomes 620.
            out.screen = {static_cast<float>(e.button.x), static_cast<float>(Screen::height() - e.button.y)};
            return true;
        case SDL_MOUSEMOTION:
            out.kind = Kind::PointerMove;
            out.screen = {static_cast<float>(e.motion.x), static_cast<float>(Screen::height() - e.motion.y)};
            return true;
        default:
            return false;
    }
}

struct Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    HostEvents events;

    // The order matters: the SdlRenderer's textures belong to the SDL renderer, which in turn
    // draws to the window. The last call balances the SDL_InitSubSystem in OpenSdlWindow.
    ~Impl() {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

class SdlWindow final : public GameWindow {
public:
    explicit SdlWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
    bool HandleEvents(World& world) override;
    bool paused() const override { return impl_->events.paused(); }
    void Draw(const World& world) override { SceneDrawer::Draw(world, *impl_->renderer); }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace

std::unique_ptr<GameWindow> OpenSdlWindow(const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning(fmt::format("no window: {}", SDL_GetError()));
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::width(),
                                    Screen::height(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // read when textures are made
    if (impl->window) impl->sdl = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED);
    if (impl->window && !impl->sdl) impl->sdl = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    // Also reached when the window itself failed, as sdl is then still null. Returning destroys
    // impl, which closes whatever was opened.
    if (!impl->sdl) {
        Log::Warning(fmt::format("no window: {}", SDL_GetError()));
        return nullptr;
    }
    // The logical size letter-boxes the screen and maps mouse positions back into it.
    SDL_RenderSetLogicalSize(impl->sdl, Screen::width(), Screen::height());
    impl->renderer = SdlRenderer::ForWindow(impl->sdl);
    return std::make_unique<SdlWindow>(std::move(impl));
}

bool SdlWindow::HandleEvents(World& world) {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        HostEvent event;
        // A false from Apply marks the window closed, but the loop goes on, so the events queued
        // behind it are still applied.
        if (Translate(e, event) && !impl_->events.Apply(world, event)) open = false;
    }
    return open;
}


}  // namespace eng
