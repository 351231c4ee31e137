#pragma once

class QMainWindow;

namespace bench {

// The floor of the stack: a plain Qt main window of the main window's size
// and place with a one-item menu bar, nothing of Orvalen's in it. It deletes
// itself when closed, as Orvalen's windows do.
QMainWindow *bareWindow();

} // namespace bench
