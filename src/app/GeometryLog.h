// A debug aid for tests that drive the real program with the mouse. Off unless the environment
// variable BRANVEL_GEOMETRY_LOG names a file; the program then keeps in that file, rewritten
// whenever a widget is shown, hidden, moved or resized, one line for every visible widget that
// has an object name:
//
//     WINDOW WIDGET X Y WIDTH HEIGHT STATE
//
// WINDOW is the object name of the widget's top-level window (its class name when it has
// none), WIDGET the widget's object name (the window's own line repeats WINDOW), X and Y the
// top left corner in screen coordinates, STATE "enabled" or "disabled".
#pragma once

namespace bv {

// Installs the log when BRANVEL_GEOMETRY_LOG is set; does nothing otherwise.
void installGeometryLog();

} // namespace bv
