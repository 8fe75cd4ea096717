// The media module's entry point: window, sound, message box and screenshots over SDL2.
#include <SDL.h>
#include <dlfcn.h>

#include "engine/audio/SdlAudio.h"
#include "engine/host/YesNoDialog.h"
#include "engine/modules/MediaParts.h"
#include "engine/modules/Modules.h"
#include "engine/render/GameWindow.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/util/Log.h"

namespace eng {
namespace {

void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}

// ALSA writes its own lines to stderr when it finds no sound card; the game says so once in its
// log instead. SDL loads ALSA itself, so the handler is set on the library it will find mapped.
void QuietAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set) set(IgnoreAlsa);
}

std::unique_ptr<AudioBackend> OpenAudio() {
    QuietAlsa();
    return SdlAudio::Open();
}

bool SaveScreenshot(const World& world, const std::string& path) {
    auto renderer = SdlRenderer::CreateSoftware(Screen::width(), Screen::height());
    if (!renderer) return false;
    SceneDrawer::Draw(world, *renderer);
    return renderer->SavePng(path);
}

bool AskYesNo(const DialogText& text) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, text.no.c_str()},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, text.yes.c_str()},
    };
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    data.title = text.title.c_str();
    data.message = text.message.c_str();
    data.numbuttons = 2;
    data.buttons = buttons;
    int picked = 0;
    if (SDL_ShowMessageBox(&data, &picked) != 0) {
        Log::Warning(std::string("The question could not be shown: ") + SDL_GetError());
        return false;
    }
    return picked == 1;
}

const MediaModule kMedia{OpenAudio, OpenSdlWindow, SaveScreenshot, AskYesNo};

}  // namespace
}  // namespace eng

extern "C" const eng::MediaModule* tobrel_media_module() { return &eng::kMedia; }
