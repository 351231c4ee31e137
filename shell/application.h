#pragma once

class QApplication;

namespace orvalen {

// Sets up what every window shares: the style, the stand-in for the window
// system's default font, the icon, and that the program decides itself when
// it ends (never between the close and the open of a window switch).
void setUpApplication(QApplication &app);

// Starts the program: opens the main window and runs the event loop.
int run(int &argc, char **argv);

} // namespace orvalen
