#pragma once

// What the launcher knows about the user's copy of the game. `unreadable`: reading it failed part
// way (the check says why), so nothing is known of its version.
enum class GameState { checking, missing, unsupported, unreadable, ok };
