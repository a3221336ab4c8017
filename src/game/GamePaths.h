#pragma once

// Where the game lies in a Steam library, and its executable in its bundle's Contents.
inline constexpr const char* gameRelPath =
    "steamapps/common/Tarnveil Remastered/Tarnveil Remastered.app/Contents";
inline constexpr const char* gameExecutableRel = "MacOS/TarnveilRemastered";
// The list of a Steam root's libraries, in the root.
inline constexpr const char* libraryListRel = "steamapps/libraryfolders.vdf";
