// Interim definitions so the window links before the build and launch operations land; this file
// goes away when they do.
#include "core/Model.h"

void Model::startBuild() {}

void Model::play() {}
