#include "application.h"

#include "fonts.h"
#include "look.h"
#include "windowsystem.h"

#include <QApplication>
#include <QStyleFactory>

namespace orvalen {

void setUpApplication(QApplication &app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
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
