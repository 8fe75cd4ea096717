#pragma once
// Draws one UI root's tree in sibling order (a parent before its children, earlier siblings
// first): images with their colour, fill amount and material, texts with their font size and
// colour. A missing picture draws as the sprite's placeholder. Under a RectMask, descendants
// show only inside the mask's rectangle. An object without a rectangle, child of a widget, whose tree
// holds sprite renderers is a model held by that widget (a fighter): its sprites draw in its place in that order,
// sorted among themselves by sorting layer, order and distance, so the model shows above the
// widgets before it and under those after it (a popup above it covers it).
namespace eng {

class Renderer;
class UiRoot;
class UiView;

class UiDrawer {
public:
    static void Draw(const UiRoot& root, const UiView& view, Renderer& renderer);
};

}  // namespace eng
