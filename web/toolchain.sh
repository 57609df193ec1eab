# Sourced by the web build's scripts: what Debian's emscripten 3.1.6 needs around it.
# Its JavaScript tools load Debian's node modules (acorn and friends), which a node that is not
# Debian's own does not look for.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# Programs built for the browser but run by CMake's checks under node: node 20's built-in fetch
# makes 3.1.6's loader fetch the wasm file by path, which fails; without it the file is read.
LHDEMO_WEB_NODE="$(command -v node);--no-experimental-fetch"
export LHDEMO_WEB_NODE
