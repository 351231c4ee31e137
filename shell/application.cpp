#include "application.h"

#include "fonts.h"
#include "look.h"
#include "style.h"
#include "windowsystem.h"

#include <QApplication>

namespace orvalen {

void setUpApplication(QApplication &app)
{
    app.setStyle(new Style);
    app.setFont(defaultFont());
    app.setWindowIcon(programIcon());
    app.setQuitOnLastWindowClosed(false);
}

int run(int &argc, char **argv)
{
    QApplication app(argc, argv);
    setUpApplication(app);
    WindowSystem::instance().open(WindowKind::frmMain);
    return app.exec();
}

} // namespace orvalen
