#pragma once
// Draws a world's current screen: every active camera in depth order, each showing the sprite
// renderers on the layers it sees, sorted by sorting layer, then sorting order, then distance
// (farther first); the UI camera then draws the UI roots in sibling order.
namespace eng {

class Renderer;
class World;

class SceneDrawer {
public:
    static void Draw(const World& world, Renderer& renderer);
};

}  // namespace eng
