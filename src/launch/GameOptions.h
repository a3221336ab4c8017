#pragma once

// The game's own options that the launcher passes on in its environment.

// How the game draws: Metal, or OpenGL where Metal is not wanted.
enum class Renderer { metal, gl };

// How Metal scales the game's picture to the window.
enum class Upscaler { metalfx, bilinear };
