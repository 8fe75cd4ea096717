#pragma once
// The SDL2 backend: draws into a window's renderer, or into an off-screen software surface that
// can be saved as PNG (no display needed). Pictures come from content/sprites/, text is drawn
// with the DejaVu Sans font through SDL2_ttf; without the font, text is left out.
#include <memory>
#include <string>

#include "engine/render/Renderer.h"

struct SDL_Renderer;

namespace eng {

class SdlRenderer : public Renderer {
public:
    // An off-screen surface of the given size with SDL's software renderer; null on failure.
    static std::unique_ptr<SdlRenderer> CreateSoftware(int width, int height);
    // Draws through a window's renderer (not owned); EndFrame presents.
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Renderer* renderer);
    ~SdlRenderer() override;

    void BeginFrame(Color background) override;
    void DrawSprite(const SpriteDraw& draw) override;
    void DrawText(const TextDraw& draw) override;
    void SetClip(const PixelRect* clip) override;
    void EndFrame() override;

    // Saves the off-screen surface as PNG; false (and a log line) for a window or on failure.
    bool SavePng(const std::string& path);
    bool hasFont() const;

private:
    struct Impl;
    explicit SdlRenderer(std::unique_ptr<Impl> impl);
    static std::unique_ptr<SdlRenderer> Finish(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
