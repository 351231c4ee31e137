#pragma once

#include "dialogtable.h"

#include <QDialog>

namespace orvalen {

// A dialog built from its table. "OK" is the only control that takes the
// focus; Enter or Space presses it, Esc does nothing, and the close box has
// the effect of "OK".
class InfoDialog : public QDialog
{
    Q_OBJECT
public:
    InfoDialog(const DialogTable &table, QWidget *over);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace orvalen
