#pragma once

#include "windowkind.h"

#include <QMainWindow>

namespace orvalen {

// One of the nine windows that carry the menu bar: the main window and the
// eight area windows. Its stored place is the screen position of its client
// area, which lies below the menu bar.
class MenuWindow : public QMainWindow
{
    Q_OBJECT
public:
    MenuWindow(WindowKind kind, int clientHeightTwips);

    WindowKind kind() const { return m_kind; }
    // The client area, where every control of the window stands.
    QWidget *client() const { return m_client; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    WindowKind m_kind;
    QWidget *m_client;
};

} // namespace orvalen
