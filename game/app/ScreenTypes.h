#pragma once

// Registers the screen framework's component types with the scene-file registry: the
// managers, the fade layer, the header, every layer and dialog, and the decorative
// animations. Called once before the game's scene files are loaded.
void RegisterScreenTypes();
