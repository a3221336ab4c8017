#pragma once

// The options that make the launcher's executable one of the small processes standing between the
// launcher and what it starts (launch/HelperProcesses.h), instead of a launcher. A process table
// tells them by these words in their command lines.
inline constexpr const char* buildGuardOption = "--guard-build"; // pipeline/BuildGuard.h
inline constexpr const char* gameHolderOption = "--hold-game";   // launch/GameHolder.h
