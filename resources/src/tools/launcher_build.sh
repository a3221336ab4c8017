#!/bin/sh
# Builds the recompiled game. Placeholder until the build pipeline lands.
echo "ERROR The build script is not ready yet."
exit 1
