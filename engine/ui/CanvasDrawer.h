// Draws the canvases over the world: images, raw images and rich-text labels
// in canvas order, clipped by masks and faded by canvas groups. Labels are
// rendered by SDL_ttf into one texture per run of glyphs, kept while the label
// and its look stay the same.
#pragma once

#include "engine/render/DrawList.h"

namespace engine {

class CanvasDrawer {
public:
    static void Draw(DrawList& out);
    // Forgets the rendered labels.
    static void Clear();
};

}  // namespace engine
