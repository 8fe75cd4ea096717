#pragma once
// Draws a world's current screen: every active camera in depth order, each showing the sprite
// renderers on the layers it sees, sorted by sorting layer, then sorting order, then distance
// (farther first). The UI camera (see UiView) also draws the UI roots: each root sorts as one
// item on the "ui" sorting layer at its sort order and draws its tree in sibling order, so a
// sprite raised above a root's order shows over that root. Without a UI camera the UI roots
// draw over everything.
namespace eng {

class Renderer;
class World;

class SceneDrawer {
public:
    static void Draw(const World& world, Renderer& renderer);
};

}  // namespace eng
