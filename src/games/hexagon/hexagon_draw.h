#pragma once

// Drawing the jigsaw's pieces, in alpha blending (the caller sets it); colour and alpha are left
// white and 1.

// Every piece where it lies, bottom of the stack first.
void draw_pieces();
// The carried piece, or its whole group, lifted: a shadow below, the pictures on top.
void draw_dragged();
// The glow round the piece that has just snapped, or round its group's pieces not yet glowed.
void draw_glow();
// One frame of the shatter flight: every piece with its shadow at its flight position.
void draw_shatter();
