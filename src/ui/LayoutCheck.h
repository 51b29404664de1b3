#pragma once
// A check of what a canvas shows at a window size: lays the canvas out and
// looks at the controls the player sees on top (the focus scope: the topmost
// popup, else the whole canvas). A control is a widget that takes the focus
// or a text with something in it. Each must lie inside the window and no two
// may overlap, unless one holds the other (a button and its caption) or
// both are looks of one thing in the same place (a lit star over an unlit). A
// control inside a scroll view counts by the part of it the view shows.
// Given a renderer to measure with, each text must also fit its rect as it
// would be drawn (after best fit): no line wider than the rect, no wrapped
// lines running below it.
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace vt {

class GameObject;
class Renderer;
class UiRoot;

// The object's path from the canvas, for messages ("Panels/MainUI/PlayButton").
std::string UiPath(const GameObject& obj, const GameObject* root);

// One line per problem found; empty when the screen is sound.
std::vector<std::string> CheckLayout(UiRoot& root, Vec2 screen, Renderer* measure = nullptr);

}  // namespace vt
